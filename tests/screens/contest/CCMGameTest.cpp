// The contest mini-games on the kit's pictures and parameters, on a fake
// clock, with the mouse fed SDL events one per frame: levels, the help page
// and its check box in CONFIG.DAT, the countdown, hiding and the texture,
// and the rules of games 1 to 5.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "../KitGameGlFixture.h"
#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/device/DeviceManager.h"
#include "game/Tutorial.h"
#include "game/characters/StaffRes.h"
#include "game/tables/GamePlayValue.h"
#include "interior/placeview/PlaceView.h"
#include "platform/gfx/Device.h"
#include "platform/input/Input.h"
#include "platform/system/Clock.h"
#include "screens/contest/CCMGame.h"
#include "screens/contest/CCcksIn.h"
#include "screens/ingame/TutorIn.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "support/SdlEvents.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"

namespace {

uint32_t fake_now = 0;
uint32_t fake_clock() {
    return fake_now;
}

class CCMGameTest : public screens_gl::KitGameGlTest {
  protected:
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        plat::set_clock_source(fake_clock);
        fake_now = 200000;
        sys.now = 200000;
        start_mouse();
        mouse.flush();
        settings.minigame_help = 0x0F;
        settings.minigame5_help = 1;
        cook_cont_cs_panel.minigame_points = 0;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        for (CCMGameFrame* g : games()) g->Panel::hide();
        tutorial.stop();
        plat::set_clock_source(nullptr);
        sys.now = 0;
        KitGameGlTest::TearDown();
    }
    static const std::array<CCMGameFrame*, 5>& games() {
        static const std::array<CCMGameFrame*, 5> all = {&cc_mini_game1_panel, &cc_mini_game2_panel,
                                                         &cc_mini_game3_panel, &cc_mini_game4_panel,
                                                         &cc_mini_game5_panel};
        return all;
    }
    static void set_param(const char* category, const char* key, const char* value) {
        GamePlayEntry* e = game_play_res.find_key(category, key);
        ASSERT_NE(e, nullptr) << category << " " << key;
        std::snprintf(e->value, sizeof e->value, "%s", value);
    }
    // A play with its help page off, drawn once so that its buttons answer.
    static void start(CCMGameFrame& g) {
        settings.minigame_help = 0;
        settings.minigame5_help = 0;
        g.show();
        draw(g);
    }
    static void draw(CCMGameFrame& g) {
        for (uint8_t layer : {1, 2, 4}) g.draw(layer);
        for (uint8_t layer : {1, 2, 4}) g.draw_result_box(layer);
    }
    static void advance(uint32_t ms) {
        fake_now += ms;
        sys.now += ms;
    }
    // One frame: the event offered, the tick, the draw, 20 ms on.
    static int frame(CCMGameFrame& g) {
        mouse.poll();
        mouse.next_event();
        const int taken = g.detect(0);
        g.process();
        draw(g);
        advance(20);
        return taken;
    }
    static int left_at(CCMGameFrame& g, int x, int y, bool down) {
        mouse.set_position(x, y, mouse.z);
        plat::handle_input_event(sdl_events::button(SDL_BUTTON_LEFT, down));
        return frame(g);
    }
    static void click(CCMGameFrame& g, const Button& b) {
        const int x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
        left_at(g, x, y, true);
        left_at(g, x, y, false);
    }
};

// ---- The frame ----

TEST_F(CCMGameTest, TheLevelSuffixIsThePlayCountUpToNine) {
    const struct {
        int plays;
        const char* suffix;
    } cases[] = {{0, "0"}, {1, "1"}, {8, "8"}, {9, "9"}, {10, "9"}, {25, "9"}};
    for (const auto& c : cases) {
        cc_mini_game3_panel.play_count = c.plays;
        EXPECT_EQ(cc_mini_game3_panel.level_suffix(), c.suffix) << c.plays;
        start(cc_mini_game3_panel);
        const std::string key = std::string("TIMER") + c.suffix;
        EXPECT_EQ(cc_mini_game3_panel.get_time_limit(),
                  uint32_t(game_play_res.get_int("ORGANIZA", key.c_str())))
            << c.plays;
    }
}

