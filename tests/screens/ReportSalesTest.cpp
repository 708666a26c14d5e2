// The report book's sales lists and table and its graph page on a company of
// three restaurants (the first two in a franchise) whose menus share
// recipes, with sales histories written into the menus and money histories
// booked through the model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/data/GameSet.h"
#include "core/values/Misc.h"
#include "firm/MenuWorld.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "game/GameInterface.h"
#include "screens/food/Food.h"
#include "screens/report/Report.h"
#include "support/ScreenInput.h"
#include "ui/ImageSet.h"
#include "writers/DataWriters.h"
#include "writers/ReportImages.h"

namespace {

class ReportSalesTest : public firm_test::MenuWorld {
  protected:
    void SetUp() override {
        // The world's recipes are numbered from 1 and the player is company
        // 1: nothing left by a test before in the same run.
        recipe_array.delete_all();
        occupier_array.deinit();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        MenuWorld::SetUp();
        dir.write(
            "RESOURCE/INTERFAC.SET",
            writers::make_data_set("INTERFAC", "Interface",
                                   {{"REPORT", writers::make_image_table(writers::report_rows())},
                                    {"REPOREPO", writers::make_image_table(writers::repo_repo_rows())}}));
        game_set.scan_sets();
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        report_panel_res.load("REPORT");
        report_report_res.load("REPOREPO");
        ASSERT_TRUE(report_panel_res.is_loaded() && report_report_res.is_loaded());
        settings.screen_width = 800;
        settings.screen_height = 600;
        screen_input::reset_input();
        ASSERT_EQ(report_panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
        ASSERT_EQ(report_report_panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
        a = restaurant(player);
        b = restaurant(player);
        c = restaurant(player);
        franchise = franchise_array.create_franchise(a->id, int16_t(player));
        b->set_franchise(franchise);
        report_panel.page = Report::book_page;
        report_panel.show();
        recipe_menu_interface.hide();
        book().page = RepoRepo::sales_page;
        // June of the start year: this year is entries 114 .. 118.
        book().current_month = 6;
        book().start_month = 1;
        book().current_year = book().start_year = 2002;
        book().months_elapsed = 5;
        book().period = 0;
    }
    void TearDown() override {
        recipe_menu_interface.hide();
        report_panel.hide();
        report_panel.close();
        report_report_panel.close();
        report_panel_res.free();
        report_report_res.free();
        screen_input::reset_input();
        MenuWorld::TearDown();
    }
    static RepoRepo& book() { return report_report_panel; }
    static void scope(int16_t s, int16_t firm_index = 1, int16_t franchise_index = 0) {
        report_panel.scope = s;
        report_panel.firm_index = firm_index;
        report_panel.franchise_index = franchise_index;
        book().build_sales_lists();
    }
    // Dish n of the menu sold `sold` at `price` with quality `quality` in
    // entry e.
    static void sell_dish(Firm* f, int16_t recipe, int e, int16_t sold, float price, int8_t quality = 50) {
        FoodMenu& m = menu_of(f);
        if (!m.find_dish(recipe)) m.add_dish(recipe, price, 1, "", 0);
        FoodMenuDish* d = m.get_dish(m.find_dish(recipe));
        d->sold[e] = sold;
        d->prices[e] = price;
        d->quality[e] = quality;
    }
    static void sell_drink(Firm* f, int16_t beverage, int e, int16_t sold, float price) {
        FoodMenu& m = menu_of(f);
        if (!m.find_drink(beverage)) m.add_drink(beverage, price);
        FoodMenuDrink* d = m.get_drink(m.find_drink(beverage));
        d->sold[e] = sold;
        d->prices[e] = price;
    }
    // A set sells through the model, this month.
    static void sell_set(Firm* f, int set, int count) {
        MenuSet* s = menu_of(f).get_set(set);
        for (int i = 0; i < count; ++i) s->add_sale();
    }
    static RepoRepo::SalesValues values(int k, int n) {
        RepoRepo::SalesRow* row = book().get_sales_row(k, n);
        EXPECT_NE(row, nullptr) << "list " << k << " row " << n;
        if (!row) return {};
        FoodMenu* m = book().sales_row_menu(*row);
        EXPECT_NE(m, nullptr);
        return m ? book().sales_values(k, n, *row, *m) : RepoRepo::SalesValues{};
    }
    static int16_t row_recipe(int k, int n) {
        RepoRepo::SalesRow* row = book().get_sales_row(k, n);
        FoodMenu* m = row ? book().sales_row_menu(*row) : nullptr;
        return m ? book().sales_row_id(k, n, *row, *m) : 0;
    }
    static int rows_of(int k) { return int(book().sales_lists[k - 1].rows.size()); }
    static void draw() {
        for (uint8_t layer : {1, 2, 4}) book().on_draw(layer);
    }
    static void double_click_at(int x, int y) {
        screen_input::left_press(int16_t(x), int16_t(y));
        mouse.tracks[0].click_count = 2;
    }

    Firm *a = nullptr, *b = nullptr, *c = nullptr;
    int16_t franchise = 0;
};

TEST_F(ReportSalesTest, ASharedRecipeIsOneRowOfTheSelectionWithSummedSalesAndTheSellersAveragePrice) {
    sell_dish(a, soup, 119, 10, 6.0f, 60);
    sell_dish(c, soup, 119, 5, 8.0f, 80);
    sell_dish(a, soup, 118, 999, 99.0f);  // last month: not period 0
    sell_dish(b, broth, 119, 0, 5.0f);
    sell_drink(a, beer(), 119, 4, 3.0f);
    sell_drink(b, beer(), 119, 6, 3.5f);
    scope(ReportScope::company);
    ASSERT_EQ(rows_of(1), 2) << "soup once for a and c, broth of b";
    EXPECT_EQ(rows_of(6), 1);
    EXPECT_EQ(row_recipe(1, 1), soup) << "the seller first";
    const float soup_cost = recipe_array.get(soup)->get_ingredient_cost();
    const RepoRepo::SalesValues v = values(1, 1);
    EXPECT_EQ(v.quantity, 15);
    EXPECT_FLOAT_EQ(v.price, 7.0f);
    EXPECT_FLOAT_EQ(v.quality, 70.0f);
    EXPECT_FLOAT_EQ(v.unit_profit, 7.0f - soup_cost);
    EXPECT_FLOAT_EQ(v.total_profit, 15 * (7.0f - soup_cost));
    const RepoRepo::SalesValues beer_row = values(6, 1);
    EXPECT_EQ(beer_row.quantity, 10);
    EXPECT_FLOAT_EQ(beer_row.unit_profit, 3.25f - 1.0f) << "less the beverage record's cost";
    // Broth sold nothing: its row stands, with no average taken over nobody.
    const RepoRepo::SalesValues broth_row = values(1, 2);
    EXPECT_EQ(broth_row.quantity, 0);
    EXPECT_EQ(broth_row.price, 0.0f);
    EXPECT_FALSE(std::isnan(broth_row.total_profit));
    draw();
    EXPECT_EQ(book().previous_sales_rows, 3 + 3) << "soup's block and beer's; broth not shown";

    // Last month instead: the row values follow the period without a rebuild.
    book().period = 1;
    EXPECT_EQ(values(1, 1).quantity, 999);
    book().period = 0;
    // Once b sells broth it shows, in the company's and the franchise's table.
    sell_dish(b, broth, 119, 2, 5.0f);
    draw();
    EXPECT_EQ(book().previous_sales_rows, 4 + 3);
    scope(ReportScope::franchise, 1, franchise);
    EXPECT_EQ(rows_of(1), 2) << "a's soup and b's broth";
    EXPECT_EQ(values(1, 1).quantity + values(1, 2).quantity, 10 + 2) << "c is not a member";
}

TEST_F(ReportSalesTest, ListsAreSortedBySalesAndTheSetsListHasTwoRowsARestaurant) {
    sell_dish(a, stew, 119, 1, 10.0f);
    sell_dish(a, pie, 119, 7, 4.0f);
    sell_dish(a, steak, 119, 3, 9.0f);
    sell_dish(c, stew, 119, 9, 10.0f);
    sell_set(a, 2, 4);
    sell_set(c, 2, 1);
    sell_set(c, 1, 2);

    scope(ReportScope::restaurant, 1);
    ASSERT_EQ(rows_of(2), 3);
    EXPECT_EQ(row_recipe(2, 1), pie);
    EXPECT_EQ(row_recipe(2, 2), steak);
    EXPECT_EQ(row_recipe(2, 3), stew);
    EXPECT_EQ(rows_of(8), 2);
    EXPECT_EQ(values(8, 1).quantity, 4) << "row 1 is the second set";
    EXPECT_EQ(values(8, 2).quantity, 0);

    scope(ReportScope::company);
    EXPECT_EQ(row_recipe(2, 1), stew) << "10 over the company";
    EXPECT_EQ(row_recipe(2, 2), pie);
    ASSERT_EQ(rows_of(8), 6);
    EXPECT_EQ(values(8, 1).quantity, 5);
    EXPECT_EQ(values(8, 2).quantity, 2);
    for (int n = 3; n <= 6; ++n) {
        EXPECT_EQ(values(8, n).quantity, 0) << "row " << n;
        EXPECT_EQ(book().sum_sold(int16_t(n), 8), 0);
    }
    EXPECT_EQ(book().get_sales_row(8, 7), nullptr);
    EXPECT_EQ(book().get_sales_row(9, 1), nullptr);
    EXPECT_EQ(book().get_sales_row(1, 0), nullptr);
}

TEST_F(ReportSalesTest, TheBuildLowersTheRestaurantIndexAndLeavesTheListsEmptyWithoutACompany) {
    sell_dish(c, soup, 119, 1, 6.0f);
    scope(ReportScope::restaurant, 9);
    EXPECT_EQ(report_panel.firm_index, 3);
    EXPECT_EQ(rows_of(1), 1);
    EXPECT_EQ(book().previous_sales_rows, -1) << "the table counts again";
    scope(ReportScope::franchise, 1, 77);
    for (int k = 1; k <= RepoRepo::sales_list_count; ++k) EXPECT_EQ(rows_of(k), 0) << k;
    scope(5);
    EXPECT_EQ(rows_of(8), 0);
}

TEST_F(ReportSalesTest, TheScrollRangeFollowsTheTableRowCount) {
    const struct {
        const char* what;
        bool sets;    // lists 1, 2 and 8
        bool drinks;  // list 6
        int rows, max;
    } cases[] = {
        {"nothing sold: an empty table and a bar that cannot move", false, false, 0, 0},
        {"twelve rows fit", false, true, 12, 0},
        {"thirteen rows scroll one step", true, false, 13, 2},
    };
    for (const auto& t : cases) {
        FoodMenu& m = menu_of(a);
        for (int16_t r : {soup, broth, stew, pie, steak}) sell_dish(a, r, 119, t.rows ? 3 : 0, 5.0f);
        sell_drink(a, beer(), 119, t.drinks ? 2 : 0, 3.0f);
        if (t.sets) {
            sell_set(a, 1, 1);
            sell_set(a, 2, 1);
        }
        scope(ReportScope::restaurant, 1);
        book().sales_bar.set_range(0, 30, 5);
        draw();
        EXPECT_EQ(book().previous_sales_rows, t.rows) << t.what;
        EXPECT_EQ(book().sales_bar.get_max(), t.max) << t.what;
        EXPECT_EQ(book().sales_bar.get_position(), 0) << t.what;
        if (t.rows == 13) {
            book().sales_bar.set_position(5);
            EXPECT_EQ(book().sales_bar.get_position(), 1) << "one step: the last row on the bottom line";
            draw();
            const RepoRepo::SalesRow* first = book().get_sales_row(1, 1);
            EXPECT_TRUE(first->button.is_active());
            EXPECT_EQ(first->button.y1, Report::origin_y() + 136) << "the header scrolled out";
            const RepoRepo::SalesRow* last = book().get_sales_row(8, 2);
            EXPECT_EQ(last->button.y1, Report::origin_y() + 136 + 16 * 10);
            EXPECT_EQ(book().sales_lists[1].first_row, 4) << "mains after soups' four rows";
            EXPECT_EQ(book().sales_lists[7].first_row, 9);
        }
        for (int n = m.get_dish_count(); n >= 1; --n) m.remove_dish(n, 1);
        for (int s = 1; s <= 2; ++s) *m.get_set(s) = MenuSet{};
    }
}

TEST_F(ReportSalesTest, ANegativeProfitPerUnitIsShownInParentheses) {
    sell_dish(a, stew, 119, 4, 0.01f);
    scope(ReportScope::restaurant, 1);
    const RepoRepo::SalesValues v = values(2, 1);
    ASSERT_LT(v.unit_profit, 0.0f);
    EXPECT_FLOAT_EQ(v.total_profit, 4 * v.unit_profit);
    EXPECT_EQ(std::string(Misc::format_float(v.unit_profit, 2)).front(), '(');
}

TEST_F(ReportSalesTest, ADoubleClickOnAShownDishRowOpensTheRecipeBookOnItAndNothingElseDoes) {
    sell_dish(a, soup, 119, 3, 6.0f);
    sell_dish(a, broth, 119, 2, 5.0f);
    sell_drink(a, beer(), 119, 2, 3.0f);
    sell_set(a, 2, 1);
    for (int16_t r : {stew, pie, steak}) sell_dish(a, r, 119, 1, 5.0f);
    scope(ReportScope::restaurant, 1);
    draw();
    const struct {
        const char* what;
        int k, n, position;
        bool opens;
    } cases[] = {
        {"a drink row", 6, 1, 0, false},
        {"a set row", 8, 1, 3, false},
        {"a dish row scrolled out", 1, 1, 2, false},
        {"a dish row", 1, 2, 0, true},
    };
    for (const auto& t : cases) {
        book().sales_bar.set_position(t.position);
        draw();
        const Button& button = book().get_sales_row(t.k, t.n)->button;
        EXPECT_EQ(button.is_active(), t.position != 2) << t.what;
        double_click_at(Report::origin_x() + 120, button.y1 + 4);
        const int16_t expected = row_recipe(t.k, t.n);
        EXPECT_EQ(book().on_detect(0), 0) << t.what << ": never reported as taken";
        EXPECT_EQ(recipe_menu_interface.is_shown(), t.opens) << t.what;
        EXPECT_EQ(report_panel.is_shown(), !t.opens) << t.what;
        if (t.opens) {
            EXPECT_EQ(recipe_menu_interface.get_flag(), 1);
            EXPECT_EQ(recipe_menu_interface.selected_recipe, expected);
        }
        screen_input::reset_input();
    }
}

// -- The graph page --

TEST_F(ReportSalesTest, TheGraphRangeOfEachPeriod) {
    const struct {
        const char* what;
        int month, year, start_month, elapsed;
        int period, first, last;
    } cases[] = {
        {"this year, start year", 6, 2002, 3, 3, 2, 116, 118},
        {"this year, later year", 4, 2004, 3, 25, 2, 116, 118},
        {"the first month: nothing to plot", 3, 2002, 3, 0, 2, 119, 118},
        {"last year in the start year: nothing", 6, 2002, 3, 3, 3, 0, 0},
        {"last year, the year after the start", 2, 2003, 5, 9, 3, 110, 117},
        {"last year, later", 2, 2005, 5, 33, 3, 106, 117},
        {"the whole game", 2, 2005, 5, 33, 4, 86, 118},
        {"the whole game held to 120 months", 2, 2015, 5, 119, 4, 0, 118},
    };
    for (const auto& t : cases) {
        book().current_month = int16_t(t.month);
        book().current_year = t.year;
        book().start_month = int16_t(t.start_month);
        book().start_year = 2002;
        book().months_elapsed = int16_t(t.elapsed);
        book().period = int16_t(t.period);
        const RepoRepo::GraphRange r = book().get_graph_range();
        EXPECT_EQ(r.first, t.first) << t.what;
        EXPECT_EQ(r.last, t.last) << t.what;
    }
}

TEST_F(ReportSalesTest, GraphScalesAreSharedByBoxGroupsAndKeptForTheTexts) {
    book().page = RepoRepo::graph_page;
    book().period = 4;
    MoneyBook& money = a->money();
    // Five months of income 100 .. 500 and expenses 50.
    for (int i = 1; i <= 5; ++i) {
        money.add_income(0, 100.0f * float(i), 1);
        money.add_expense(1, 50.0f, 1);
        money.close_month();
    }
    report_panel.scope = ReportScope::restaurant;
    report_panel.firm_index = 1;
    auto tick = [](std::initializer_list<int> boxes) {
        for (Button& box : book().check_boxes) box.set_up();
        for (int k : boxes) book().check_boxes[k - 1].set_down();
    };
    int values[RepoRepo::history_length];
    ASSERT_TRUE(book().graph_series(2, values));
    EXPECT_EQ(values[118], 500);
    EXPECT_EQ(values[114], 100);
    EXPECT_EQ(values[119], 0) << "this month";

    tick({1, 2});
    book().draw_graph_page();
    EXPECT_EQ(book().graph_max, 500) << "profit, then income on the scale of both";
    EXPECT_EQ(book().graph_min, 0);
    const int zero = book().graph_zero_y;
    EXPECT_EQ(zero, Report::origin_y() + 257);

    // Box 1 alone on a restaurant that made nothing: no plot, 0 and 0, and
    // the zero line of the plot before.
    report_panel.firm_index = 2;
    tick({1});
    book().draw_graph_page();
    EXPECT_EQ(book().graph_max, 0);
    EXPECT_EQ(book().graph_min, 0);
    EXPECT_EQ(book().graph_zero_y, zero);

    // Boxes 4 and 5 each start their own scale.
    report_panel.firm_index = 1;
    for (int e = 0; e < 120; ++e) {
        money.set_history(7, e, 90);
        money.set_history(15, e, 2);
    }
    tick({4, 5});
    book().draw_graph_page();
    EXPECT_EQ(book().graph_max, 2) << "box 5's own scale";
    EXPECT_TRUE(!book().is_only_series(4) && !book().is_only_series(5));
    tick({5});
    EXPECT_TRUE(book().is_only_series(5));
    EXPECT_FALSE(book().is_only_series(4));

    // The first month: first 119, last 118, nothing plotted.
    book().months_elapsed = 0;
    book().current_month = book().start_month = 6;
    book().period = 2;
    const RepoRepo::GraphRange r = book().get_graph_range();
    EXPECT_GT(r.first, r.last);
}

TEST_F(ReportSalesTest, TheFranchiseScopeDrawsTheFranchisesSeries) {
    Franchise* fr = franchise_array.get(franchise);
    ASSERT_NE(fr, nullptr);
    fr->add_income(0, 700.0f, 1);
    fr->MoneyBook::close_month();
    a->money().add_income(0, 50.0f, 1);
    a->money().close_month();
    report_panel.scope = ReportScope::franchise;
    report_panel.franchise_index = franchise;
    int values[RepoRepo::history_length];
    ASSERT_TRUE(book().graph_series(2, values));
    EXPECT_EQ(values[118], 700);
    report_panel.franchise_index = 55;
    EXPECT_FALSE(book().graph_series(2, values)) << "a franchise that is gone";
}

}  // namespace
