// The settings dialog and the autorun menu in their real windows (the
// offscreen video driver), driven by mouse and key events in the window
// pump.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/window/Window.h"
#include "setup/SetupFakes.h"
#include "setup/SetupWindows.h"
#include "support/TempFolder.h"

using namespace gfx;

namespace {

void push_button(Uint32 type, int x, int y) {
    SDL_Event e = {};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void click(int x, int y) {
    push_button(SDL_MOUSEBUTTONDOWN, x, y);
    push_button(SDL_MOUSEBUTTONUP, x, y);
}

void click_control(const plat::DialogTemplate& t, int id) {
    for (const auto& c : t.controls)
        if (c.id == id) {
            auto r = plat::control_pixels(c);
            click(r[0] + r[2] / 2, r[1] + r[3] / 2);
        }
}

// Drops a list and clicks its item `row` (the 20-pixel field, rows of 14).
void pick(const plat::DialogTemplate& t, int id, int row) {
    for (const auto& c : t.controls)
        if (c.id == id) {
            auto r = plat::control_pixels(c);
            click(r[0] + 20, r[1] + 10);
            click(r[0] + 20, r[1] + 20 + 1 + row * 14 + 7);
        }
}

void press(SDL_Keycode key) {
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

struct Record {
    int32_t w, h, depth, hz;
};

Record read_record(const std::string& file) {
    test_support::Bytes b = test_support::read_file(file);
    if (b.size() != 18) return {-1, -1, -1, -1};
    auto at = [&](int i) {
        return int32_t(b[i] | b[i + 1] << 8 | b[i + 2] << 16 | uint32_t(b[i + 3]) << 24);
    };
    return {at(0), at(4), at(8), at(12)};
}

class SetupWindowsTest : public TempFolder {
  protected:
    void SetUp() override {
        TempFolder::SetUp();
        ASSERT_TRUE(plat::init_video());
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        std::filesystem::create_directories(root / "game");
        std::filesystem::create_directories(root / "bin");
        host.path = (root / "game").string();
        host.folder = (root / "bin").string();
        // Listed: 800 x 600 at 60, 75 and 0 Hz, then 1024 x 768 at 60 and 85 Hz.
        host.d3d.modes = {mode(800, 600, 60, FMT_R5G6B5),   mode(800, 600, 60, FMT_X8R8G8B8),
                          mode(800, 600, 75, FMT_X8R8G8B8), mode(800, 600, 0, FMT_X8R8G8B8),
                          mode(1024, 768, 60, FMT_R5G6B5),  mode(1024, 768, 60, FMT_X8R8G8B8),
                          mode(1024, 768, 85, FMT_X8R8G8B8)};
    }
    std::string option_file() const { return (root / "game" / "OPTION.DAT").string(); }

    FakeHost host;
    setup::WindowRunner runner{host};
};

TEST_F(SetupWindowsTest, MouseChooses1024At32BitsAndStartWritesThemAndStartsTheLauncher) {
    plat::DialogTemplate t = setup::settings_template(host.folder);
    setup::SettingsDialog dialog(host);
    pick(t, setup::id_mode_list, 3);   // "1024 x 768  60Hz"
    pick(t, setup::id_depth_list, 0);  // "16-bit"
    pick(t, setup::id_depth_list, 1);  // "32-bit"
    click_control(t, setup::id_start);
    EXPECT_EQ(runner.run(dialog), 1);
    EXPECT_EQ(dialog.modes.texts[3], "1024 x 768  60Hz");
    Record r = read_record(option_file());
    EXPECT_EQ(r.w, 1024);
    EXPECT_EQ(r.h, 768);
    EXPECT_EQ(r.depth, 32);
    EXPECT_EQ(r.hz, 60);
    EXPECT_EQ(host.started, std::vector<std::string>{host.folder + "/zelmora"});
    EXPECT_EQ(host.folders, std::vector<std::string>{host.path});
}

TEST_F(SetupWindowsTest, DefaultThenStartStoresTheLast800ModeAndEscapeCancels) {
    plat::DialogTemplate t = setup::settings_template(host.folder);
    {
        setup::SettingsDialog dialog(host);
        pick(t, setup::id_mode_list, 3);  // 1024 x 768 60Hz
        click_control(t, setup::id_default);
        click_control(t, setup::id_start);
        EXPECT_EQ(runner.run(dialog), 1);
        Record r = read_record(option_file());
        EXPECT_EQ(r.w, 800);
        EXPECT_EQ(r.hz, 0);  // the last listed 800-wide item
        EXPECT_EQ(r.depth, 32);
    }
    std::filesystem::remove(option_file());
    setup::SettingsDialog dialog(host);
    pick(t, setup::id_mode_list, 3);
    press(SDLK_ESCAPE);
    EXPECT_EQ(runner.run(dialog), 2);
    EXPECT_FALSE(std::filesystem::exists(option_file()));
}

TEST_F(SetupWindowsTest, MenuSettingsButtonOpensTheDialogAndItsStartClosesTheMenu) {
    plat::DialogTemplate menu = setup::menu_template(host.folder);
    click_control(menu, setup::id_settings);
    press(SDLK_RETURN);  // in the settings dialog: Start
    EXPECT_EQ(setup::run_menu_window(host, runner), 0);
    EXPECT_EQ(read_record(option_file()).w, 800);
    EXPECT_EQ(host.started, std::vector<std::string>{host.folder + "/zelmora"});
}

TEST_F(SetupWindowsTest, MenuWithoutTheGamePlaysTheInstallerAndItsSettingsButtonDoesNothing) {
    host.version = "";
    host.existing = {host.folder + "/setup"};
    plat::DialogTemplate menu = setup::menu_template(host.folder);
    click_control(menu, setup::id_settings);  // no bitmaps, no install: nothing
    click_control(menu, setup::id_play);
    EXPECT_EQ(setup::run_menu_window(host, runner), 0);
    EXPECT_EQ(host.started, std::vector<std::string>{host.folder + "/setup"});
    EXPECT_FALSE(std::filesystem::exists(option_file()));
}

TEST_F(SetupWindowsTest, MenuExitAndTheCloseBoxEndIt) {
    plat::DialogTemplate menu = setup::menu_template(host.folder);
    click_control(menu, setup::id_readme);
    click_control(menu, setup::id_exit);
    EXPECT_EQ(setup::run_menu_window(host, runner), 0);
    EXPECT_EQ(host.opened, std::vector<std::string>{host.folder + "/readme.htm"});
    press(SDLK_ESCAPE);
    EXPECT_EQ(setup::run_menu_window(host, runner), 0);
    EXPECT_TRUE(host.started.empty());
}

}  // namespace
