#include "platform/window/Dialog.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/Window.h"
#include "support/ScratchFolder.h"
#include "writers/ImageWriters.h"

namespace {

using plat::ControlKind;
using test_support::ScratchFolder;

constexpr int list_id = 10, ok_id = 1, other_id = 2, bitmap_id = 5;

// One list of six items, two push buttons and a bitmap button; it closes on
// a command or a close.
class Client : public plat::DialogClient {
  public:
    std::vector<std::string> get_items(int id) override {
        if (id != list_id) return {};
        return {"one", "two", "three", "four", "five", "six"};
    }
    int get_selection(int id) override { return id == list_id ? selection : -1; }
    void on_select(int id, int index) override {
        picks.push_back({id, index});
        selection = index;
    }
    void on_command(int id) override {
        commands.push_back(id);
        done = true;
    }
    void on_close() override {
        ++closes;
        done = true;
    }
    bool closed() override {
        if (done && grab) grab();
        return done;
    }
    std::array<std::string, 3> get_bitmaps(int id) override {
        return id == bitmap_id ? bitmaps : std::array<std::string, 3>{};
    }

    int selection = -1;
    bool done = false;
    int closes = 0;
    std::vector<std::pair<int, int>> picks;
    std::vector<int> commands;
    std::array<std::string, 3> bitmaps;
    std::function<void()> grab;  // looks at the window before it closes
};

plat::DialogTemplate make_template(const std::string& picture = "") {
    plat::DialogTemplate t;
    t.caption = "Dialog test";
    t.width = 200;
    t.height = 120;
    t.controls = {
        {ControlKind::picture, -1, 0, 0, 200, 120, "", picture, false},
        {ControlKind::drop_list, list_id, 10, 10, 100, 48, "", "", false},
        {ControlKind::push_button, ok_id, 10, 90, 50, 14, "OK", "", true},
        {ControlKind::push_button, other_id, 70, 90, 50, 14, "Other", "", false},
        {ControlKind::bitmap_button, bitmap_id, 130, 60, 60, 40, "Pic", "", false},
    };
    return t;
}

// The centre of a control in window pixels.
std::pair<int, int> centre(const plat::DialogTemplate& t, int id) {
    for (const auto& c : t.controls)
        if (c.id == id) {
            auto r = plat::control_pixels(c);
            return {r[0] + r[2] / 2, r[1] + r[3] / 2};
        }
    return {-1, -1};
}

void push_button(Uint32 type, int x, int y) {
    SDL_Event e = {};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;  // window 0: whichever window is on top
    SDL_PushEvent(&e);
}

void click(int x, int y) {
    push_button(SDL_MOUSEBUTTONDOWN, x, y);
    push_button(SDL_MOUSEBUTTONUP, x, y);
}

void press(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
}

class DialogWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(plat::init_video());
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
};

TEST_F(DialogWindow, MouseDropsTheListPicksAnItemAndPressesAButton) {
    plat::DialogTemplate t = make_template();
    auto list = plat::control_pixels(t.controls[1]);
    int lx = list[0] + 20, ly = list[1] + 8;
    Client c;
    click(lx, ly);                             // drops the list below its 20-pixel field
    click(lx, list[1] + 20 + 1 + 2 * 14 + 7);  // the third row of 14 pixels
    click(lx, ly);                             // drops it again
    click(lx, ly);                             // a click on the field closes it unchanged
    auto [ox, oy] = centre(t, other_id);
    click(ox, oy);
    EXPECT_EQ(plat::run_dialog(t, c), 0);
    EXPECT_EQ(c.picks, (std::vector<std::pair<int, int>>{{list_id, 2}}));
    EXPECT_EQ(c.commands, std::vector<int>{other_id});
}

TEST_F(DialogWindow, TheScrollBarAndTheWheelReachItemsBelowTheRowsShown) {
    plat::DialogTemplate t = make_template();
    auto list = plat::control_pixels(t.controls[1]);  // four rows of six items
    int lx = list[0] + 20, bar_x = list[0] + list[2] - 8, drop_y = list[1] + 20 + 1;
    Client c;
    click(lx, list[1] + 8);
    click(bar_x, drop_y + 50);       // the bar's lower half: one row down
    click(bar_x, drop_y + 50);       // and one more: rows 3 to 6 shown
    click(bar_x, drop_y + 50);       // no further
    click(lx, drop_y + 3 * 14 + 7);  // the last row shown: "six"
    click(lx, list[1] + 8);
    SDL_Event wheel = {};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;  // up one row from the bottom: rows 2 to 5
    SDL_PushEvent(&wheel);
    click(lx, drop_y + 7);  // "two"
    press(SDLK_ESCAPE);
    EXPECT_EQ(plat::run_dialog(t, c), 0);
    EXPECT_EQ(c.picks, (std::vector<std::pair<int, int>>{{list_id, 5}, {list_id, 1}}));
}

TEST_F(DialogWindow, APressReleasedOffTheButtonDoesNothing) {
    plat::DialogTemplate t = make_template();
    auto [ox, oy] = centre(t, other_id);
    Client c;
    push_button(SDL_MOUSEBUTTONDOWN, ox, oy);
    push_button(SDL_MOUSEBUTTONUP, ox, oy + 40);
    press(SDLK_ESCAPE);
    EXPECT_EQ(plat::run_dialog(t, c), 0);
    EXPECT_TRUE(c.commands.empty());
    EXPECT_EQ(c.closes, 1);
}

