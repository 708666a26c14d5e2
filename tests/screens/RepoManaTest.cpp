// The management page's policy tab on a small model with the kit's picture
// tables: the hour steps and their stops, the hour texts, the company scope
// writing into every restaurant, the rename button, and the name stored on
// Enter, a right click and a click outside.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ReportPageFixture.h"
#include "city/BuildingFixture.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Economy.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "screens/report/Report.h"
#include "shell/window/Settings.h"
#include "support/SampleData.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "ui/ImageSet.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitStaff.h"
#include "writers/DataWriters.h"
#include "writers/RepoManaImages.h"
#include "writers/ReportImages.h"

namespace {

using namespace building_test;
using Hours = RepoMana::Hours;

TEST(RepoManaRules, HourStepsStopWhereTheyShould) {
    // Earliest opening 6, latest closing 26.
    const struct {
        const char* what;
        Hours from;
        int button;
        Hours to;
    } cases[] = {
        {"opening + pushes closing to opening + 4", {12, 15, 14}, 0, {13, 17, 16}},
        {"opening + keeps a later closing", {8, 22, 20}, 0, {9, 22, 21}},
        {"opening + stops at 20 but recomputes last order", {20, 24, 20}, 0, {20, 24, 23}},
        {"opening + holds closing to the latest", {20, 26, 25}, 0, {20, 26, 25}},
        {"opening - stops at the earliest", {6, 12, 11}, 1, {6, 12, 11}},
        {"opening - changes nothing else", {9, 13, 10}, 1, {8, 13, 10}},
        {"closing + up to the latest", {8, 25, 20}, 2, {8, 26, 25}},
        {"closing + stops at the latest", {8, 26, 20}, 2, {8, 26, 25}},
        {"closing - stops at opening + 4", {8, 12, 10}, 3, {8, 12, 11}},
        {"closing -", {8, 20, 15}, 3, {8, 19, 18}},
        {"last order + stops at closing - 1", {8, 20, 19}, 4, {8, 20, 19}},
        {"last order -", {8, 20, 19}, 5, {8, 20, 18}},
        {"last order - stops at opening + 1", {8, 20, 9}, 5, {8, 20, 9}},
    };
    for (const auto& c : cases) {
        const Hours h = RepoMana::step_hours(c.from, c.button, 6, 26);
        EXPECT_EQ(h.opening, c.to.opening) << c.what;
        EXPECT_EQ(h.closing, c.to.closing) << c.what;
        EXPECT_EQ(h.last_order, c.to.last_order) << c.what;
    }
}

TEST(RepoManaRules, HoursFrom24OnAreShownAsTheNextDays) {
    const struct {
        int hour;
        const char* text;
    } cases[] = {{0, "00:00"}, {7, "07:00"}, {23, "23:00"}, {24, "00:00"}, {26, "02:00"}};
    for (const auto& c : cases) {
        char out[16];
        RepoMana::hour_text(c.hour, out, sizeof out);
        EXPECT_STREQ(out, c.text) << c.hour;
    }
}

TEST(RepoManaRules, LoanAmountsStepBy5000HeldToTheLimitAndTheLoan) {
    const struct {
        const char* what;
        float amount;
        bool up;
        float limit;
        float to;
    } borrow[] = {
        {"a step", 0, true, 100000, 5000},           {"up to the limit", 95000, true, 100000, 100000},
        {"a limit below 5000", 0, true, 3000, 3000}, {"a negative limit", 0, true, -2000, -2000},
        {"down", 10000, false, 100000, 5000},        {"not below 0", 3000, false, 100000, 0},
    };
    for (const auto& c : borrow)
        EXPECT_FLOAT_EQ(RepoMana::step_borrow(c.amount, c.up, c.limit), c.to) << c.what;
    const struct {
        const char* what;
        float amount;
        bool up;
        float loan;
        float to;
    } repay[] = {{"a step", 0, true, 20000, 5000},
                 {"held to the loan", 0, true, 1200, 1200},
                 {"no loan", 0, true, 0, 0},
                 {"down", 5000, false, 20000, 0}};
    for (const auto& c : repay) EXPECT_FLOAT_EQ(RepoMana::step_repay(c.amount, c.up, c.loan), c.to) << c.what;
}

TEST(RepoManaRules, SliderPositionsAreSharesOf111OfTheMaximum) {
    const struct {
        int32_t position;
        float spending;
    } to_spending[] = {{0, 0}, {111, 1110}, {55, 550}, {1, 10}};
    for (const auto& c : to_spending)
        EXPECT_FLOAT_EQ(RepoMana::spending_from_position(c.position, 1110), c.spending) << c.position;
    const struct {
        float spending, maximum;
        int32_t position;
    } to_position[] = {{0, 1110, 0},      {1110, 1110, 111}, {559, 1110, 55},
                       {5000, 1110, 111}, {300, 0, 0},       {-50, 1110, 0}};
    for (const auto& c : to_position)
        EXPECT_EQ(RepoMana::position_from_spending(c.spending, c.maximum), c.position)
            << c.spending << " of " << c.maximum;
}

TEST(RepoManaRules, TheLoanGraphCoversThisYear) {
    const struct {
        int month, year, start_month, start_year, first, last;
    } cases[] = {{5, 2002, 5, 2002, 119, 119},  // the first month: no graph
                 {9, 2002, 5, 2002, 115, 119},
                 {1, 2003, 5, 2002, 119, 119},  // January: no graph
                 {4, 2004, 5, 2002, 116, 119}};
    for (const auto& c : cases) {
        const RepoMana::YearRange r = RepoMana::get_year_range(c.month, c.year, c.start_month, c.start_year);
        EXPECT_EQ(r.first, c.first) << c.month << "/" << c.year;
        EXPECT_EQ(r.last, c.last) << c.month << "/" << c.year;
    }
}

class RepoManaTest : public report_page::ReportPageTest {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        txt_basic.load((std::string(test_support::sample_data_folder()) + "/RESOURCE/T_BASIC.TXR").c_str());
        saved_constants = Firm::rating_constants;
        Firm::rating_constants.earliest_open = 6 * 60;
        Firm::rating_constants.latest_close = 26 * 60;
        Firm::rating_constants.max_training = 1110;
        Firm::rating_constants.max_advertising = 2220;
        open_page("REPOMANA", writers::repo_mana_rows(), report_management_res, report_management_panel);
    }
    void TearDown() override {
        close_page();
        franchise_array.delete_all();
        Firm::rating_constants = saved_constants;
        txt_basic.deinit();
        BuildingFixture::TearDown();
    }
    Firm* add_firm(int n, const char* name = "Chez Test") {
        const int16_t id =
            occupier_array.add_firm(city_id, int16_t(4 * n), 0, 0, rest_3x2, 2, 1, 1, 1, 1, 1, name, 0, 0, 0);
        Firm* f = occupier_array.get(id)->as_firm();
        f->set_times(9 * 60, 22 * 60, 21 * 60);
        return f;
    }
    static void draw_all() {
        for (uint8_t layer : {1, 2, 4}) {
            report_panel.on_draw(layer);
            report_management_panel.on_draw(layer);
        }
    }
    static void open_on(const ReportScope& scope) {
        game.scenario = 5;
        report_panel.page = Report::management_page;
        report_panel.prepare();
        report_panel.set_scope(scope);
        report_panel.show();
        report_management_panel.process();
        draw_all();
    }
    static void key(int32_t code) {
        screen_input::reset_input();
        mouse.event_type = int32_t(InputEventType::KeyPress);
        mouse.key_code = mouse.key_char = code;
    }
    Firm::RatingConstants saved_constants{};
};

