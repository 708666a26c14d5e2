#include "platform/window/Chooser.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/window/Window.h"

namespace {

// Two lists; picking in the first refills the second, as the mode dialog does.
class Client : public plat::ChooserClient {
  public:
    std::vector<std::string> get_items(int list) override {
        if (list == 0) return {"first", "second"};
        return adapter == 0 ? std::vector<std::string>{"a", "b", "c"} : std::vector<std::string>{"x"};
    }
    int get_selection(int list) override { return list == 0 ? adapter : mode; }
    void on_select(int list, int index) override {
        picks.push_back({list, index});
        if (list == 0) {
            adapter = index;
            mode = 0;
        } else {
            mode = index;
        }
    }
    int adapter = 0;
    int mode = 1;
    std::vector<std::pair<int, int>> picks;
};

void press(SDL_Keycode key) {
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;  // window 0: whichever has the keyboard
    SDL_PushEvent(&e);
}

const char* const labels[2] = {"Device", "Video mode"};

TEST(Chooser, KeysMoveInTheFocusedListAndConfirm) {
    ASSERT_TRUE(plat::init_video());
    Client c;
    press(SDLK_DOWN);    // adapter list has the focus: second adapter
    press(SDLK_UP);      // back to the first: its modes again
    press(SDLK_TAB);     // to the mode list
    press(SDLK_DOWN);    // "b"
    press(SDLK_DOWN);    // "c"
    press(SDLK_DOWN);    // no entry below: nothing
    press(SDLK_RETURN);  // OK
    EXPECT_EQ(plat::run_chooser(nullptr, "Zelmora", "Select Device and Video Mode", labels, c), 1);
    EXPECT_EQ(c.picks, (std::vector<std::pair<int, int>>{{0, 1}, {0, 0}, {1, 1}, {1, 2}}));
    EXPECT_EQ(c.mode, 2);
}

TEST(Chooser, EscapeAndQuitCancel) {
    ASSERT_TRUE(plat::init_video());
    Client c;
    press(SDLK_ESCAPE);
    EXPECT_EQ(plat::run_chooser(nullptr, "Zelmora", "text", labels, c), 0);
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(plat::run_chooser(nullptr, "Zelmora", "text", labels, c), 0);
    plat::Message m;  // the quit request is left for the game
    ASSERT_TRUE(plat::peek_message(m));
    EXPECT_EQ(m.id, plat::msg_quit);
}

}  // namespace
