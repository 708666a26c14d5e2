// A world for the recipe book and the supplier dialog: recipes of the three
// cuisines in all five courses, ingredients, and sixteen suppliers of
// tomatoes with the player's company buying from the first three.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "firm/FoodFixture.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/Recipe.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/GameWorld.h"
#include "game/characters/ModelRes.h"
#include "game/world/SupplRes.h"
#include "screens/food/Food.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "view/city/CityView.h"
#include "writers/FoodTables.h"
#include "writers/GameTables.h"

namespace recipe_test {

// Makes empty models and counts the ones freed.
class CountingLoader : public ModelLoader {
  public:
    ActorDef* load_static(const char*, const char*) override { return new ActorDef; }
    void free_model(ActorDef* model) override {
        ++freed;
        delete model;
    }
    int freed = 0;
};

// Course types 1 to 5; cuisines 1 American, 2 French, 3 Italian.
inline std::vector<writers::RecipeRow> recipes() {
    std::vector<writers::RecipeRow> rows = {
        {"PANCAKE", "Pancake", "BREAK", {"AM"}},  {"OMELET", "Omelette", "BREAK", {"FR"}},
        {"SALAD", "Salad", "APPET", {"IT"}},      {"ONION", "Onion soup", "SOUP", {"FR"}},
        {"STEAK", "Steak", "MAIN", {"AM"}},       {"COQ", "Coq au vin", "MAIN", {"FR"}},
        {"PASTA", "Pasta", "MAIN", {"IT", "FR"}}, {"CAKE", "Cake", "DESSERT", {"AM"}}};
    for (auto& r : rows) r.model = r.code;
    return rows;
}

class RecipeWorld : public game_test::GameWorld {
  public:
    static constexpr int16_t pancake = 1, omelet = 2, salad = 3, onion = 4, steak = 5, coq = 6, pasta = 7,
                             cake = 8;
    static constexpr int supplier_count = 16;

    void SetUp() override {
        GameWorld::SetUp();
        screen_input::reset_input();
        sys.now = 100000;
        std::map<std::string, writers::Bytes> tables;
        tables["INGRUNIT"] = firm_test::units();
        tables["INGRED"] = firm_test::ingredients();
        tables["RECIPTYP"] = writers::code_name_table({{"BREAK", "Breakfast"},
                                                       {"APPET", "Appetizer"},
                                                       {"SOUP", "Soup"},
                                                       {"MAIN", "Main"},
                                                       {"DESSERT", "Dessert"}})
                                 .bytes();
        tables["RECIPCLS"] =
            writers::code_name_table({{"AM", "American"}, {"FR", "French"}, {"IT", "Italian"}}).bytes();
        tables["RECIPE"] = writers::recipe_table(recipes()).bytes();
        tables["RECIPING"] = writers::recipe_ingredient_table()
                                 .row({"STEAK", "TOMATO", "1", "F"})
                                 .row({"STEAK", "SALT", "1", "F"})
                                 .row({"STEAK", "CREAM", "1", "F"})
                                 .row({"COQ", "TOMATO", "1", "F"})
                                 .row({"PASTA", "TOMATO", "1", "F"})
                                 .row({"PASTA", "CREAM", "1", "F"})
                                 .bytes();
        tables["SETREQIR"] = writers::set_quota_table({1, 1}).bytes();
        // Codes S01 .. S16 named in reverse, so that the name order is not
        // the table's order.
        writers::DbfWriter suppliers = writers::supplier_table();
        writers::DbfWriter items = writers::supplier_item_table();
        for (int n = 1; n <= supplier_count; ++n) {
            const std::string code = "S" + std::string(n < 10 ? "0" : "") + std::to_string(n);
            const std::string name = "Farm " + std::string(1, char('Z' - n));
            suppliers.row(writers::supplier_row(code, name));
            items.row({code, "TOMATO", "1.000", std::to_string(40 + 3 * n), name + " tomatoes"});
        }
        items.row({"S02", "SALT", "0.500", "90", "Salt"});
        tables["SUPPLIER"] = suppliers.bytes();
        tables["SUPPINGR"] = items.bytes();
        std::vector<writers::ArchiveEntry> entries;
        for (const auto& [name, bytes] : tables) entries.push_back({name, bytes});
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", entries));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        ingred_res.init();
        recipe_res.init();
        supplier_res.init();
        for (const char* code : {"PANCAKE", "OMELET", "SALAD", "ONION", "STEAK", "COQ", "PASTA", "CAKE"})
            recipe_array.add_recipe(recipe_res.find_recipe(code), 1, 0);
        for (int n = 1; n <= 3; ++n) company().add_supplier(int16_t(n));
        model_res.set_loader(&loader);
        recipe_menu_interface.init();
        supplier_panel.open(0, 0, 1, 1, 0, 1, 0);
    }
    void TearDown() override {
        supplier_panel.close();
        recipe_menu_interface.hide();
        recipe_menu_interface.clear_state();
        recipe_menu_interface.deinit();
        city_view.firm_under_selection = nullptr;
        model_res.set_loader(nullptr);
        food_menu_array.delete_all();
        recipe_array.delete_all();
        ingredient_array.delete_all();
        for (ResTable* t : std::initializer_list<ResTable*>{&supplier_res, &recipe_res, &ingred_res})
            t->deinit();
        game_set.deinit();
        sys.now = 0;
        screen_input::reset_input();
        GameWorld::TearDown();
    }
    Group& company() const { return *group_array.get(player); }
    static int16_t ingredient_number(const char* code) { return int16_t(ingred_res.find_ingredient(code)); }
    static int16_t supplier_record(const char* code) { return int16_t(supplier_res.find_supplier(code)); }
    // The recipe's ingredient choice of an ingredient: its record number in
    // `ingredient_array`.
    static int16_t choice_of(int16_t recipe, const char* code) {
        const Recipe* r = recipe_array.get(recipe);
        const int n = r->find_ingredient(ingredient_number(code));
        return n ? int16_t(r->get_ingredient(n)->number) : int16_t(0);
    }

    CountingLoader loader;
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

}  // namespace recipe_test
