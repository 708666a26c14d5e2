// The game options window in the running game on the kit data: the options
// tab's live changes, OK writing CONFIG.DAT and Close putting the values
// back; saving, saving over, deleting and loading from the save and load
// tabs; the load tab's pixels; Esc over the title and in play, and a new
// save with every numbered name taken. Clicks are made on the mouse state
// of the frame and offered to the window as the views offer it input; keys
// go through the window's event queue.
#include <gtest/gtest.h>
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KitGameGl.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/TextureArray.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "platform/system/Path.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/frontend/GameOpti.h"
#include "screens/frontend/Progress.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"
#include "support/ShotCopy.h"
#include "writers/ImageWriters.h"

namespace {

using kit_game::KitGame;

// Stages run one a frame, each until it answers true.
using Stage = std::function<bool()>;

// Run by the next frame step before the frame's input, where the game
// offers clicks: after the frame's drawing, before the screens' processing
// (which may show a button again and so undraw it).
std::function<void()> at_next_frame_step;

class StageGame : public KitGame {
  public:
    void frame_step() override {
        if (at_next_frame_step) {
            const std::function<void()> run = std::move(at_next_frame_step);
            at_next_frame_step = nullptr;
            run();
        }
        KitGame::frame_step();
    }
};

bool run_stages(std::vector<Stage> stages) {
    size_t at = 0;
    StageGame game;
    const bool ran = game.run(
        [&] {
            if (at >= stages.size()) return false;
            if (stages[at]()) ++at;
            return at < stages.size();
        },
        600);
    return ran && at == stages.size();
}

void mouse_event(InputEventType type, int x, int y, int clicks) {
    mouse.x = x;
    mouse.y = y;
    mouse.is_mouse_event = 1;
    mouse.event_type = int32_t(type);
    ButtonTrack& t = mouse.tracks[0];
    const int32_t now = int32_t(Misc::get_time());
    if (type == InputEventType::LeftPress) {
        mouse.left_held = 1;
        mouse.held[0] = 1;
        t = {x, y, 0, 0, clicks, now, 0};
    } else {
        mouse.left_held = 0;
        mouse.held[0] = 0;
        t.release_x = x;
        t.release_y = y;
        t.release_time = now;
    }
}

// A press and a release inside a button, each offered to the window; the
// window's answer to the release.
int click(const Button& b, int clicks = 1) {
    const int x = b.x1 + 3, y = b.y1 + 3;
    mouse_event(InputEventType::LeftPress, x, y, clicks);
    game_option_menu.detect(0);
    mouse_event(InputEventType::LeftRelease, x, y, clicks);
    const int r = game_option_menu.detect(0);
    mouse.is_mouse_event = 0;
    mouse.event_type = int32_t(InputEventType::KeyRelease);
    return r;
}

// A double click on a row: the second press counts two.
void double_click(const Button& b) {
    mouse_event(InputEventType::LeftPress, b.x1 + 3, b.y1 + 3, 2);
    game_option_menu.detect(0);
    mouse_event(InputEventType::LeftRelease, b.x1 + 3, b.y1 + 3, 2);
    game_option_menu.detect(0);
    mouse.is_mouse_event = 0;
}

std::vector<uint8_t> read_file(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

int16_t i16_at(const std::vector<uint8_t>& b, size_t at) {
    return int16_t(b[at] | b[at + 1] << 8);
}

// The row showing the saved game of that name; 0 when none.
int32_t row_of(const char* name) {
    GameOpti& m = game_option_menu;
    for (int32_t r = 1; r <= m.get_row_count(); ++r) {
        const GameFile* g = game_file_array.get(m.get_row_game(r));
        if (m.get_row_kind(r) == GameOpti::row_game && g && strcasecmp(g->name, name) == 0) return r;
    }
    return 0;
}

bool exists(const char* game_path) {
    return Misc::file_exists(game_path);
}

class GameOptiGl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    }
};

