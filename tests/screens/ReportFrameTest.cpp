// The report frame and the report book's frame on a small model with the
// kit's picture tables: the page rule by scenario, the origin, Esc, the
// header lock, the selection tree's rows, collapsing, scrolling, clicks and
// double clicks, the cut names, and the book's period controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ReportPageFixture.h"
#include "city/BuildingFixture.h"
#include "core/data/GameSet.h"
#include "core/values/Misc.h"
#include "firm/FirmBlock.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "platform/system/Clock.h"
#include "screens/report/Report.h"
#include "shell/window/Settings.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "ui/ImageSet.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/opinions/OpinionRes.h"
#include "writers/DataWriters.h"
#include "writers/ReportImages.h"

namespace {

using namespace building_test;

uint32_t fake_ms = 0;
uint32_t fake_clock() {
    return fake_ms;
}

class ReportFrameTest : public report_page::ReportPageTest {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        open_page("REPOREPO", writers::repo_repo_rows(), report_report_res, report_report_panel);
        report_management_panel.tab = 0;
    }
    void TearDown() override {
        close_page();
        franchise_array.delete_all();
        plat::set_clock_source(nullptr);
        mouse.held[0] = 0;
        BuildingFixture::TearDown();
    }
    Firm* firm_in(int16_t city_number, int n, int16_t company = 1, const char* name = "Chez Test") {
        const int16_t id = occupier_array.add_firm(city_number, int16_t(4 * n), 0, 0, rest_3x2, 2, 1, company,
                                                   1, 1, 1, name, 0, 0, 0);
        return occupier_array.get(id)->as_firm();
    }
    // Two franchises of the player and one of a rival; 3 restaurants in the
    // first city and 2 in a second.
    void make_world() {
        second_city = city_array.add_city(16, 12, 0);
        Firm* first = firm_in(city_id, 0);
        firm_in(city_id, 1);
        firm_in(city_id, 2);
        firm_in(second_city, 0);
        firm_in(second_city, 1);
        Firm* rival = firm_in(city_id, 3, 2);
        franchise_array.create_franchise(first->id, 1);
        franchise_array.create_franchise(rival->id, 2);
        franchise_array.create_franchise(first->id, 1);
    }
    static void draw_all() {
        for (uint8_t layer : {1, 2, 4}) {
            report_panel.on_draw(layer);
            report_report_panel.on_draw(layer);
            report_panel.draw_dropdown(layer);
            report_report_panel.draw_top(layer);
        }
    }
    static void open_on(int page) {
        report_panel.page = page;
        report_panel.prepare();
        report_panel.show();
        draw_all();
    }
    int16_t second_city = 0;
};

TEST_F(ReportFrameTest, TheScenarioDecidesTheOpeningPageAndTheManageAndListButtons) {
    const struct {
        int16_t scenario;
        int page, opened;
        bool manage_enabled;
    } cases[] = {
        {0, 0, 3, true},  {0, 1, 3, true},   {0, 2, 2, true}, {2, 1, 3, false},
        {3, 2, 2, false}, {-1, 0, 3, false}, {4, 0, 0, true}, {5, 1, 1, true},
    };
    for (const auto& c : cases) {
        game.scenario = c.scenario;
        open_on(c.page);
        EXPECT_EQ(report_panel.page, c.opened) << c.scenario << " " << c.page;
        EXPECT_EQ(report_panel.page_buttons[0].enabled != 0, c.manage_enabled) << c.scenario;
        EXPECT_EQ(report_panel.page_buttons[1].enabled != 0, c.manage_enabled) << c.scenario;
        EXPECT_EQ(report_report_panel.is_shown(), c.opened == 2) << c.scenario;
        report_panel.hide();
    }
}