TEST_F(CCMGameTest, EveryHideCountsAPlay) {
    CCMGame1& g = cc_mini_game1_panel;
    g.play_count = 0;
    start(g);
    click(g, g.exit_button);
    EXPECT_FALSE(g.is_shown());
    EXPECT_EQ(g.play_count, 1);

    start(g);
    g.stop();
    draw(g);
    ASSERT_NE(g.get_state(), CCMGameFrame::playing);
    click(g, g.ok_button);
    EXPECT_FALSE(g.is_shown());
    EXPECT_EQ(g.get_state(), CCMGameFrame::playing);
    EXPECT_EQ(g.play_count, 2);

    // The place view's close counts all five, shown or not.
    start(g);
    place_view.close_contest_screens();
    EXPECT_FALSE(g.is_shown());
    EXPECT_EQ(g.play_count, 3);
    EXPECT_EQ(cc_mini_game5_panel.play_count, 1);
}

TEST_F(CCMGameTest, TheHelpPageTimeIsKeptOutOfThePlay) {
    CCMGame3& g = cc_mini_game3_panel;
    settings.minigame_help = 0x0F;
    g.show();
    draw(g);
    EXPECT_EQ(g.get_state(), CCMGameFrame::help_page);
    EXPECT_TRUE(g.ok_button.is_visible());
    advance(4321);
    click(g, g.ok_button);
    EXPECT_EQ(g.get_state(), CCMGameFrame::playing);
    // The press came 4321 ms after the page opened, the release 20 ms later.
    EXPECT_EQ(g.get_paused_time(), 4341u);
    EXPECT_FALSE(g.ok_button.is_visible());

    // Help from the play: the page opens with the box up while the flag is set.
    const uint32_t before = g.get_paused_time();
    click(g, g.help_button);
    EXPECT_EQ(g.get_state(), CCMGameFrame::help_page);
    EXPECT_FALSE(g.check_box.is_down());
    // The box is modal: a tile does not answer under it.
    click(g, g.tiles[0]);
    EXPECT_FALSE(g.tiles[0].is_down());
    EXPECT_EQ(g.next, 1);
    advance(1000);
    click(g, g.ok_button);
    // Opened on the help button's press, closed on OK's release: five frames
    // of 20 ms and the second.
    EXPECT_EQ(g.get_paused_time(), before + 1100);
}

TEST_F(CCMGameTest, TheTickedBoxIsWrittenToConfigDatAtOnce) {
    const struct {
        CCMGameFrame* game;
        uint8_t help28, help29;
    } cases[] = {{&cc_mini_game1_panel, 0x0E, 1},
                 {&cc_mini_game2_panel, 0x0D, 1},
                 {&cc_mini_game3_panel, 0x0B, 1},
                 {&cc_mini_game4_panel, 0x07, 1},
                 {&cc_mini_game5_panel, 0x0F, 0}};
    for (const auto& c : cases) {
        CCMGameFrame& g = *c.game;
        settings.minigame_help = 0x0F;
        settings.minigame5_help = 1;
        g.show();
        draw(g);
        ASSERT_EQ(g.get_state(), CCMGameFrame::help_page) << g.name;
        click(g, g.check_box);
        EXPECT_TRUE(g.check_box.is_down()) << g.name;
        click(g, g.ok_button);
        EXPECT_EQ(settings.minigame_help, c.help28) << g.name;
        EXPECT_EQ(settings.minigame5_help, c.help29) << g.name;
        // The file holds it: bytes 28 and 29.
        std::FILE* f = std::fopen(config_file_name, "rb");
        ASSERT_NE(f, nullptr);
        uint8_t bytes[30] = {};
        ASSERT_EQ(std::fread(bytes, 1, 30, f), 30u);
        std::fclose(f);
        EXPECT_EQ(bytes[28], c.help28) << g.name;
        EXPECT_EQ(bytes[29], c.help29) << g.name;
        // The next play starts without the page.
        g.hide();
        g.show();
        EXPECT_EQ(g.get_state(), CCMGameFrame::playing) << g.name;
        g.Panel::hide();
    }
}

