// The tests that screens ask of the current event, the cursor and the buttons.
#include "platform/system/Clock.h"
#include "shell/input/Mouse.h"

namespace {

bool in_rect(int32_t x, int32_t y, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return x1 <= x && x <= x2 && y1 <= y && y <= y2;
}

struct Triangle {
    int32_t x1, y1, x2, y2, x3, y3;
    bool holds(int32_t px, int32_t py) const { return point_in_triangle(x1, y1, x2, y2, x3, y3, px, py); }
};

constexpr InputEventType press_of[2] = {InputEventType::LeftPress, InputEventType::RightPress};
constexpr InputEventType release_of[2] = {InputEventType::LeftRelease, InputEventType::RightRelease};
constexpr uint32_t click_ms = 200;

}  // namespace

bool point_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t px,
                       int32_t py) {
    // Wrapping 32-bit products, as the edge tests were always computed.
    auto edge = [](int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t qx, int32_t qy) {
        uint32_t l = (uint32_t(ax) - uint32_t(qx)) * (uint32_t(by) - uint32_t(ay));
        uint32_t r = (uint32_t(ay) - uint32_t(qy)) * (uint32_t(bx) - uint32_t(ax));
        return int32_t(l - r) >= 0;
    };
    return edge(x1, y1, x2, y2, px, py) && edge(x2, y2, x3, y3, px, py) && edge(x3, y3, x1, y1, px, py);
}

// Runs the test for the buttons that b selects, left first.
template <class Test>
int Mouse::test_buttons(int b, Test test) const {
    if ((b == 0 || b == 2) && test(0)) return 1;
    if ((b == 1 || b == 2) && test(1)) return 2;
    return 0;
}

int Mouse::in_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    return in_rect(x, y, x1, y1, x2, y2) ? 1 : 0;
}

int Mouse::in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) const {
    return point_in_triangle(x1, y1, x2, y2, x3, y3, x, y) ? 1 : 0;
}

int Mouse::single_click(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b) const {
    if (!is_mouse_event) return 0;
    return test_buttons(b, [&](int i) {
        const ButtonTrack& t = tracks[i];
        return event_type == int32_t(press_of[i]) && t.click_count == 1 &&
               in_rect(t.press_x, t.press_y, x1, y1, x2, y2);
    });
}

int Mouse::double_click(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b) const {
    if (!is_mouse_event) return 0;
    return test_buttons(b, [&](int i) {
        const ButtonTrack& t = tracks[i];
        return event_type == int32_t(press_of[i]) && t.click_count == 2 &&
               in_rect(t.press_x, t.press_y, x1, y1, x2, y2);
    });
}

int Mouse::press_in_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b) const {
    if (!is_mouse_event) return 0;
    int which = test_buttons(b, [&](int i) {
        const ButtonTrack& t = tracks[i];
        return event_type == int32_t(press_of[i]) && t.click_count >= 1 &&
               in_rect(t.press_x, t.press_y, x1, y1, x2, y2);
    });
    return which ? tracks[which - 1].click_count : 0;
}

int Mouse::any_press(int b) const {
    if (!is_mouse_event) return 0;
    int which = test_buttons(
        b, [&](int i) { return event_type == int32_t(press_of[i]) && tracks[i].click_count >= 1; });
    return which ? tracks[which - 1].click_count : 0;
}

int Mouse::release_in_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b) const {
    if (!is_mouse_event) return 0;
    return test_buttons(b, [&](int i) {
        const ButtonTrack& t = tracks[i];
        return event_type == int32_t(release_of[i]) && in_rect(t.release_x, t.release_y, x1, y1, x2, y2);
    });
}

int Mouse::any_release(int b) const {
    if (!is_mouse_event) return 0;
    return test_buttons(b, [&](int i) { return event_type == int32_t(release_of[i]); });
}

int Mouse::click_in_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b) const {
    if (!is_mouse_event) return 0;
    return test_buttons(b, [&](int i) {
        const ButtonTrack& t = tracks[i];
        return event_type == int32_t(release_of[i]) && in_rect(t.release_x, t.release_y, x1, y1, x2, y2) &&
               t.click_count == 1 && uint32_t(t.release_time - t.press_time) <= click_ms;
    });
}

int Mouse::any_click(int b) const {
    if (!is_mouse_event) return 0;
    return test_buttons(b, [&](int i) {
        const ButtonTrack& t = tracks[i];
        return event_type == int32_t(release_of[i]) && t.click_count == 1 &&
               uint32_t(t.release_time - t.press_time) <= click_ms;
    });
}

int Mouse::single_click_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                                    int b) const {
    if (!is_mouse_event) return 0;
    Triangle tri = {x1, y1, x2, y2, x3, y3};
    return test_buttons(b, [&](int i) {
        const ButtonTrack& t = tracks[i];
        return event_type == int32_t(press_of[i]) && t.click_count == 1 && tri.holds(t.press_x, t.press_y);
    });
}

int Mouse::double_click_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                                    int b) const {
    if (!is_mouse_event) return 0;
    Triangle tri = {x1, y1, x2, y2, x3, y3};
    return test_buttons(b, [&](int i) {
        const ButtonTrack& t = tracks[i];
        return event_type == int32_t(press_of[i]) && t.click_count == 2 && tri.holds(t.press_x, t.press_y);
    });
}

int Mouse::press_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                             int b) const {
    if (!is_mouse_event) return 0;
    Triangle tri = {x1, y1, x2, y2, x3, y3};
    int which = test_buttons(b, [&](int i) {
        const ButtonTrack& t = tracks[i];
        return event_type == int32_t(press_of[i]) && t.click_count >= 1 && tri.holds(t.press_x, t.press_y);
    });
    return which ? tracks[which - 1].click_count : 0;
}

int Mouse::release_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                               int b) const {
    if (!is_mouse_event) return 0;
    Triangle tri = {x1, y1, x2, y2, x3, y3};
    return test_buttons(b, [&](int i) {
        const ButtonTrack& t = tracks[i];
        return event_type == int32_t(release_of[i]) && tri.holds(t.release_x, t.release_y);
    });
}

int Mouse::click_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                             int b) const {
    if (!is_mouse_event) return 0;
    Triangle tri = {x1, y1, x2, y2, x3, y3};
    return test_buttons(b, [&](int i) {
        const ButtonTrack& t = tracks[i];
        return event_type == int32_t(release_of[i]) && tri.holds(t.release_x, t.release_y) &&
               t.click_count == 1 && uint32_t(t.release_time - t.press_time) <= click_ms;
    });
}

int Mouse::is_down(int b) const {
    return test_buttons(b, [&](int i) { return held[i] != 0; });
}

int Mouse::is_down_in_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b) const {
    if (!in_rect(x, y, x1, y1, x2, y2)) return 0;
    return test_buttons(b, [&](int i) { return (i == 0 ? left_held : right_held) != 0; });
}

int Mouse::held_in_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b, uint32_t ms) const {
    uint32_t now = plat::ticks_ms();
    return test_buttons(b, [&](int i) {
        const ButtonTrack& t = tracks[i];
        return held[i] && t.click_count >= 1 && in_rect(t.press_x, t.press_y, x1, y1, x2, y2) &&
               in_rect(x, y, x1, y1, x2, y2) && now - uint32_t(t.press_time) >= ms;
    });
}