TEST_F(ReportFrameTest, TheFrameIsCentredAndItsButtonsFollowTheScreen) {
    const struct { int w, h, x, y; } cases[] = {{640, 480, 4, 36}, {800, 600, 84, 96}, {1024, 768, 196, 180}};
    for (const auto& c : cases) {
        settings.screen_width = c.w;
        settings.screen_height = c.h;
        EXPECT_EQ(Report::origin_x(), c.x);
        EXPECT_EQ(Report::origin_y(), c.y);
        open_on(2);
        EXPECT_EQ(report_panel.close_button.x1, c.x + 605) << c.w;
        EXPECT_EQ(report_panel.next_button.y1, c.y + 40) << c.w;
        EXPECT_EQ(report_report_panel.page_buttons[5].x1, c.x + 384) << c.w;
        EXPECT_EQ(report_report_panel.comments_bar.x1, c.x + 587) << c.w;
        report_panel.hide();
    }
}

TEST_F(ReportFrameTest, EscHidesTheFrameAndItsPagesAndIsTaken) {
    open_on(2);
    ASSERT_TRUE(report_report_panel.is_shown());
    mouse.event_type = int32_t(InputEventType::KeyPress);
    mouse.key_code = mouse.key_char = 27;
    EXPECT_EQ(report_panel.on_detect(0), 1);
    EXPECT_TRUE(report_panel.is_shown()) << "the close button acts when the key is let go";
    mouse.event_type = int32_t(InputEventType::KeyRelease);
    EXPECT_EQ(report_panel.on_detect(0), 1);
    EXPECT_FALSE(report_panel.is_shown());
    EXPECT_FALSE(report_report_panel.is_shown());
}

TEST_F(ReportFrameTest, APressInsideTheFrameIsTakenOutsideItIsNot) {
    open_on(2);
    press(300, 380);
    EXPECT_EQ(report_panel.on_detect(0), 1);
    screen_input::left_press(2, 2);
    EXPECT_EQ(report_panel.on_detect(0), 0);
}

TEST_F(ReportFrameTest, TheHeaderLocksWhileTheManagementPageIsOffItsFirstTab) {
    make_world();
    game.scenario = 4;
    report_management_panel.tab = 2;
    open_on(0);
    report_panel.set_scope({});
    for (uint8_t layer : {1, 2, 4}) report_panel.draw(layer);
    press(300, 380);
    EXPECT_EQ(report_panel.detect(0), 1) << "opened locked, the frame still takes its presses";
    draw_all();
    click(report_panel, 597, 45);
    EXPECT_EQ(report_panel.scope, ReportScope::company) << "Next is not taken";
    press(500, 48);
    report_panel.on_detect(0);
    EXPECT_EQ(report_panel.list_open, 0) << "the name box does not open the list";
    report_management_panel.tab = 0;
    draw_all();
    EXPECT_EQ(click(report_panel, 597, 45), 1);
    EXPECT_EQ(report_panel.scope, ReportScope::franchise);
    EXPECT_EQ(report_panel.franchise_index, 1);
}

TEST_F(ReportFrameTest, HoldingNextRepeatsAfterHalfASecondThenEveryTenth) {
    for (int n = 0; n < 6; ++n) firm_in(city_id, n);
    open_on(2);
    report_panel.set_scope({ReportScope::restaurant, 1, 0});
    plat::set_clock_source(fake_clock);
    fake_ms = 10000;
    press(597, 45);
    report_panel.on_detect(0);
    EXPECT_EQ(report_panel.firm_index, 1) << "a press-and-release button acts on the release";
    // Held down inside, frames without a mouse event.
    mouse.is_mouse_event = 0;
    mouse.held[0] = 1;
    const struct {
        uint32_t ms;
        int16_t firm_index;
    } frames[] = {{10300, 1}, {10499, 1}, {10500, 2}, {10599, 2}, {10600, 3}, {10700, 4}};
    for (const auto& f : frames) {
        fake_ms = f.ms;
        report_panel.on_detect(0);
        EXPECT_EQ(report_panel.firm_index, f.firm_index) << f.ms;
    }
}

