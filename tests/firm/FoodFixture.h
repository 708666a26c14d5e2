// A standard data set of the food tables written into a scratch folder that
// is the current folder while the test runs: units, ingredients, recipe
// types, classes, recipes and their ingredient entries, the item types and
// items the recipes' equipment names, and suppliers. A test replaces any of
// the tables before `load`.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/FirmNRes.h"
#include "firm/FirmTables.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/RecipeArray.h"
#include "game/world/SupplRes.h"
#include "interior/InteriorTables.h"
#include "support/ScratchFolder.h"
#include "writers/FoodTables.h"
#include "writers/GameTables.h"
#include "writers/NameTables.h"
#include "writers/StaffTables.h"

namespace firm_test {

inline writers::Bytes units() {
    return writers::ingredient_unit_table()
        .row({"G", "g"})
        .row({"KG", "kg"})
        .row({"ML", "ml"})
        .row({"L", "l"})
        .row({"PCS", "pcs"})
        .row({"BOX", "box"})
        .bytes();
}

// CODE NAME PRICE SECRET GRADED PLATE UNIT1 QTY1 UNIT2 QTY2 QTY3 MODEL PREVIEW
inline writers::ItemRow kitchen_item(const char* code, const char* type, const char* price) {
    writers::ItemRow r;
    r.code = code;
    r.name = type;
    r.item_class = "KITCHEN";
    r.type = type;
    r.price = price;
    return r;
}

inline writers::Bytes ingredients() {
    return writers::ingredient_table()
        .row({"SALT", "Salt", "0.01", "F", "N", "N", "G", "1000", "KG", "1", "500", "SALT", "SALTPIC"})
        .row({"TOMATO", "Tomato", "0.30", "T", "Y", "N", "PCS", "1", "G", "250", "6", "TOMATO", "TOMPIC"})
        .row({"CREAM", "Cream", "2.00", "F", "Y", "Y", "PCS", "1", "ML", "999.98", "1", "CREAM", ""})
        .row({"MILK", "Milk", "1.00", "F", "N", "N", "PCS", "1", "ML", "500", "1", "", ""})
        .row({"EGG", "Egg", "0.25", "F", "N", "N", "PCS", "1", "G", "0", "10", "", ""})
        .row({"NUTS", "Nuts", "3.00", "F", "N", "N", "BOX", "1", "PCS", "12", "1", "", ""})
        .bytes();
}

// Recipe "SOUP": tomatoes and salt needed, cream, milk and nuts optional;
// "STEAK" without a standard price; "EMPTY" without entries.
inline std::vector<writers::RecipeRow> recipes() {
    writers::RecipeRow soup{"SOUP", "Tomato soup", "SOUP", {"AM", "FR"}};
    soup.shown = "Soupe";
    soup.description = "Red and hot.";
    soup.base_quality = "58";
    soup.price = "6.50";
    soup.steps = {{"CHOP", "3"}, {"WOK", "4"}, {"", "9"}, {"BOIL", "0"}, {"PLATE", "2"}};
    soup.eat = "EAT2";
    soup.eat_time = "0";
    soup.equipment = {"Stove", "No such type", "Counter"};
    soup.appliances = {"STOVE01", "", "NOITEM"};
    soup.model = "SOUP";
    soup.dish_picture = "SOUPPIC";
    soup.start = "T";
    soup.available = "1";
    writers::RecipeRow steak{"STEAK", "Steak", "MAIN", {"FR"}};
    steak.base_quality = "80";
    steak.price = "0";
    steak.model = "STEAK";
    return {soup, steak, writers::RecipeRow{"EMPTY", "Empty", "MAIN"}};
}

// Read from the last row: SOUP's entries come as NUTS, MILK, CREAM, SALT,
// TOMATO.
inline writers::Bytes recipe_ingredients() {
    return writers::recipe_ingredient_table()
        .row({"SOUP", "TOMATO", "2", "F"})
        .row({"SOUP", "SALT", "5", "N"})
        .row({"NOPE", "SALT", "1", "F"})
        .row({"SOUP", "CREAM", "0.5", "T"})
        .row({"STEAK", "TOMATO", "1", "F"})
        .row({"SOUP", "MILK", "1", "Y"})
        .row({"SOUP", "PEPPER", "1", "F"})
        .row({"SOUP", "NUTS", "1", "T"})
        .bytes();
}

class FoodFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        tables["INGRUNIT"] = units();
        tables["INGRED"] = ingredients();
        tables["RECIPTYP"] = writers::code_name_table({{"SOUP", "Soup"}, {"MAIN", "Main"}}).bytes();
        tables["RECIPCLS"] = writers::code_name_table({{"AM", "American"}, {"FR", "French"}}).bytes();
        tables["RECIPE"] = writers::recipe_table(recipes()).bytes();
        tables["RECIPING"] = recipe_ingredients();
        tables["SETREQIR"] = writers::set_quota_table({1, 1}).bytes();
        tables["ITEMCLAS"] = writers::item_class_table().row({"KITCHEN", "Kitchen"}).bytes();
        tables["ITEMTYPE"] = writers::item_type_table()
                                 .row(writers::item_type_row("KITCHEN", "Stove", "", 'G', "", {"ANY"}))
                                 .row(writers::item_type_row("KITCHEN", "Counter", "", 'G', "", {"ANY"}))
                                 .bytes();
        tables["ITEM"] = writers::item_table()
                             .row(writers::item_row(kitchen_item("COUNTER1", "Counter", "100")))
                             .row(writers::item_row(kitchen_item("STOVE01", "Stove", "900")))
                             .bytes();
        tables["SUPPLIER"] = writers::supplier_table().row(writers::supplier_row("FARM", "Farm")).bytes();
        tables["SUPPINGR"] =
            writers::supplier_item_table().row({"FARM", "TOMATO", "2", "70", "Farm"}).bytes();
        tables["FUPGRADE"] = writers::upgrade_table().bytes();
        tables["FIRMNAME"] = writers::firm_name_table().bytes();
    }
    void TearDown() override {
        recipe_array.delete_all();
        ingredient_array.delete_all();
        for (ResTable* t : std::initializer_list<ResTable*>{
                 &firm_name_res, &firm_upgrade_item_res, &supplier_res, &item_res, &recipe_res, &ingred_res})
            t->deinit();
        game_set.deinit();
        game_play_res.deinit();
    }
    // Writes the set and loads the tables in the game's order.
    void load() {
        std::vector<writers::ArchiveEntry> entries;
        for (const auto& [name, bytes] : tables) entries.push_back({name, bytes});
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", entries));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        ingred_res.init();
        recipe_res.init();
        item_res.init();
        supplier_res.init();
        firm_upgrade_item_res.init();
        firm_name_res.init();
    }
    void set_game_play(const std::string& text) {
        game_play_res.parse_text(text.data(), uint32_t(text.size()));
    }

    std::map<std::string, writers::Bytes> tables;
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

}  // namespace firm_test
