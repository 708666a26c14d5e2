// The beverage panel on a menu world with three beers, three wines (one
// beer without alcohol) and a soft drink: its rows, the ticks it opens
// with, the drink maximum, the licence offer, and applying to the menu's
// drinks and to a set menu's drink course.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/text/TxtRes.h"
#include "firm/MenuWorld.h"
#include "firm/food/FoodMenuArray.h"
#include "game/tables/UnitConstants.h"
#include "screens/food/Food.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "view/city/CityView.h"
#include "writers/TxrWriter.h"

namespace {

class BeverInTest : public firm_test::MenuWorld {
  protected:
    void SetUp() override {
        MenuWorld::SetUp();
        // The drinks' world: types 6 beer, 7 wine, 8 soft.
        for (ResTable* t : std::initializer_list<ResTable*>{&beverage_res, &recipe_res, &ingred_res})
            t->deinit();
        game_set.deinit();
        std::map<std::string, writers::Bytes> tables;
        tables["INGRUNIT"] = firm_test::units();
        tables["INGRED"] = firm_test::ingredients();
        tables["RECIPTYP"] = writers::code_name_table({{"SOUP", "Soup"},
                                                       {"MAIN", "Main"},
                                                       {"T3", "Three"},
                                                       {"T4", "Four"},
                                                       {"T5", "Five"},
                                                       {"BEER", "Beer"},
                                                       {"WINE", "Wine"},
                                                       {"SOFT", "Soft"}})
                                 .bytes();
        tables["RECIPCLS"] = writers::code_name_table({{"AM", "American"}}).bytes();
        tables["RECIPE"] = writers::recipe_table(firm_test::menu_recipes()).bytes();
        tables["RECIPING"] = writers::recipe_ingredient_table().bytes();
        tables["SETREQIR"] = writers::set_quota_table({1, 2, 1, 1, 1, 1, 1}).bytes();
        writers::DbfWriter drinks = writers::beverage_table();
        const struct {
            const char *code, *name, *type, *price, *alcohol;
        } rows[] = {{"ALE", "Ale", "BEER", "3.00", "Y"},          {"STOUT", "Stout", "BEER", "4.00", "Y"},
                    {"SHANDY", "Shandy", "BEER", "2.00", "N"},    {"RED", "Red wine", "WINE", "6.00", "Y"},
                    {"WHITE", "White wine", "WINE", "5.00", "Y"}, {"ROSE", "Rose", "WINE", "5.50", "Y"},
                    {"COLA", "Cola", "SOFT", "2.00", "N"}};
        for (const auto& r : rows) {
            writers::BeverageRow b;
            b.code = r.code;
            b.name = r.name;
            b.type = r.type;
            b.price = r.price;
            b.alcohol = r.alcohol;
            drinks.row(writers::beverage_row(b));
        }
        tables["BEVERAGE"] = drinks.bytes();
        std::vector<writers::ArchiveEntry> entries;
        for (const auto& [name, bytes] : tables) entries.push_back({name, bytes});
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", entries));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        ingred_res.init();
        recipe_res.init();
        beverage_res.init();
        for (const TxtListTable& t : txt_list)
            if (std::strcmp(t.name, "T_RECIPE") == 0 || std::strcmp(t.name, "T_HELP3") == 0)
                dir.write_text(std::string("RESOURCE/") + t.name + ".TXR",
                               make_txr_text("texts", t.lines, t.count));
        txt_recipe.load_recipe();
        txt_help3.load_help3();
        saved_maximum = recipe_max[course_count - 1];
        recipe_max[course_count - 1] = 5;
        Firm::rating_constants.alcohol_licence = 2000;
        screen_input::reset_input();
        sys.now = 50000;
        f = restaurant(player);
        city_view.firm_under_selection = f;
        food_menu_interface.init();
        food_menu_interface.refresh();
        food_menu_interface.set_flag(1);
        panel().init();
    }
    void TearDown() override {
        panel().hide();
        panel().deinit();
        food_menu_interface.set_menu_id(0);
        food_menu_interface.hide();
        food_menu_interface.deinit();
        city_view.firm_under_selection = nullptr;
        recipe_max[course_count - 1] = saved_maximum;
        txt_recipe.deinit();
        txt_help3.deinit();
        sys.now = 0;
        MenuWorld::TearDown();
    }
    static BeverIn& panel() { return beverage_panel; }
    static int16_t drink(const char* code) { return int16_t(beverage_res.find_beverage(code)); }
    static void tick(const char* code) { panel().find_row(drink(code))->set_down(); }
    static bool ticked(const char* code) { return panel().find_row(drink(code))->is_down(); }
    FoodMenu& menu() { return menu_of(f); }
    std::vector<int16_t> drinks() {
        std::vector<int16_t> out;
        for (int n = 1; n <= menu().get_drink_count(); ++n) out.push_back(menu().get_drink(n)->beverage);
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<int16_t> ids(std::initializer_list<const char*> codes) {
        std::vector<int16_t> out;
        for (const char* c : codes) out.push_back(drink(c));
        std::sort(out.begin(), out.end());
        return out;
    }
    // A press and release on a button given a place as drawn.
    static int click(Button& b, int16_t x1, int16_t y1) {
        if (!b.is_created()) b.set_rect(x1, y1, int16_t(x1 + 20), int16_t(y1 + 15), 1, 0, 0, 1, 1);
        b.mark_drawn();
        const int16_t x = int16_t(b.x1 + 2), y = int16_t(b.y1 + 2);
        screen_input::left_press(x, y);
        int taken = panel().on_detect(0);
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.held[0] = 0;
        b.mark_drawn();
        taken |= panel().on_detect(0);
        screen_input::reset_input();
        return taken;
    }
    static int click_ok() { return click(panel().ok_button, 300, 400); }
    static int click_cancel() { return click(panel().cancel_button, 330, 400); }
    // A press on a row's check box as placed by the drawing.
    static void press_row(const char* code) {
        panel().place_rows();
        Button* row = panel().find_row(drink(code));
        row->mark_drawn();
        screen_input::left_press(int16_t(row->x1 + 2), int16_t(row->y1 + 2));
        panel().on_detect(0);
        screen_input::reset_input();
    }

    Firm* f = nullptr;
    int16_t saved_maximum = 0;
};

TEST_F(BeverInTest, BeersAndWinesAreListedByNameAndSoftDrinksNever) {
    auto names = [](const std::vector<std::unique_ptr<Button>>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(beverage_res.get(r->get_user_value())->name);
        return out;
    };
    EXPECT_EQ(names(panel().beer_rows), (std::vector<std::string>{"Ale", "Shandy", "Stout"}));
    EXPECT_EQ(names(panel().wine_rows), (std::vector<std::string>{"Red wine", "Rose", "White wine"}));
    EXPECT_EQ(panel().find_row(drink("COLA")), nullptr);
    // Rows are 14 apart, wines 26 under the separator; the check box is 9 x 14.
    panel().place_rows();
    const Button& first = *panel().beer_rows[0];
    EXPECT_EQ(first.x1, panel().x1 + 16);
    EXPECT_EQ(first.y1, panel().y1 + 54);
    EXPECT_EQ(first.x2 - first.x1, 8);
    EXPECT_EQ(first.y2 - first.y1, 13);
    EXPECT_EQ(panel().wine_rows[0]->y1, panel().y1 + 54 + 3 * 14 + 26);
    EXPECT_EQ(panel().x1, (display_mode.width - 263) / 2) << "centred";
}

TEST_F(BeverInTest, OpeningTicksTheMenusDrinksNeverTheLastVisits) {
    menu().add_drink(drink("ALE"), 3);
    panel().mode = BeverIn::menu_drinks;
    panel().show();
    EXPECT_TRUE(ticked("ALE"));
    tick("RED");
    click_cancel();
    EXPECT_FALSE(panel().is_shown());
    EXPECT_EQ(drinks(), ids({"ALE"})) << "Cancel changes nothing";
    panel().show();
    EXPECT_TRUE(ticked("ALE"));
    EXPECT_FALSE(ticked("RED")) << "the last visit's tick is gone";
}

TEST_F(BeverInTest, MoreDrinksThanTheMaximumAreRefused) {
    f->buy_drinks_licence();
    panel().show();
    for (const char* c : {"ALE", "STOUT", "SHANDY", "RED", "WHITE", "ROSE"}) tick(c);
    EXPECT_EQ(click_ok(), 1);
    EXPECT_TRUE(panel().message_popup.is_open());
    EXPECT_STREQ(panel().message_popup.get_message(), txt_recipe.recipe_beverin_1());
    EXPECT_TRUE(panel().is_shown()) << "the panel stays open";
    EXPECT_TRUE(menu().get_drink_count() == 0);
    panel().message_popup.close();
    panel().find_row(drink("ROSE"))->set_up();
    click_ok();
    EXPECT_FALSE(panel().is_shown());
    EXPECT_EQ(drinks(), ids({"ALE", "STOUT", "SHANDY", "RED", "WHITE"})) << "five are applied";
}

TEST_F(BeverInTest, ALicensedRestaurantIsNeverAskedAndTakesItsAlcoholicDrinks) {
    f->buy_drinks_licence();
    panel().show();
    tick("ALE");
    tick("RED");
    click_ok();
    EXPECT_FALSE(panel().licence_popup.is_open());
    EXPECT_FALSE(panel().is_shown());
    EXPECT_EQ(drinks(), ids({"ALE", "RED"}));
}

TEST_F(BeverInTest, TheLicenceOfferBuysOrLeavesTheAlcoholicDrinksOut) {
    for (bool buy : {false, true}) {
        panel().show();
        tick("ALE");
        tick("SHANDY");
        click_ok();
        ASSERT_TRUE(panel().licence_popup.is_open()) << buy;
        EXPECT_STREQ(panel().licence_popup.get_message(), txt_recipe.recipe_beverin_2(2000.0));
        Button& answer =
            buy ? panel().licence_popup.get_ok_button() : panel().licence_popup.get_cancel_button();
        click(answer, 350, 300);
        EXPECT_FALSE(panel().licence_popup.is_open()) << buy;
        EXPECT_FALSE(panel().is_shown()) << buy;
        EXPECT_EQ(f->has_drinks_licence(), buy);
        EXPECT_EQ(drinks(), buy ? ids({"ALE", "SHANDY"}) : ids({"SHANDY"})) << buy;
    }
}

TEST_F(BeverInTest, UntickingADrinkOfTheMenuRemovesItOnOk) {
    f->buy_drinks_licence();
    menu().add_drink(drink("ALE"), 3);
    menu().add_drink(drink("RED"), 6);
    food_menu_interface.build_pages(food_menu_interface.menu_id);
    panel().show();
    panel().find_row(drink("ALE"))->set_up();
    click_ok();
    EXPECT_EQ(drinks(), ids({"RED"}));
    // The book turns to the beers' first page, odd; without beers the cover.
    EXPECT_EQ(food_menu_interface.current_page, 0);
    panel().show();
    tick("STOUT");
    click_ok();
    const int16_t beers = food_menu_interface.sections[6].first_page;
    EXPECT_EQ(food_menu_interface.current_page, beers % 2 ? beers : beers - 1);
}

TEST_F(BeverInTest, ASetMenuTakesOneDrinkAndTheLastTickWins) {
    for (int8_t mode : {BeverIn::set_a, BeverIn::set_b}) {
        panel().mode = mode;
        panel().show();
        press_row("ALE");
        EXPECT_TRUE(ticked("ALE")) << int(mode);
        press_row("RED");
        EXPECT_TRUE(ticked("RED")) << int(mode);
        EXPECT_FALSE(ticked("ALE")) << "one tick in mode " << int(mode);
        press_row("STOUT");
        EXPECT_FALSE(ticked("RED")) << "a beer unticks the wines";
        EXPECT_EQ(panel().ticked_count(), 1);
        click_ok();
        // The licence is offered as for the menu's drinks, but refusing it
        // still puts the alcoholic drink into the set.
        ASSERT_TRUE(panel().licence_popup.is_open());
        click(panel().licence_popup.get_cancel_button(), 350, 300);
        MenuSet& set = *menu().get_set(mode);
        ASSERT_EQ(set.get_entry_count(), 1) << int(mode);
        EXPECT_EQ(set.get_entry(1)->id, drink("STOUT"));
        EXPECT_NE(menu().find_drink(drink("STOUT")), 0) << "the drink joins the menu's list";
        EXPECT_FALSE(f->has_drinks_licence());
        const int16_t first = food_menu_interface.sections[7 + mode].first_page;
        EXPECT_EQ(food_menu_interface.current_page, first % 2 ? first : first - 1);
    }
    // Opening again shows the set's drink; OK with nothing ticked keeps it.
    panel().mode = BeverIn::set_a;
    panel().show();
    EXPECT_TRUE(ticked("STOUT"));
    panel().find_row(drink("STOUT"))->set_up();
    click_ok();
    EXPECT_FALSE(panel().is_shown());
    ASSERT_EQ(menu().get_set(1)->get_entry_count(), 1);
    EXPECT_EQ(menu().get_set(1)->get_entry(1)->id, drink("STOUT"));
}

TEST_F(BeverInTest, WithoutARestaurantApplyDoesNothingAndThePanelStays) {
    panel().show();
    tick("SHANDY");
    city_view.firm_under_selection = nullptr;
    panel().apply();
    EXPECT_TRUE(panel().is_shown());
    EXPECT_EQ(menu().get_drink_count(), 0);
    city_view.firm_under_selection = f;
}

}  // namespace