TEST_F(CCMGameTest, TheDigitCountsTheSecondsLeft) {
    CCMGame3& g = cc_mini_game3_panel;
    set_param("ORGANIZA", "TIMER0", "30000");
    g.play_count = 0;
    start(g);
    EXPECT_EQ(g.get_digit(), 31);
    EXPECT_EQ(g.get_bar_length(), 173);
    advance(1);
    draw(g);
    EXPECT_EQ(g.get_digit(), 30);
    advance(14999);
    draw(g);
    EXPECT_EQ(g.get_digit(), 16);
    EXPECT_EQ(g.get_bar_length(), 86);
}

TEST_F(CCMGameTest, AHiddenGameGivesItsTextureBackAfterTenSeconds) {
    CCMGame2& g = cc_mini_game2_panel;
    start(g);
    EXPECT_TRUE(g.holds_texture());
    g.hide();
    advance(10000);
    g.process();
    EXPECT_TRUE(g.holds_texture());
    advance(1);
    g.process();
    EXPECT_FALSE(g.holds_texture());
    EXPECT_EQ(g.hide_time, 0u);
    start(g);
    EXPECT_TRUE(g.holds_texture());
}

TEST_F(CCMGameTest, AHideDuringALessonTellsTheTutorial) {
    tutorial_panel.mini_game_closed = 0;
    cc_mini_game1_panel.hide();
    EXPECT_EQ(tutorial_panel.mini_game_closed, 0);
    tutorial.start(5);
    ASSERT_EQ(tutorial.get_lesson(), 5);
    cc_mini_game1_panel.hide();
    EXPECT_EQ(tutorial_panel.mini_game_closed, 1);
    tutorial_panel.show();
    EXPECT_EQ(tutorial_panel.mini_game_closed, 0);
    tutorial_panel.hide();
}

TEST_F(CCMGameTest, AWinAddsItsPointsToTheRound) {
    CCMGame1& g = cc_mini_game1_panel;
    set_param("CONCENT", "CONSTA", "60");
    set_param("CONCENT", "CONSTB", "10");
    cook_cont_cs_panel.minigame_points = 4;
    start(g);
    g.stop();
    EXPECT_EQ(g.get_state(), CCMGameFrame::won);
    EXPECT_EQ(g.get_score(), 10);
    EXPECT_EQ(cook_cont_cs_panel.minigame_points, 14);
    EXPECT_TRUE(g.ok_button.is_visible());
}

// ---- Game 1 ----

TEST_F(CCMGameTest, GameOneJudgesTheDistanceFromTheCentre) {
    CCMGame1& g = cc_mini_game1_panel;
    set_param("CONCENT", "CONSTA", "60");
    set_param("CONCENT", "CONSTB", "10");
    const struct {
        double x, y;
        int8_t state;
        int16_t score;
    } cases[] = {
        {0, 0, CCMGameFrame::won, 10},    {30, 0, CCMGameFrame::won, 5}, {36, 48, CCMGameFrame::lost, 0},
        {59.9, 0, CCMGameFrame::lost, 0}, {54, 0, CCMGameFrame::won, 1}, {61, 0, CCMGameFrame::lost, 0},
    };
    for (const auto& c : cases) {
        start(g);
        g.point_x = c.x;
        g.point_y = c.y;
        g.stop();
        EXPECT_EQ(g.get_state(), c.state) << c.x << "," << c.y;
        EXPECT_EQ(g.get_score(), c.score) << c.x << "," << c.y;
        g.Panel::hide();
    }
}

