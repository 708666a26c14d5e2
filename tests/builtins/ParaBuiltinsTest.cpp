// The PARA built-ins read a special customer's request from its script: the
// fields by unit, the recipe with its mandatory ingredients and the optional
// ones the request holds, the goods it brings, five random goods (fewer
// when fewer qualify) and the used mark.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "core/values/Misc.h"
#include "firm/FoodFixture.h"
#include "firm/food/Ingredient.h"
#include "firm/food/Recipe.h"
#include "interior/goods/InventoryArray.h"
#include "interior/goods/InventoryItem.h"
#include "script/ScriptCalls.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/RandCust.h"
#include "unit/streets/VisitorArray.h"

namespace {

// SALT, TOMATO, CREAM, MILK, EGG, NUTS, then drawable ones (not secret,
// on a plate) as the row asks.
writers::Bytes ingredients_with(int drawable) {
    auto t = writers::ingredient_table()
                 .row({"SALT", "Salt", "0.01", "F", "N", "N", "G", "1000", "KG", "1", "500", "", ""})
                 .row({"TOMATO", "Tomato", "0.30", "T", "Y", "Y", "PCS", "1", "G", "250", "6", "", ""})
                 .row({"CREAM", "Cream", "2.00", "F", "Y", "N", "PCS", "1", "ML", "999", "1", "", ""})
                 .row({"MILK", "Milk", "1.00", "F", "N", "N", "PCS", "1", "ML", "500", "1", "", ""})
                 .row({"EGG", "Egg", "0.25", "F", "N", "N", "PCS", "1", "G", "0", "10", "", ""})
                 .row({"NUTS", "Nuts", "3.00", "F", "N", "N", "BOX", "1", "PCS", "12", "1", "", ""});
    for (int i = 0; i < drawable; ++i) {
        const std::string code = "PLATE" + std::to_string(i);
        t.row({code, code, "1.00", "F", "N", "Y", "G", "2", "KG", "1", "20", "", ""});
    }
    return t.bytes();
}

class ParaBuiltins : public firm_test::FoodFixture {
  protected:
    void SetUp() override {
        FoodFixture::SetUp();
        set_script_hooks(&game_script_hooks);
        misc.set_seed(7);
    }
    void TearDown() override {
        set_script_hooks(nullptr);
        unit_array.clear();
        visitor_array.clear();
        inventory_array.delete_all();
        rand_cust.reset();
        FoodFixture::TearDown();
    }
    // Loads the tables, then a customer with the request of the text.
    void with_customer(const std::string& request) {
        load();
        const std::string text = "[TELL_RECIPE]\r\n" + request;
        ASSERT_TRUE(rand_cust.parse(text.data(), text.size()));
        const int visitor = visitor_array.add_visitor();
        visitor_array.get(visitor)->special_id = 1;
        customer = static_cast<UnitCustomer*>(unit_array.add(std::make_unique<UnitCustomer>()));
        customer->visitor_id = visitor;
    }
    // Runs the statements once as the customer's own script.
    void run(const std::string& body) {
        script = std::make_unique<ScriptStatementCompile>();
        ASSERT_TRUE(script->compile(("\"t\" {\n" + body + "\n}").c_str())) << script->get_result_message();
        EXPECT_EQ(script->run(2, customer), 1);
    }
    const ScriptData& value(const char* name) { return script->find_variable(name)->get_value(); }