TEST_F(ReportFrameTest, TheTreeListsFranchisesThenCitiesAndTheirRestaurants) {
    make_world();
    open_on(2);
    const ReportTree& tree = report_panel.get_tree();
    ASSERT_NE(tree.franchises(), nullptr);
    EXPECT_EQ(tree.franchises()->count(), 2) << "the rival's franchise is left out";
    EXPECT_EQ(tree.franchises()->row, 1);
    ASSERT_EQ(tree.cities().size(), 2u);
    EXPECT_EQ(tree.cities()[0]->row, 4);
    EXPECT_EQ(tree.cities()[0]->count(), 3);
    EXPECT_EQ(tree.cities()[1]->row, 8);
    EXPECT_EQ(tree.total(), 11);
    EXPECT_EQ(report_panel.list_bar.get_max(), 0) << "11 rows do not scroll";
    std::vector<int32_t> held;
    tree.for_each_row([&](Button& b) { held.push_back(b.get_user_value()); });
    EXPECT_EQ(held, (std::vector<int32_t>{1, 3, 1, 2, 3, 4, 5}));
}

TEST_F(ReportFrameTest, WithoutFranchisesTheFirstCityIsRowOne) {
    firm_in(city_id, 0);
    open_on(2);
    const ReportTree& tree = report_panel.get_tree();
    EXPECT_EQ(tree.franchises(), nullptr);
    ASSERT_EQ(tree.cities().size(), 1u);
    EXPECT_EQ(tree.cities()[0]->row, 1);
    EXPECT_EQ(tree.total(), 3);
}

TEST_F(ReportFrameTest, CollapsingMovesTheLaterRowsAndLowersThePosition) {
    make_world();
    // 24 more restaurants in the second city: 30 rows in all.
    for (int n = 2; n < 26; ++n) firm_in(second_city, n);
    open_on(2);
    ReportTree& tree = report_panel.get_tree();
    EXPECT_EQ(tree.total(), 35);
    EXPECT_EQ(report_panel.list_bar.get_max(), 35 - 17);
    // The second city's row (8) in view.
    report_panel.list_open = 1;
    report_panel.list_bar.set_position(5);
    draw_all();
    const ReportTreeGroup& second = *tree.cities()[1];
    EXPECT_EQ(click(report_panel, second.collapse_button.x1 - x0() + 1, second.collapse_button.y1 - y0() + 1),
              1);
    EXPECT_EQ(tree.total(), 35 - 26);
    EXPECT_EQ(report_panel.list_bar.get_max(), 0);
    EXPECT_EQ(report_panel.list_bar.get_position(), 0) << "lowered to the new end";

    report_panel.list_bar.set_position(0);
    draw_all();
    const ReportTreeGroup& group = *tree.franchises();
    EXPECT_EQ(click(report_panel, group.collapse_button.x1 - x0() + 1, group.collapse_button.y1 - y0() + 1),
              1);
    EXPECT_EQ(tree.cities()[0]->row, 2) << "the cities move up by the two franchises";
    EXPECT_EQ(tree.total(), 7);
}

TEST_F(ReportFrameTest, ThirtyRowsScrollFromZeroToThirteen) {
    for (int n = 0; n < 28; ++n) firm_in(city_id, n);
    open_on(2);
    EXPECT_EQ(report_panel.get_tree().total(), 30);
    EXPECT_EQ(report_panel.list_bar.get_min(), 0);
    EXPECT_EQ(report_panel.list_bar.get_max(), 13);
}

TEST_F(ReportFrameTest, ACityOfMoreThanThirtyRestaurantsKeepsEveryRow) {
    for (int n = 0; n < 31; ++n) firm_in(city_id, n);
    open_on(2);
    const ReportTree& tree = report_panel.get_tree();
    ASSERT_EQ(tree.cities().size(), 1u);
    EXPECT_EQ(tree.cities()[0]->count(), 31);
    EXPECT_EQ(tree.cities()[0]->rows.back()->get_user_value(), 31);
    EXPECT_EQ(tree.total(), 33);
}

TEST_F(ReportFrameTest, AClickHighlightsARowAndADoubleClickChoosesIt) {
    make_world();
    open_on(2);
    press(500, 48);
    ASSERT_EQ(report_panel.on_detect(0), 1);
    ASSERT_EQ(report_panel.list_open, 1) << "the name box opens the list";
    mouse.is_mouse_event = 0;
    report_panel.on_detect(0);
    ASSERT_EQ(report_panel.list_open, 1) << "the press of an earlier frame";
    draw_all();
    // Row 6: the first city's second restaurant (company position 2).
    const Button& row = *report_panel.get_tree().cities()[0]->rows[1];
    ASSERT_EQ(row.y1, y0() + 64 + 16 * 6);
    press(470, 64 + 16 * 6 + 4);
    EXPECT_EQ(report_panel.on_detect(0), 1);
    EXPECT_TRUE(row.is_down());
    EXPECT_EQ(report_panel.scope, ReportScope::company) << "a single click only highlights";
    press(470, 64 + 16 * 6 + 4, 2);
    EXPECT_EQ(report_panel.on_detect(0), 1);
    EXPECT_EQ(report_panel.scope, ReportScope::restaurant);
    EXPECT_EQ(report_panel.firm_index, 2);
    EXPECT_EQ(report_panel.list_open, 0);

    // A franchise row, then the all-restaurants row.
    report_panel.list_open = 1;
    draw_all();
    press(470, 64 + 16 * 3 + 4, 2);
    report_panel.on_detect(0);
    EXPECT_EQ(report_panel.get_scope(), (ReportScope{ReportScope::franchise, 2, 3}));
    report_panel.list_open = 1;
    draw_all();
    press(470, 64 + 4, 2);
    report_panel.on_detect(0);
    EXPECT_EQ(report_panel.scope, ReportScope::company);
    // A press outside the list box closes it.
    report_panel.list_open = 1;
    draw_all();
    press(200, 200);
    EXPECT_EQ(report_panel.on_detect(0), 1);
    EXPECT_EQ(report_panel.list_open, 0);
}

TEST_F(ReportFrameTest, ATreeOfSoldOrNewRestaurantsIsBuiltAgain) {
    make_world();
    open_on(2);
    report_panel.set_scope({ReportScope::restaurant, 5, 0});
    group_array.get(1)->remove_firm_at(5);
    report_panel.process();
    EXPECT_EQ(report_panel.firm_index, 4);
    EXPECT_TRUE(report_panel.get_tree().is_built()) << "built again at once";
    firm_in(city_id, 4);
    report_panel.process();
    EXPECT_FALSE(report_panel.get_tree().is_built()) << "torn down until the next prepare";
    report_panel.prepare();
    EXPECT_EQ(report_panel.get_tree().cities()[0]->count(), 4);
}

TEST_F(ReportFrameTest, LongNamesAreCutAtThirteenOrSixteenCharacters) {
    const struct {
        const char* name;
        int keep;
        const char* shown;
        bool cut;
    } cases[] = {
        {"Thirteen char", 13, "Thirteen char", false},
        {"Fourteen chars", 13, "Fourteen char...", true},
        {"Sixteen chars!!!", 16, "Sixteen chars!!!", false},
        {"Seventeen chars!!", 16, "Seventeen chars!...", true},
        {"", 13, "", false},
    };
    for (const auto& c : cases) {
        char out[64];
        EXPECT_EQ(Report::cut_name(c.name, c.keep, out, sizeof out), c.cut) << c.name;
        EXPECT_STREQ(out, c.shown);
    }
}