TEST_F(GameOptiGl, OptionsChangeLiveOkWritesThemAndCloseTakesThemBack) {
    GameOpti& m = game_option_menu;
    std::vector<uint8_t> config;
    bool paused_while_shown = false, resumed = false;
    const bool ran = run_stages({
        [&] {
            settings.draw_distance = 653;
            settings.brightness = 10;
            settings.effects_volume = 55;
            settings.music_volume = 80;
            settings.texture_filter = 1;
            settings.camera_transitions = 1;
            settings.food_menu_option = 0;
            settings.help_mode = 2;
            settings.set_detail_level(5);
            city_view.hide_interior_actors = 0;
            sys.running = 1;
            m.select_tab(GameOpti::tab_options);
            m.show();
            paused_while_shown = sys.running == 0;
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            EXPECT_TRUE(m.holds_sheet());
            EXPECT_EQ(m.get_slider(0).get_position(), 5) << "draw distance 653";
            EXPECT_EQ(m.get_slider(1).get_position(), 9) << "brightness 10";
            EXPECT_EQ(m.get_slider(2).get_position(), 5) << "sound 55";
            // The kit's table: 78 at step 5, 84 at step 6.
            EXPECT_EQ(m.get_slider(3).get_position(), 5) << "music 80";
            EXPECT_EQ(m.get_slider(4).get_position(), 4) << "scroll speed 5";
            EXPECT_TRUE(m.get_radio(1).is_down());
            EXPECT_FALSE(m.get_radio(0).is_down());
            EXPECT_TRUE(m.get_radio(10).is_down()) << "help mode 2";
            EXPECT_TRUE(m.get_cancel_button().is_visible()) << "Cancel shows on the options tab";
            // Live: the left filter radio and help mode 0.
            EXPECT_EQ(click(m.get_radio(0)), 1);
            EXPECT_EQ(settings.texture_filter, 0);
            EXPECT_FALSE(m.get_radio(1).is_down());
            click(m.get_radio(8));
            EXPECT_EQ(settings.help_mode, 0);
            click(m.get_radio(7));
            EXPECT_EQ(city_view.hide_interior_actors, 0);
            click(m.get_radio(6));
            EXPECT_EQ(city_view.hide_interior_actors, 1);
            std::filesystem::remove("CONFIG.DAT");
            EXPECT_EQ(click(m.get_ok_button()), 1);
            EXPECT_FALSE(m.is_shown());
            resumed = sys.running == 1;
            config = read_file("CONFIG.DAT");
            return true;
        },
        [&] {
            m.select_tab(GameOpti::tab_options);
            m.show();
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            click(m.get_radio(1));
            EXPECT_EQ(settings.texture_filter, 1) << "live";
            click(m.get_radio(9));
            EXPECT_EQ(settings.help_mode, 1);
            click(m.get_radio(7));
            EXPECT_EQ(city_view.hide_interior_actors, 0) << "live";
            EXPECT_EQ(click(m.get_close_button()), 1);
            EXPECT_FALSE(m.is_shown());
            EXPECT_EQ(settings.texture_filter, 0) << "Close puts the value back";
            EXPECT_EQ(settings.help_mode, 0);
            EXPECT_EQ(settings.draw_distance, 653);
            EXPECT_EQ(city_view.hide_interior_actors, 1) << "Close puts the city-view option back";
            m.select_tab(GameOpti::tab_options);
            m.show();
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            click(m.get_radio(1));
            click(m.get_radio(7));
            EXPECT_EQ(city_view.hide_interior_actors, 0) << "live";
            at_next_frame_step = [&] { EXPECT_EQ(click(m.get_cancel_button()), 1); };
            return true;
        },
        [&] {
            EXPECT_FALSE(m.is_shown()) << "Cancel closes the window";
            EXPECT_EQ(settings.texture_filter, 0) << "Cancel puts the value back";
            EXPECT_EQ(city_view.hide_interior_actors, 1) << "Cancel puts the city-view option back";
            m.select_tab(GameOpti::tab_load);
            m.show();
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            EXPECT_FALSE(m.get_cancel_button().is_visible()) << "no Cancel on the load tab";
            m.hide();
            // Under a lesson and the in-game menu the window neither draws nor takes input.
            tutorial.lesson = 1;
            option_menu.Panel::show();
            m.show();
            return true;
        },
        [&] {
            EXPECT_FALSE(m.is_drawn());
            mouse_event(InputEventType::LeftPress, m.x1 + 100, m.y1 + 100, 1);
            EXPECT_EQ(m.detect(0), 0);
            mouse.is_mouse_event = 0;
            m.hide();
            option_menu.Panel::hide();
            tutorial.lesson = 0;
            // Hidden for more than ten seconds: the sheet goes.
            m.hide_time = sys.now - 10001;
            return true;
        },
        [&] {
            EXPECT_FALSE(m.holds_sheet());
            m.show();
            EXPECT_TRUE(m.holds_sheet()) << "shown again, the sheet is loaded again";
            m.hide();
            return true;
        },
    });
    ASSERT_TRUE(ran);
    EXPECT_TRUE(paused_while_shown);
    EXPECT_TRUE(resumed);
    ASSERT_EQ(config.size(), 128u);
    struct Field {
        size_t at;
        int width, value;
        const char* what;
    } const fields[] = {
        {19, 2, 653, "draw distance"}, {22, 1, 10, "brightness"}, {23, 1, 0, "filter"},
        {26, 1, 1, "camera"},          {27, 1, 0, "option C"},    {76, 1, 5, "scroll speed"},
        {80, 1, 0, "help mode"},       {83, 2, 78, "music"},      {85, 2, 50, "sound, by its step"}};
    for (const Field& f : fields)
        EXPECT_EQ(f.width == 2 ? i16_at(config, f.at) : config[f.at], f.value) << f.what;
}

