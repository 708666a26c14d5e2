#include "shell/input/Mouse.h"

#include <gtest/gtest.h>

#include "MouseTestEvents.h"
#include "shell/window/DisplayMode.h"

namespace {

using namespace test_input;

class MouseEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        m.init();
        m.set_position(100, 100, 50);
    }
    void TearDown() override { m.deinit(); }

    void left(bool down, int at) {
        now = uint32_t(at);
        feed(button(SDL_BUTTON_LEFT, down));
    }
    void right(bool down, int at) {
        now = uint32_t(at);
        feed(button(SDL_BUTTON_RIGHT, down));
    }
    void tap(SDL_Scancode code, bool down) { feed(key(code, down)); }
    // Makes the n-th next event current.
    void advance(int n) {
        for (int i = 0; i < n; ++i) ASSERT_EQ(m.next_event(), 1) << i;
    }
    int drain() {
        int n = 0;
        while (m.next_event()) ++n;
        return n;
    }

    FakeClock clock{10000};
    Mouse m;
};

TEST_F(MouseEvents, RingKeepsNineteenEventsAndDropsTheRest) {
    for (int i = 0; i < 20; ++i) left(i % 2 == 0, 20000 + i);
    EXPECT_EQ(m.poll(), 1);
    ASSERT_EQ(m.next_event(), 1);
    EXPECT_EQ(m.event_time, 20000);
    left(true, 30000);  // takes the slot the first event freed
    m.poll();
    int32_t last = 0;
    int n = 1;
    while (m.next_event()) {
        ++n;
        EXPECT_NE(m.event_time, 20019) << "the twentieth event should have been dropped";
        last = m.event_time;
    }
    EXPECT_EQ(n, 20);
    EXPECT_EQ(last, 30000);
}

TEST_F(MouseEvents, MotionIsNoEventAndAKeyReleaseIsPassedOver) {
    feed(motion(3, 2));
    EXPECT_EQ(m.poll(), 0);
    EXPECT_EQ(m.next_event(), 0);
    EXPECT_EQ(m.x, 103);
    EXPECT_EQ(m.y, 102);

    tap(SDL_SCANCODE_A, true);
    tap(SDL_SCANCODE_A, false);
    left(true, 11000);
    EXPECT_EQ(m.poll(), 1);
    ASSERT_EQ(m.next_event(), 1);
    EXPECT_EQ(m.event_type, int32_t(InputEventType::KeyPress));
    EXPECT_EQ(m.key_code, 0x1E);
    ASSERT_EQ(m.next_event(), 1);
    EXPECT_EQ(m.event_type, int32_t(InputEventType::LeftPress));
    EXPECT_EQ(m.is_mouse_event, 1);
    EXPECT_EQ(m.next_event(), 0);
    EXPECT_EQ(m.is_mouse_event, 0);
}

TEST_F(MouseEvents, DoubleClickNeedsLessThan300msAndLessThan5Pixels) {
    struct Case {
        int after_ms, x, y, count;
    } cases[] = {
        {299, 103, 102, 2}, {300, 103, 102, 1}, {299, 105, 100, 1},
        {299, 100, 95, 1},  {299, 96, 104, 2},  {0, 100, 100, 2},
    };
    int t = 100000;
    for (const Case& c : cases) {
        t += 10000;
        m.set_position(100, 100, 50);
        left(true, t);
        left(false, t + 50);
        m.poll();
        m.set_position(c.x, c.y, 50);
        left(true, t + c.after_ms);
        m.poll();
        advance(3);
        EXPECT_EQ(m.tracks[0].click_count, c.count) << c.after_ms << " ms at " << c.x << "," << c.y;
        EXPECT_EQ(m.double_click(0, 0, 799, 599, 0), c.count == 2 ? 1 : 0);
        EXPECT_EQ(m.single_click(0, 0, 799, 599, 0), c.count == 1 ? 1 : 0);
        left(false, t + 1000);
        m.poll();
        drain();
    }
}

TEST_F(MouseEvents, AThirdQuickPressIsNeitherSingleNorDouble) {
    for (int i = 0; i < 3; ++i) {
        left(true, 20000 + 100 * i);
        left(false, 20000 + 100 * i + 20);
    }
    m.poll();
    advance(5);
    EXPECT_EQ(m.tracks[0].click_count, 3);
    EXPECT_EQ(m.single_click(0, 0, 799, 599, 2), 0);
    EXPECT_EQ(m.double_click(0, 0, 799, 599, 2), 0);
    EXPECT_EQ(m.press_in_area(0, 0, 799, 599, 2), 3);
}

TEST_F(MouseEvents, AClickIsAReleaseWithin200msOfASinglePress) {
    struct Case {
        int held_ms;
        int click;
    } cases[] = {{0, 1}, {200, 1}, {201, 0}};
    int t = 50000;
    for (const Case& c : cases) {
        t += 10000;
        left(true, t);
        left(false, t + c.held_ms);
        m.poll();
        ASSERT_EQ(m.next_event(), 1);
        EXPECT_EQ(m.click_in_area(0, 0, 799, 599, 0), 0) << "a press is no click";
        ASSERT_EQ(m.next_event(), 1);
        EXPECT_EQ(m.click_in_area(100, 100, 100, 100, 0), c.click) << c.held_ms;
        EXPECT_EQ(m.click_in_area(101, 100, 200, 200, 0), 0) << "outside the release position";
        EXPECT_EQ(m.any_click(2), c.click) << c.held_ms;
        EXPECT_EQ(m.any_release(0), 1);
    }
    // The second release of a double click is never a click.
    left(true, 90000);
    left(false, 90010);
    left(true, 90100);
    left(false, 90110);
    m.poll();
    advance(4);
    EXPECT_EQ(m.any_release(0), 1);
    EXPECT_EQ(m.any_click(0), 0);
}

TEST_F(MouseEvents, ARightPressResetsTheLeftCount) {
    left(true, 20000);
    left(false, 20010);
    right(true, 20050);
    right(false, 20060);
    left(true, 20100);
    m.poll();
    advance(5);
    EXPECT_EQ(m.tracks[0].click_count, 1);
    EXPECT_EQ(m.single_click(0, 0, 799, 599, 0), 1);
}

TEST_F(MouseEvents, ButtonSelectorsAnswerWhichButton) {
    right(true, 20000);
    m.poll();
    ASSERT_EQ(m.next_event(), 1);
    EXPECT_EQ(m.single_click(0, 0, 799, 599, 0), 0);
    EXPECT_EQ(m.single_click(0, 0, 799, 599, 1), 2);
    EXPECT_EQ(m.single_click(0, 0, 799, 599, 2), 2);
    EXPECT_EQ(m.any_press(2), 1);  // the click count
    EXPECT_EQ(m.is_down(2), 2);
    EXPECT_EQ(m.is_down(0), 0);
    EXPECT_EQ(m.is_down_in_area(90, 90, 110, 110, 1), 2);
    EXPECT_EQ(m.is_down_in_area(0, 0, 99, 99, 1), 0);
    EXPECT_EQ(m.right_held, 2);
}

TEST_F(MouseEvents, HeldInAreaWaitsForTheTime) {
    left(true, 20000);
    m.poll();
    m.next_event();
    now = 20499;
    EXPECT_EQ(m.held_in_area(50, 50, 150, 150, 0, 500), 0);
    now = 20500;
    EXPECT_EQ(m.held_in_area(50, 50, 150, 150, 0, 500), 1);
    m.set_position(200, 200, 50);
    EXPECT_EQ(m.held_in_area(50, 50, 150, 150, 0, 500), 0) << "the cursor left the area";
}

TEST_F(MouseEvents, CharactersFollowShiftAndCapsLockButNotCtrlOrAlt) {
    struct Case {
        SDL_Scancode held;  // SDL_SCANCODE_UNKNOWN: none
        SDL_Scancode code;
        int key_code;
        int character;
    } cases[] = {
        {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_A, 0x1E, 'a'},
        {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_A, 0x1E, 'A'},
        {SDL_SCANCODE_RSHIFT, SDL_SCANCODE_2, 0x03, '@'},
        {SDL_SCANCODE_LCTRL, SDL_SCANCODE_A, 0x1E, 0},
        {SDL_SCANCODE_RCTRL, SDL_SCANCODE_S, 0x1F, 0},
        {SDL_SCANCODE_LALT, SDL_SCANCODE_S, 0x1F, 0},
        {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_KP_8, 0x48, '8'},
        {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_F1, 0x3B, 0x3B00},
        {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_DELETE, 0xD3, 0x5300},
        {SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_RETURN, 0x1C, 13},
    };
    for (const Case& c : cases) {
        if (c.held != SDL_SCANCODE_UNKNOWN) tap(c.held, true);
        tap(c.code, true);
        tap(c.code, false);
        if (c.held != SDL_SCANCODE_UNKNOWN) tap(c.held, false);
        m.poll();
        ASSERT_EQ(m.next_event(), 1);
        EXPECT_EQ(m.key_code, c.key_code);
        EXPECT_EQ(m.key_char, c.character) << SDL_GetScancodeName(c.code);
        EXPECT_EQ(m.next_event(), 0);
    }
    tap(SDL_SCANCODE_CAPSLOCK, true);
    tap(SDL_SCANCODE_CAPSLOCK, false);
    tap(SDL_SCANCODE_Q, true);
    tap(SDL_SCANCODE_LSHIFT, true);
    tap(SDL_SCANCODE_Q, true);
    m.poll();
    ASSERT_EQ(m.next_event(), 1);
    EXPECT_EQ(m.key_char, 'Q');
    ASSERT_EQ(m.next_event(), 1);
    EXPECT_EQ(m.key_char, 'q');
}