TEST_F(ReportFrameTest, TheBookOpensItsPeriodListOnlyWhenTheTreeIsClosed) {
    make_world();
    open_on(2);
    RepoRepo& book = report_report_panel;
    book.select_page(RepoRepo::sales_page);
    draw_all();
    report_panel.list_open = 1;
    press(400, 96);
    book.on_detect(0);
    EXPECT_EQ(book.period_list_open, 0) << "the tree is open";
    report_panel.list_open = 0;
    EXPECT_EQ(book.on_detect(0), 1);
    EXPECT_EQ(book.period_list_open, 1);
    // The next frames without an event of the mouse keep the event's type:
    // the press is not taken again.
    mouse.is_mouse_event = 0;
    book.on_detect(0);
    report_panel.on_detect(0);
    EXPECT_EQ(book.period_list_open, 1);
    draw_all();
    // The list's rows below the box: last month is the first row.
    EXPECT_EQ(click(book, 400, 104 + 8), 1);
    EXPECT_EQ(book.period, 1);
    EXPECT_EQ(book.period_list_open, 0);

    // The graph page lists two periods; its arrows run 2, 3, 4, 2.
    book.select_page(RepoRepo::graph_page);
    EXPECT_EQ(book.period, 4);
    int present = 0;
    for (const auto& item : book.period_items) present += item.present;
    EXPECT_EQ(present, 2);
    draw_all();
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        click(book, 512 + 4, 88 + 4);
        seen.push_back(book.period);
        draw_all();
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4}));
    // Rating and comments have neither box nor arrows.
    for (int p : {RepoRepo::rating_page, RepoRepo::comments_page}) {
        book.select_page(p);
        draw_all();
        EXPECT_FALSE(book.next_period_button.enabled) << p;
        press(400, 96);
        book.on_detect(0);
        EXPECT_EQ(book.period_list_open, 0) << p;
    }
}

TEST_F(ReportFrameTest, TheBookResetsTheStatisticsBarForANewScope) {
    make_world();
    open_on(2);
    RepoRepo& book = report_report_panel;
    report_panel.set_scope({ReportScope::restaurant, 1, 0});
    book.process();
    EXPECT_EQ(book.statistics_bar.get_max(), 1);
    report_panel.set_scope({ReportScope::company, 1, 0});
    book.process();
    EXPECT_EQ(book.statistics_bar.get_max(), 2);
    EXPECT_EQ(book.previous_sales_rows, -1);
    EXPECT_TRUE(book.check_boxes[0].is_down());
    EXPECT_TRUE(book.check_boxes[2].is_down());
    EXPECT_FALSE(book.check_boxes[3].is_down());
}

TEST_F(ReportFrameTest, TheRatingPageAveragesTheSelectionAndShowsTheFranchiseRowWhereOneIs) {
    Firm* a = firm_in(city_id, 0);
    Firm* b = firm_in(city_id, 1);
    a->block().set(FirmBlock::food_rating, 73.9f);
    b->block().set(FirmBlock::food_rating, 80.0f);
    a->block().set(FirmBlock::price_rating, int16_t(151));
    b->block().set(FirmBlock::price_rating, int16_t(60));
    RepoRepo::Ratings one = RepoRepo::average_ratings({a});
    EXPECT_FLOAT_EQ(one.food, 73.9f);
    EXPECT_STREQ(Misc::format_number(int32_t(one.food), 3), "73%");
    uint8_t half = 0;
    EXPECT_FLOAT_EQ(rating_to_stars(one.food, &half), 3.5f);
    EXPECT_EQ(half, 1);
    EXPECT_FLOAT_EQ(one.price_level, 75.0f) << "the stored 0..200 level halved, cut to a whole";
    const RepoRepo::Ratings both = RepoRepo::average_ratings({a, b});
    EXPECT_FLOAT_EQ(both.food, (73.9f + 80.0f) / 2);
    EXPECT_FLOAT_EQ(both.price_level, 52.5f);
    const RepoRepo::Ratings none = RepoRepo::average_ratings({});
    EXPECT_EQ(none.food, 0.0f) << "no restaurant: nothing divided by 0";

    RepoRepo& book = report_report_panel;
    const struct {
        const char* what;
        ReportScope scope;
        bool franchise;
        uint8_t shown;
    } cases[] = {
        {"a restaurant outside a franchise", {ReportScope::restaurant, 2, 0}, false, 0},
        {"the company without franchises", {}, false, 0},
        {"the company with one", {}, true, 1},
        {"the franchised restaurant", {ReportScope::restaurant, 1, 0}, true, 1},
        {"the franchise", {ReportScope::franchise, 1, 1}, true, 1},
    };
    for (const auto& c : cases) {
        if (c.franchise && franchise_array.size() == 0) franchise_array.create_franchise(a->id, 1);
        report_panel.set_scope(c.scope);
        book.draw_rating_texts();
        EXPECT_EQ(book.franchise_row_shown, c.shown) << c.what;
        book.draw_rating_page();
        EXPECT_EQ(book.franchise_row_shown, c.shown) << c.what;
    }
    EXPECT_FLOAT_EQ(RepoRepo::stars_from_percent(100), 5.0f);
    EXPECT_FLOAT_EQ(RepoRepo::stars_from_percent(69), 3.0f);
    EXPECT_FLOAT_EQ(RepoRepo::stars_from_percent(70), 3.5f);
}

