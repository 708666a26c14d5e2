// Events pushed onto SDL's own queue reach the input object through the
// window's message pump and the platform's input devices.
#include <SDL.h>
#include <gtest/gtest.h>

#include "MouseTestEvents.h"
#include "platform/window/Window.h"
#include "shell/input/Mouse.h"

namespace {

using namespace test_input;

void pump() {
    plat::Message m;
    while (plat::peek_message(m)) {
    }
}

TEST(MouseSdl, PushedEventsBecomeClicksKeysAndMotion) {
    ASSERT_TRUE(plat::init_video()) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("Zelmora", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    FakeClock clock(60000);
    Mouse m;
    m.init();
    m.set_position(400, 300, 50);
    pump();
    m.flush();

    SDL_Event events[] = {motion(5, -4),
                          button(SDL_BUTTON_LEFT, true),
                          button(SDL_BUTTON_LEFT, false),
                          key(SDL_SCANCODE_LSHIFT, true),
                          key(SDL_SCANCODE_K, true),
                          wheel(1)};
    for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    SDL_Event repeat = key(SDL_SCANCODE_K, true);
    repeat.key.repeat = 1;
    SDL_PushEvent(&repeat);
    pump();

    EXPECT_EQ(m.poll(), 1);
    EXPECT_EQ(m.x, 405);
    EXPECT_EQ(m.y, 296);
    EXPECT_EQ(m.dz, 120);
    ASSERT_EQ(m.next_event(), 1);
    EXPECT_EQ(m.single_click(405, 296, 405, 296, 0), 1);
    ASSERT_EQ(m.next_event(), 1);
    EXPECT_EQ(m.click_in_area(400, 290, 410, 300, 2), 1);
    ASSERT_EQ(m.next_event(), 1);
    EXPECT_EQ(m.key_code, 0x25);
    EXPECT_EQ(m.key_char, 'K');
    EXPECT_EQ(m.key_repeat_count(), 1);
    EXPECT_EQ(m.next_event(), 0) << "SDL's repeat was dropped";

    m.deinit();
    SDL_PushEvent(&events[1]);
    pump();  // no handler now: nothing is buffered, nothing breaks
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace
