// The company built-ins run from a game script on the food fixture's
// tables: money and its music event, the company's values and suppliers,
// recipes made and named, ingredients chosen by number, code or name, the
// missing optional ingredients, and a restaurant's menu recipe.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "builtins/ScriptRun.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FoodFixture.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/Ingredient.h"
#include "firm/money/GroupArray.h"
#include "interior/FloorArray.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "shell/sound/MusicPlayer.h"
#include "shell/sound/SoundMan.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "writers/TxrWriter.h"
#include "writers/WavWriter.h"

namespace {

constexpr const char* long_name = "Gourmet Foods and Fine Dining Incorporated";

class CompanyBuiltins : public firm_test::FoodFixture, public builtins_test::ScriptRun {
  protected:
    void SetUp() override {
        FoodFixture::SetUp();
        tables["FIRMNAME"] =
            writers::firm_name_table().row({"GOURMET", long_name}).row({"BISTRO", "Bistro Co"}).bytes();
        load();
        const TxrLine misc[] = {{1, "MISC", 1, "and"}};
        dir.write_text("RESOURCE/T_BASIC.TXR", make_txr_text("BASIC", misc, 1));
        txt_basic.load("RESOURCE\\T_BASIC.TXR");
        // Restaurants' buildings read their land-value parameters.
        set_game_play("{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n");
        group_array.add_group(1, "Player");
        soup = int16_t(recipe_res.find_recipe("SOUP"));
        steak = int16_t(recipe_res.find_recipe("STEAK"));
        install_builtins();
    }
    void TearDown() override {
        remove_builtins();
        music_player.deinit();
        unit_array.clear();
        occupier_array.deinit();
        floor_array.delete_all();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        txt_basic.deinit();
        FoodFixture::TearDown();
    }

    int16_t ingredient(const char* code) const { return int16_t(ingred_res.find_ingredient(code)); }
    // The quality of the recipe's choice of the ingredient, -1 without one.
    static int quality_of(const Recipe& recipe, int16_t ingredient) {
        const int n = recipe.find_ingredient(ingredient);
        return n ? int(recipe.get_ingredient(n)->quality) : -1;
    }
    Group& company() { return *group_array.get(1); }