TEST_F(CCMGameTest, GameOneRunsThePointAlongTheTurningFigure) {
    CCMGame1& g = cc_mini_game1_panel;
    start(g);
    g.speed_inner = 0.05;
    g.move_point();
    EXPECT_DOUBLE_EQ(g.point_x, 0);
    EXPECT_DOUBLE_EQ(g.point_y, 0);
    EXPECT_DOUBLE_EQ(g.angle_a, 0.05);
    EXPECT_DOUBLE_EQ(g.angle_b, -0.015);
    g.move_point();
    EXPECT_NEAR(g.point_x, 4.77, 0.005);
    EXPECT_NEAR(g.point_y, 4.62, 0.005);
    EXPECT_NEAR(g.get_distance(), 6.64, 0.005);

    // On the help page the figure turns on and the point stands.
    g.speed_inner = g.speed_middle = g.speed_outer = 0.05;
    click(g, g.help_button);
    ASSERT_EQ(g.get_state(), CCMGameFrame::help_page);
    const double x = g.point_x, b = g.angle_b;
    for (int n = 0; n < 10; ++n) g.process();
    EXPECT_EQ(g.point_x, x);
    EXPECT_NEAR(g.angle_b, b - 10 * CCMGame1::turn_per_tick, 1e-12);
}

TEST_F(CCMGameTest, GameOneSpeedsVaryByUpToThirtyPercent) {
    CCMGame1& g = cc_mini_game1_panel;
    const double base = game_play_res.get_float("CONCENT", "MSPEEDI0");
    double low = 10, high = 0;
    for (int n = 0; n < 60; ++n) {
        g.play_count = 0;
        start(g);
        low = std::fmin(low, g.speed_inner / base);
        high = std::fmax(high, g.speed_inner / base);
        g.Panel::hide();
    }
    EXPECT_GE(low, 0.7 - 1e-6);
    EXPECT_LE(high, 1.3 + 1e-6);
    EXPECT_LT(low, high);
}

TEST_F(CCMGameTest, GameOneTimesOutAsALoss) {
    CCMGame1& g = cc_mini_game1_panel;
    start(g);
    advance(g.get_time_limit());
    g.process();
    EXPECT_EQ(g.get_state(), CCMGameFrame::playing);
    advance(1);
    g.process();
    EXPECT_EQ(g.get_state(), CCMGameFrame::lost);
    EXPECT_TRUE(g.ok_button.is_visible());
}

// ---- Game 2 ----

TEST_F(CCMGameTest, GameTwoBouncesWithoutAPressUntilItTimesOut) {
    CCMGame2& g = cc_mini_game2_panel;
    start(g);
    const float left = float(g.x1 + CCMGame2::rail_left), right = float(g.x1 + CCMGame2::rail_right);
    bool went_left = false;
    while (g.get_state() == CCMGameFrame::playing) {
        frame(g);
        EXPECT_GE(g.marker_x, left);
        EXPECT_LE(g.marker_x, right);
        went_left |= g.moving_left;
    }
    EXPECT_TRUE(went_left);
    EXPECT_EQ(g.get_state(), CCMGameFrame::timed_out);
    EXPECT_EQ(g.get_digit(), 0);
    EXPECT_TRUE(g.ok_button.is_visible());
}

TEST_F(CCMGameTest, GameTwoReflectsAtTheRailsEnd) {
    CCMGame2& g = cc_mini_game2_panel;
    start(g);
    g.marker_x = float(g.x1 + 240);
    g.speed = 10;
    g.clock = fake_now - 1000;
    g.step_motion();
    EXPECT_NEAR(g.marker_x, g.x1 + 244, 1e-3);
    EXPECT_TRUE(g.moving_left);
}

TEST_F(CCMGameTest, GameTwoJudgesWholePixelsFromTheMiddle) {
    CCMGame2& g = cc_mini_game2_panel;
    set_param("PRECISIO", "CONSTA", "40");
    set_param("PRECISIO", "CONSTB", "10");
    const struct {
        float offset;
        int16_t score;
    } cases[] = {{3.9f, 9}, {-3.9f, 9}, {0.5f, 10}, {-20, 5}, {36, 1}, {39.5f, 0}, {40, 0}, {-60, 0}};
    for (const auto& c : cases) {
        start(g);
        g.marker_x = float(g.x1 + CCMGame2::rail_middle) + c.offset;
        g.speed = 0;
        g.accel = -100;
        g.clock = fake_now;
        g.step_motion();
        EXPECT_EQ(g.get_score(), c.score) << c.offset;
        EXPECT_EQ(g.get_state(), c.score ? CCMGameFrame::won : CCMGameFrame::lost) << c.offset;
        g.Panel::hide();
    }
}