TEST_F(RepoManaTest, TheCompanyShowsItsFirstRestaurantAndAStepWritesIntoEveryOne) {
    add_firm(0);
    add_firm(1);
    report_panel.set_scope({ReportScope::company, 1, 0});
    const std::vector<Firm*> all = RepoMana::scope_firms();
    ASSERT_GE(all.size(), 2u);
    for (Firm* f : all) f->set_times(9 * 60, 22 * 60, 21 * 60);
    all.back()->set_times(7 * 60, 20 * 60, 19 * 60);
    open_on({ReportScope::company, 1, 0});
    RepoMana& page = report_management_panel;
    ASSERT_TRUE(page.is_shown());
    EXPECT_EQ(page.hours.opening, 9) << "the first restaurant's";
    EXPECT_EQ(page.hours.closing, 22);
    EXPECT_STREQ(page.name_box.get_text(), txt_basic.basic_report_1());
    EXPECT_FALSE(page.can_rename());
    EXPECT_TRUE(click(page, 270, 140)) << "opening +";
    for (const Firm* f : all) {
        EXPECT_FLOAT_EQ(f->get_opening_time(), 10 * 60.0f);
        EXPECT_FLOAT_EQ(f->get_closing_time(), 22 * 60.0f);
        EXPECT_FLOAT_EQ(f->get_last_order_time(), 21 * 60.0f);
        EXPECT_STREQ(f->get_name(), "Chez Test") << "the company's text is no restaurant's name";
    }
}

