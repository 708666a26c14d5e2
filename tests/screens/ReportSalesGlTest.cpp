// The report book's sales table and graph page on the real GL device with
// the kit's pictures: the table's first block and the graph's three money
// series with their scale labels, at their pixels.
#include <gtest/gtest.h>

#include "ReportBookGlFixture.h"

#include <vector>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "engine/device/DeviceManager.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmBlock.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "platform/gfx/Device.h"
#include "platform/system/Path.h"
#include "screens/report/Report.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Gl2DFixture.h"
#include "ui/View2D.h"
#include "writers/ReportImages.h"

namespace {

class ReportSalesGlTest : public screens_gl::ReportBookGlTest {
  protected:
    void SetUp() override {
        ReportBookGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        txt_basic.load("RESOURCE\\T_BASIC.TXR");
    }
    void TearDown() override {
        if (IsSkipped()) return;
        report_panel.hide();
        recipe_array.delete_all();
        occupier_array.deinit();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        txt_basic.deinit();
        ReportBookGlTest::TearDown();
    }

    // The book's calendar: the 120th month, so period 4 covers entries 0 .. 118.
    static void on_long_game() {
        RepoRepo& book = report_report_panel;
        book.current_month = 6;
        book.current_year = 2012;
        book.start_month = 1;
        book.start_year = 2002;
        book.months_elapsed = 119;
    }
    static uint32_t book_colour(const char* name) { return writers::repo_repo_colour(name) & 0xFFFFFF; }
};

TEST_F(ReportSalesGlTest, TheSalesTablesFirstBlockLandsOnItsRows) {
    Firm* f = group_array.get(1)->get_firm(1);
    ASSERT_NE(f, nullptr);
    FoodMenu* menu = f->get_food_menu();
    ASSERT_NE(menu, nullptr);
    const int16_t recipe = recipe_array.add_recipe(1, 1, 0);
    ASSERT_GT(recipe, 0);
    ASSERT_GE(FoodMenu::get_recipe_kind(recipe), 1);
    ASSERT_LE(FoodMenu::get_recipe_kind(recipe), 5);
    menu->add_dish(recipe, 5.0f, 1, "", 0);
    FoodMenuDish* dish = menu->get_dish(1);
    dish->sold[119] = 3;
    dish->prices[119] = 5.0f;
    dish->quality[119] = 40;  // two stars
    report_panel.page = Report::book_page;
    report_report_panel.page = RepoRepo::sales_page;
    report_panel.prepare();
    report_panel.show();
    on_long_game();
    report_report_panel.period = 0;
    draw_book();
    draw_book();
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y0 + y) * enginegl::width + size_t(x0 + x)] & 0xFFFFFF; };
    const struct {
        const char* what;
        int x, y;
        const char* picture;
    } cases[] = {
        {"the column titles", 300, 124, "srepoTi"},     {"the block's header", 310, 140, "srepoHe1"},
        {"the dish's row", 310, 152 + 8, "srepoDa"},    {"its first star", 253 + 6, 152 + 6, "starW"},
        {"its second star", 267 + 6, 152 + 6, "starW"}, {"no third star", 281 + 6, 152 + 6, "srepoDa"},
        {"the closing row", 310, 168 + 8, "srepoLi"},   {"the totals bar", 300, 348, "srepoTo1"},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), book_colour(c.picture)) << c.what;
    EXPECT_NE(at(310, 184 + 8), book_colour("srepoDa")) << "nothing below the block";
    auto ink = [&](int x1, int x2, int y1, int y2, uint32_t colour) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += at(x, y) == colour;
        return n;
    };
    EXPECT_GT(ink(88, 238, 152, 167, 0xFFFFFF), 10) << "the dish's name";
    EXPECT_GT(ink(336, 383, 152, 167, 0xFFFFFF), 3) << "its quantity";
    EXPECT_GT(ink(88, 200, 136, 151, 0), 10) << "the category's name in black";
    EXPECT_GT(ink(88, 200, 168, 183, 0xFFFFFF), 5) << "the closing row's label";
    EXPECT_GT(ink(72, 200, 74, 86, 0), 5) << "the page title";
    EXPECT_GT(ink(500, 590, 347, 360, 0), 10) << "the page's profit total";
}

TEST_F(ReportSalesGlTest, TheGraphDrawsProfitIncomeAndExpenseOnOneScaleWithItsLabels) {
    Firm* f = group_array.get(1)->get_firm(1);
    ASSERT_NE(f, nullptr);
    MoneyBook& money = f->money();
    for (int i = 0; i < 119; ++i) {
        money.add_income(0, 400.0f, 1);
        money.add_expense(1, 100.0f, 1);
        money.close_month();
    }
    report_panel.page = Report::book_page;
    report_panel.prepare();
    report_report_panel.select_page(RepoRepo::graph_page);
    report_panel.show();
    on_long_game();
    report_report_panel.period = 4;
    draw_book();
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y0 + y) * enginegl::width + size_t(x0 + x)] & 0xFFFFFF; };
    // Scale 0 .. 400 over rows 257 .. 121.
    // Profit first reaches the top on its own scale of 0 .. 300.
    const int income_y = 121, profit_y = 257 - 136 * 300 / 400, expense_y = 257 - 136 * 100 / 400;
    const struct {
        const char* what;
        int x, y;
        uint32_t colour;
    } cases[] = {
        {"income on the top edge", 300, income_y, 0xE00000},
        {"profit drawn on its own scale, under income", 300, profit_y, book_colour("graph4")},
        {"expense", 300, expense_y, 0x00E000},
        {"between profit and expense", 300, (profit_y + expense_y) / 2, book_colour("graph4")},
        {"the profit swatch", 160 + 6, 281 + 5, book_colour("yellow")},
        {"the income swatch", 160 + 6, 297 + 5, book_colour("red")},
        {"the overall rating swatch", 375 + 6, 281 + 5, book_colour("black")},
        {"a ticked box", 176 + 6, 280 + 6, book_colour("check")},
        {"an unticked box", 176 + 6, 280 + 48 + 6, book_colour("checkbox")},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), c.colour) << c.what << " at " << c.x << "," << c.y;
    auto ink = [&](int x1, int x2, int y1, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += at(x, y) == 0xFFFFFF;
        return n;
    };
    EXPECT_GT(ink(120, 154, 121, 133), 5) << "the scale's maximum";
    EXPECT_GT(ink(130, 154, 247, 259), 3) << "the scale's minimum";
    EXPECT_GT(ink(169, 260, 259, 271), 10) << "the first date";
    EXPECT_GT(ink(420, 510, 259, 271), 10) << "the last date";
    EXPECT_GT(ink(192, 300, 278, 290), 10) << "the profit label";
    EXPECT_GT(ink(407, 500, 278 + 80, 290 + 80), 10) << "the complaint level label";

    // Box 4 with them: no shared scale, no labels.
    report_report_panel.check_boxes[3].set_down();
    draw_book();
    const std::vector<uint32_t> again = frame();
    int left = 0;
    for (int y = 121; y <= 133; ++y)
        for (int x = 120; x <= 154; ++x)
            left += (again[size_t(y0 + y) * enginegl::width + size_t(x0 + x)] & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_EQ(left, 0);
}

}  // namespace