TEST_F(GameOptiGl, SaveNewSaveOverDeleteAndLoad) {
    GameOpti& m = game_option_menu;
    int32_t saved_today = 0;
    std::vector<std::string> steps;
    Progress::set_watcher(nullptr);
    const bool ran = run_stages({
        [&] {
            for (int i = 0; i < 4; ++i) {
                GameFile* g = game_file_array.get(game_file_array.add_file(nullptr));
                const std::string name = "SAVE\\ZM000" + std::to_string(i) + ".SAV";
                g->set_name(name.c_str());
                EXPECT_TRUE(g->save(("Old " + std::to_string(i)).c_str()));
            }
            game_file_array.scan(".\\", 1);
            m.select_tab(GameOpti::tab_save);
            m.show();
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            EXPECT_EQ(m.get_row_count(), 5);
            EXPECT_EQ(m.get_row_kind(1), GameOpti::row_new_save);
            click(*m.get_row_button(1));
            EXPECT_EQ(m.get_selected_row(), 1);
            EXPECT_FALSE(m.get_delete_button().is_visible());
            click(m.get_ok_button());
            EXPECT_TRUE(m.get_input_box().is_open());
            EXPECT_STREQ(m.get_input_box().get_text(), "");
            m.get_input_box().set_text("My new save");
            saved_today = game_clock.today;
            return true;
        },
        [&] {
            click(m.get_input_box().get_ok_button());
            EXPECT_FALSE(m.is_shown());
            EXPECT_TRUE(exists("SAVE\\ZM0004.SAV"));
            EXPECT_TRUE(exists("SAVE\\ZM0004.SAH"));
            EXPECT_TRUE(exists("SAVE\\ZM0004.BMP")) << "the picture is taken";
            const GameFile* g = game_file_array.find("SAVE\\ZM0004.SAV");
            EXPECT_TRUE(g && std::string(g->header.description) == "My new save");
            EXPECT_EQ(game_file_array.get(1), g) << "the newest heads the list";
            m.select_tab(GameOpti::tab_save);
            m.show();
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            const int32_t r = row_of("SAVE\\ZM0004.SAV");
            EXPECT_EQ(r, 2);
            click(*m.get_row_button(r));
            EXPECT_TRUE(m.get_delete_button().is_visible());
            EXPECT_TRUE(m.holds_preview());
            click(m.get_ok_button());
            EXPECT_TRUE(m.get_input_box().is_open());
            EXPECT_STREQ(m.get_input_box().get_text(), "My new save");
            return true;
        },
        [&] {
            // Cancel in the box saves nothing and leaves the window open.
            click(m.get_input_box().get_cancel_button());
            EXPECT_FALSE(m.get_input_box().is_open());
            EXPECT_TRUE(m.is_shown());
            EXPECT_EQ(game_file_array.size(), 5);
            click(m.get_ok_button());
            EXPECT_TRUE(m.get_input_box().is_open());
            m.get_input_box().set_text("Renamed");
            return true;
        },
        [&] {
            click(m.get_input_box().get_ok_button());
            EXPECT_EQ(game_file_array.size(), 5) << "saved over, under its own name";
            const GameFile* g = game_file_array.find("SAVE\\ZM0004.SAV");
            EXPECT_TRUE(g && std::string(g->header.description) == "Renamed");
            EXPECT_FALSE(m.is_shown());
            m.select_tab(GameOpti::tab_load);
            m.show();
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            EXPECT_EQ(m.get_row_count(), 5);
            click(*m.get_row_button(row_of("SAVE\\ZM0000.SAV")));
            EXPECT_TRUE(m.get_delete_button().is_visible());
            return true;
        },
        [&] {
            // Shown by the row's click, Delete takes clicks once drawn.
            click(m.get_delete_button());
            EXPECT_TRUE(m.get_popup().is_open());
            EXPECT_EQ(m.get_pending(), GameOpti::pending_delete);
            return true;
        },
        [&] {
            click(m.get_popup().get_ok_button());
            EXPECT_FALSE(exists("SAVE\\ZM0000.SAV"));
            EXPECT_FALSE(exists("SAVE\\ZM0000.SAH"));
            EXPECT_FALSE(exists("SAVE\\ZM0000.BMP"));
            EXPECT_EQ(m.get_row_count(), 4);
            EXPECT_EQ(m.get_selected_row(), -1);
            EXPECT_FALSE(m.get_delete_button().is_visible());
            game_clock.today += 100;
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            // In play a double click asks first.
            double_click(*m.get_row_button(row_of("SAVE\\ZM0004.SAV")));
            EXPECT_TRUE(m.get_popup().is_open());
            EXPECT_EQ(m.get_pending(), GameOpti::pending_load);
            return true;
        },
        [&] {
            click(m.get_popup().get_ok_button());
            EXPECT_FALSE(m.is_shown());
            EXPECT_EQ(game_clock.today, saved_today) << "the saved game is back";
            return true;
        },
        [&] {
            if (sys.view_mode != view_modes::city) return false;
            // A damaged body: the game in play stays.
            const std::string host = plat::resolve_path("SAVE\\ZM0003.SAV");
            std::filesystem::resize_file(host, std::filesystem::file_size(host) / 2);
            game_clock.today += 50;
            saved_today = game_clock.today;
            m.select_tab(GameOpti::tab_load);
            m.show();
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            double_click(*m.get_row_button(row_of("SAVE\\ZM0003.SAV")));
            EXPECT_TRUE(m.get_popup().is_open());
            return true;
        },
        [&] {
            click(m.get_popup().get_ok_button());
            EXPECT_EQ(game_clock.today, saved_today);
            EXPECT_EQ(sys.view_mode, view_modes::city);
            EXPECT_FALSE(m.is_shown());
            // Over the title menu a double click loads at once.
            main_menu.Panel::show();
            m.select_tab(GameOpti::tab_load);
            m.show();
            static std::vector<std::string>* seen;
            seen = &steps;
            Progress::set_watcher([](const char* text) { seen->push_back(text); });
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            EXPECT_EQ(m.x1, (display_mode.width - 519) / 2) << "centred over the title";
            double_click(*m.get_row_button(row_of("SAVE\\ZM0004.SAV")));
            Progress::set_watcher(nullptr);
            EXPECT_FALSE(m.get_popup().is_open());
            EXPECT_FALSE(main_menu.is_shown());
            EXPECT_FALSE(m.is_shown());
            EXPECT_EQ(std::count(steps.begin(), steps.end(), std::string("LoadGame")), 0);
            return true;
        },
    });
    Progress::set_watcher(nullptr);
    ASSERT_TRUE(ran);
}