TEST_F(CCMGameTest, GameTwoBrakesPastTheTimeLimit) {
    CCMGame2& g = cc_mini_game2_panel;
    start(g);
    g.stop();
    EXPECT_FALSE(g.running);
    EXPECT_LT(g.accel, 0);
    // A braking so slow that it lasts past the limit.
    g.accel = -1;
    advance(g.get_time_limit() + 500);
    g.process();
    EXPECT_EQ(g.get_state(), CCMGameFrame::playing);
    draw(g);
    EXPECT_EQ(g.get_bar_length(), 0);

    // The last braking step: the speed crosses 0 inside the tick, and the
    // step, 1 * 0.1 - 100 * 0.01 / 2 = -0.4, moves the marker back.
    g.marker_x = float(g.x1 + CCMGame2::rail_middle + 1);
    g.moving_left = false;
    g.speed = 1;
    g.accel = -100;
    g.clock = fake_now - 100;
    g.step_motion();
    EXPECT_EQ(g.get_state(), CCMGameFrame::won);
    EXPECT_NEAR(g.marker_x, g.x1 + CCMGame2::rail_middle + 0.6f, 1e-3);
}

TEST_F(CCMGameTest, GameTwoWithoutSpeedEndsOnTheFirstTick) {
    CCMGame2& g = cc_mini_game2_panel;
    set_param("PRECISIO", "MSPEED0", "-10");
    g.play_count = 0;
    start(g);
    advance(20);
    g.process();
    EXPECT_EQ(g.get_state(), CCMGameFrame::lost);
    // Reflected just right of the rail's left end.
    EXPECT_NEAR(g.marker_x, g.x1 + CCMGame2::rail_left + 0.2f, 1e-3);
}

// ---- Games 3 and 4 ----

int tile_of(const CCMGame3& g, int number) {
    for (int i = 0; i < CCMGameTiles::tile_count; ++i)
        if (g.tile_number(i) == number) return i;
    return -1;
}

TEST_F(CCMGameTest, GameThreeStartsTheOrderAgainOnAWrongTile) {
    CCMGame3& g = cc_mini_game3_panel;
    start(g);
    for (int n = 1; n <= 3; ++n) click(g, g.tiles[tile_of(g, n)]);
    EXPECT_EQ(g.next, 4);
    EXPECT_TRUE(g.tiles[tile_of(g, 3)].is_down());
    // A tile already down does not react.
    click(g, g.tiles[tile_of(g, 2)]);
    EXPECT_EQ(g.next, 4);
    EXPECT_TRUE(g.tiles[tile_of(g, 2)].is_down());
    click(g, g.tiles[tile_of(g, 6)]);
    EXPECT_EQ(g.next, 1);
    for (const Button& t : g.tiles) EXPECT_FALSE(t.is_down());
}

TEST_F(CCMGameTest, GameThreeScoresTheSecondsLeft) {
    CCMGame3& g = cc_mini_game3_panel;
    set_param("ORGANIZA", "TIMER0", "30000");
    set_param("ORGANIZA", "CONSTA", "10");
    set_param("ORGANIZA", "CONSTB", "4");
    const struct {
        uint32_t played;
        int8_t state;
        int16_t score;
    } cases[] = {
        {17500, CCMGameFrame::won, 60}, {30000, CCMGameFrame::won, 10}, {30001, CCMGameFrame::lost, 0}};
    for (const auto& c : cases) {
        g.play_count = 0;
        start(g);
        for (int n = 1; n <= 6; ++n) g.click_tile(tile_of(g, n));
        fake_now = g.get_start_time() + c.played;
        g.process();
        EXPECT_EQ(g.get_state(), c.state) << c.played;
        EXPECT_EQ(g.get_score(), c.score) << c.played;
        g.Panel::hide();
    }
}