TEST_F(DialogWindow, KeysStepTheFocusedListAndEnterPressesTheDefaultButton) {
    plat::DialogTemplate t = make_template();
    Client c;
    press(SDLK_DOWN);                              // the list has the focus first: "one"
    press(SDLK_DOWN);                              // "two"
    press(SDLK_UP);                                // "one"
    press(SDLK_UP);                                // nothing above
    press(SDLK_DOWN, KMOD_ALT);                    // drops the list
    for (int i = 0; i < 7; ++i) press(SDLK_DOWN);  // down to the last, past the rows shown
    press(SDLK_RETURN);                            // picks "six" and closes the list
    press(SDLK_RETURN);                            // the default button
    EXPECT_EQ(plat::run_dialog(t, c), 0);
    EXPECT_EQ(c.picks,
              (std::vector<std::pair<int, int>>{{list_id, 0}, {list_id, 1}, {list_id, 0}, {list_id, 5}}));
    EXPECT_EQ(c.commands, std::vector<int>{ok_id});
}

TEST_F(DialogWindow, TabAndSpacePressTheFocusedButton) {
    plat::DialogTemplate t = make_template();
    Client c;
    c.bitmaps = {"", "", ""};  // a bitmap button without pictures still takes the focus and clicks
    press(SDLK_TAB);
    press(SDLK_TAB);
    press(SDLK_TAB);
    press(SDLK_SPACE);
    EXPECT_EQ(plat::run_dialog(t, c), 0);
    EXPECT_EQ(c.commands, std::vector<int>{bitmap_id});
}

TEST_F(DialogWindow, QuitClosesAndIsLeftForTheOwner) {
    Client c;
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(plat::run_dialog(make_template(), c), 0);
    EXPECT_EQ(c.closes, 1);
    SDL_PumpEvents();
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// The window's pixel at (x, y) as 0xRRGGBB, read from the window the dialog
// draws into.
uint32_t pixel_at(int x, int y) {
    for (Uint32 id = 1; id < 1000; ++id) {
        SDL_Window* w = SDL_GetWindowFromID(id);
        if (!w || std::strcmp(SDL_GetWindowTitle(w), "Dialog test") != 0) continue;
        SDL_Surface* s = SDL_GetWindowSurface(w);
        if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0xFFFFFFFF;
        Uint32 raw = 0;
        std::memcpy(&raw,
                    static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                    s->format->BytesPerPixel);
        Uint8 r, g, b;
        SDL_GetRGB(raw, s->format, &r, &g, &b);
        return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    }
    return 0xFFFFFFFF;
}

std::vector<uint8_t> flat_bmp(int w, int h, uint32_t colour) {
    return plat::make_bmp24(uint32_t(w), uint32_t(h),
                            std::vector<uint32_t>(size_t(w * h), 0xFF000000 | colour));
}

TEST_F(DialogWindow, PicturesShowAtTheirSizeAndABadOneIsAPlainFrame) {
    ScratchFolder dir;
    dir.write("back.bmp", flat_bmp(300, 195, 0x2E4A62));
    dir.write("normal.bmp", flat_bmp(90, 65, 0x8A2E24));
    dir.write("lit.bmp", flat_bmp(90, 65, 0xC8483A));
    // A header that claims a picture far too large to hold.
    std::vector<uint8_t> huge = flat_bmp(4, 4, 0);
    huge[18] = 0xFF, huge[19] = 0xFF, huge[20] = 0xFF, huge[21] = 0x0F;
    dir.write("huge.bmp", huge);
    std::vector<uint8_t> cut = flat_bmp(90, 65, 0x123456);
    cut.resize(80);  // the header and a few pixels
    dir.write("short.bmp", cut);

    struct Case {
        const char* normal;
        const char* focused;
        int tabs;
        uint32_t at_button;
    } cases[] = {
        {"normal.bmp", "lit.bmp", 0, 0x8A2E24},  {"normal.bmp", "lit.bmp", 3, 0xC8483A},  // focused
        {"missing.bmp", "lit.bmp", 0, 0xD4D0C8},  // the button's plain face
        {"huge.bmp", "lit.bmp", 0, 0xD4D0C8},    {"short.bmp", "lit.bmp", 0, 0xD4D0C8},
    };
    for (const Case& k : cases) {
        plat::DialogTemplate t = make_template(dir.path("back.bmp"));
        Client c;
        c.bitmaps = {dir.path(k.normal), dir.path("lit.bmp"), dir.path(k.focused)};
        uint32_t background = 0, button = 0;
        auto [bx, by] = centre(t, bitmap_id);
        c.grab = [&] {
            background = pixel_at(200, 20);
            button = pixel_at(bx + 20, by - 12);
        };
        for (int i = 0; i < k.tabs; ++i) press(SDLK_TAB);
        press(SDLK_ESCAPE);
        EXPECT_EQ(plat::run_dialog(t, c), 0);
        EXPECT_EQ(background, 0x2E4A62u) << k.normal;
        EXPECT_EQ(button, k.at_button) << k.normal << " after " << k.tabs << " tabs";
    }
}

TEST_F(DialogWindow, AMissingBackgroundLeavesTheDialogWorking) {
    plat::DialogTemplate t = make_template("/nonexistent/back.bmp");
    t.icon = "/nonexistent/icon.bmp";
    Client c;
    press(SDLK_RETURN);
    EXPECT_EQ(plat::run_dialog(t, c), 0);
    EXPECT_EQ(c.commands, std::vector<int>{ok_id});
}

}  // namespace
