// The end-of-month report box on a small world: the month it reports and
// its days, when it is ready, the pages Proceed turns, the idle hide, the
// texture's release and what hiding gives back to the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "game/GameInterface.h"
#include "game/GameWorld.h"
#include "screens/ingame/EndMonth.h"
#include "support/ScratchFolder.h"
#include "support/ScreenInput.h"
#include "view/city/CityView.h"

namespace {

class EndMonthTest : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        screen_input::reset_input();
        sys.now = 100000;
        sys.running = 1;
        sys.speed = 1;
        end_of_month_report.init();
    }
    void TearDown() override {
        end_of_month_report.Panel::hide();
        end_of_month_report.deinit();
        city_view.firm_under_selection = nullptr;
        screen_input::reset_input();
        sys.now = 0;
        GameWorld::TearDown();
    }
    // The box shown at a month change and one frame of its step.
    static void show_report() {
        end_of_month_report.prepare();
        end_of_month_report.show();
        end_of_month_report.process();
    }
    static void frame_at(uint32_t now) {
        sys.now = now;
        end_of_month_report.process();
    }
    // The box hidden and not ready, no restaurants, the two companies anew.
    void start_over() {
        end_of_month_report.Panel::hide();
        end_of_month_report.ready = 0;
        firm_array.clear();
        occupier_array.deinit();
        group_array.delete_all();
        player = group_array.add_group(Group::type_player, "You");
        rival = group_array.add_group(3, "Rival");
    }
};