TEST_F(ReportFrameTest, EveryPageDrawsForASelectionWithoutRestaurants) {
    open_on(2);
    RepoRepo& book = report_report_panel;
    for (ReportScope scope : {ReportScope{}, ReportScope{ReportScope::franchise, 1, 4},
                              ReportScope{ReportScope::restaurant, 1, 0}}) {
        report_panel.set_scope(scope);
        for (int p = 0; p < RepoRepo::page_count; ++p) {
            book.select_page(p);
            draw_all();
        }
        EXPECT_EQ(book.franchise_row_shown, 0);
    }
}

TEST_F(ReportFrameTest, TheCommentsPageKeepsTheRowOfAGoneOpinionAndScrollsPastTwelve) {
    std::vector<OpinionDef> defs(14);
    for (int i = 0; i < 14; ++i) {
        defs[size_t(i)].weight = uint8_t(100 - i);
        defs[size_t(i)].text = "Remark " + std::to_string(i);
    }
    opinion_res.set_definitions(defs);
    Firm* a = firm_in(city_id, 0);
    std::vector<int16_t> ids;
    for (int n = 1; n <= 13; ++n) ids.push_back(opinion_array.add(int16_t(n), 0, a->id));
    report_panel.set_scope({ReportScope::restaurant, 1, 0});
    open_on(2);
    RepoRepo& book = report_report_panel;
    book.select_page(RepoRepo::comments_page);
    book.process();
    ASSERT_EQ(book.opinion_list.size(), 13u);
    EXPECT_EQ(book.opinion_count, 13);
    EXPECT_EQ(book.comments_bar.get_max(), 2) << "13 entries: positions 0 and 1";
    // The second entry's opinion goes; its row stays, empty.
    const int16_t gone = book.opinion_list[1].opinion_id;
    opinion_array.remove(gone);
    EXPECT_NE(book.comment_opinion(1), nullptr);
    EXPECT_EQ(book.comment_opinion(2), nullptr);
    EXPECT_NE(book.comment_opinion(3), nullptr);
    EXPECT_EQ(book.comment_opinion(14), nullptr);
    draw_all();
    EXPECT_TRUE(book.comments_bar.enabled) << "enabled while the page draws";
    book.select_page(RepoRepo::rating_page);
    book.process();
    EXPECT_FALSE(book.comments_bar.enabled);
    opinion_array.clear();
    opinion_res.free();
}