    int16_t soup = 0, steak = 0;
};

TEST_F(CompanyBuiltins, CashPlaysTheReceivingMoneyEventOnlyWhenMoneyComesIn) {
    dir.write_text("MUSIC/script1.spt",
                   "routine StopMusic\r\n  stop\r\nroutine ReceivingMoney\r\n  play A.wav\r\n");
    dir.write_text("MUSIC/audiopath1.aud", "stereo\r\n");
    writers::WavLayout layout;
    layout.rate = 11025;
    dir.write("MUSIC/A.wav", writers::make_wav(layout, writers::Bytes(2000, 0)));
    music_player.start("MUSIC\\");
    company().set_cash(1000);
    struct Row {
        const char* call;
        float cash;
        bool music;
    } rows[] = {
        {"FUNC(\"set_cash\", 400.0)", 400, false},  // lower: no event
        {"FUNC(\"set_cash\", 400.0)", 400, false},  // equal
        {"FUNC(\"set_cash\", 2500.5)", 2500.5f, true},
        {"FUNC(\"add_cash\", -500.5)", 2000, true},  // taken away, still the event
        {"FUNC(\"add_cash\", 250.0)", 2250, true},
    };
    for (const Row& r : rows) {
        sound_man.play_music_event(1);
        run(std::string(r.call) + " FLOAT c c = FUNC(\"get_cash\")");
        EXPECT_FLOAT_EQ(company().get_cash(), r.cash) << r.call;
        EXPECT_FLOAT_EQ(real("c"), r.cash) << r.call;
        EXPECT_EQ(std::string(music_player.get_track()), r.music ? "MUSIC\\A.wav" : "") << r.call;
    }
}

TEST_F(CompanyBuiltins, CompanyValuesNameAndSuppliers) {
    run("FUNC(\"set_credit_limit\", 5000.0) FUNC(\"set_interest_rate\", 7.5)\n"
        "FUNC(\"set_training_multiplier\", 3) FUNC(\"set_enable_all_upgrade_item_flag\", 1)\n"
        "FUNC(\"set_company_name\", \"GOURMET\")\n"
        "FUNC(\"add_supplier\", 1) FUNC(\"add_supplier\", 1)\n"
        "STRING s s = FUNC(\"get_supplier_name\", 1) STRING none none = \"x\" none = "
        "FUNC(\"get_supplier_name\", 9)");
    PlayerGroup& player = *company().as_player_group();
    EXPECT_FLOAT_EQ(player.get_extra_credit(), 5000);
    EXPECT_FLOAT_EQ(player.get_scenario_rate(), 7.5f);
    EXPECT_FLOAT_EQ(player.training_multiplier, 3);
    EXPECT_EQ(player.enable_all_upgrade_items, 1);
    EXPECT_EQ(std::string(player.get_name()), std::string(long_name, 30)) << "cut to 30 characters";
    EXPECT_EQ(player.get_supplier_count(), 2) << "appended each time";
    EXPECT_EQ(player.get_supplier_id(2), 1);
    EXPECT_EQ(text("s"), "Farm");
    EXPECT_EQ(text("none"), "") << "a supplier outside the table";

    // A key the firm-name table lacks leaves the name.
    run("FUNC(\"set_company_name\", \"NOSUCH\")");
    EXPECT_EQ(std::string(player.get_name()), std::string(long_name, 30));
}

TEST_F(CompanyBuiltins, AddRecipe) {
    // Known: its number, its ingredients untouched even with pairs given.
    const int16_t known = recipe_array.add_recipe(soup, 1, 0);
    run("INT k k = FUNC(\"add_recipe\", \"SOUP\", \"CREAM\", 5, \"TOMATO\", 1)");
    EXPECT_EQ(integer("k"), known);
    EXPECT_EQ(quality_of(*recipe_array.get(known), ingredient("CREAM")), -1);
    EXPECT_EQ(quality_of(*recipe_array.get(known), ingredient("TOMATO")), 60);

    // New: the listed ingredient at level x 20; one the record lacks is skipped.
    run("INT n n = FUNC(\"add_recipe\", \"STEAK\", \"TOMATO\", 3, \"SALT\", 5, \"NOSUCH\", 2)");
    const Recipe* made = recipe_array.get(integer("n"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->record, steak);
    EXPECT_EQ(made->get_ingredient_count(), 1);
    EXPECT_EQ(quality_of(*made, ingredient("TOMATO")), 60);

    // A code no record carries makes nothing.
    const int before = recipe_array.size();
    run("INT z z = 5 z = FUNC(\"add_recipe\", \"NOSUCH\", \"TOMATO\", 3)");
    EXPECT_EQ(integer("z"), 0);
    EXPECT_EQ(recipe_array.size(), before);
}

TEST_F(CompanyBuiltins, RecipeNamesQualityAndDeletion) {
    const int16_t n = recipe_array.add_recipe(soup, 1, 0);
    const std::string sixty(60, 'x'), sixty_one(61, 'y');
    run("INT r r = FUNC(\"get_recipe_recno\", \"TOMATO SOUP\") INT none none = FUNC(\"get_recipe_recno\", "
        "\"Soupe\")\n"
        "STRING shown shown = FUNC(\"get_recipe_id_name\", " +
        std::to_string(soup) + ") STRING eng eng = FUNC(\"get_recipe_id_eng_name\", " + std::to_string(soup) +
        ")\nSTRING ing ing = FUNC(\"get_ingredient_name\", " + std::to_string(ingredient("CREAM")) +
        ")\nFLOAT q q = FUNC(\"get_recipe_quality\", r)\n"
        "FUNC(\"set_recipe_name\", r, \"" +
        sixty + "\") FUNC(\"set_recipe_name\", r, \"" + sixty_one +
        "\")\nSTRING name name = FUNC(\"get_recipe_name\", r)");
    EXPECT_EQ(integer("r"), n) << "the English name, any case";
    EXPECT_EQ(integer("none"), 0) << "the shown name is not looked up";
    EXPECT_EQ(text("shown"), "Soupe");
    EXPECT_EQ(text("eng"), "Tomato soup");
    EXPECT_EQ(text("ing"), "Cream");
    EXPECT_FLOAT_EQ(real("q"), recipe_array.get(n)->get_star_rating(0, 0, 0) * 20);
    EXPECT_EQ(text("name"), sixty) << "a name above 60 characters changes nothing";

    run("FUNC(\"del_recipe\", " + std::to_string(n) +
        ") INT r r = FUNC(\"get_recipe_recno\", \"Tomato soup\")");
    EXPECT_TRUE(recipe_array.is_deleted(n));
    EXPECT_EQ(integer("r"), 0) << "deleted recipes are skipped";
}

// SOUP's entries from the last: CREAM, MILK, NUTS optional; SALT, TOMATO needed.
TEST_F(CompanyBuiltins, MissingOptionalIngredients) {
    const int16_t n = recipe_array.add_recipe(soup, 1, 0);
    const std::string r = std::to_string(n);
    struct Row {
        int at_most;
        const char* text;
    } rows[] = {
        {1, "_Cream_"},
        {2, "_Cream_ and _Milk_"},
        {0, "_Cream_, _Milk_ and _Nuts_"},  // no limit
        {-3, "_Cream_, _Milk_ and _Nuts_"},
    };
    for (const Row& row : rows) {
        run("STRING a a = FUNC(\"get_missing_optional_ingredient_names_from_recipe\", " + r + ", " +
            std::to_string(row.at_most) +
            ")\nSTRING b b = FUNC(\"get_missing_optional_ingredient_names_from_recipe\", " + r + ", " +
            std::to_string(row.at_most) + ")");
        EXPECT_EQ(text("a"), row.text) << row.at_most;
        EXPECT_EQ(text("b"), row.text) << "a second call, at most " << row.at_most;
    }
    run("INT m m = FUNC(\"get_missing_optional_ingredient_from_recipe\", " + r + ")");
    EXPECT_EQ(integer("m"), ingredient("CREAM"));

    // Count 1 adds only the last missing optional entry, at level x 20.
    run("FUNC(\"add_missing_optional_ingredient_to_recipe\", " + r + ", 1, 4)");
    const Recipe& recipe = *recipe_array.get(n);
    EXPECT_EQ(quality_of(recipe, ingredient("CREAM")), 80);
    EXPECT_EQ(quality_of(recipe, ingredient("MILK")), -1);
    EXPECT_EQ(quality_of(recipe, ingredient("NUTS")), -1);
    // Count 0 adds every one still missing, a choice not chosen too; the
    // recipe named by its name.
    recipe_array.get(n)->add_ingredients(ingredient("MILK"), 60, 1, 0, 0);
    run("FUNC(\"add_missing_optional_ingredient_to_recipe\", \"tomato soup\", 0, 2)");
    EXPECT_EQ(quality_of(recipe, ingredient("CREAM")), 80);
    EXPECT_EQ(quality_of(recipe, ingredient("MILK")), 40);
    EXPECT_EQ(quality_of(recipe, ingredient("NUTS")), 40);
    run("STRING a a = \"x\" a = FUNC(\"get_missing_optional_ingredient_names_from_recipe\", " + r +
        ", 0) INT m m = FUNC(\"get_missing_optional_ingredient_from_recipe\", " + r + ")");
    EXPECT_EQ(text("a"), "");
    EXPECT_EQ(integer("m"), 0);
}

TEST_F(CompanyBuiltins, IngredientsByNumberCodeOrRecipeName) {
    const int16_t n = recipe_array.add_recipe(soup, 0, 0);
    const Recipe& recipe = *recipe_array.get(n);
    const std::string r = std::to_string(n);
    struct Row {
        std::string call;
        const char* code;
        int quality;  // -1: not chosen
    } rows[] = {
        {"FUNC(\"add_ingredient_to_recipe\", " + r + ", \"MILK\", 2)", "MILK", 40},
        {"FUNC(\"add_ingredient_to_recipe\", \"Tomato Soup\", " + std::to_string(ingredient("NUTS")) + ", 3)",
         "NUTS", 60},
        {"FUNC(\"add_ingredient_to_recipe\", " + r + ", \"EGG\", 3)", "EGG", -1},  // not in the record
        {"FUNC(\"add_ingredient_to_recipe\", " + r + ", 2.0, 3)", "SALT", -1},     // a float names none
        {"FUNC(\"add_ingredient_to_recipe\", 1.0, \"SALT\", 3)", "SALT", -1},
        {"FUNC(\"add_ingredient_to_recipe\", " + r + ", \"MILK\", 5)", "MILK", 100},  // updated
    };
    for (const Row& row : rows) {
        run(row.call);
        EXPECT_EQ(quality_of(recipe, ingredient(row.code)), row.quality) << row.call;
    }
    run("FUNC(\"add_all_ingredients_to_recipe\", " + r + ", 1)");
    EXPECT_EQ(recipe.get_ingredient_count(), 5);
    for (const char* code : {"SALT", "TOMATO", "CREAM", "MILK", "NUTS"})
        EXPECT_EQ(quality_of(recipe, ingredient(code)), 20) << code;
}

TEST_F(CompanyBuiltins, ARandomRecipeOfTheRestaurantsMenu) {
    city_array.add_city();
    const int16_t occupier = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, "", 0, 0, 0);
    Firm* firm = occupier_array.get(occupier)->as_firm();
    Unit* guest = unit_array.add(Unit::kind_none, false);
    guest->firm_occupier = occupier;
    run("INT r r = 9 r = FUNC(\"get_firm_recipe_id\", \"\")", guest);
    EXPECT_EQ(integer("r"), 0) << "an empty menu";

    FoodMenu& menu = *firm->get_food_menu();
    for (int16_t record : {soup, steak, soup})
        menu.add_dish(recipe_array.add_recipe(record, 0, 0), 5.0f, 0, nullptr, 0);
    std::set<int32_t> seen;
    for (int i = 0; i < 40; ++i) {
        run("INT r r = FUNC(\"get_firm_recipe_id\", \"\")", guest);
        seen.insert(integer("r"));
    }
    EXPECT_EQ(seen, (std::set<int32_t>{soup, steak}));
    run("FLOAT s s = 9.0 s = FUNC(\"get_firm_rating_in_star_level\", \"\")", guest);
    EXPECT_FLOAT_EQ(real("s"), firm->get_stars(0));
}

// A restaurant's AI script comes with its city map: the built-in that
// scripts may call for it changes nothing and gives no value.
TEST_F(CompanyBuiltins, TheAiScriptBuiltinChangesNothing) {
    city_array.add_city();
    group_array.add_group(3, "Rival");
    const int16_t occupier = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, 2, 1, 0, 0, "", 0, 0, 0);
    Firm* firm = occupier_array.get(occupier)->as_firm();
    ASSERT_TRUE(firm->is_ai_firm());
    Unit* guest = unit_array.add(Unit::kind_none, false);
    guest->firm_occupier = occupier;
    run("INT r r = 9 r = FUNC(\"set_ai_firm_script\", \"\", \"AI1\") FUNC(\"set_ai_firm_script\")", guest);
    EXPECT_EQ(integer("r"), 9);
    EXPECT_EQ(firm->get_ai_script(), nullptr);
    EXPECT_STREQ(firm->get_ai_script_name(), "");
}

}  // namespace