    UnitCustomer* customer = nullptr;
    std::unique_ptr<ScriptStatementCompile> script;
};

TEST_F(ParaBuiltins, FieldsOfTheRequestByUnit) {
    with_customer("RecipeCode = SOUP\r\nPrice = 12.5\r\nSalary = 1200\r\nSkill = 40\r\nIngredCount = 2\r\n");
    run("INT r INT s INT k INT c INT big FLOAT p\n"
        "r = PARA(\"get_recipe_id\", 0) s = PARA(\"GET_CHEF_EXPECTED_SALARY\", 0)\n"
        "k = PARA(\"get_skill\", 0) c = PARA(\"get_optional_ingredient_count\", 0)\n"
        "p = PARA(\"get_price\", 0) big = 0 IF( PARA(\"get_price\", 0) > 12 ) { big = 1 }");
    EXPECT_EQ(value("r").integer, recipe_res.find_recipe("SOUP"));
    EXPECT_EQ(value("s").integer, 1200);
    EXPECT_EQ(value("k").integer, 40);
    EXPECT_EQ(value("c").integer, 2);
    EXPECT_FLOAT_EQ(value("p").real, 12.5f);
    EXPECT_EQ(value("big").integer, 1);  // 12 converted, not read as float bits
}

TEST_F(ParaBuiltins, MarkScriptUsedTwiceLeavesTwo) {
    with_customer("Price = 1\r\n");
    run("PARA(\"mark_script_used\", 0) PARA(\"mark_script_used\", 0)");
    EXPECT_EQ(rand_cust.get_entry(1)->state, 2);
}

// SOUP needs TOMATO and SALT; of its optional CREAM, MILK and NUTS the
// request holds CREAM (twice: the second sets the same entry again).
TEST_F(ParaBuiltins, TheRecipeTakesItsMandatoryAndTheHeldOptionalIngredients) {
    with_customer("RecipeCode = SOUP\r\nIngred = CREAM\r\nIngred = CREAM\r\nIngred = EGG\r\n");
    run("INT n n = PARA(\"add_recipe_from_para\", 0, 3)");
    const Recipe* recipe = recipe_array.get(value("n").integer);
    ASSERT_NE(recipe, nullptr);
    std::multiset<std::string> codes;
    for (int k = 1; k <= recipe->get_ingredient_count(); ++k) {
        const Ingredient* ing = recipe->get_ingredient(k);
        codes.insert(ingred_res.get_ingredient(ing->ingredient)->code);
        EXPECT_EQ(ing->quality, 60);
        if (codes.count("CREAM") &&
            std::string(ingred_res.get_ingredient(ing->ingredient)->code) == "CREAM") {
            EXPECT_FLOAT_EQ(ing->amount, 0.5f);
        }
    }
    EXPECT_EQ(codes, (std::multiset<std::string>{"CREAM", "SALT", "TOMATO"}));
}

TEST_F(ParaBuiltins, TheCustomerBringsItsRequestsGoods) {
    with_customer("IngredRecord = MILK, 70, 30, 1.5\r\nIngredRecord = NUTS, 90, 5, 4.25\r\n");
    run("PARA(\"add_inventory_from_para\", 0)");
    ASSERT_EQ(customer->get_inventory_count(), 2);
    const InventoryItem* nuts = customer->get_inventory_item(1);  // from the last record
    EXPECT_EQ(nuts->ingredient, ingred_res.find_ingredient("NUTS"));
    EXPECT_EQ(nuts->kind, InventoryItem::kind_ingredient);
    EXPECT_FLOAT_EQ(nuts->quantity, 5);
    EXPECT_EQ(nuts->quality, 90);
    EXPECT_FLOAT_EQ(nuts->price, 4.25f);
}

// Five different drawable goods when enough qualify, those there are when
// fewer do; qualities 80 to 100, prices 1.2 to 2.0 times the first
// quantity, amounts on the steps.
TEST_F(ParaBuiltins, RandomGoodsAreDifferentAndFewerWhenFewerQualify) {
    for (const int drawable : {8, 5, 3, 0}) {
        tables["INGRED"] = ingredients_with(drawable);
        with_customer("Price = 1\r\n");
        run("PARA(\"add_inventory_randomly\", 0)");
        const int expected = std::min(drawable, 5);
        ASSERT_EQ(customer->get_inventory_count(), expected) << drawable;
        std::set<int16_t> seen;
        for (int n = 1; n <= expected; ++n) {
            const InventoryItem* g = customer->get_inventory_item(n);
            const IngredientInfo* info = ingred_res.get_ingredient(g->ingredient);
            EXPECT_TRUE(info->on_plate && !info->secret) << info->code;
            EXPECT_GE(g->quality, 80);
            EXPECT_LE(g->quality, 100);
            EXPECT_GE(g->price, 1.2f * 2 - 0.001f);
            EXPECT_LE(g->price, 2.0f * 2 + 0.001f);
            EXPECT_FLOAT_EQ(g->quantity, 10);  // used by no recipe
            seen.insert(g->ingredient);
        }
        EXPECT_EQ(int(seen.size()), expected) << drawable;
        TearDown();
        SetUp();
    }
}

}  // namespace