TEST_F(ReportFrameTest, CommentWeightsBelowTenDrawNoIconAndAHundredFive) {
    const struct {
        int16_t weight;
        float icons;
        uint8_t half;
    } cases[] = {{0, 0, 0}, {9, 0, 0}, {10, 0.5f, 1}, {55, 2.5f, 1}, {100, 5, 0}};
    for (const auto& c : cases) {
        uint8_t half = 0;
        EXPECT_FLOAT_EQ(rating_to_stars(c.weight, &half), c.icons) << c.weight;
        EXPECT_EQ(half, c.half) << c.weight;
    }
}

// The book's calendar: the start month and year, the current month and year.
void set_calendar(RepoRepo& book, int start_month, int start_year, int month, int year) {
    book.start_month = int16_t(start_month);
    book.start_year = start_year;
    book.current_month = int16_t(month);
    book.current_year = year;
    book.months_elapsed = int16_t(std::min(119, (year - start_year) * 12 + month - start_month));
}

TEST_F(ReportFrameTest, StatisticsReduceEachSeriesToThePeriodIn32Bits) {
    Firm* a = firm_in(city_id, 0);
    MoneyBook& m = a->money();
    report_panel.set_scope({ReportScope::restaurant, 1, 0});
    RepoRepo& book = report_report_panel;
    // Four complete months since a start in March: customers 30000 each,
    // staff 3, 4, 4, 4, per-table 0.5, rating 95; this month other values.
    for (int e = 115; e <= 118; ++e) {
        m.set_history(11, e, 30000);
        m.set_history(12, e, e == 115 ? 3 : 4);
        m.set_history(15, e, 0.5f);
        m.set_history(1, e, 95);
    }
    m.set_history(11, 119, 7);
    m.set_history(1, 119, 0);
    set_calendar(book, 3, 2001, 7, 2001);
    const MoneyBook* holder = book.statistics_holder();
    ASSERT_EQ(holder, &a->money());
    const struct {
        int period, series;
        SeriesElem elem;
        bool average;
        double value;
    } cases[] = {
        {0, 11, SeriesElem::i16, false, 7},      {1, 11, SeriesElem::i16, false, 30000},
        {4, 11, SeriesElem::i16, false, 120000},                                     // beyond 16 bits
        {2, 11, SeriesElem::i16, false, 120000}, {4, 12, SeriesElem::i16, true, 3},  // 15 / 4 truncated
        {4, 15, SeriesElem::f32, true, 0.5},     {4, 1, SeriesElem::i8, true, 95},
    };
    for (const auto& c : cases) {
        book.period = int16_t(c.period);
        EXPECT_DOUBLE_EQ(book.statistics_value(*holder, c.series, c.elem, c.average), c.value)
            << c.period << " " << c.series;
    }
    // Periods without months: 2 in the start month, 2 in January of a later
    // year, 4 right after the start.
    for (auto [sm, sy, cm, cy, p] :
         {std::array<int, 5>{7, 2001, 7, 2001, 2}, {3, 2001, 1, 2002, 2}, {7, 2001, 7, 2001, 4}}) {
        set_calendar(book, sm, sy, cm, cy);
        book.period = int16_t(p);
        EXPECT_EQ(book.statistics_value(*holder, 11, SeriesElem::i16, false), 0) << p << " " << cm;
        EXPECT_EQ(book.statistics_value(*holder, 12, SeriesElem::i16, true), 0) << p << " " << cm;
    }
    int count = 0;
    const RepoRepo::StatisticsRow* rows = RepoRepo::statistic_rows(&count);
    ASSERT_EQ(count, 14);
    char text[64];
    EXPECT_STREQ(RepoRepo::statistics_text(rows[5], 0.5, text, sizeof text), "50%") << "per table, x 100";
    EXPECT_STREQ(RepoRepo::statistics_text(rows[10], 120000, text, sizeof text), "120000")
        << "customers whole";
    EXPECT_STREQ(RepoRepo::statistics_text(rows[4], 40, text, sizeof text), "40%") << "CA rating, not scaled";
    report_panel.set_scope({ReportScope::restaurant, 9, 0});
    EXPECT_EQ(book.statistics_holder(), nullptr) << "no such restaurant: the values stay empty";
}

