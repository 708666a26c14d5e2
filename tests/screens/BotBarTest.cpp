// The bottom bar on a small world: the speed control and its gauge, the
// clock's texts, the button states by restaurant, storey and campaign
// stage, the blinking buttons and their jingle, the jump to an event and
// the close and reopen box that its buttons open.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "firm/money/Group.h"
#include "game/GameInterface.h"
#include "game/GameWorld.h"
#include "interior/Floor.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/CloseIn.h"
#include "shell/window/DisplayMode.h"
#include "support/ScratchFolder.h"
#include "support/ScreenInput.h"
#include "ui/ImageSet.h"
#include "ui/PopUpWin.h"
#include "view/city/CityView.h"
#include "writers/BotBarImages.h"
#include "writers/DataWriters.h"
#include "writers/TxrWriter.h"

namespace {

class MusicLog : public SysGameHooks {
  public:
    void play_music_event(int event) override { events.push_back(event); }
    std::vector<int> events;
};

class BotBarTest : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        // The land and building prices the close menu asks for.
        const std::string prices = game_test::clock_parameters +
                                   "{LANDCOST}\n[perUnit]1000\n{BUILCOST}\n[perUnit1]100\n[perUnit2]50\n"
                                   "[VIEWMULT]1\n{BDRATIO}\n[AHRATIO]1\n[FRATIO]1\n[AMRATIO]1\n"
                                   "[ASRATIO]1\n[IRATIO]1\n";
        game_play_res.deinit();
        game_play_res.parse_text(prices.data(), uint32_t(prices.size()));
        // The kit's picture tables, without their textures: the buttons
        // take their sizes from them.
        std::vector<writers::ImageRow> popup_rows;
        for (const char* name : {"OKU", "okD", "OKH", "cancelU", "cancelD", "cancelH"})
            popup_rows.push_back({name, "POPUPWIN", 0, 0, 27, 27, 0, 28, 28});
        dir.write("RESOURCE/INTERFAC.SET",
                  writers::make_data_set("INTERFAC", "Interface",
                                         {{"BOTBAR", writers::make_image_table(writers::botbar_rows())},
                                          {"CLOSEIN", writers::make_image_table(writers::closein_rows())},
                                          {"POPUPWIN", writers::make_image_table(popup_rows)}}));
        const TxtListTable& botbar_texts = txt_list[11];
        ASSERT_STREQ(botbar_texts.name, "T_BOTBAR");
        dir.write_text("RESOURCE/T_BOTBAR.TXR",
                       make_txr_text("texts", botbar_texts.lines, botbar_texts.count));
        txt_botbar.load_botbar();
        game_set.init();
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        bottom_bar_res.load("BOTBAR");
        close_panel_res.load("CLOSEIN");
        popup_win_res.load("POPUPWIN");
        ASSERT_TRUE(bottom_bar_res.is_loaded() && close_panel_res.is_loaded());
        set_display_mode(1);
        screen_input::reset_input();
        sys.now = 1000000;
        sys.running = 1;
        sys.speed = 1;
        sys.ff_stamp = sys.saved_ff_stamp = 0;
        game.stage = 0;
        tutorial.lesson = 0;
        city_view.city_mode = 0;
        city_view.occupier_id = 0;
        city_view.floor_id = 0;
        city_view.firm_under_selection = nullptr;
        ASSERT_EQ(bot_menu_bar.open(0, 0, 0, 0, 0, 1, 1), 1);
        ASSERT_EQ(close_firm_panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
        sys.set_hooks(&music);
    }
    void TearDown() override {
        sys.set_hooks(nullptr);
        close_firm_panel.Panel::hide();
        close_firm_panel.close();
        bot_menu_bar.close();
        for (Screen* s : std::initializer_list<Screen*>{&recipe_menu_interface, &message_panel, &option_menu,
                                                        &game_option_menu})
            s->Panel::hide();
        city_view.city_mode = 0;
        city_view.occupier_id = 0;
        city_view.floor_id = 0;
        city_view.firm_under_selection = nullptr;
        game.scenario = 0;
        game.stage = 0;
        screen_input::reset_input();
        sys.now = 0;
        sys.ff_stamp = sys.saved_ff_stamp = 0;
        bottom_bar_res.free();
        close_panel_res.free();
        popup_win_res.free();
        txt_botbar.deinit();
        game_set.deinit();
        set_display_mode(0);
        GameWorld::TearDown();
    }
    // A restaurant of the company with that open state and storeys, shown
    // in the view; its occupier.
    int show_firm(int company, int8_t open_state, int storeys = 1) {
        while (city_array.size() < 1) city_array.add_city();
        const int id = occupier_array.add_firm(1, 0, 0, 0, 0, int16_t(storeys), int16_t(storeys),
                                               int16_t(company), 1, 0, 0, "", 0, 0, 0);
        Firm* f = firm(id);
        f->set_name(("Firm " + std::to_string(id)).c_str());
        f->block().set(FirmBlock::open_state, open_state);
        city_view.city_id = 1;
        city_view.occupier_id = int16_t(id);
        return id;
    }
    // The view inside storey n of the shown restaurant.
    void enter_storey(int n) {
        city_view.city_mode = 1;
        city_view.floor_id = city_view.get_firm()->get_floor_id(n);
    }
    // One frame: the bar drawn (which sets its buttons) and its step.
    static void frame() {
        bot_menu_bar.draw(7);
        bot_menu_bar.process();
    }
    static const Button& b(int n) { return bot_menu_bar.button(n); }
    static bool enabled(int n) { return b(n).is_active() != 0; }
    // A left click on a button: the press, and for a press-and-release
    // button the release, each in a frame of its own.
    static int click(int n) {
        frame();
        const Button& button = b(n);
        const int16_t x = int16_t(button.x1 + 2), y = int16_t(button.y1 + 2);
        screen_input::left_press(x, y);
        int taken = bot_menu_bar.detect(0);
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.held[0] = 0;
        taken |= bot_menu_bar.detect(0);
        screen_input::reset_input();
        return taken;
    }
    MusicLog music;
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

TEST(BotBarSpeed, StepsOfTheSpeedTable) {
    const struct {
        int speed;
        bool ff;
        int index;
    } cases[] = {{1, false, 1}, {2, false, 2}, {4, false, 3}, {4, true, 4}, {3, false, 0}, {1, true, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(BotBar::find_game_speed_index(c.speed, c.ff), c.index) << c.speed << c.ff;
        int speed = 0;
        bool ff = false;
        if (c.index) {
            ASSERT_EQ(BotBar::get_speed_entry(c.index, speed, ff), 1);
            EXPECT_EQ(speed, c.speed);
            EXPECT_EQ(ff, c.ff);
        }
    }
    int speed = 0;
    bool ff = false;
    EXPECT_EQ(BotBar::get_speed_entry(0, speed, ff), 0);
    EXPECT_EQ(BotBar::get_speed_entry(5, speed, ff), 0);
}

TEST_F(BotBarTest, PauseOnlyNeverResumesAndThePauseKeyToggles) {
    const struct {
        bool running_before;
        int pause_only;
        bool running_after;
    } cases[] = {{true, 1, false}, {false, 1, false}, {true, 0, false}, {false, 0, true}};
    for (const auto& c : cases) {
        sys.running = 1;
        sys.speed = 2;
        if (!c.running_before) sys.pause();
        bot_menu_bar.set_game_speed(0, c.pause_only);
        EXPECT_EQ(sys.running != 0, c.running_after) << c.running_before << c.pause_only;
        if (c.running_after) {
            EXPECT_EQ(sys.speed, 2) << "the speed before the pause comes back";
        }
    }
}

TEST_F(BotBarTest, FastForwardClosesTheScreensAndNothingMovesUnderTheMenus) {
    recipe_menu_interface.show();
    bot_menu_bar.set_game_speed(4, 0);
    EXPECT_FALSE(recipe_menu_interface.is_shown()) << "index 4 closes the screens first";
    EXPECT_TRUE(sys.is_fast_forward());
    EXPECT_EQ(sys.speed, 4);

    bot_menu_bar.set_game_speed(1, 0);
    option_menu.Panel::show();
    bot_menu_bar.set_game_speed(3, 0);
    EXPECT_EQ(sys.speed, 1) << "the in-game menu holds the speed";
    option_menu.Panel::hide();
    game_option_menu.Panel::show();
    bot_menu_bar.set_game_speed(0, 0);
    EXPECT_TRUE(sys.running) << "the game options hold the pause";
}

TEST_F(BotBarTest, GaugeShowsTheSpeedKeptAtThePause) {
    const struct {
        int index;
        bool pause;
        bool down2, down3, down4;
    } cases[] = {{1, false, false, false, false}, {2, false, true, false, false},
                 {3, false, true, true, false},   {4, false, true, true, true},
                 {4, true, true, true, true},     {2, true, true, false, false}};
    for (const auto& c : cases) {
        bot_menu_bar.set_game_speed(c.index, 0);
        if (c.pause) bot_menu_bar.set_game_speed(0, 1);
        frame();
        EXPECT_EQ(b(BotBar::bt_speed2).is_down(), c.down2) << c.index << c.pause;
        EXPECT_EQ(b(BotBar::bt_speed3).is_down(), c.down3) << c.index << c.pause;
        EXPECT_EQ(b(BotBar::bt_speed4).is_down(), c.down4) << c.index << c.pause;
        EXPECT_EQ(b(BotBar::bt_stop).is_visible() != 0, c.pause) << "the stop button while paused";
        EXPECT_EQ(b(BotBar::bt_play).is_visible() != 0, !c.pause);
        bot_menu_bar.set_game_speed(1, 0);
    }
}

TEST_F(BotBarTest, PlayAndSpeedButtonsSetTheSpeed) {
    EXPECT_TRUE(click(BotBar::bt_play));
    EXPECT_FALSE(sys.running) << "play pauses";
    EXPECT_TRUE(click(BotBar::bt_stop));
    EXPECT_TRUE(sys.running) << "stop resumes";
    EXPECT_TRUE(click(BotBar::bt_speed3));
    EXPECT_EQ(sys.speed, 4);
    EXPECT_FALSE(sys.is_fast_forward());
    EXPECT_TRUE(click(BotBar::bt_speed2));
    EXPECT_EQ(sys.speed, 2);
}

TEST(BotBarClock, TimeAndDateTexts) {
    const struct {
        float minute_of_day;
        const char* text;
        int suffix;
    } cases[] = {{23 * 60 + 45, "11:45", 2}, {12 * 60 + 5, "12:05", 2}, {30, "00:30", 1},
                 {9 * 60 + 7, "09:07", 1},   {13 * 60, "01:00", 2},     {24 * 60, "00:00", 2}};
    for (const auto& c : cases) {
        char out[16];
        EXPECT_EQ(BotBar::format_time(out, sizeof out, c.minute_of_day / 60.0f, c.minute_of_day), c.suffix)
            << c.text;
        EXPECT_STREQ(out, c.text);
    }
    char date[64];
    BotBar::format_date(date, sizeof date, 3, 7, 2003);
    const std::string d = date;
    EXPECT_EQ(d.substr(d.size() - 7), " 7, `03") << d;
    BotBar::format_date(date, sizeof date, 3, 7, 2103);
    EXPECT_EQ(std::string(date).substr(std::strlen(date) - 3), "`03") << "two digits in any century";
}

TEST_F(BotBarTest, FloorButtonsByStoreyAndScenario) {
    const struct {
        int storeys, shown, scenario;
        bool up, down;
    } cases[] = {
        {1, 1, 0, false, false}, {2, 1, 0, true, false}, {2, 2, 0, false, true}, {2, 1, 1, false, false}};
    for (const auto& c : cases) {
        game.scenario = int16_t(c.scenario);
        show_firm(1, 1, c.storeys);
        ASSERT_EQ(city_view.get_firm()->get_floor_count(), c.storeys);
        enter_storey(c.shown);
        frame();
        EXPECT_EQ(enabled(BotBar::bt_floor_up), c.up) << c.storeys << " storeys, storey " << c.shown;
        EXPECT_EQ(enabled(BotBar::bt_floor_down), c.down) << c.storeys << " storeys, storey " << c.shown;
    }
    game.scenario = 0;
    city_view.occupier_id = 0;
    frame();
    EXPECT_FALSE(enabled(BotBar::bt_floor_up)) << "no restaurant";
}

TEST_F(BotBarTest, StageLimitsOfTheFirstScenarios) {
    // In an interior of an open restaurant of the player.
    struct Case {
        int scenario, stage, lesson;
        bool option, recipe, rest_panel, chef, close;
    };
    const Case cases[] = {
        {1, 0, 0, false, false, false, false, false}, {1, 1, 0, true, false, false, false, false},
        {1, 2, 0, true, true, false, false, false},   {1, 3, 0, true, true, true, true, true},
        {1, 4, 0, true, true, true, true, true},      {2, 0, 0, false, false, false, false, false},
        {2, 3, 0, true, true, true, true, true},      {5, 2, 0, true, true, false, false, false},
        {5, 4, 0, true, true, true, true, true},      {6, 0, 0, true, true, true, true, true},
        {1, 4, 6, true, true, true, true, true},      {1, 5, 3, false, false, false, false, false},
    };
    show_firm(1, 1);
    enter_storey(1);
    for (const Case& c : cases) {
        game.scenario = int16_t(c.scenario);
        game.stage = int16_t(c.stage);
        tutorial.lesson = c.lesson;
        frame();
        const std::string at = "scenario " + std::to_string(c.scenario) + " stage " +
                               std::to_string(c.stage) + " lesson " + std::to_string(c.lesson);
        EXPECT_EQ(enabled(BotBar::bt_option), c.option) << at;
        EXPECT_EQ(enabled(BotBar::bt_recipe), c.recipe) << at;
        EXPECT_EQ(enabled(BotBar::bt_rest_panel), c.rest_panel) << at;
        EXPECT_EQ(enabled(BotBar::bt_chef), c.chef) << at;
        EXPECT_EQ(enabled(BotBar::bt_close), c.close) << at;
    }
    tutorial.lesson = 0;
}

TEST_F(BotBarTest, LessonThreeUnlocksTheCloseButtonFromItsEighthStep) {
    show_firm(1, 1);
    enter_storey(1);
    game.scenario = 1;
    game.stage = 2;
    tutorial.lesson = 3;
    for (int step : {7, 8}) {
        tutorial.current_step = step;
        frame();
        EXPECT_EQ(enabled(BotBar::bt_close), step >= 8) << step;
    }
    tutorial.lesson = 0;
    tutorial.current_step = 0;
}

TEST_F(BotBarTest, OpenCloseAndReopenFollowTheOpenStateOfOwnRestaurantsOnly) {
    const struct {
        int company;
        int8_t state;
        int shown;
        bool on;
    } cases[] = {{1, -1, BotBar::bt_open, true},  {1, 1, BotBar::bt_close, true},
                 {1, 0, BotBar::bt_reopen, true}, {2, -1, BotBar::bt_open, false},
                 {2, 1, BotBar::bt_close, false}, {2, 0, BotBar::bt_reopen, false}};
    for (const auto& c : cases) {
        const int id = show_firm(c.company == 1 ? player : rival, c.state);
        ASSERT_EQ(firm(id)->get_group_id(), c.company);
        frame();
        for (int n : {BotBar::bt_open, BotBar::bt_close, BotBar::bt_reopen}) {
            EXPECT_EQ(b(n).is_visible() != 0, n == c.shown) << c.company << " " << int(c.state) << " " << n;
            EXPECT_EQ(enabled(n), n == c.shown && c.on) << c.company << " " << int(c.state) << " " << n;
        }
        EXPECT_EQ(click(c.shown), 1) << "the bar takes the click";
        EXPECT_EQ(close_firm_panel.is_shown(), c.on) << c.company << " " << int(c.state);
        if (!c.on) {
            EXPECT_EQ(firm(id)->get_open_state(), c.state) << "a rival's restaurant is left alone";
        }
        close_firm_panel.hide();
    }
}

TEST_F(BotBarTest, OpenButtonOpensWithTheGrandOpeningBox) {
    const int id = show_firm(player, -1);
    ASSERT_TRUE(click(BotBar::bt_open));
    EXPECT_EQ(firm(id)->get_open_state(), 1);
    EXPECT_TRUE(close_firm_panel.is_shown());
    EXPECT_EQ(close_firm_panel.get_mode(), CloseIn::mode_opening);
    EXPECT_EQ(music.events, std::vector<int>{BotBar::music_grand_opening});
    close_firm_panel.hide();
    firm(id)->block().set(FirmBlock::open_state, int8_t(0));
    music.events.clear();
    ASSERT_TRUE(click(BotBar::bt_reopen));
    EXPECT_EQ(firm(id)->get_open_state(), 1);
    EXPECT_EQ(close_firm_panel.get_mode(), CloseIn::mode_reopening);
    EXPECT_EQ(music.events, std::vector<int>{BotBar::music_reopen});
}

TEST_F(BotBarTest, BlinkingStepsEveryHundredMillisecondsAndTheJinglePlaysOnce) {
    const int id = show_firm(player, 1);
    enter_storey(1);
    frame();
    EXPECT_TRUE(music.events.empty()) << "no messages, no events";
    EXPECT_FALSE(enabled(BotBar::bt_new_event)) << "no events disable the button";

    firm(id)->add_message(1, "hello");
    firm(id)->block().set(FirmBlock::new_message, uint8_t(1));
    game_event_sys.enable();
    game_event_sys.add_event(firm(id)->get_message(1), GameEvent::kind_message);
    sys.now += 100000;  // past any earlier step
    frame();
    EXPECT_EQ(music.events, (std::vector<int>{17, 17})) << "messages and events each appear once";
    EXPECT_TRUE(enabled(BotBar::bt_new_event));
    const int m = BotBar::get_message_frame(), e = BotBar::get_event_frame();
    sys.now += 99;
    frame();
    EXPECT_EQ(BotBar::get_message_frame(), m) << "99 ms: no step";
    EXPECT_EQ(BotBar::get_event_frame(), e);
    sys.now += 1;
    frame();
    EXPECT_NE(BotBar::get_message_frame(), m) << "100 ms: one step";
    EXPECT_NE(BotBar::get_event_frame(), e);
    std::vector<int> seen;
    for (int n = 0; n < 6; ++n) {
        sys.now += 100;
        frame();
        seen.push_back(BotBar::get_message_frame());
        EXPECT_GE(BotBar::get_event_frame(), 1);
        EXPECT_LE(BotBar::get_event_frame(), 2);
    }
    for (size_t n = 1; n < seen.size(); ++n) EXPECT_EQ(std::abs(seen[n] - seen[n - 1]), 1) << "1 2 3 2 1 ...";
    EXPECT_EQ(music.events.size(), 2u) << "no jingle while they stay";
}

TEST_F(BotBarTest, JumpChangesStoreyAndTheUnitReadyFlagFollowsTheCamera) {
    const int id = show_firm(player, 1, 2);
    enter_storey(1);
    Firm* f = firm(id);
    const int unit = unit_array.add_unit(2);
    ASSERT_NE(unit, 0);
    Unit* u = unit_array.get(unit);
    u->floor_id = f->get_floor_id(2);
    u->firm_occupier = int16_t(id);
    game_event_sys.enable();
    game_event_sys.add_event(unit, GameEvent::kind_unit);
    ASSERT_EQ(bot_menu_bar.pick_event(), game_event_sys.get_event(1));

    bot_menu_bar.jump_to_event();
    EXPECT_EQ(city_view.floor_id, f->get_floor_id(2)) << "the unit's storey is shown";
    EXPECT_EQ(bot_menu_bar.pending_event_focus, 1);
    bot_menu_bar.process();
    EXPECT_EQ(bot_menu_bar.pending_event_focus, 0);
    EXPECT_EQ(bot_menu_bar.pending_unit_check, 1) << "the camera turned to the unit";
    bot_menu_bar.process();
    EXPECT_EQ(bot_menu_bar.event_unit_ready, 0) << "the unit has no actor yet";
    EXPECT_EQ(bot_menu_bar.pending_unit_check, 1);

    // An event whose restaurant is gone is skipped.
    game_event_sys.clear();
    bot_menu_bar.pending_unit_check = 0;
    const int other = add_firm(1, player);
    game_event_sys.enable();
    game_event_sys.add_event(firm(other)->add_message(1, "x"), GameEvent::kind_message);
    occupier_array.remove(other);
    city_view.city_mode = 0;
    bot_menu_bar.jump_to_event();
    EXPECT_FALSE(message_panel.is_shown()) << "nothing follows for a deleted occupier";
}

// ---- The close and reopen box ----

TEST(CloseInOrdinals, PositionsGiveTheirOrdinals) {
    const struct {
        int n, ordinal;
    } cases[] = {{1, 1},  {2, 2},  {3, 3},  {9, 9},  {10, 4}, {11, 4},
                 {13, 4}, {19, 4}, {20, 0}, {21, 1}, {22, 2}};
    for (const auto& c : cases) EXPECT_EQ(CloseIn::ordinal_of(c.n), c.ordinal) << c.n;
    EXPECT_STREQ(TxtRes::format_text("%1d%2j{st|nd|rd|th}", 1, CloseIn::ordinal_of(1)), "1st");
    EXPECT_STREQ(TxtRes::format_text("%1d%2j{st|nd|rd|th}", 12, CloseIn::ordinal_of(12)), "12th");
    EXPECT_STREQ(TxtRes::format_text("%1d%2j{st|nd|rd|th}", 20, CloseIn::ordinal_of(20)), "20th");
    EXPECT_STREQ(TxtRes::format_text("%1d%2j{st|nd|rd|th}", 22, CloseIn::ordinal_of(22)), "22nd");
}

TEST_F(BotBarTest, BoxTimersShowTheSignThenHide) {
    const struct {
        int mode;
        uint32_t hide_ms;
    } cases[] = {{CloseIn::mode_opening, 2500}, {CloseIn::mode_reopening, 3500}};
    show_firm(player, 1);
    for (const auto& c : cases) {
        const uint32_t start = sys.now;
        close_firm_panel.show(c.mode);
        auto sign = [&] {
            return c.mode == CloseIn::mode_opening ? close_firm_panel.open_sign_shown()
                                                   : close_firm_panel.reopen_sign_shown();
        };
        for (const auto& [at, shown, sign_on] :
             std::initializer_list<std::tuple<uint32_t, bool, bool>>{{1000, true, false},
                                                                     {1001, true, true},
                                                                     {c.hide_ms, true, true},
                                                                     {c.hide_ms + 1, false, false}}) {
            sys.now = start + at;
            close_firm_panel.process();
            EXPECT_EQ(close_firm_panel.is_shown(), shown) << c.mode << " at " << at;
            EXPECT_EQ(sign(), sign_on) << c.mode << " at " << at;
        }
        sys.now += 10001;
        close_firm_panel.process();
        EXPECT_FALSE(close_firm_panel.holds_texture()) << "released 10 s after the hide";
    }
}

// The close menu with the box laid out; clicks on its lines.
class CloseMenuTest : public BotBarTest {
  protected:
    void SetUp() override {
        BotBarTest::SetUp();
        id = show_firm(player, 1);
        close_firm_panel.show(CloseIn::mode_close_menu);
        close_firm_panel.place_box();
        close_firm_panel.draw(7);
    }
    void click_line(int line) {
        const int16_t x = int16_t(close_firm_panel.x1 + 150);
        const int16_t y = int16_t(close_firm_panel.y1 + CloseIn::line_offsets[line - 1] + 2);
        screen_input::left_press(x, y);
        close_firm_panel.detect(0);
        screen_input::reset_input();
    }
    // A press and a release on a button of the confirmation, each a frame
    // drawn first.
    static void click_popup(Button& button) {
        close_firm_panel.draw(7);
        const int16_t x = int16_t(button.x1 + 2), y = int16_t(button.y1 + 2);
        screen_input::left_press(x, y);
        close_firm_panel.detect(0);
        close_firm_panel.draw(7);
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.held[0] = 0;
        close_firm_panel.detect(0);
        screen_input::reset_input();
    }
    int id = 0;
};

TEST_F(CloseMenuTest, ShutDownTurnsTheLinesGreyShowsTheSignAndHides) {
    const uint32_t start = sys.now;
    click_line(1);
    EXPECT_EQ(firm(id)->get_open_state(), 0) << "shut from the click on";
    EXPECT_TRUE(close_firm_panel.is_closing());
    EXPECT_EQ(music.events, std::vector<int>{CloseIn::music_shut_down});
    close_firm_panel.process();
    const Color grey = Color().set(128, 128, 128, 255);
    for (int line = 1; line <= 4; ++line)
        EXPECT_EQ(close_firm_panel.get_line_colour(line).get_value(), grey.get_value()) << line;
    sys.now = start + 1001;
    close_firm_panel.process();
    EXPECT_TRUE(close_firm_panel.close_sign_shown());
    sys.now = start + 2501;
    close_firm_panel.process();
    EXPECT_FALSE(close_firm_panel.is_shown());
}

TEST_F(CloseMenuTest, CancelOfTheConfirmationMovesNoMoney) {
    Group* g = group_array.get(player);
    const float cash = g->get_cash();
    click_line(2);
    ASSERT_TRUE(close_firm_panel.popup.is_open());
    const std::string price = std::to_string(int(firm(id)->get_land_price()));
    EXPECT_NE(std::string(close_firm_panel.popup.get_message()).find("$" + price), std::string::npos)
        << close_firm_panel.popup.get_message();
    click_popup(close_firm_panel.popup.get_cancel_button());
    EXPECT_FALSE(close_firm_panel.popup.is_open());
    EXPECT_TRUE(close_firm_panel.is_shown()) << "back to the menu";
    EXPECT_EQ(close_firm_panel.get_mode(), CloseIn::mode_close_menu);
    EXPECT_EQ(g->get_cash(), cash);
    EXPECT_TRUE(occupier_array.get(id)) << "the restaurant stands";
}

TEST_F(CloseMenuTest, ClosingForGoodLeavesAnEmptyPlotAndPaysTheLand) {
    Group* g = group_array.get(player);
    Firm* f = firm(id);
    const float land = f->get_land_price();
    const float cost = f->get_build_cost(int16_t(f->get_floor_count()), int8_t(f->get_site_size_x()),
                                         int8_t(f->get_site_size_y() - 1), 0);
    ASSERT_GT(land, 0.0f);
    const float cash = g->get_cash();
    click_line(2);
    ASSERT_TRUE(close_firm_panel.popup.is_open());
    click_popup(close_firm_panel.popup.get_ok_button());
    EXPECT_FALSE(close_firm_panel.is_shown());
    Occupier* plot = occupier_array.get(id);
    EXPECT_TRUE(!plot || !plot->as_firm()) << "the restaurant is gone";
    EXPECT_EQ(city_view.get_firm(), nullptr);
    EXPECT_FLOAT_EQ(g->get_cash(), cash + land - cost) << "the land sold, the build cost paid";
}

TEST_F(CloseMenuTest, ARestaurantThatCannotCloseOffersOnlyLinesOneAndFour) {
    firm(id)->set_name_record(1);  // a restaurant of the name table cannot close
    ASSERT_FALSE(occupier_array.check_firm_closable(id));
    click_line(2);
    EXPECT_FALSE(close_firm_panel.popup.is_open());
    click_line(3);
    EXPECT_TRUE(close_firm_panel.is_shown()) << "line 3 is not taken";
    click_line(4);
    EXPECT_FALSE(close_firm_panel.is_shown()) << "cancel";
}

}  // namespace