// A saved game whose body is cut, loaded over the title menu: the title and
// the game behind it stay, at the title's full detail.
TEST_F(GameOptiGl, ADamagedLoadOverTheTitleLeavesTheTitle) {
    GameOpti& m = game_option_menu;
    int32_t today = 0;
    const bool ran = run_stages({
        [&] {
            GameFile* g = game_file_array.get(game_file_array.add_file(nullptr));
            g->set_name("SAVE\\ZM0000.SAV");
            EXPECT_TRUE(g->save("Cut"));
            const std::string host = plat::resolve_path("SAVE\\ZM0000.SAV");
            std::filesystem::resize_file(host, std::filesystem::file_size(host) / 2);
            game_file_array.scan(".\\", 1);
            game_clock.today += 30;
            today = game_clock.today;
            main_menu.saved_view_detail = 480;
            settings.draw_distance = 1000;
            main_menu.show();
            m.select_tab(GameOpti::tab_load);
            m.show();
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            double_click(*m.get_row_button(row_of("SAVE\\ZM0000.SAV")));
            EXPECT_FALSE(m.get_popup().is_open()) << "over the title a load asks nothing";
            EXPECT_FALSE(m.is_shown());
            EXPECT_TRUE(main_menu.is_shown()) << "the title stays";
            EXPECT_EQ(game_clock.today, today) << "and the game behind it";
            EXPECT_EQ(sys.view_mode, view_modes::city);
            EXPECT_EQ(settings.draw_distance, 1000) << "the title's detail";
            return true;
        },
        [&] {
            EXPECT_TRUE(main_menu.is_shown()) << "a frame later";
            main_menu.hide();
            main_menu.saved_view_detail = 0;
            return true;
        },
    });
    ASSERT_TRUE(ran);
}