TEST_F(ReportFrameTest, TheIncomeStatementFollowsScopeAndPeriod) {
    Firm* a = firm_in(city_id, 0);
    Firm* b = firm_in(city_id, 1);
    a->set_training_budget(300);
    b->set_advertising_budget(600);
    MoneyBook& m = a->money();
    m.add_income(0, 1000);
    m.add_expense(1, 200);
    m.add_expense(3, 90);
    m.add_expense(8, 60);
    report_panel.set_scope({ReportScope::restaurant, 1, 0});
    RepoRepo& book = report_report_panel;
    book.player_group = group_array.get(1);
    set_calendar(book, 1, 2001, 5, 2001);

    book.period = 0;
    RepoRepo::IncomeStatement st = book.income_statement();
    EXPECT_FLOAT_EQ(st.sales, 1000);
    EXPECT_FLOAT_EQ(st.cost_of_goods, 200);
    EXPECT_FLOAT_EQ(st.operating, a->get_monthly_cost_estimate() / 30 - 200)
        << "a day's share of the estimate";
    EXPECT_FLOAT_EQ(st.account[4], 10) << "training 300 / 30";
    EXPECT_FLOAT_EQ(st.account[8], 2) << "this month's account 8 / 30";

    book.period = 2;
    st = book.income_statement();
    EXPECT_FLOAT_EQ(st.sales, 0) << "this year less this month";
    EXPECT_FLOAT_EQ(st.account[3], 90) << "accounts 3, 4, 6, 7 keep this month";
    EXPECT_FLOAT_EQ(st.account[8], 0);
    EXPECT_FLOAT_EQ(st.net, st.sales - st.cost_of_goods - st.operating + st.account[10]);

    // A franchise's year keeps this month.
    franchise_array.create_franchise(a->id, 1);
    Franchise* f = franchise_array.get(1);
    f->add_income(0, 500);
    report_panel.set_scope({ReportScope::franchise, 1, 1});
    st = book.income_statement();
    EXPECT_FLOAT_EQ(st.sales, 500);

    // Account 10's row only for the company while a scenario runs.
    const struct {
        int16_t scenario;
        ReportScope scope;
        bool shown;
    } rows[] = {{0, {}, false},
                {3, {}, true},
                {3, {ReportScope::restaurant, 1, 0}, false},
                {3, {ReportScope::franchise, 1, 1}, false}};
    for (const auto& r : rows) {
        game.scenario = r.scenario;
        report_panel.set_scope(r.scope);
        EXPECT_EQ(book.shows_scenario_income(), r.shown) << r.scenario << " " << r.scope.scope;
    }
    game.scenario = 0;
    EXPECT_STREQ(Misc::format_number(-1500, 2), "($1,500)") << "a loss in parentheses";
    report_panel.set_scope({ReportScope::restaurant, 7, 0});
    st = book.income_statement();
    EXPECT_EQ(st.net, 0) << "no such restaurant: zeros";
}

TEST_F(ReportFrameTest, TheCompanysCostEstimateSumsItsRestaurants) {
    Firm* a = firm_in(city_id, 0);
    Firm* b = firm_in(city_id, 1);
    a->set_training_budget(300);
    b->set_advertising_budget(600);
    Group* g = group_array.get(1);
    g->add_expense(1, 10);
    g->add_expense(8, 7);
    const float by_hand = 30 * 10 + 7 + a->get_salary_total() + b->get_salary_total() + 300 + 600 +
                          a->get_upkeep_cost() + b->get_upkeep_cost() + a->get_advertising_budget() +
                          b->get_training_budget();
    EXPECT_FLOAT_EQ(g->get_monthly_cost_estimate(), by_hand);
}

}  // namespace
