// The customer built-ins run from scripts in the kit's restaurant: customers
// and visitor groups by name, special customers with their looks, scripts
// kept in SCRIPT\RPG\, what a customer has eaten and thinks of it, a
// recipe's worth, and the goods a chef or the player's character carries.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "builtins/KitPeople.h"
#include "builtins/ScriptRun.h"
#include "game/characters/ModelRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "interior/goods/InventoryArray.h"
#include "interior/goods/InventoryItem.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "unit/GuestFixture.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitPlayer.h"

namespace {

class CustomerBuiltins : public guest_test::GuestFixture, public builtins_test::ScriptRun {
  protected:
    // Scripts, not the fixture's frames.
    using builtins_test::ScriptRun::run;
    void SetUp() override {
        GuestFixture::SetUp();
        if (!ready) return;
        builtins_test::copy_kit_people();
        restaurant_name_res.init();
        model_res.init();
        install_builtins();
    }
    void TearDown() override {
        if (ready) {
            remove_builtins();
            unit_array.clear();
            inventory_array.delete_all();
            model_res.deinit();
            restaurant_name_res.deinit();
        }
        GuestFixture::TearDown();
    }

    // A customer of a named visitor group, inside the door.
    UnitCustomer* named_customer(const char* name) {
        const int32_t v = add_visitor();
        visitor_array.get(v)->name = name;
        return enter(v);
    }
    // A dish of recipe_array id `recipe` eaten (rating >= 0) or ordered.
    static void serve(UnitCustomer& c, int16_t recipe, int8_t rating, bool eaten = true) {
        CustomerFoodSlot& s = c.slots[c.selected_count++];
        s.item = recipe;
        s.kind = 1;
        s.state = eaten ? CustomerFoodSlot::eaten : CustomerFoodSlot::ordered;
        s.rating = rating;
    }
};

TEST_F(CustomerBuiltins, CustomersAndGroupsByName) {
    if (!ready) return;
    UnitCustomer* lena = named_customer("Lena Gourmet");
    ASSERT_NE(lena, nullptr);
    const int32_t first = add_visitor(), second = add_visitor(), unnamed = add_visitor();
    visitor_array.get(first)->name = visitor_array.get(second)->name = "Tourists";
    (void)unnamed;
    run("INT c c = FUNC(\"get_customer_recno\", \"LENA gourmet\") INT nc nc = 9 nc = "
        "FUNC(\"get_customer_recno\", "
        "\"Nobody\")\n"
        "INT v v = FUNC(\"get_visitor_recno\", \"tourists\") INT e e = 9 e = FUNC(\"get_visitor_recno\", "
        "\"\")\n"
        "INT x x = FUNC(\"visitor_exists\", " +
        std::to_string(first) + ", \"TOURISTS\") INT y y = FUNC(\"visitor_exists\", " +
        std::to_string(first) + ", \"Locals\")");
    EXPECT_EQ(integer("c"), lena->unit_number) << "other letter case";
    EXPECT_EQ(integer("nc"), 0);
    EXPECT_EQ(integer("v"), second) << "from the last group";
    EXPECT_EQ(integer("e"), 0) << "an empty name names no group";
    EXPECT_EQ(integer("x"), 1);
    EXPECT_EQ(integer("y"), 0);

    visitor_array.remove_visitor(first);
    run("INT x x = 9 x = FUNC(\"visitor_exists\", " + std::to_string(first) +
        ", \"Tourists\") INT z z = FUNC(\"visitor_exists\", 999, \"\")");
    EXPECT_EQ(integer("x"), 0) << "a deleted group";
    EXPECT_EQ(integer("z"), 0);
}

TEST_F(CustomerBuiltins, ScriptsStayInTheRpgFolder) {
    if (!ready) return;
    UnitCustomer* lena = named_customer("Lena");
    ASSERT_NE(lena, nullptr);
    Visitor* group = visitor_array.get(lena->visitor_id);
    const std::string id = std::to_string(lena->visitor_id);
    struct Row {
        const char* name;
        const char* kept;
    } rows[] = {
        {"LENA.TXT", "LENA.TXT"},
        {"SCRIPT\\RPG\\STORY\\LENA2.TXT", "SCRIPT\\RPG\\STORY\\LENA2.TXT"},
        {"..\\..\\SAVE\\GAME.TXT", "SCRIPT\\RPG\\STORY\\LENA2.TXT"},  // leaves the folder
        {"C:\\GAME.TXT", "SCRIPT\\RPG\\STORY\\LENA2.TXT"},
        {"\\GAME.TXT", "SCRIPT\\RPG\\STORY\\LENA2.TXT"},
        {"", ""},  // clears it
    };
    for (const Row& r : rows) {
        run(std::string("FUNC(\"set_visitor_script\", ") + id + ", \"" + r.name + "\")");
        EXPECT_EQ(group->script, r.kept) << r.name;
    }
    // The customer's own group, by 0 in its script.
    group->scripted = 0;
    run("FUNC(\"set_unit_customer_script\", 0, \"OWN.TXT\") FUNC(\"set_visitor_favorite_recipe\", " + id +
            ", \"F4_1\")",
        lena);
    EXPECT_EQ(group->script, "OWN.TXT");
    EXPECT_EQ(group->scripted, 1);
    EXPECT_EQ(group->favourite_recipe, recipe_res.find_recipe("F4_1"));
}

TEST_F(CustomerBuiltins, SpecialCustomersLooksByModelClass) {
    if (!ready) return;
    firm->set_name_record(int16_t(restaurant_name_res.find_name("La Cosa Nostra")));
    struct Row {
        const char* model_class;
        const char* model;
        const char* body;
        int16_t unique, head, body_record;
        bool textured;
    } rows[] = {
        {"CHEF", "ARMAND", "", int16_t(model_res.find_unique_model("ARMAND", 1)), 0, 0, true},
        {"MAN", "HEAD_M", "BODY_MAN", 0, int16_t(model_res.find_head("HEAD_M", 2)),
         int16_t(model_res.find_body("BODY_MAN", 2)), true},
        {"BOY", "HEAD_M", "BODY_MAN", 0, 0, 0, false},  // another class: no look, never sent
    };
    for (const Row& r : rows) {
        const int before = visitor_array.size();
        run(std::string("FUNC(\"add_special_customer\", \"Paris\", \"TOURIST\", \"TOURIST_UPPER\", 44, 2, "
                        "\"Madame X\", \"MADAMEX.TXT\", \"\", \"") +
            r.model_class + "\", \"" + r.model + "\", \"" + r.body + "\", \"SHIRT01\")");
        ASSERT_EQ(visitor_array.size(), before + 1) << r.model_class;
        const Visitor& v = *visitor_array.get(visitor_array.size());
        EXPECT_EQ(v.name, "Madame X");
        EXPECT_EQ(v.script, "MADAMEX.TXT");
        EXPECT_EQ(v.restaurant, firm->id) << "the player's only restaurant in the city";
        EXPECT_EQ(v.origin, 1);
        EXPECT_EQ(v.visitor_class, get_visitor_class_id("TOURIST_UPPER"));
        EXPECT_EQ(v.age, 44);
        EXPECT_EQ(v.gender, 2);
        EXPECT_EQ(v.script_visitor, 1);
        EXPECT_EQ(v.look.unique_model, r.unique) << r.model_class;
        EXPECT_EQ(v.look.head, r.head) << r.model_class;
        EXPECT_EQ(v.look.body, r.body_record) << r.model_class;
        EXPECT_EQ(v.look.extra_texture, r.textured ? model_res.find_texture("SHIRT01") : 0) << r.model_class;
    }
    // A named restaurant; a script outside SCRIPT\RPG\ makes no group.
    run("FUNC(\"add_special_customer\", \"Paris\", \"LOCAL\", \"LOCAL_UPPER\", 30, 1, \"Sir Y\", \"Y.TXT\", "
        "\"La Cosa Nostra\", \"CHEF\", \"ARMAND\", \"\", \"\")");
    EXPECT_EQ(visitor_array.get(visitor_array.size())->restaurant, firm->id);
    const int before = visitor_array.size();
    run("FUNC(\"add_special_customer\", \"Paris\", \"LOCAL\", \"LOCAL_UPPER\", 30, 1, \"Sir Z\", "
        "\"..\\Z.TXT\", \"\", \"CHEF\", \"ARMAND\", \"\", \"\")");
    EXPECT_EQ(visitor_array.size(), before);
}

TEST_F(CustomerBuiltins, WhatTheCustomerAteAndThinks) {
    if (!ready) return;
    UnitCustomer* c = named_customer("Lena");
    ASSERT_NE(c, nullptr);
    FoodMenu& menu = *firm->get_food_menu();
    const int16_t first = menu.get_dish(1)->recipe_id, second = menu.get_dish(2)->recipe_id;
    // The customer's own questions before anything is eaten.
    const char* questions =
        "INT eaten eaten = FUNC(\"has_eaten_food\", 0) INT fav fav = FUNC(\"has_ordered_favorite_food\", 0)\n"
        "INT avg avg = FUNC(\"get_average_food_rating\", 0) INT favr favr = "
        "FUNC(\"get_favorite_food_rating\", 0)\n"
        "INT best best = FUNC(\"get_recipe_with_highest_rating\", 0) INT sat sat = "
        "FUNC(\"get_satisfaction\", 0)\n"
        "INT eating eating = FUNC(\"is_customer_status\", 0, \"eating\") INT sit sit = "
        "FUNC(\"is_unit_sitting\", "
        "0)\nINT bad bad = 9 bad = FUNC(\"is_customer_status\", 0, \"HUNGRY\")";
    run(questions, c);
    EXPECT_EQ(integer("eaten"), 0);
    EXPECT_EQ(integer("fav"), 0);
    EXPECT_EQ(integer("avg"), 0);
    EXPECT_EQ(integer("best"), 0);

    c->wanted_recipe = recipe_array.get(second)->record;
    serve(*c, first, 40);
    serve(*c, second, 80);
    serve(*c, first, 80);
    serve(*c, second, -1, false);
    c->satisfaction = 71.9f;
    c->state = UnitCustomer::state_eating;
    c->control_flags |= Unit::flag_seated;
    run(questions, c);
    EXPECT_EQ(integer("eaten"), 1);
    EXPECT_EQ(integer("fav"), 1);
    EXPECT_EQ(integer("avg"), (40 + 80 + 80) / 3);
    EXPECT_EQ(integer("favr"), 80);
    EXPECT_EQ(integer("best"), first) << "the last of equal ratings";
    EXPECT_EQ(integer("sat"), 71);
    EXPECT_EQ(integer("eating"), 1);
    EXPECT_EQ(integer("sit"), 1);
    EXPECT_EQ(integer("bad"), 0);

    // Every menu recipe lacks its optional herbs; chosen, the recipe drops out.
    run("INT m m = FUNC(\"get_recipe_with_missing_optional_ingredient\", 0)", c);
    EXPECT_EQ(integer("m"), first) << "the last eaten";
    for (int16_t id : {first, second})
        recipe_array.get(id)->add_ingredients(int16_t(ingred_res.find_ingredient("HERBS")), 60, 1, 1, 0),
            recipe_array.get(id)->add_ingredients(int16_t(ingred_res.find_ingredient("MILK")), 60, 1, 1, 0);
    run("INT m m = 9 m = FUNC(\"get_recipe_with_missing_optional_ingredient\", 0)", c);
    EXPECT_EQ(integer("m"), 0);
}

TEST_F(CustomerBuiltins, ChefsOfTheCustomersRestaurant) {
    if (!ready) return;
    UnitCustomer* c = named_customer("Lena");
    ASSERT_NE(c, nullptr);
    Unit* a = hire(Unit::type_chef);
    Unit* b = hire(Unit::type_chef);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    b->control_flags |= Unit::flag_hidden_staff;
    ASSERT_NE(hire(Unit::type_server), nullptr);
    run("INT n n = FUNC(\"get_firm_chef_count\", 0)", c);
    EXPECT_EQ(integer("n"), 2) << "hidden chefs count";
}

TEST_F(CustomerBuiltins, RecipeWorth) {
    if (!ready) return;
    UnitCustomer* c = named_customer("Lena");
    ASSERT_NE(c, nullptr);
    Visitor& group = *visitor_array.get(c->visitor_id);
    const int16_t empty = recipe_array.add_recipe(0, 0, 0);  // no stars, no ingredients
    const int16_t rich = firm->get_food_menu()->get_dish(1)->recipe_id;
    const Recipe& r = *recipe_array.get(rich);
    struct Row {
        int16_t recipe, budget;
        float worth;
    } rows[] = {
        {empty, 0, 60},  // 1 x 10 x 10 x 0.6
        {empty, 5, 60},
        {empty, 50, 300},
        {rich, 40,
         float(int(std::max(r.get_star_rating(0, 0, 0), 1.0f) * std::max(r.get_ingredient_quality(0), 10.0f) *
                   40 * 0.6f))},
    };
    for (const Row& row : rows) {
        group.expectation1 = row.budget;
        run("FLOAT w w = FUNC(\"get_recipe_worth\", " + std::to_string(row.recipe) + ", 0)", c);
        EXPECT_FLOAT_EQ(real("w"), row.worth) << row.recipe << " " << row.budget;
    }
}

TEST_F(CustomerBuiltins, CarriedGoods) {
    if (!ready) return;
    Unit* chef = hire(Unit::type_chef);
    ASSERT_NE(chef, nullptr);
    const std::string id = std::to_string(chef->unit_number);
    run("INT a a = FUNC(\"add_inventory\", " + id + ", 1, \"TOMATO\", 2, 60, 40.0)\n" +
        "INT b b = FUNC(\"add_inventory\", " + id + ", 1, \"TOMATO\", 6, 60, 80.0)\n" +
        "INT q q = FUNC(\"add_inventory\", " + id + ", 1, \"TOMATO\", 1, 80, 10.0)\n" +
        "INT k k = FUNC(\"add_inventory\", " + id + ", 2, \"TOMATO\", 1, 0, 0.0)\n" +
        "INT stove stove = FUNC(\"add_inventory\", " + id + ", 0, \"STOVE01\", 3, 0, 5.0)\n" +
        "FLOAT t t = FUNC(\"count_inventory\", " + id + ", 1, \"TOMATO\")\n" +
        "FLOAT s s = FUNC(\"count_inventory\", " + id + ", 0, \"STOVE01\")\n" +
        "FLOAT none none = 9.0 none = FUNC(\"count_inventory\", " + id + ", 1, \"BEEF\")");
    ASSERT_NE(integer("a"), 0);
    EXPECT_EQ(integer("b"), integer("a")) << "same goods and quality: merged";
    EXPECT_NE(integer("q"), integer("a")) << "another quality: a record of its own";
    const InventoryItem& merged = *inventory_array.get(int16_t(integer("a")));
    EXPECT_FLOAT_EQ(merged.quantity, 8);
    EXPECT_FLOAT_EQ(merged.price, 70) << "the amount-weighted price";
    const InventoryItem& odd = *inventory_array.get(int16_t(integer("k")));
    EXPECT_EQ(odd.kind, 2);
    EXPECT_EQ(odd.item_number, 0);
    EXPECT_EQ(odd.ingredient, 0);
    EXPECT_FLOAT_EQ(real("t"), 1) << "the last record of the ingredient";
    EXPECT_FLOAT_EQ(real("s"), 3);
    EXPECT_FLOAT_EQ(real("none"), 0);
    ASSERT_EQ(chef->get_inventory_count(), 4);

    // Used and removed by id or by kind and name, the last match first.
    const int32_t tomatoes = integer("a"), stove = integer("stove"), odd_id = integer("k");
    run("FUNC(\"use_inventory\", " + id + ", " + std::to_string(tomatoes) + ", 5)\n" +
        "FUNC(\"use_inventory\", " + id + ", 0, \"STOVE01\", 1)\n" + "FUNC(\"del_inventory\", " + id +
        ", 1, \"TOMATO\")\n" + "FUNC(\"del_inventory\", " + id + ", " + std::to_string(odd_id) + ")\n" +
        "FUNC(\"del_inventory\", " + id + ", 1, \"BEEF\")");
    EXPECT_FLOAT_EQ(merged.quantity, 3);
    EXPECT_FLOAT_EQ(inventory_array.get(int16_t(stove))->quantity, 2);
    ASSERT_EQ(chef->get_inventory_count(), 2);
    EXPECT_EQ(chef->get_inventory_id(1), tomatoes) << "the later tomatoes went";
    EXPECT_EQ(chef->get_inventory_id(2), stove);

    // A server carries nothing for scripts; the player's character does.
    Unit* server = hire(Unit::type_server);
    UnitPlayer* player = unit_array.get(unit_array.add_unit(Unit::type_avatar))->as_player();
    ASSERT_NE(player, nullptr);
    run("INT s s = 9 s = FUNC(\"add_inventory\", " + std::to_string(server->unit_number) +
            ", 1, \"TOMATO\", 1, 60, 1.0) INT p p = FUNC(\"add_inventory\", 0, 1, \"TOMATO\", 1, 60, 1.0)",
        player, 1);
    EXPECT_EQ(integer("s"), 0);
    EXPECT_EQ(server->get_inventory_count(), 0);
    EXPECT_NE(integer("p"), 0);
    EXPECT_EQ(player->get_inventory_count(), 1);
}

TEST_F(CustomerBuiltins, AFullHolderTakesNoMore) {
    if (!ready) return;
    Unit* chef = hire(Unit::type_chef);
    ASSERT_NE(chef, nullptr);
    for (int q = 0; q < Unit::max_inventory; ++q)
        ASSERT_NE(
            chef->add_inventory_item(1, int16_t(ingred_res.find_ingredient("TOMATO")), 1, int16_t(q), 1), 0);
    run("INT a a = 9 a = FUNC(\"add_inventory\", " + std::to_string(chef->unit_number) +
        ", 1, \"TOMATO\", 1, 5, 1.0)");
    EXPECT_EQ(integer("a"), 0) << "not even into a record of the same quality";
    EXPECT_EQ(chef->get_inventory_count(), Unit::max_inventory);
}

}  // namespace