TEST_F(MouseEvents, ModifierAndLockKeysQueueNothingButSetTheirBits) {
    EXPECT_EQ(m.modifiers & Mouse::mod_insert, Mouse::mod_insert);
    uint16_t start = m.modifiers;
    tap(SDL_SCANCODE_LSHIFT, true);
    tap(SDL_SCANCODE_RALT, true);
    tap(SDL_SCANCODE_NUMLOCKCLEAR, true);
    tap(SDL_SCANCODE_NUMLOCKCLEAR, false);
    tap(SDL_SCANCODE_SCROLLLOCK, true);
    tap(SDL_SCANCODE_UP, true);
    tap(SDL_SCANCODE_LEFT, true);
    EXPECT_EQ(m.poll(), 1);  // the arrows are keys
    EXPECT_EQ(m.modifiers, (start ^ Mouse::mod_num_lock ^ Mouse::mod_scroll_lock) | Mouse::mod_left_shift |
                               Mouse::mod_right_alt);
    EXPECT_EQ(m.arrows, Mouse::arrow_up | Mouse::arrow_left);
    EXPECT_EQ(drain(), 2);

    tap(SDL_SCANCODE_LSHIFT, false);
    tap(SDL_SCANCODE_UP, false);
    tap(SDL_SCANCODE_INSERT, true);
    tap(SDL_SCANCODE_INSERT, false);
    m.poll();
    EXPECT_EQ(m.arrows, Mouse::arrow_left);
    EXPECT_EQ(m.modifiers & (Mouse::mod_left_shift | Mouse::mod_insert), 0);
    ASSERT_EQ(m.next_event(), 1);
    EXPECT_EQ(m.key_code, 0xD2);
    EXPECT_EQ(m.next_event(), 0) << "Insert queues no release";
}

TEST_F(MouseEvents, RepeatCountFollowsTheHeldKey) {
    now = 40000;
    tap(SDL_SCANCODE_X, true);
    m.poll();
    m.next_event();
    const std::pair<int, int> counts[] = {{0, 1},   {249, 1}, {250, 2},  {299, 2},
                                          {300, 3}, {350, 4}, {1250, 22}};
    for (auto [after, count] : counts) {
        now = 40000 + uint32_t(after);
        EXPECT_EQ(m.key_repeat_count(), count) << after;
    }
    tap(SDL_SCANCODE_X, false);
    m.poll();
    m.next_event();
    EXPECT_EQ(m.key_repeat_count(), 0);
}

TEST_F(MouseEvents, MotionIsScaledAndDoubledFromEightPixels) {
    struct Case {
        float speed;
        int raw, scaled;
    } cases[] = {{1.5f, 6, 18}, {1.5f, 5, 7}, {1.5f, -6, -18}, {1.0f, 7, 7}, {1.0f, 8, 16}, {0.5f, 1, 0}};
    for (const Case& c : cases) {
        m.speed = c.speed;
        EXPECT_EQ(m.scale_delta(c.raw), c.scaled) << c.speed << " x " << c.raw;
    }
    m.speed = 1.5f;
    m.set_position(400, 300, 50);
    feed(motion(6, 0));
    feed(motion(5, -6));
    m.poll();
    EXPECT_EQ(m.x, 400 + 18 + 7);
    EXPECT_EQ(m.y, 300 - 18);
    EXPECT_EQ(m.dx, 7) << "the last movement, not the sum";
    feed(motion(-2000, 2000));
    m.poll();
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, 599);
}