TEST_F(RepoManaTest, AFranchiseMemberHasNoRenameAndTheFranchiseTakesNothingOfTheBox) {
    Firm* a = add_firm(0, "Alpha");
    add_firm(1, "Beta");
    franchise_array.create_franchise(a->id, 1);
    open_on({ReportScope::restaurant, 1, 0});
    EXPECT_FALSE(report_management_panel.can_rename());
    EXPECT_FALSE(click(report_management_panel, 320, 108)) << "no rename button";
    EXPECT_FALSE(report_management_panel.name_box.has_focus());
    open_on({ReportScope::restaurant, 2, 0});
    EXPECT_TRUE(report_management_panel.can_rename());
}

TEST_F(RepoManaTest, TheNameIsStoredOnEnterARightClickAndAClickOutside) {
    const struct {
        const char* how;
        int ending;  // 0 Enter, 1 right press, 2 left press outside
    } cases[] = {{"Enter", 0}, {"a right click", 1}, {"a click outside", 2}};
    Firm* f = add_firm(0, "Old");
    for (const auto& c : cases) {
        f->set_name("Old");
        open_on({ReportScope::restaurant, 1, 0});
        RepoMana& page = report_management_panel;
        ASSERT_TRUE(page.can_rename()) << c.how;
        EXPECT_TRUE(click(page, 320, 108)) << c.how;
        ASSERT_TRUE(page.name_box.has_focus()) << c.how;
        EXPECT_EQ(focused_text_box, &page.name_box) << "the hot keys stop while typing";
        page.name_box.set_text("New name");
        if (c.ending == 0) {
            key(13);
        } else if (c.ending == 1) {
            screen_input::reset_input();
            mouse.event_type = int32_t(InputEventType::RightPress);
        } else {
            screen_input::left_press(int16_t(x0() + 400), int16_t(y0() + 300));
        }
        EXPECT_EQ(page.on_detect(0), 1) << c.how;
        EXPECT_FALSE(page.name_box.has_focus()) << c.how;
        EXPECT_STREQ(f->get_name(), "New name") << c.how;
        screen_input::reset_input();
        report_panel.hide();
    }
}

TEST_F(RepoManaTest, ACampaignKeepsATableNameAndNoRestaurantShowsZeroHours) {
    open_on({ReportScope::company, 1, 0});
    EXPECT_EQ(report_management_panel.hours.opening, 0) << "no restaurant";
    EXPECT_STREQ(report_management_panel.name_box.get_text(), txt_basic.basic_report_1());
    EXPECT_TRUE(click(report_management_panel, 270, 140)) << "a step with nothing to write into";
    report_panel.hide();
    Firm* f = add_firm(0);
    f->set_name_record(3);
    open_on({ReportScope::restaurant, 1, 0});
    EXPECT_FALSE(report_management_panel.rename_button.enabled) << "a campaign scenario runs";
    game.scenario = 0;
    report_management_panel.process();
    EXPECT_TRUE(report_management_panel.rename_button.enabled) << "free play";
}

