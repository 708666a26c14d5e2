// A game world with food: the food tables of five recipes (SOUP, BROTH,
// STEW, PIE, STEAK, each in the company's recipe array in that order) and
// two beverages (BEER, COLA), items 1 to 10 for the orders' tables, and the
// restaurants, customers and menus of the tests.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "firm/FoodFixture.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/money/FranchiseArray.h"
#include "game/GameWorld.h"
#include "game/world/BeverageRes.h"
#include "interior/goods/InventoryArray.h"
#include "interior/items/ItemArray.h"
#include "writers/FoodTables.h"
#include "writers/GameTables.h"

namespace firm_test {

// Course kinds: SOUP 1, MAIN 2, BEER 6, SOFT 7.
inline std::vector<writers::RecipeRow> menu_recipes() {
    writers::RecipeRow soup{"SOUP", "Soup", "SOUP", {"AM"}};
    soup.price = "6.50";
    soup.description = "Hot.";
    writers::RecipeRow broth{"BROTH", "Broth", "SOUP", {"AM"}};
    broth.price = "5.00";
    writers::RecipeRow stew{"STEW", "Stew", "MAIN", {"AM"}};
    stew.price = "10.00";
    writers::RecipeRow pie{"PIE", "Pie", "MAIN", {"AM"}};
    pie.price = "4.00";
    writers::RecipeRow steak{"STEAK", "Steak", "MAIN", {"AM"}};
    steak.price = "0";
    return {soup, broth, stew, pie, steak};
}

inline writers::Bytes beverages() {
    writers::BeverageRow beer;
    beer.code = "BEER";
    beer.name = "Beer";
    beer.type = "BEER";
    beer.cost = "1.00";
    beer.price = "3.00";
    writers::BeverageRow cola = beer;
    cola.code = "COLA";
    cola.name = "Cola";
    cola.type = "SOFT";
    cola.price = "2.00";
    return writers::beverage_table()
        .row(writers::beverage_row(beer))
        .row(writers::beverage_row(cola))
        .bytes();
}

inline std::string menu_parameters(const std::string& restaurant_keys) {
    std::string text = game_test::clock_parameters;
    const std::string at = "[LCLOSE]26\n";
    text.insert(text.find(at) + at.size(), restaurant_keys);
    return text;
}

class MenuWorld : public game_test::GameWorld {
  public:
    void SetUp() override {
        GameWorld::SetUp();
        set_parameters("[PRICERAT]100\n");
        std::map<std::string, writers::Bytes> tables;
        tables["INGRUNIT"] = firm_test::units();
        tables["INGRED"] = firm_test::ingredients();
        tables["RECIPTYP"] = writers::code_name_table({{"SOUP", "Soup"},
                                                       {"MAIN", "Main"},
                                                       {"T3", "Three"},
                                                       {"T4", "Four"},
                                                       {"T5", "Five"},
                                                       {"BEER", "Beer"},
                                                       {"SOFT", "Soft"}})
                                 .bytes();
        tables["RECIPCLS"] = writers::code_name_table({{"AM", "American"}}).bytes();
        tables["RECIPE"] = writers::recipe_table(menu_recipes()).bytes();
        tables["RECIPING"] = writers::recipe_ingredient_table()
                                 .row({"SOUP", "TOMATO", "2", "F"})
                                 .row({"STEW", "SALT", "5", "F"})
                                 .bytes();
        // Soups one, mains two; kinds 3 to 7 have no record.
        tables["SETREQIR"] = writers::set_quota_table({1, 2}).bytes();
        tables["BEVERAGE"] = beverages();
        std::vector<writers::ArchiveEntry> entries;
        for (const auto& [name, bytes] : tables) entries.push_back({name, bytes});
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", entries));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        ingred_res.init();
        recipe_res.init();
        beverage_res.init();
        for (const char* code : {"SOUP", "BROTH", "STEW", "PIE", "STEAK"})
            recipe_array.add_recipe(recipe_res.find_recipe(code), 1, 0);
        // The orders' tables: items 1 to 10.
        for (int n = 1; n <= 10; ++n) item_array.enter(ItemArray::create_kind(2, 1));
    }
    void TearDown() override {
        GameWorld::TearDown();
        food_order_array.delete_all();
        food_menu_array.delete_all();
        franchise_array.delete_all();
        recipe_array.delete_all();
        ingredient_array.delete_all();
        item_array.delete_all();
        inventory_array.delete_all();
        for (ResTable* t : std::initializer_list<ResTable*>{&beverage_res, &recipe_res, &ingred_res})
            t->deinit();
        game_set.deinit();
    }
    static void set_parameters(const std::string& restaurant_keys) {
        const std::string text = menu_parameters(restaurant_keys);
        game_play_res.deinit();
        game_play_res.parse_text(text.data(), uint32_t(text.size()));
        Firm::load_rating_constants();
    }
    Firm* restaurant(int company) { return firm(add_firm(1, company)); }
    static FoodMenu& menu_of(Firm* f) { return *f->get_food_menu(); }
    // Recipes of the company's array in the order the fixture added them.
    static constexpr int16_t soup = 1, broth = 2, stew = 3, pie = 4, steak = 5;
    static int16_t beer() { return int16_t(beverage_res.find_beverage("BEER")); }
    static int16_t cola() { return int16_t(beverage_res.find_beverage("COLA")); }
    int16_t customer() { return int16_t(unit_array.add(1, false)->unit_number); }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

}  // namespace firm_test