TEST_F(MouseEvents, WheelMovesZByNotchesOf120WithinItsBounds) {
    EXPECT_EQ(m.wheel_granularity, 120);
    feed(wheel(-1));
    m.poll();
    EXPECT_EQ(m.dz, -120);
    EXPECT_EQ(m.z, 0);
    feed(wheel(2));
    m.poll();
    EXPECT_EQ(m.dz, 240);
    EXPECT_EQ(m.z, 100);
}

TEST_F(MouseEvents, DiamondBoundsProjectThePosition) {
    set_display_mode(0);  // 640 x 480
    struct Case {
        int x, y, want_x, want_y;
    } cases[] = {
        {0, 0, 160, 120}, {639, 0, 479, 120}, {319, 239, 319, 239}, {320, 10, 320, 10}, {0, 479, 160, 359},
    };
    for (const Case& c : cases) {
        m.reset_bounds();
        m.set_position(c.x, c.y, 50);
        m.set_bounds(0, 0, 639, 479, 1);
        EXPECT_EQ(m.x, c.want_x) << c.x << "," << c.y;
        EXPECT_EQ(m.y, c.want_y) << c.x << "," << c.y;
    }
    // Degenerate bounds have no diamond; the position is clamped.
    m.reset_bounds();
    m.set_position(10, 10, 50);
    m.set_bounds(200, 100, 200, 300, 1);
    EXPECT_EQ(m.x, 200);
    EXPECT_EQ(m.y, 100);
    set_display_mode(1);
}

TEST_F(MouseEvents, SetBoundsStaysInsideTheModeAndALeftReleaseResetsThem) {
    m.set_bounds(-1, 50, 1000, 60, -1);
    EXPECT_EQ(m.x_min, 0);
    EXPECT_EQ(m.x_max, 799);
    EXPECT_EQ(m.y, 60);
    left(true, 20000);
    left(false, 20010);
    m.poll();
    EXPECT_EQ(m.y_min, 0);
    EXPECT_EQ(m.y_max, 599);
}

TEST_F(MouseEvents, OriginMovesPositionsSoTheScreenPointStays) {
    left(true, 20000);
    m.poll();
    m.next_event();
    MouseOrigin saved;
    m.set_origin(30, 40, &saved);
    EXPECT_EQ(saved.x, 0);
    EXPECT_EQ(m.x, 70);
    EXPECT_EQ(m.y, 60);
    EXPECT_EQ(m.tracks[0].press_x, 70);
    EXPECT_EQ(m.single_click(70, 60, 70, 60, 0), 1);
    m.restore_origin(saved);
    EXPECT_EQ(m.x, 100);
    EXPECT_EQ(m.tracks[0].press_y, 100);
    m.clear_current();
    EXPECT_EQ(m.any_press(2), 0);
}

TEST_F(MouseEvents, UnacquiredMouseReadsNothingAndReadsLockKeysAgainAfter) {
    tap(SDL_SCANCODE_LCTRL, true);
    m.poll();
    EXPECT_TRUE(m.modifiers & Mouse::mod_left_ctrl);
    m.unacquire();
    left(true, 20000);
    EXPECT_EQ(m.poll(), 0);
    m.acquire();
    EXPECT_EQ(m.poll(), 0) << "events while suspended are gone";
    EXPECT_EQ(m.modifiers & Mouse::mod_left_ctrl, 0) << "the modifier word was read anew";
    EXPECT_TRUE(m.modifiers & Mouse::mod_insert);
}

TEST_F(MouseEvents, FlushEmptiesEverything) {
    for (int i = 0; i < 5; ++i) left(i % 2 == 0, 20000 + i);
    tap(SDL_SCANCODE_Z, true);
    m.flush();
    EXPECT_EQ(m.next_event(), 0);
}

TEST(PointInTriangle, EdgesCountAndOrientationMatters) {
    struct Case {
        int px, py;
        bool in;
    } cases[] = {{10, 10, true},  {0, 0, true},   {50, 0, true},
                 {30, 30, false}, {-1, 5, false}, {25, 24, true}};
    // Corners clockwise on the screen (y down) make all three edge terms non-negative inside.
    for (const Case& c : cases)
        EXPECT_EQ(point_in_triangle(0, 0, 50, 0, 0, 50, c.px, c.py), c.in) << c.px << "," << c.py;
    EXPECT_FALSE(point_in_triangle(0, 0, 0, 50, 50, 0, 10, 10)) << "the other winding";
    // Far corners overflow 32 bits: the products wrap (the sanitizer checks there is no overflow).
    EXPECT_FALSE(point_in_triangle(-2000000000, 0, 0, 2000000000, 2000000000, 0, 0, 1));
}

}  // namespace