TEST(EndMonthDays, DaysOfTheReportMonth) {
    const struct {
        int month, year, days;
    } cases[] = {
        {4, 2003, 30}, {6, 2003, 30}, {9, 2003, 30}, {11, 2003, 30}, {1, 2003, 31}, {12, 2003, 31},
        {2, 2004, 29}, {2, 2003, 28}, {2, 2000, 29}, {2, 2100, 28},  // the game's calendar has no 29 February
                                                                     // 2100
    };
    for (const auto& c : cases)
        EXPECT_EQ(EndMonth::days_in_month(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(EndMonthDays, WholeAmountsAreCutTowardsZeroAndHeld) {
    const struct {
        float value;
        int32_t whole;
    } cases[] = {{1234.9f, 1234}, {-1234.9f, -1234}, {-0.5f, 0}, {3e10f, INT32_MAX}, {-3e10f, INT32_MIN}};
    for (const auto& c : cases) EXPECT_EQ(EndMonth::whole_amount(c.value), c.whole) << c.value;
    EXPECT_STREQ(Misc::format_number(EndMonth::whole_amount(-1234.9f / 31), 2), "($39)")
        << "a loss in parentheses";
}

TEST_F(EndMonthTest, ReportsTheMonthBeforeTheClocks) {
    const struct {
        int month, year, report_month, report_year;
    } cases[] = {{1, 2004, 12, 2003}, {3, 2004, 2, 2004}, {12, 2003, 11, 2003}};
    for (const auto& c : cases) {
        game_clock.month = c.month;
        game_clock.year = c.year;
        end_of_month_report.process();
        EXPECT_EQ(end_of_month_report.report_month, c.report_month) << c.month << "/" << c.year;
        EXPECT_EQ(end_of_month_report.report_year, c.report_year) << c.month << "/" << c.year;
    }
}

TEST_F(EndMonthTest, ReadyOnlyOnceEveryRestaurantOfThePlayerIsClosed) {
    const struct {
        const char* what;
        std::vector<int8_t> player_states;
        int8_t rival_state;
        bool ready;
    } cases[] = {
        {"all closed for the day", {2, 2}, 0, true},
        {"one still closing", {2, 1}, 2, false},
        {"one open", {0, 2}, 2, false},
        {"one opening", {3}, 2, false},
        {"no restaurant to wait for", {}, 0, true},
    };
    for (const auto& c : cases) {
        for (int8_t s : c.player_states) add_firm(1, player, s);
        add_firm(1, rival, c.rival_state);
        game_clock.init(2002, 3, 1);
        show_report();
        EXPECT_TRUE(end_of_month_report.is_shown()) << c.what;
        EXPECT_EQ(end_of_month_report.is_ready(), c.ready) << c.what;
        EXPECT_EQ(game_clock.is_running(), !c.ready) << c.what << ": the day clock stops once ready";
        EXPECT_EQ(end_of_month_report.on_draw(7), c.ready ? 1 : 0) << c.what << ": drawn only when ready";
        start_over();
    }

    // An open restaurant whose last guests stay past its closing time
    // (10:00 to 22:00 here) counts as closed for the day; before its closing
    // time it is waited for.
    for (const auto& [minute, ready] : {std::pair{23 * 60.0f, true}, std::pair{21 * 60.0f + 30, false}}) {
        const int late = add_firm(1, player, Firm::state_closing);
        firm(late)->set_open_state(1);
        game_clock.init(2002, 3, 1);
        game_clock.minute = minute;
        show_report();
        EXPECT_EQ(end_of_month_report.is_ready(), ready) << "guests still in at minute " << minute;
        start_over();
    }

    // Ready turns back when a restaurant opens again before it is drawn.
    const int a = add_firm(1, player, 2);
    show_report();
    ASSERT_TRUE(end_of_month_report.is_ready());
    firm(a)->set_closing_state(Firm::state_open);
    end_of_month_report.process();
    EXPECT_FALSE(end_of_month_report.is_ready());
}

class MusicLog : public SysGameHooks {
  public:
    void play_music_event(int event) override { events.push_back(event); }
    std::vector<int> events;
};

TEST_F(EndMonthTest, ShowPlaysTheReportsMusicUnlessTheFrontEndIsUp) {
    MusicLog log;
    sys.set_hooks(&log);
    show_report();
    end_of_month_report.Panel::hide();
    main_menu.Panel::show();
    show_report();
    main_menu.Panel::hide();
    sys.set_hooks(nullptr);
    EXPECT_EQ(log.events, std::vector<int>{26});
}

TEST_F(EndMonthTest, NothingOverTheFrontEndScreens) {
    add_firm(1, player, 2);
    for (Screen* s :
         std::initializer_list<Screen*>{&main_menu, &sand_box_panel, &credits_screen, &demo_screen}) {
        s->Panel::show();
        show_report();
        EXPECT_FALSE(end_of_month_report.is_shown()) << s->name;
        end_of_month_report.Panel::show();
        end_of_month_report.process();
        EXPECT_EQ(end_of_month_report.on_draw(7), 0) << s->name;
        EXPECT_EQ(end_of_month_report.on_detect(0), 0) << s->name;
        end_of_month_report.Panel::hide();
        s->Panel::hide();
    }
}

TEST_F(EndMonthTest, FiguresOfLastMonthsAccounts) {
    Group* company = group_array.get(player);
    const float income[11] = {3100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 62};
    const float expense[11] = {0, 620, 310, 930, 31, 155, 93, 62, 31, 124, 0};
    for (int n = 0; n < 11; ++n) {
        company->add_income(n, income[n]);
        company->add_expense(n, expense[n]);
    }
    company->close_month();
    company->add_income(0, 99999);  // this month's: not on the report
    const EndMonth::Figures f = EndMonth::last_month_figures(*company);
    const float x = 620 + 310, e = 620 + 310 + 930 + 31 + 155 + 93 + 62 + 31 + 124;
    const struct {
        EndMonth::Row row;
        float value;
    } rows[] = {
        {EndMonth::sales, 3100},
        {EndMonth::cost_of_sales, x},
        {EndMonth::gross_profit, 3100 - x},
        {EndMonth::other_expenses, e - x},
        {EndMonth::account_3, 930},
        {EndMonth::account_4, 31},
        {EndMonth::account_6, 93},
        {EndMonth::account_7, 62},
        {EndMonth::account_8, 31},
        {EndMonth::account_9, 124},
        {EndMonth::account_10, 62},
        {EndMonth::net_profit, (3100 - x) - (e - x) + 62},  // account 10 counts in free play too
    };
    for (const auto& r : rows) EXPECT_FLOAT_EQ(f[size_t(r.row)], r.value) << "row " << r.row;
}

TEST_F(EndMonthTest, HidingGivesFreePlayBackItsClockAndLeavesAScenarioToTheGoalScreen) {
    const struct {
        const char* what;
        int16_t scenario;
        bool running_after;
    } cases[] = {{"free play", 0, true}, {"scenario", 3, false}};
    for (const auto& c : cases) {
        game.scenario = c.scenario;
        add_firm(1, player, 2);
        sys.speed = 2;
        sys.running = 1;
        show_report();
        ASSERT_TRUE(end_of_month_report.is_ready()) << c.what;
        end_of_month_report.on_draw(7);
        EXPECT_EQ(sys.speed, 0) << c.what << ": its draw pauses the game";
        EXPECT_FALSE(game_clock.is_running()) << c.what;
        sys.now += 1000;
        end_of_month_report.hide();
        EXPECT_FALSE(end_of_month_report.is_shown()) << c.what;
        EXPECT_FALSE(end_of_month_report.is_ready()) << c.what;
        EXPECT_EQ(end_of_month_report.hide_time, sys.now) << c.what;
        EXPECT_EQ(game_clock.is_running(), c.running_after) << c.what;
        EXPECT_EQ(sys.speed, c.running_after ? 2 : 0) << c.what;
        firm_array.clear();
        occupier_array.deinit();
        game_clock.start();
        sys.resume();
    }
    game.scenario = 0;
}

TEST_F(EndMonthTest, IdleForFiftySecondsItHides) {
    add_firm(1, player, 2);
    end_of_month_report.last_mouse_x = int16_t(mouse.x);
    end_of_month_report.last_mouse_y = int16_t(mouse.y);
    const uint32_t t0 = sys.now;
    const struct {
        const char* what;
        uint32_t at;  // after t0
        int input;    // 0 none, 1 the mouse moves, 2 a key
        bool shown;
    } script[] = {
        {"49 s after the show", 49000, 0, true},  {"the mouse moves", 50000, 1, true},
        {"50 s after the move", 100000, 0, true}, {"a key", 100000, 2, true},
        {"50 s after the key", 150000, 0, true},  {"past 50 s after the key", 150001, 0, false},
    };
    show_report();
    ASSERT_TRUE(end_of_month_report.is_ready());
    for (const auto& s : script) {
        // A key press stays the event type until the next event; only its
        // code tells that it is this frame's.
        mouse.event_type = int32_t(InputEventType::KeyPress);
        mouse.key_code = s.input == 2 ? 0x1E : 0;
        if (s.input == 1) mouse.x += 5;
        frame_at(t0 + s.at);
        EXPECT_EQ(end_of_month_report.is_shown(), s.shown) << s.what;
    }

    // Without any input it goes 50 s after it became ready.
    show_report();
    const uint32_t t1 = sys.now;
    frame_at(t1 + 50000);
    EXPECT_TRUE(end_of_month_report.is_shown());
    frame_at(t1 + 50001);
    EXPECT_FALSE(end_of_month_report.is_shown());
}

TEST_F(EndMonthTest, IdleTimeCountsFromTheFrameItIsReady) {
    const int a = add_firm(1, player, 1);
    // The mouse where it was at last month's report.
    end_of_month_report.last_mouse_x = int16_t(mouse.x);
    end_of_month_report.last_mouse_y = int16_t(mouse.y);
    show_report();
    ASSERT_FALSE(end_of_month_report.is_ready());
    frame_at(sys.now + 60000);  // the restaurant took a minute to close
    firm(a)->set_closing_state(Firm::state_closed);
    frame_at(sys.now + 10);
    ASSERT_TRUE(end_of_month_report.is_ready());
    frame_at(sys.now + 10);
    EXPECT_TRUE(end_of_month_report.is_shown()) << "the player gets the whole 50 s";
    frame_at(sys.now + 50000);
    EXPECT_FALSE(end_of_month_report.is_shown());
}

TEST_F(EndMonthTest, TheTextureGoesTenSecondsAfterTheHide) {
    add_firm(1, player, 2);
    show_report();
    end_of_month_report.hide();
    const uint32_t hidden = sys.now;
    EXPECT_EQ(end_of_month_report.images_loaded, 1);
    frame_at(hidden + 10000);
    EXPECT_EQ(end_of_month_report.images_loaded, 1) << "not at 10 s";
    EXPECT_EQ(end_of_month_report.hide_time, hidden);
    frame_at(hidden + 10001);
    EXPECT_EQ(end_of_month_report.images_loaded, 0);
    EXPECT_EQ(end_of_month_report.texture, nullptr);
    EXPECT_EQ(end_of_month_report.hide_time, 0u);
}

// With the kit's pictures, so that Proceed has its size on the screen.
class EndMonthKitTest : public EndMonthTest {
  protected:
    void SetUp() override {
        const char* sample = std::getenv("ZM_SAMPLE_DATA");
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        dir.copy_from(sample);
        // No device here: the pictures' table without its texture.
        std::filesystem::remove("TEXTUREL/ENDMONTH.TGA");
        game_set.init();
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        end_of_month_report_res.load("ENDMONTH");
        txt_basic.load_basic();
        EndMonthTest::SetUp();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        EndMonthTest::TearDown();
        txt_basic.deinit();
        end_of_month_report_res.free();
        game_set.deinit();
    }
    // A press and a release on Proceed, each a frame drawn first; the
    // release's answer.
    static int click_proceed() {
        const Button& b = end_of_month_report.proceed_button;
        const int16_t x = int16_t(b.x1 + 5), y = int16_t(b.y1 + 5);
        end_of_month_report.on_draw(7);
        screen_input::left_press(x, y);
        end_of_month_report.on_detect(0);
        end_of_month_report.on_draw(7);
        screen_input::reset_input();
        mouse.x = x;
        mouse.y = y;
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.is_mouse_event = 1;
        mouse.tracks[0] = {x, y, x, y, 1, 4990, 5000};
        const int taken = end_of_month_report.on_detect(0);
        screen_input::reset_input();
        return taken;
    }
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

TEST_F(EndMonthKitTest, ProceedTurnsToTheCompanyPageThenHides) {
    ASSERT_TRUE(end_of_month_report_res.is_loaded());
    const struct {
        const char* what;
        int restaurants;
        bool selected;
        int pages;
    } cases[] = {
        {"two restaurants, one selected", 2, true, 2},
        {"two restaurants, none selected", 2, false, 1},
        {"one restaurant, selected", 1, true, 1},
    };
    for (const auto& c : cases) {
        int first = 0;
        for (int n = 0; n < c.restaurants; ++n) {
            const int id = add_firm(1, player, 2);
            if (!first) first = id;
        }
        city_view.firm_under_selection = c.selected ? firm(first) : nullptr;
        show_report();
        ASSERT_TRUE(end_of_month_report.is_ready()) << c.what;
        EXPECT_EQ(end_of_month_report.restaurant_page, c.pages == 2 ? 1 : 0) << c.what;
        if (c.pages == 2) {
            EXPECT_EQ(click_proceed(), 1) << c.what;
            EXPECT_TRUE(end_of_month_report.is_shown()) << c.what << ": the company page";
            EXPECT_EQ(end_of_month_report.restaurant_page, 0) << c.what;
        }
        EXPECT_EQ(click_proceed(), 1) << c.what;
        EXPECT_FALSE(end_of_month_report.is_shown()) << c.what;
        city_view.firm_under_selection = nullptr;
        firm_array.clear();
        occupier_array.deinit();
        group_array.delete_all();
        player = group_array.add_group(Group::type_player, "You");
        rival = group_array.add_group(3, "Rival");
    }
}

TEST_F(EndMonthKitTest, NoClickBeforeItIsReady) {
    add_firm(1, player, 1);
    show_report();
    ASSERT_FALSE(end_of_month_report.is_ready());
    EXPECT_EQ(click_proceed(), 0);
    EXPECT_TRUE(end_of_month_report.is_shown());
}

}  // namespace