TEST_F(RepoManaTest, BorrowPlusTwiceAndOkAdds10000AndRepayWithoutCashDoesNothing) {
    add_firm(0);
    Group* g = group_array.get(1);
    ASSERT_NE(g, nullptr);
    const GroupConstants saved = Group::constants;
    Group::constants.credit_multiple = 2;
    g->add_cash(100000);
    ASSERT_GT(g->get_credit_limit(), 10000.0f);
    open_on({ReportScope::company, 1, 0});
    RepoMana& page = report_management_panel;
    EXPECT_TRUE(click(page, 340, 30)) << "the loans tab";
    ASSERT_EQ(page.tab, RepoMana::loans_tab);
    EXPECT_TRUE(report_panel.header_locked());
    draw_all();
    const float loan = g->get_loan();
    EXPECT_TRUE(click(page, 292, 273));
    EXPECT_TRUE(click(page, 292, 273));
    EXPECT_FLOAT_EQ(page.borrow_amount, 10000);
    EXPECT_TRUE(click(page, 310, 276)) << "OK";
    EXPECT_FLOAT_EQ(g->get_loan(), loan + 10000);
    EXPECT_FLOAT_EQ(page.borrow_amount, 0);

    EXPECT_TRUE(click(page, 292, 313)) << "repay +";
    EXPECT_FLOAT_EQ(page.repay_amount, 5000);
    g->set_cash(0);
    EXPECT_TRUE(click(page, 310, 316)) << "repay OK";
    EXPECT_FLOAT_EQ(g->get_loan(), loan + 10000) << "no cash, nothing repaid";
    EXPECT_FLOAT_EQ(page.repay_amount, 0);
    draw_all();
    Group::constants = saved;
}

TEST_F(RepoManaTest, TheRateIsTheScenariosWhileOneRunsAndAboveZero) {
    add_firm(0);
    Group* g = group_array.get(1);
    const float saved = economy.interest_rate;
    economy.interest_rate = 6.5f;
    g->set_interest_rate(0);
    game.scenario = 5;
    EXPECT_FLOAT_EQ(RepoMana::shown_rate(*g), 6.5f) << "no scenario rate";
    g->set_interest_rate(9.25f);
    EXPECT_FLOAT_EQ(RepoMana::shown_rate(*g), 9.25f);
    game.scenario = 0;
    EXPECT_FLOAT_EQ(RepoMana::shown_rate(*g), 6.5f) << "free play";
    char line[32];
    std::snprintf(line, sizeof line, "%.1f%%", double(RepoMana::shown_rate(*g)));
    EXPECT_STREQ(line, "6.5%");
    economy.interest_rate = saved;
}

// The spending tabs on a company of three restaurants: a franchise of the
// first two and one of no franchise.
class RepoManaSpendingTest : public RepoManaTest {
  protected:
    void make_company() {
        a = add_firm(0, "Alpha");
        b = add_firm(1, "Beta");
        c = add_firm(2, "Gamma");
        franchise = franchise_array.create_franchise(a->id, 1);
        b->set_franchise(franchise);
    }
    RepoMana& page() { return report_management_panel; }
    // The training tab's button, then a frame.
    void open_tab(int16_t tab) {
        open_on({ReportScope::company, 1, 0});
        ASSERT_TRUE(click(page(), 184 + 48 * tab + 8, 30));
        ASSERT_EQ(page().tab, tab);
        frame();
    }
    static void frame() {
        report_management_panel.process();
        draw_all();
    }
    HScrollBar& slider(int part, int number, int tab_index = 0) {
        RepoMana::SpendingSlot* s = page().spending_parts[part].get_slot(number);
        EXPECT_NE(s, nullptr);
        return s->sliders[tab_index];
    }
    Firm *a = nullptr, *b = nullptr, *c = nullptr;
    int16_t franchise = 0;
};