TEST_F(CCMGameTest, GameFourTakesEitherTileOfATwiceNamedIngredient) {
    CCMGame4& g = cc_mini_game4_panel;
    start(g);
    const int16_t values[6] = {5, 5, 7, 8, 9, 10};
    for (int i = 0; i < 6; ++i) g.tiles[i].set_user_value(values[i]);
    const int16_t order[6] = {5, 7, 5, 8, 9, 10};
    for (int i = 0; i < 6; ++i) g.sequence[i] = order[i];
    g.click_tile(1);
    EXPECT_EQ(g.step, 1);
    g.click_tile(2);
    EXPECT_EQ(g.step, 2);
    g.click_tile(0);
    EXPECT_EQ(g.step, 3);
    // A wrong tile raises them all again.
    g.click_tile(5);
    EXPECT_EQ(g.step, 0);
    for (const Button& t : g.tiles) EXPECT_FALSE(t.is_down());
    // The strip's order is a mix of the six tiles' ingredients.
    start(g);
    int counts[15] = {};
    for (int i = 0; i < 6; ++i) ++counts[g.tile_number(i)];
    for (int16_t s : g.sequence) --counts[s];
    for (int c : counts) EXPECT_EQ(c, 0);
}

// ---- Game 5 ----

TEST_F(CCMGameTest, GameFiveHoldsItsBarAtZeroAndNeverTimesOut) {
    CCMGame5& g = cc_mini_game5_panel;
    start(g);
    advance(g.get_time_limit() + 5000);
    g.process();
    draw(g);
    EXPECT_EQ(g.get_state(), CCMGameFrame::playing);
    EXPECT_EQ(g.get_bar_length(), 0);
    EXPECT_EQ(g.get_digit(), 0);
    click(g, g.exit_button);
    EXPECT_FALSE(g.is_shown());
}

// ---- The box's texts ----

// The widest name a chef of the kit's staff table shows.
std::string widest_chef_name() {
    std::string widest;
    int widest_width = -1;
    for (int32_t n = 1; n <= staff_res.get_record_count(); ++n) {
        const StaffRecord* rec = staff_res.get_staff_info(n);
        if (rec->kind != StaffRes::chef) continue;
        const int w = font_verdana.get_text_width(rec->name);
        if (w > widest_width) widest = rec->name, widest_width = w;
    }
    return widest;
}

// The most points a win can give with the kit's parameters.
int most_points(int game) {
    if (game == 1) return game_play_value::integer("CONCENT", "CONSTB");
    if (game == 2) return game_play_value::integer("PRECISIO", "CONSTB");
    const char* category = game == 3 ? "ORGANIZA" : game == 4 ? "GAME4" : "GAME5";
    int longest = 0;
    for (int level = 0; level <= 9; ++level)
        longest =
            std::max(longest, game_play_value::integer(category, ("TIMER" + std::to_string(level)).c_str()));
    return game_play_value::integer("ORGANIZA", "CONSTA") +
           longest / 1000 * game_play_value::integer("ORGANIZA", "CONSTB");
}