// Two saved games on the load tab at 800 x 600, the second selected: its
// picture at (30, 100) of the window and both rows at their places.
TEST_F(GameOptiGl, TheLoadTabShowsThePictureAndTheRows) {
    GameOpti& m = game_option_menu;
    std::vector<uint32_t> shot;
    const bool ran = run_stages({
        [&] {
            for (const char* name : {"SAVE\\ZM0000.SAV", "SAVE\\ZM0001.SAV"}) {
                GameFile* g = game_file_array.get(game_file_array.add_file(nullptr));
                g->set_name(name);
                EXPECT_TRUE(g->save(name + 5));
            }
            // A picture of one colour in place of the one a save would take.
            const std::vector<uint8_t> bmp =
                plat::make_bmp24(128, 128, std::vector<uint32_t>(128 * 128, 0xFFC02080));
            std::ofstream(plat::resolve_path("SAVE\\ZM0000.BMP"), std::ios::binary)
                .write(reinterpret_cast<const char*>(bmp.data()), std::streamsize(bmp.size()));
            game_file_array.scan(".\\", 1);
            m.select_tab(GameOpti::tab_load);
            m.show();
            m.build_file_list(game_file_array.find("SAVE\\ZM0000.SAV")->number);
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            // The picture is held under its folder's name, never under the bare
            // name another texture may have.
            EXPECT_TRUE(m.holds_preview());
            EXPECT_NE(texture_array.find_texture("SAVE\\ZM0000"), nullptr);
            EXPECT_EQ(texture_array.find_texture("ZM0000"), nullptr);
            return true;
        },
        [&] {
            shot = KitGame::back_buffer();
            return true;
        },
    });
    ASSERT_TRUE(ran);
    ASSERT_EQ(display_mode.width, 800);
    ASSERT_FALSE(shot.empty());
    test_support::save_shot_copy("options-load-tab", shot, display_mode.width, display_mode.height);
    auto at = [&](int x, int y) { return shot[size_t(y) * 800 + size_t(x)] & 0xFFFFFF; };
    // In play the window's origin is (8, 32).
    EXPECT_EQ(at(8 + 30 + 64, 32 + 100 + 48), 0xC02080u) << "the picture";
    EXPECT_EQ(at(8 + 30 + 2, 32 + 100 + 2), 0xC02080u);
    EXPECT_EQ(at(8 + 24, 32 + 94), 0xFFFFFFu) << "the white frame around it";
    // Row 1 the newest (ZM0001), row 2 the selected ZM0000; right of their texts.
    EXPECT_EQ(at(8 + 480, 32 + 40 + 12), 0x304060u) << "row 1 up";
    EXPECT_EQ(at(8 + 480, 32 + 64 + 12), 0x6080C0u) << "row 2 down";
    EXPECT_EQ(at(8 + 480, 32 + 88 + 12), 0x5A6E8Cu) << "no third row";
}

// Presses and releases a key through the window's event queue: the frame
// step takes one event a frame.
bool tap(SDL_Scancode code) {
    SDL_Event down = sdl_events::key(code, true), up = sdl_events::key(code, false);
    return SDL_PushEvent(&down) == 1 && SDL_PushEvent(&up) == 1;
}

// A stage that lets the frames of a tapped key pass.
Stage frames(int n) {
    auto left = std::make_shared<int>(n);
    return [left] { return --*left <= 0; };
}