TEST_F(RepoManaSpendingTest, FranchisesThenRestaurantsOfNoFranchiseEachUnderAHeader) {
    make_company();
    open_tab(RepoMana::training_tab);
    const RepoMana::SpendingPart& fp = page().spending_parts[RepoMana::franchise_part];
    const RepoMana::SpendingPart& rp = page().spending_parts[RepoMana::restaurant_part];
    EXPECT_EQ(fp.header, 0);
    EXPECT_EQ(fp.numbers, std::vector<int16_t>{franchise});
    EXPECT_EQ(rp.header, 2) << "after the franchise header and its one row";
    EXPECT_EQ(rp.numbers, std::vector<int16_t>{3}) << "restaurant index 3, the one of no franchise";
    EXPECT_EQ(page().spending_total_rows, 4);
}

TEST_F(RepoManaSpendingTest, NoFranchisesPutsTheRestaurantHeaderFirstAndNoIndependentsNoHeader) {
    add_firm(0, "Alpha");
    add_firm(1, "Beta");
    open_tab(RepoMana::advertising_tab);
    EXPECT_EQ(page().spending_parts[RepoMana::franchise_part].header, -1);
    EXPECT_EQ(page().spending_parts[RepoMana::restaurant_part].header, 0);
    report_panel.hide();
    TearDown();
    SetUp();
    Firm* f = add_firm(0, "Alpha");
    const int16_t fr = franchise_array.create_franchise(f->id, 1);
    open_tab(RepoMana::training_tab);
    EXPECT_EQ(page().spending_parts[RepoMana::franchise_part].header, 0);
    EXPECT_EQ(page().spending_parts[RepoMana::franchise_part].numbers, std::vector<int16_t>{fr});
    EXPECT_EQ(page().spending_parts[RepoMana::restaurant_part].header, -1);
    EXPECT_TRUE(page().spending_parts[RepoMana::restaurant_part].numbers.empty());
}

TEST_F(RepoManaSpendingTest, ASliderWritesSpendingAndTheTotalCountsAFranchiseOncePerMember) {
    make_company();
    open_tab(RepoMana::training_tab);
    slider(RepoMana::franchise_part, franchise).set_position(55);
    slider(RepoMana::restaurant_part, 3).set_position(111);
    draw_all();
    EXPECT_FLOAT_EQ(a->get_training_budget(), 550) << "a member takes its franchise's";
    EXPECT_FLOAT_EQ(b->get_training_budget(), 550);
    EXPECT_FLOAT_EQ(c->get_training_budget(), 1110);
    EXPECT_FLOAT_EQ(page().spending_total, 2 * 550 + 1110);
    EXPECT_FLOAT_EQ(c->get_advertising_budget(), 0) << "the other tab's spending stays";
}

TEST_F(RepoManaSpendingTest, ASliderAtZeroFollowsTheSpendingUnlessTheButtonWasJustReleased) {
    make_company();
    c->set_advertising_budget(1110);
    open_tab(RepoMana::advertising_tab);
    EXPECT_EQ(slider(RepoMana::restaurant_part, 3, 1).get_position(), 55) << "moved to 1110 of 2220";
    EXPECT_FLOAT_EQ(c->get_advertising_budget(), 55 / 111.0f * 2220);

    slider(RepoMana::restaurant_part, 3, 1).set_position(0);
    mouse.event_type = int32_t(InputEventType::LeftRelease);
    ASSERT_TRUE(mouse.is_release_event());
    draw_all();
    EXPECT_FLOAT_EQ(c->get_advertising_budget(), 0) << "dragged to 0 and released";
    screen_input::reset_input();
    draw_all();
    EXPECT_EQ(slider(RepoMana::restaurant_part, 3, 1).get_position(), 0) << "stays at 0";
}