// Each line of the result box fits the 141 pixels from X + 140 to X + 280
// with the widest chef and the most points, and each help page, with either
// letter set of game 3, ends inside its box; the check box's label ends
// before OK.
TEST_F(CCMGameTest, EveryBoxTextFitsItsColumn) {
    const std::string chef = widest_chef_name();
    ASSERT_FALSE(chef.empty());
    txt_ckcont.load_ckcont();
    ASSERT_STRNE(txt_ckcont.ckcont_minigame_4(), "");
    constexpr int column = 141;
    auto fits_line = [&](const char* what, int game, const std::string& text) {
        EXPECT_LE(font_verdana.get_text_width(text.c_str()), column)
            << "game " << game << ", " << what << ": \"" << text << "\"";
    };
    for (int game = 1; game <= 5; ++game) {
        CCMGameFrame& g = *games()[size_t(game - 1)];
        fits_line("the win's head line", game, txt_ckcont.ckcont_minigame_4());
        const std::string win = g.win_text(chef.c_str(), most_points(game));
        EXPECT_NE(win.find(chef), std::string::npos)
            << "game " << game << "'s win line names the chef: " << win;
        fits_line("the win line", game, win);
        fits_line("the loss line", game, g.loss_text());

        settings.minigame_help = 0x0F;
        settings.minigame5_help = 1;
        g.show();
        ASSERT_EQ(g.get_state(), CCMGameFrame::help_page);
        draw(g);
        // OK stands 45 pixels above the box's bottom, the strip 50.
        const int bx = g.box_x(), by = g.box_y(), ym = g.ok_button.y1 - 5;
        for (int8_t set : {1, 2}) {
            if (game == 3) cc_mini_game3_panel.letter_set = set;
            const std::string help = g.help_text();
            ASSERT_EQ(font_verdana.draw_text_wrapped(bx + 15, by + 25, bx + 280, ym - 5, help.c_str(),
                                                     Color(), 0, 1, 0),
                      1);
            EXPECT_EQ(*Font::wrapped_stop, '\0')
                << "game " << game << "'s help page is cut before \"" << Font::wrapped_stop << "\"";
        }
        const int label_right = g.check_box.x2;
        EXPECT_EQ(label_right, g.ok_button.x1 - 5);
        EXPECT_LE(g.check_box.x1 + 10 + font_verdana.get_text_width(txt_ckcont.ckcont_minigame_30()) - 1,
                  label_right)
            << "game " << game << "'s check box label";
        g.hide();
    }
    txt_ckcont.deinit();
}

// ---- On the screen ----

TEST_F(CCMGameTest, GameOneDrawsItsFrameAndTheResultBoxOverIt) {
    CCMGame1& g = cc_mini_game1_panel;
    start(g);
    auto render = [&] {
        clear_frame();
        draw(g);
        view_2d.render();
        return enginegl::EngineGlTest::frame();
    };
    const int x = g.x1, y = g.y1;
    std::vector<uint32_t> px = render();
    auto at = [&](int px_x, int px_y) { return px[size_t(px_y) * enginegl::width + size_t(px_x)]; };
    const struct {
        const char* what;
        int x, y;
        uint32_t colour;
    } panel[] = {
        {"the top", x + 5, y + 5, 0x5A4632},
        {"the middle strip, drawn at alpha 0", x + 5, y + 330, 0x6E5A46},
        {"the bottom", x + 5, y + 360, 0x46321E},
        {"the full bar", x + 100, y + 29, 0xF0D030},
        {"the point on the centre", x + 140, y + 157, 0xFF2020},
    };
    for (const auto& c : panel) EXPECT_EQ(at(c.x, c.y), c.colour) << c.what;

    g.stop();
    ASSERT_EQ(g.get_state(), CCMGameFrame::won);
    px = render();
    const int bx = g.box_x(), by = g.box_y();
    EXPECT_EQ(bx, 250);
    EXPECT_EQ(by, 200);
    const struct {
        const char* what;
        int x, y;
        uint32_t colour;
    } box[] = {
        {"the box's frame", bx + 142, by + 22, 0xD8CCB0},
        {"the win picture", bx + 70, by + 80, 0x30C040},
        {"the bottom strip's corner", bx + 5, by + 190, 0x847458},
        {"OK", bx + 300 - 30, by + 200 - 35, 0x30A040},
    };
    for (const auto& c : box) EXPECT_EQ(at(c.x, c.y), c.colour) << c.what;
    // The box lies over the point.
    EXPECT_NE(at(x + 140, y + 157), 0xFF2020u);
}

// In a child of its own, away from the kit's game: the limit is read first.
TEST(CCMGameDeathTest, ATimeLimitOfZeroStopsNamingTheKey) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const char text[] = "{GAME4}\n[TIMER0]0\n";
            game_play_res.parse_text(text, sizeof text - 1);
            cc_mini_game4_panel.play_count = 0;
            cc_mini_game4_panel.show();
        },
        ::testing::ExitedWithCode(254), "TIMER0.*GAME4");
}

}  // namespace
