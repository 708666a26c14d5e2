// The company's recipes and ingredient choices on the food fixture's
// tables: copy numbers and names, the price rule, sorted choices, costs,
// qualities and stars, missing optional ingredients, contest wins and the
// saved blocks' offsets.
#include <cstring>
#include <string>
#include <vector>

#include "FoodFixture.h"
#include "core/text/TxtRes.h"
#include "interior/goods/InventoryItem.h"
#include "platform/system/ByteOrder.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "writers/TxrWriter.h"

namespace firm_test {
namespace {

class Recipes : public FoodFixture {
  protected:
    void SetUp() override {
        FoodFixture::SetUp();
        load();
        soup = int16_t(recipe_res.find_recipe("SOUP"));
        steak = int16_t(recipe_res.find_recipe("STEAK"));
    }
    int16_t ingredient(const char* code) const { return ingred_res.find_ingredient(code); }
    int16_t soup = 0, steak = 0;
};

TEST_F(Recipes, CopyNumbersFollowTheNewestLiveRecipeOfTheRecord) {
    const int16_t first = recipe_array.add_recipe(soup, 0, 0);
    const int16_t second = recipe_array.add_recipe(soup, 0, 2);
    const int16_t third = recipe_array.add_recipe(soup, 0, 0);
    EXPECT_STREQ(recipe_array.get(first)->name, "Soupe") << "the shown name";
    EXPECT_STREQ(recipe_array.get(second)->name, "Soupe 2");
    EXPECT_STREQ(recipe_array.get(third)->name, "Soupe 3");
    EXPECT_EQ(recipe_array.get(second)->exclusivity, 2);
    EXPECT_STREQ(recipe_array.get(second)->description, "Red and hot.");
    EXPECT_EQ(recipe_array.find_recipe(soup), third) << "from the end";
    recipe_array.delete_recipe(third);
    EXPECT_TRUE(recipe_array.is_deleted(third));
    const int16_t again = recipe_array.add_recipe(soup, 0, 0);
    EXPECT_EQ(again, third) << "the freed number comes back";
    EXPECT_EQ(recipe_array.get(again)->copy_number, 3);
    EXPECT_STREQ(recipe_array.get(again)->name, "Soupe 3");
    recipe_array.delete_recipe(first);
    EXPECT_EQ(recipe_array.get(recipe_array.add_recipe(soup, 0, 0))->copy_number, 4);

    const Recipe& empty = *recipe_array.get(recipe_array.add_recipe(0, 1, 0));
    EXPECT_STREQ(empty.name, "");
    EXPECT_EQ(empty.record, 0);
    EXPECT_EQ(empty.get_ingredient_count(), 0);
    EXPECT_EQ(recipe_array.get(recipe_array.add_recipe(99, 1, 0))->record, 0) << "outside the table";
    EXPECT_TRUE(recipe_array.is_deleted(0));
    EXPECT_TRUE(recipe_array.is_deleted(recipe_array.size() + 1));
    EXPECT_EQ(recipe_array.find_recipe(steak), 0);
}

TEST_F(Recipes, APriceRoundsDownToAMultipleOfTwentyCents) {
    struct Case {
        float price, rounded;
    } cases[] = {{3.57f, 3.4f}, {0, 0}, {3.4f, 3.4f}, {0.19f, 0}, {10.0f, 10.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(RecipeArray::round_price(c.price), c.rounded) << c.price;
}

TEST_F(Recipes, DefaultIngredientsAndThePriceOfARecipeWithoutOne) {
    const Recipe& own = *recipe_array.get(recipe_array.add_recipe(soup, 1, 0));
    ASSERT_EQ(own.get_ingredient_count(), 2) << "the needed entries only";
    EXPECT_EQ(own.get_ingredient(1)->ingredient, ingredient("SALT")) << "sorted by ingredient";
    EXPECT_EQ(own.get_ingredient(2)->ingredient, ingredient("TOMATO"));
    EXPECT_EQ(own.get_ingredient(2)->quality, 60);
    EXPECT_FLOAT_EQ(own.get_ingredient(2)->amount, 2);
    EXPECT_EQ(own.get_ingredient(2)->chosen, 1);
    EXPECT_FLOAT_EQ(own.price, 6.5f) << "the standard price";

    // 1 tomato at 0.30 x 60 / 100 x 5 / 3 = 0.30; 1.4 x 0.30 = 0.42 -> 0.40.
    const Recipe& priced = *recipe_array.get(recipe_array.add_recipe(steak, 1, 0));
    EXPECT_FLOAT_EQ(priced.get_ingredient_cost(), 0.30f);
    EXPECT_FLOAT_EQ(priced.price, 0.4f);
    EXPECT_FLOAT_EQ(recipe_array.get(recipe_array.add_recipe(steak, 0, 0))->price, 0) << "no ingredients";

    const int used = ingredient_array.get_used_count();
    recipe_array.delete_recipe(own.number);
    EXPECT_EQ(ingredient_array.get_used_count(), used - 2) << "its choices go with it";
}

TEST_F(Recipes, AddingAChosenIngredientUpdatesItOtherwiseInsertsSorted) {
    Recipe& r = *recipe_array.get(recipe_array.add_recipe(soup, 0, 0));
    r.add_ingredients(ingredient("NUTS"), 40, 1, 1, 0);
    r.add_ingredients(ingredient("SALT"), 20, 3, 0, 0);
    r.add_ingredients(ingredient("MILK"), 80, 2, 1, 0);
    r.add_ingredients(ingredient("SALT"), 100, 4, 1, 1);
    ASSERT_EQ(r.get_ingredient_count(), 3);
    const char* order[] = {"SALT", "MILK", "NUTS"};
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(r.get_ingredient(n)->ingredient, ingredient(order[n - 1])) << n;
    const Ingredient& salt = *r.get_ingredient(1);
    EXPECT_EQ(salt.quality, 100);
    EXPECT_FLOAT_EQ(salt.amount, 4);
    EXPECT_EQ(salt.chosen, 1);
    EXPECT_EQ(salt.supplier, 1);
    EXPECT_EQ(ingredient_array.get(salt.number), &salt) << "the choice knows its own number";
    EXPECT_EQ(r.find_ingredient(ingredient("MILK")), 2);
    EXPECT_EQ(r.find_ingredient(ingredient("EGG")), 0);
    EXPECT_EQ(r.get_ingredient(0), nullptr);
    EXPECT_EQ(r.get_ingredient(4), nullptr);
}

TEST_F(Recipes, CostOfBothKindsWithAndWithoutASupplier) {
    // The farm sells tomatoes at 2 x 0.30 = 0.60 a piece, quality 70; a piece
    // is 250 G.
    const int farm = supplier_res.find_supplier("FARM");
    ASSERT_GT(farm, 0);
    struct Case {
        const char* ingredient;
        int16_t supplier;
        int32_t quality;
        float amount;
        float cost1, cost2;
        int32_t quality_in_force;
    } cases[] = {
        {"TOMATO", 0, 60, 3, 0.90f, 0.90f, 60},              // 0.30 x 3 x 0.6 x 5 / 3
        {"TOMATO", int16_t(farm), 60, 3, 1.80f, 0.01f, 70},  // 0.60 x 3; per gram 0.60 / 250
        {"TOMATO", int16_t(farm), 60, 500, 300, 1.20f, 70},  // 500 G: 0.0024 x 500
        {"SALT", int16_t(farm), 30, 3, 0.02f, 0.02f, 30},    // the farm sells no salt
        {"SALT", 0, 90, 1, 0.02f, 0.02f, 90},                // 0.015 rounds away from zero
        {"TOMATO", 0, 0, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Ingredient choice;
        choice.ingredient = ingredient(c.ingredient);
        choice.supplier = c.supplier;
        choice.quality = c.quality;
        choice.amount = c.amount;
        EXPECT_FLOAT_EQ(choice.get_cost(1), c.cost1) << c.ingredient << " " << c.supplier << " " << c.amount;
        EXPECT_FLOAT_EQ(choice.get_cost(2), c.cost2) << c.ingredient << " " << c.supplier << " " << c.amount;
        EXPECT_EQ(choice.get_quality(), c.quality_in_force) << c.ingredient << " " << c.supplier;
    }
}

TEST_F(Recipes, QualitiesWeighNeededIngredientsTwiceAndGiveTheStars) {
    Recipe& r = *recipe_array.get(recipe_array.add_recipe(soup, 1, 0));
    // Salt and tomatoes at 60: (58 + 60) / 2 = 59, two and a half stars.
    EXPECT_FLOAT_EQ(r.get_ingredient_quality(0), 60);
    EXPECT_EQ(r.get_food_rating(0, 0, 0), 59);
    EXPECT_FLOAT_EQ(r.get_star_rating(0, 0, 0), 2.5f);
    r.add_ingredients(ingredient("CREAM"), 0, 1, 1, 0);
    EXPECT_FLOAT_EQ(r.get_ingredient_quality(0), 48) << "(2 x 60 + 2 x 60 + 0) / 5";
    r.add_ingredients(ingredient("CREAM"), 100, 1, 0, 0);
    EXPECT_FLOAT_EQ(r.get_ingredient_quality(0), 60) << "a choice not chosen does not count";
    r.add_ingredients(ingredient("TOMATO"), 60, 2, 1, int16_t(supplier_res.find_supplier("FARM")));
    EXPECT_FLOAT_EQ(r.get_ingredient_quality(0), 65) << "the supplier's quality 70";
    EXPECT_FLOAT_EQ(r.get_ingredient_quality_alt(0), 0);
    const Recipe& none = *recipe_array.get(recipe_array.add_recipe(soup, 0, 0));
    EXPECT_FLOAT_EQ(none.get_ingredient_quality(0), 0);
    EXPECT_EQ(none.get_food_rating(0, 0, 0), 29);
}

// What a chef carries: its own goods of an ingredient in place of the
// choice's quality (the alternative counts only those), another unit's not.
TEST_F(Recipes, TheChefsCarriedIngredientsCount) {
    Recipe& r = *recipe_array.get(recipe_array.add_recipe(soup, 1, 0));
    Unit* chef = unit_array.add(Unit::kind_chef, false);
    Unit* other = unit_array.add(Unit::kind_chef, false);
    const auto chef_id = int16_t(chef->unit_number);
    ASSERT_NE(chef->add_inventory_item(InventoryItem::kind_ingredient, ingredient("TOMATO"), 1, 90, 0), 0);
    ASSERT_NE(other->add_inventory_item(InventoryItem::kind_ingredient, ingredient("SALT"), 1, 10, 0), 0);
    ASSERT_NE(chef->add_inventory_item(InventoryItem::kind_item, ingredient("SALT"), 1, 5, 0), 0);
    EXPECT_FLOAT_EQ(r.get_ingredient_quality(0), 60);
    EXPECT_FLOAT_EQ(r.get_ingredient_quality(chef_id), (2 * 60 + 2 * 90) / 4.0f);
    EXPECT_FLOAT_EQ(r.get_ingredient_quality_alt(chef_id), (2 * 0 + 2 * 90) / 4.0f);
    EXPECT_FLOAT_EQ(r.get_ingredient_quality(int16_t(other->unit_number)), (2 * 10 + 2 * 60) / 4.0f);
    // Mode 1 counts the carried goods; the chef (no staff record: quality
    // by its morale) adds its part.
    EXPECT_EQ(r.get_food_rating(0, 1, 0), 59);
    const int16_t q = chef->as_chef()->get_cooking_quality(r.record, 0);
    EXPECT_EQ(r.get_food_rating(chef_id, 0, 0), int16_t(0.6f * 59 + 0.4f * float(q)));
    EXPECT_EQ(r.get_food_rating(chef_id, 1, 0), int16_t(0.6f * (58 + 75) / 2.0f + 0.4f * float(q)));
    unit_array.clear();
}

// SOUP's entries are NUTS, MILK, CREAM (optional), SALT, TOMATO; from the
// last: CREAM, MILK, NUTS. "MISC" 1 joins the last two names.
TEST_F(Recipes, MissingOptionalIngredientNames) {
    const TxrLine misc[] = {{1, "MISC", 1, "and"}};
    dir.write_text("RESOURCE/T_BASIC.TXR", make_txr_text("BASIC", misc, 1));
    txt_basic.load("RESOURCE\\T_BASIC.TXR");
    Recipe& r = *recipe_array.get(recipe_array.add_recipe(soup, 1, 0));
    char text[80];
    struct Case {
        int16_t at_most;
        int16_t count;
        const char* text;
    } cases[] = {
        {0, 0, ""},
        {1, 1, "_Cream_"},
        {2, 2, "_Cream_ and _Milk_"},
        {5, 3, "_Cream_, _Milk_ and _Nuts_"},
    };
    for (const Case& c : cases)
        for (int twice = 0; twice < 2; ++twice) {
            std::strcpy(text, "left over");
            EXPECT_EQ(r.get_missing_optional_ingredient_names(text, c.at_most, sizeof text), c.count)
                << c.at_most;
            EXPECT_STREQ(text, c.text) << "at most " << c.at_most << ", call " << twice + 1;
        }
    EXPECT_EQ(r.find_missing_optional_ingredient(), ingredient("CREAM"));
    r.add_ingredients(ingredient("CREAM"), 60, 1, 1, 0);
    r.add_ingredients(ingredient("MILK"), 60, 1, 0, 0);
    EXPECT_EQ(r.find_missing_optional_ingredient(), ingredient("MILK")) << "chosen 0 is missing";
    EXPECT_EQ(r.get_missing_optional_ingredient_names(text, 5, sizeof text), 2);
    EXPECT_STREQ(text, "_Milk_ and _Nuts_");
    r.add_ingredients(ingredient("MILK"), 60, 1, 1, 0);
    r.add_ingredients(ingredient("NUTS"), 60, 1, 1, 0);
    EXPECT_EQ(r.find_missing_optional_ingredient(), 0);
    EXPECT_EQ(r.get_missing_optional_ingredient_names(text, 5, 4), 0);
    EXPECT_STREQ(text, "");
    char small[8];
    Recipe& other = *recipe_array.get(recipe_array.add_recipe(soup, 0, 0));
    EXPECT_EQ(other.get_missing_optional_ingredient_names(small, 5, sizeof small), 3);
    EXPECT_STREQ(small, "_Cream_") << "cut to the text's size";
    txt_basic.deinit();
}

TEST_F(Recipes, ContestWinsNewestFirstAtMostTenAndPopularityAtMostHundred) {
    Recipe& r = *recipe_array.get(recipe_array.add_recipe(soup, 0, 0));
    EXPECT_EQ(r.get_contest_win(1), nullptr);
    for (int i = 1; i <= 11; ++i) r.add_contest_win(("win " + std::to_string(i)).c_str());
    EXPECT_EQ(r.get_contest_win_count(), 10);
    EXPECT_STREQ(r.get_contest_win(1), "win 11");
    EXPECT_STREQ(r.get_contest_win(10), "win 2");
    EXPECT_EQ(r.get_contest_win(11), nullptr);
    r.set_popularity(140);
    EXPECT_FLOAT_EQ(r.get_popularity(), 100);
    r.set_popularity(42.5f);
    EXPECT_FLOAT_EQ(r.get_popularity(), 42.5f);
}

TEST_F(Recipes, BlocksPackAndUnpackAtTheirOffsets) {
    Ingredient choice;
    choice.ingredient = 0x0102;
    choice.number = 0x03040506;
    choice.quality = 77;
    choice.amount = 2.5f;
    choice.supplier = -2;
    choice.chosen = 1;
    uint8_t block[Ingredient::block_size + 1];
    block[Ingredient::block_size] = 0xAA;
    choice.pack(block);
    EXPECT_EQ(le::get_i16(block + 0), 0x0102);
    EXPECT_EQ(le::get_i32(block + 2), 0x03040506);
    EXPECT_EQ(le::get_i32(block + 6), 77);
    EXPECT_EQ(le::get_u32(block + 10), 0x40200000u) << "2.5f";
    EXPECT_EQ(le::get_i16(block + 14), -2);
    EXPECT_EQ(block[16], 1);
    EXPECT_EQ(block[17], 0xAA) << "17 bytes written";
    Ingredient back;
    back.unpack(block);
    EXPECT_EQ(back.number, choice.number);
    EXPECT_FLOAT_EQ(back.amount, 2.5f);
    EXPECT_EQ(back.supplier, -2);

    Recipe& r = *recipe_array.get(recipe_array.add_recipe(soup, 0, 1));
    r.price = 6.5f;
    r.seen = 1;
    r.set_popularity(12.0f);
    r.add_contest_win("Gold");
    uint8_t bytes[Recipe::block_size + 1];
    bytes[Recipe::block_size] = 0xAA;
    r.pack(bytes);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes), "Soupe");
    EXPECT_EQ(le::get_i16(bytes + 61), r.number);
    EXPECT_EQ(le::get_u32(bytes + 63), 0x40D00000u) << "6.5f";
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 67), "Red and hot.");
    EXPECT_EQ(le::get_i16(bytes + 268), soup);
    EXPECT_EQ(le::get_i16(bytes + 270), 1);
    EXPECT_EQ(le::get_i32(bytes + 272), 1);
    EXPECT_EQ(le::get_i16(bytes + 276), 1);
    EXPECT_EQ(bytes[278], 1);
    for (int i = 279; i < 319; ++i) EXPECT_EQ(bytes[i], 0) << "text slot byte " << i;
    EXPECT_EQ(le::get_u32(bytes + 319), 0x41400000u) << "12.0f";
    EXPECT_EQ(bytes[323], 0xAA);

    Recipe& loaded = *recipe_array.get(recipe_array.add_recipe(0, 0, 0));
    ASSERT_TRUE(loaded.unpack(bytes));
    EXPECT_STREQ(loaded.name, "Soupe");
    EXPECT_EQ(loaded.record, soup);
    EXPECT_FLOAT_EQ(loaded.price, 6.5f);
    EXPECT_FLOAT_EQ(loaded.get_popularity(), 12.0f);
    EXPECT_EQ(loaded.get_contest_win_count(), 1);
    EXPECT_EQ(loaded.get_contest_win(1), nullptr) << "the texts follow the block";

    // A name without its terminator is cut; too many texts are refused.
    std::memset(bytes, 'x', 61);
    le::put_u16(bytes + 276, 11);
    EXPECT_FALSE(loaded.unpack(bytes));
    EXPECT_STREQ(loaded.name, "Soupe") << "unchanged";
    le::put_u16(bytes + 276, 0);
    ASSERT_TRUE(loaded.unpack(bytes));
    EXPECT_EQ(std::strlen(loaded.name), 60u);
}

}  // namespace
}  // namespace firm_test
