// A restaurant of the player with chefs for the chef assignment panel and
// the chef picker: the food tables with the recipe SOUP (tomato, cream and
// salt needed) and STEW (salt) in the company's recipe array, a dish of SOUP
// on the restaurant's menu, which the food menu book shows, and chefs that
// carry ingredients. The pointer helpers press and release as one frame's
// events each.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/FoodFixture.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/RecipeArray.h"
#include "game/GameInterface.h"
#include "game/GameWorld.h"
#include "interior/goods/InventoryArray.h"
#include "interior/goods/InventoryItem.h"
#include "screens/food/Food.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "support/ScratchFolder.h"
#include "support/ScreenInput.h"
#include "ui/ImageSet.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "view/city/CityView.h"
#include "writers/BuyOfferImages.h"
#include "writers/ChefPanelImages.h"
#include "writers/FoodTables.h"
#include "writers/GameTables.h"
#include "writers/ImageSetWriter.h"

namespace chef_panels {

class ChefPanelsWorld : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        screen_input::reset_input();
        sys.now = 100000;
        saved_mode = display_mode;
        display_mode.width = 640;
        display_mode.height = 480;
        std::map<std::string, writers::Bytes> tables;
        tables["INGRUNIT"] = firm_test::units();
        tables["INGRED"] = firm_test::ingredients();
        tables["RECIPTYP"] = writers::code_name_table(
                                 {{"T1", "Breakfast"}, {"T2", "Starter"}, {"SOUP", "Soup"}, {"MAIN", "Main"}})
                                 .bytes();
        tables["RECIPCLS"] = writers::code_name_table({{"AM", "American"}}).bytes();
        tables["SETREQIR"] = writers::set_quota_table({1, 1}).bytes();
        tables["RECIPE"] = writers::recipe_table({writers::RecipeRow{"SOUP", "Soup", "SOUP", {"AM"}},
                                                  writers::RecipeRow{"STEW", "Stew", "MAIN", {"AM"}}})
                               .bytes();
        tables["RECIPING"] = writers::recipe_ingredient_table()
                                 .row({"SOUP", "TOMATO", "2", "F"})
                                 .row({"SOUP", "CREAM", "1", "F"})
                                 .row({"SOUP", "SALT", "5", "F"})
                                 .row({"STEW", "SALT", "5", "F"})
                                 .bytes();
        std::vector<writers::ArchiveEntry> entries;
        for (const auto& [name, bytes] : tables) entries.push_back({name, bytes});
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", entries));
        // The panels' pictures give their buttons their sizes.
        const std::vector<writers::ImageRow> close_pictures = {
            {"closeU", "Cust4Dlg", 0, 0, 15, 15, 0, 16, 16},
            {"closeD", "Cust4Dlg", 0, 0, 15, 15, 0, 16, 16},
            {"closeO", "Cust4Dlg", 0, 0, 15, 15, 0, 16, 16}};
        dir.write(
            "RESOURCE/INTERFAC.SET",
            writers::make_data_set(
                "INTERFAC", "Interface",
                {{"CHEFASS",
                  writers::make_image_table(writers::chef_panel_rows(writers::chef_assignment_set))},
                 {"CUST4SEL", writers::make_image_table(writers::chef_panel_rows(writers::chef_picker_set))},
                 {"CUST4DLG", writers::make_image_table(close_pictures)},
                 {"BINGREIN", writers::make_image_table(writers::pack_sheet(
                                  writers::buy_ingredients_pictures(), "BIngreIn",
                                  writers::buy_ingredients_sheet_size, writers::buy_ingredients_sheet_size))},
                 {"OFFERFD", writers::make_image_table(writers::pack_sheet(
                                 writers::offer_food_pictures(), "OfferFd", writers::offer_food_sheet_size,
                                 writers::offer_food_sheet_size))}}));
        game_set.deinit();
        game_set.init();
        chef_assignment_res.load("CHEFASS");
        customer_select_chef_res.load("CUST4SEL");
        customer_dialog_res.load("CUST4DLG");
        buy_ingredients_panel_res.load("BINGREIN");
        offer_favor_food_panel_res.load("OFFERFD");
        game_set.open_set(game_set.find_set("STD"));
        ingred_res.init();
        recipe_res.init();
        soup = recipe_array.add_recipe(recipe_res.find_recipe("SOUP"), 1, 0);
        stew = recipe_array.add_recipe(recipe_res.find_recipe("STEW"), 1, 0);
        tomato = ingred_res.find_ingredient("TOMATO");
        cream = ingred_res.find_ingredient("CREAM");
        salt = ingred_res.find_ingredient("SALT");
        shop = firm(add_firm(1, player, Firm::state_open));
        city_view.firm_under_selection = shop;
        FoodMenu& menu = *shop->get_food_menu();
        menu.add_dish(soup, 6.5f, 0, "", 0);
        dish_number = int16_t(menu.find_dish(soup));
        food_menu_interface.set_menu_id(menu.id);
    }
    void TearDown() override {
        food_menu_interface.set_menu_id(0);
        city_view.firm_under_selection = nullptr;
        display_mode = saved_mode;
        screen_input::reset_input();
        GameWorld::TearDown();
        food_menu_array.delete_all();
        recipe_array.delete_all();
        ingredient_array.delete_all();
        inventory_array.delete_all();
        for (ResTable* t : std::initializer_list<ResTable*>{&recipe_res, &ingred_res}) t->deinit();
        for (ImageSet* set : {&chef_assignment_res, &customer_select_chef_res, &customer_dialog_res,
                              &buy_ingredients_panel_res, &offer_favor_food_panel_res})
            set->free();
        game_set.deinit();
        sys.now = 0;
    }

    // A chef in the restaurant's staff list; its unit.
    UnitChef* add_chef(bool hidden = false) {
        const int16_t id = unit_array.add_unit(Unit::type_chef);
        Unit* u = unit_array.get(id);
        if (hidden) u->control_flags |= Unit::flag_hidden_staff;
        shop->add_staff_id(id);
        return u->as_chef();
    }
    static int16_t carry(UnitChef* chef, int16_t ingredient, int16_t quality, float quantity = 2) {
        return chef->add_inventory_item(InventoryItem::kind_ingredient, ingredient, quantity, quality, 1.0f);
    }
    FoodMenuDish& dish() const { return *shop->get_food_menu()->get_dish(dish_number); }

    // A left press and its release at (x, y), each offered to the panel.
    static void click_at(Panel& panel, int16_t x, int16_t y) {
        screen_input::left_press(x, y);
        panel.detect(0);
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.held[0] = 0;
        panel.detect(0);
        screen_input::reset_input();
    }
    static void click(Panel& panel, const Button& b) {
        click_at(panel, int16_t(b.x1 + 2), int16_t(b.y1 + 2));
    }
    static void draw(Panel& panel) {
        for (uint8_t layer : {1, 2, 4}) panel.draw(layer);
    }

    DisplayMode saved_mode{};
    Firm* shop = nullptr;
    int16_t soup = 0, stew = 0, tomato = 0, cream = 0, salt = 0, dish_number = 0;
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

}  // namespace chef_panels