// Over the title no view has an Esc key: the window closes on it as on
// Close, after an open pop-up has taken the first one. In play Esc stays
// the city view's: the window closes with the other screens and the
// in-game menu opens.
TEST_F(GameOptiGl, EscClosesTheWindowOverTheTitleAndOpensTheInGameMenuInPlay) {
    GameOpti& m = game_option_menu;
    bool title_after = false, menu_after_title = true;
    int brightness_after = 0;
    const bool ran = run_stages({
        [&] {
            main_menu.Panel::show();
            settings.brightness = 5;
            m.select_tab(GameOpti::tab_load);
            m.show();
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            settings.brightness = 9;  // changed live
            m.get_popup().open();
            return tap(SDL_SCANCODE_ESCAPE);
        },
        frames(4),
        [&] {
            EXPECT_FALSE(m.get_popup().is_open());
            EXPECT_TRUE(m.is_shown()) << "the pop-up took the first Esc";
            return tap(SDL_SCANCODE_ESCAPE);
        },
        frames(4),
        [&] {
            EXPECT_FALSE(m.is_shown());
            brightness_after = settings.brightness;
            title_after = main_menu.is_shown();
            menu_after_title = option_menu.is_shown();
            main_menu.Panel::hide();
            m.select_tab(GameOpti::tab_load);
            m.show();
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            return tap(SDL_SCANCODE_ESCAPE);
        },
        frames(4),
        [&] {
            EXPECT_FALSE(m.is_shown()) << "in play";
            EXPECT_TRUE(option_menu.is_shown());
            option_menu.hide();
            return true;
        },
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(brightness_after, 5) << "Esc puts the options back as Close does";
    EXPECT_TRUE(title_after) << "the title stays";
    EXPECT_FALSE(menu_after_title);
}

// With ZM0000 to ZM9999 all taken a new save says so in a box, overwrites
// nothing and leaves the window open for a delete. The names are links to
// one saved game and its header copy.
TEST_F(GameOptiGl, NewSaveWithEveryNumberedNameTakenSaysSo) {
    namespace fs = std::filesystem;
    GameOpti& m = game_option_menu;
    fs::path folder;
    fs::file_time_type written;
    auto count_saves = [&folder] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(folder)) n += e.path().extension() == ".SAV";
        return n;
    };
    const bool ran = run_stages({
        [&] {
            GameFile g;
            g.set_name("SAVE\\ZM0000.SAV");
            EXPECT_TRUE(g.save("The first"));
            folder = fs::absolute(plat::resolve_path("SAVE\\ZM0000.SAV")).parent_path();
            for (int i = 1; i < GameFileArray::numbered_names; ++i)
                for (const char* extension : {".SAV", ".SAH"}) {
                    char name[16];
                    std::snprintf(name, sizeof name, "ZM%04d%s", i, extension);
                    fs::create_hard_link(folder / (std::string("ZM0000") + extension), folder / name);
                }
            written = fs::last_write_time(folder / "ZM0000.SAV");
            m.select_tab(GameOpti::tab_save);
            m.show();
            return true;
        },
        [&] {
            if (!m.is_drawn()) return false;
            EXPECT_EQ(m.get_row_count(), GameFileArray::numbered_names + 1);
            EXPECT_EQ(m.get_row_kind(1), GameOpti::row_new_save);
            double_click(*m.get_row_button(1));
            EXPECT_TRUE(m.get_input_box().is_open());
            m.get_input_box().set_text("One more");
            testing::internal::CaptureStderr();
            return tap(SDL_SCANCODE_RETURN);
        },
        frames(4),
        [&] {
            const std::string boxes = testing::internal::GetCapturedStderr();
            EXPECT_EQ(boxes, std::string("[Zelmora] ") + txt_error.error_id_15() + "\n");
            EXPECT_FALSE(m.get_input_box().is_open());
            EXPECT_TRUE(m.is_shown());
            EXPECT_EQ(game_file_array.size(), GameFileArray::numbered_names) << "no entry added";
            EXPECT_EQ(fs::last_write_time(folder / "ZM0000.SAV"), written);
            EXPECT_EQ(count_saves(), GameFileArray::numbered_names);
            m.hide();
            return true;
        },
    });
    ASSERT_TRUE(ran);
}

}  // namespace