TEST_F(RepoManaSpendingTest, ARebuildKeepsThePositionsAndANewRestaurantGetsItsRow) {
    make_company();
    open_tab(RepoMana::training_tab);
    slider(RepoMana::restaurant_part, 3).set_position(20);
    Firm* d = add_firm(3, "Delta");
    frame();
    EXPECT_EQ(page().spending_parts[RepoMana::restaurant_part].numbers, (std::vector<int16_t>{3, 4}));
    EXPECT_EQ(slider(RepoMana::restaurant_part, 3).get_position(), 20);
    slider(RepoMana::restaurant_part, 4).set_position(111);
    draw_all();
    EXPECT_FLOAT_EQ(d->get_training_budget(), 1110);
}

TEST_F(RepoManaSpendingTest, SlidersTakeNoClicksOnTheOtherTabs) {
    make_company();
    open_tab(RepoMana::training_tab);
    HScrollBar& s = slider(RepoMana::franchise_part, franchise);
    ASSERT_EQ(s.get_position(), 0);
    EXPECT_TRUE(click(page(), 400, 134)) << "a click on the slider";
    EXPECT_GT(s.get_position(), 0);
    s.set_position(0);
    ASSERT_TRUE(click(page(), 192, 30));
    ASSERT_EQ(page().tab, RepoMana::policy_tab);
    frame();
    EXPECT_FALSE(click(page(), 400, 134)) << "the policy tab has nothing there";
    EXPECT_EQ(s.get_position(), 0);
}

TEST_F(RepoManaSpendingTest, TheMediaBoxesToggleAndChangeNothing) {
    make_company();
    open_tab(RepoMana::advertising_tab);
    ASSERT_TRUE(page().media_boxes[0].is_down());
    EXPECT_TRUE(click(page(), 392, 130));
    EXPECT_FALSE(page().media_boxes[0].is_down());
    EXPECT_FLOAT_EQ(c->get_advertising_budget(), 0);
    EXPECT_EQ(page().tab, RepoMana::advertising_tab);
}

TEST_F(RepoManaSpendingTest, TheTrainingLevelIsTheMeanOfTheStaffWithoutChefs) {
    make_company();
    const struct {
        int16_t type;
        float skill;
        Firm* at;
    } staff[] = {{Unit::type_server, 40.6f, a},
                 {Unit::type_captain, 61.7f, b},
                 {Unit::type_chef, 100, a},
                 {Unit::type_server, 10, c}};
    for (const auto& s : staff) {
        const int16_t id = unit_array.add_unit(s.type);
        unit_array.get(id)->as_staff()->set_skill(s.skill);
        s.at->add_staff_id(id);
    }
    open_tab(RepoMana::training_tab);
    EXPECT_EQ(page().get_training_level(1, franchise), 101 / 2) << "40.6 cut to 40, then 101.7 cut to 101";
    EXPECT_EQ(page().get_training_level(2, 3), 10);
    EXPECT_EQ(page().get_training_level(2, 9), 0) << "no such restaurant";
}

TEST_F(RepoManaSpendingTest, TwoHundredRestaurantsEachGetARowAndTheirSpending) {
    const int16_t big = city_array.add_city(128, 128, 0);
    for (int n = 0; n < 200; ++n)
        ASSERT_NE(occupier_array.add_firm(big, int16_t(4 * (n % 30)), int16_t(4 * (n / 30)), 0, rest_3x2, 2,
                                          1, 1, 1, 1, 1, "Many", 0, 0, 0),
                  0);
    open_tab(RepoMana::training_tab);
    const RepoMana::SpendingPart& rp = page().spending_parts[RepoMana::restaurant_part];
    ASSERT_EQ(rp.numbers.size(), 200u);
    EXPECT_EQ(page().spending_bars[0].get_max(), 201 - 14 + 1);
    slider(RepoMana::restaurant_part, 200).set_position(111);
    page().spending_bars[0].set_position(page().spending_bars[0].get_last_position());
    frame();
    EXPECT_FLOAT_EQ(group_array.get(1)->get_firm(200)->get_training_budget(), 1110);
}

}  // namespace
