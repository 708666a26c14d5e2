// The end-of-month report in the running kit game at 800 x 600: the month
// changes, the box waits for the player's restaurants to close, draws its
// frame, bars and figures at their pixels and pauses the game; Proceed then
// gives a free game back its clock, and in a kit scenario leaves the clock
// to the monthly goal box drawn after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitGameGl.h"
#include "core/values/Date.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/GameClock.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/EndMonth.h"
#include "shell/input/Mouse.h"
#include "support/ShotCopy.h"
#include "system/Sys.h"
#include "writers/EndMonthImages.h"
#include "writers/EndScreenImages.h"

namespace {

using kit_game::KitGame;

uint32_t rgb(uint32_t argb) {
    return argb & 0xFFFFFF;
}

uint32_t colour(const char* name) {
    return rgb(writers::endmonth_colour(name));
}

// The last minute of 31 January: the next frames change the month.
void to_the_end_of_january() {
    game_clock.today = Date::julian_date(game_clock.year, 1, 31);
    game_clock.day = 30;
    game_clock.month = 1;
    game_clock.weekday = game_clock.today % 7;
    game_clock.minute = 1439.0f;
}

// A press and a release on Proceed, as two events of one step; true when
// the box took the click.
bool click_proceed() {
    const Button& b = end_of_month_report.proceed_button;
    const int16_t x = int16_t(b.x1 + 5), y = int16_t(b.y1 + 5);
    // The real mouse's state is put back after: a stale press would reach
    // the next game's title menu.
    const int32_t was_x = mouse.x, was_y = mouse.y, was_type = mouse.event_type;
    const uint8_t was_mouse_event = mouse.is_mouse_event;
    const ButtonTrack was_left = mouse.tracks[0];
    mouse.x = x;
    mouse.y = y;
    mouse.is_mouse_event = 1;
    mouse.event_type = int32_t(InputEventType::LeftPress);
    mouse.tracks[0] = {x, y, 0, 0, 1, 4990, 0};
    end_of_month_report.on_detect(0);
    mouse.event_type = int32_t(InputEventType::LeftRelease);
    mouse.tracks[0] = {x, y, x, y, 1, 4990, 5000};
    const int taken = end_of_month_report.on_detect(0);
    mouse.x = was_x;
    mouse.y = was_y;
    mouse.event_type = was_type;
    mouse.is_mouse_event = was_mouse_event;
    mouse.tracks[0] = was_left;
    return taken == 1;
}

// What a run saw of the box and of the game after Proceed.
struct MonthRun {
    std::vector<uint32_t> report, after;
    bool ready = false, texture_loaded = false;
    int pages = 0;
    int16_t paused_speed = -1, speed_after = -1;
    bool clock_running_after = true;
    bool goal_box_after = false;
    float minute_at_proceed = 0, minute_later = 0;
    int32_t report_month = 0;
};

// Runs the kit game to the month change (a scenario set up first when
// `scenario` is not 0), reads the report once ready, proceeds through its
// pages and watches the frames after.
bool run_to_the_report(int16_t scenario, MonthRun* r) {
    int frame = 0, ready_at = -1, proceeded_at = -1;
    KitGame kit;
    const bool ran = kit.run(
        [&] {
            ++frame;
            if (frame == 5) {
                if (scenario) {
                    game.scenario = scenario;
                    game.setup_scenario();
                }
                sys.set_speed(4, false);
                to_the_end_of_january();
                return true;
            }
            if (frame < 5) return true;
            if (ready_at < 0) {
                if (end_of_month_report.is_shown() && end_of_month_report.is_ready()) ready_at = frame;
                return true;
            }
            if (frame == ready_at + 3) {
                r->ready = true;
                r->report = KitGame::back_buffer();
                r->paused_speed = sys.speed;
                r->texture_loaded = end_of_month_report.texture != nullptr;
                r->report_month = end_of_month_report.report_month;
                while (end_of_month_report.is_shown() && r->pages < 3 && click_proceed()) ++r->pages;
                r->minute_at_proceed = game_clock.minute;
                proceeded_at = frame;
                return true;
            }
            if (proceeded_at > 0 && frame == proceeded_at + 4) {
                r->after = KitGame::back_buffer();
                r->speed_after = sys.speed;
                r->clock_running_after = game_clock.is_running();
                r->goal_box_after = win_lose_screen.is_shown() && win_lose_screen.form == 2;
                if (win_lose_screen.is_shown()) win_lose_screen.hide();
                return true;
            }
            if (proceeded_at > 0 && frame == proceeded_at + 30) {
                r->minute_later = game_clock.minute;
                game.scenario = 0;
                return false;
            }
            return true;
        },
        3000);
    return ran;
}

TEST(EndMonthGl, FreeGameReportAtItsPixelsThenTheClockGoesOn) {
    MonthRun r;
    ASSERT_TRUE(run_to_the_report(0, &r));
    ASSERT_TRUE(r.ready);
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(w, 800);
    ASSERT_EQ(r.report.size(), size_t(w) * size_t(h));
    test_support::save_shot_copy("end-of-month-report", r.report, w, h);
    const auto at = [&](int x, int y) { return rgb(r.report[size_t(y) * size_t(w) + size_t(x)]); };
    // Pixels of a colour near white or black in a box.
    const auto count = [&](int x1, int y1, int x2, int y2, bool white) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                const uint32_t c = at(x, y);
                const int red = int(c >> 16 & 0xFF), green = int(c >> 8 & 0xFF), blue = int(c & 0xFF);
                if (white ? red > 200 && green > 200 && blue > 200 : red < 60 && green < 60 && blue < 60) ++n;
            }
        return n;
    };
    const int x0 = (800 - 599) / 2, y0 = (600 - 407) / 2;

    EXPECT_EQ(r.report_month, 1) << "January's report";
    EXPECT_TRUE(r.texture_loaded);
    EXPECT_EQ(r.paused_speed, 0) << "the report pauses the game";
    EXPECT_EQ(at(x0 + 3, y0 + 3), colour("panel0")) << "the frame's corner";
    EXPECT_EQ(at(x0 + 580, y0 + 200), colour("panel4")) << "the frame's middle";
    EXPECT_EQ(at(x0 + 230, y0 + 60), colour("dpBlLo")) << "the sales row's label bar";
    EXPECT_EQ(at(x0 + 240, y0 + 58), colour("dpBlSh")) << "the sales row's daily box";
    EXPECT_EQ(at(x0 + 410, y0 + 153), colour("liBlSh")) << "the first account row's month box";
    EXPECT_EQ(at(x0 + 234, y0 + 378), colour("procFr"));
    const uint32_t proceed = at(x0 + 415, y0 + 365);
    EXPECT_TRUE(proceed == colour("procU") || proceed == colour("procO")) << std::hex << proceed;
    EXPECT_GT(count(x0 + 408, y0 + 56, x0 + 576, y0 + 77, true), 10) << "the sales figure, white";
    EXPECT_GT(count(x0 + 408, y0 + 152, x0 + 576, y0 + 167, false), 5) << "a figure in black on a light bar";
    EXPECT_GT(count(x0 + 100, y0 + 20, x0 + 500, y0 + 35, true), 20) << "the title";

    EXPECT_GE(r.pages, 1);
    EXPECT_LE(r.pages, 2);
    EXPECT_GT(r.speed_after, 0) << "free play goes on";
    EXPECT_TRUE(r.clock_running_after);
    EXPECT_FALSE(r.goal_box_after);
    EXPECT_NE(r.minute_later, r.minute_at_proceed) << "the day's minutes move again";
}

TEST(EndMonthGl, InAScenarioTheGoalBoxFollowsProceed) {
    MonthRun r;
    ASSERT_TRUE(run_to_the_report(3, &r));  // scenario 2 opens with a tutorial lesson
    ASSERT_TRUE(r.ready);
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(r.after.size(), size_t(w) * size_t(h));
    test_support::save_shot_copy("end-of-month-scenario-goal-box", r.after, w, h);
    EXPECT_TRUE(r.goal_box_after) << "the monthly goal box is up";
    EXPECT_EQ(r.speed_after, 0) << "still paused: the goal box resumes";
    EXPECT_FALSE(r.clock_running_after);
    const int cx = (799 - 536) / 2, cy = (599 - 296) / 2, off = 15;
    EXPECT_EQ(rgb(r.after[size_t(cy + 56 - off + 30) * size_t(w) + size_t(cx + 10)]),
              rgb(writers::end_screen_colour("goalDa")))
        << "the goal box's first row";
    EXPECT_NE(r.minute_later, r.minute_at_proceed) << "the goal box's hide lets the day go on";
}

}  // namespace
