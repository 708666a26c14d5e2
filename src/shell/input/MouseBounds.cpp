// The cursor position: bounds (a rectangle or a diamond), clamping and the
// origin that screens move.
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"

namespace {

int32_t clamp(int32_t v, int32_t lo, int32_t hi) {
    return v < lo ? lo : v > hi ? hi : v;
}
int32_t abs32(int32_t v) {
    return v < 0 ? -v : v;
}
int64_t clamp64(int64_t v, int64_t lo, int64_t hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

}  // namespace

// The current display mode's cursor bounds.
CursorBounds Mouse::read_mode_bounds() const {
    const DisplayMode& m = display_mode;
    return {m.mouse_x1, m.mouse_y1, m.mouse_x2, m.mouse_y2, m.wheel_low, m.wheel_high};
}

void Mouse::clamp_x() {
    if (bounds_mode == 1) {
        int32_t h = abs32(y - (y_min + y_max) / 2);
        x = clamp(x, x_min + h, x_max - h);
    } else {
        x = clamp(x, x_min, x_max);
    }
}

void Mouse::clamp_y() {
    if (bounds_mode == 1) {
        int32_t h = abs32(x - (x_min + x_max) / 2);
        y = clamp(y, y_min + h, y_max - h);
    } else {
        y = clamp(y, y_min, y_max);
    }
}

void Mouse::clamp_position() {
    x = clamp(x, x_min, x_max);
    y = clamp(y, y_min, y_max);
    z = clamp(z, z_min, z_max);
}

// Projects the position into the diamond whose corners are the middles of the
// bounds' edges. Bounds without width or height have no diamond: they clamp.
void Mouse::project_into_diamond() {
    int64_t w = int64_t(x_max) - x_min, h = int64_t(y_max) - y_min;
    if (w <= 0 || h <= 0) {
        clamp_position();
        return;
    }
    int64_t u = 2 * int64_t(x) - x_min - x_max;
    int64_t v = 2 * int64_t(y) - y_min - y_max;
    int64_t a = clamp64(u * h + v * w, -w * h, w * h);
    int64_t b = clamp64(v * w - u * h, -w * h, w * h);
    x = int32_t((x_min + x_max + ((a - b) / h) / 2) / 2);
    y = int32_t((y_min + y_max + ((a + b) / w) / 2) / 2);
    z = (z_min + z_max) / 2;
}

void Mouse::set_position(int32_t new_x, int32_t new_y, int32_t new_z) {
    int32_t old_x = x, old_y = y;
    x = clamp(new_x, x_min, x_max);
    y = clamp(new_y, y_min, y_max);
    z = clamp(new_z, z_min, z_max);
    if (x != old_x || y != old_y) redraw_cursor();
}

void Mouse::reset_bounds() {
    CursorBounds m = read_mode_bounds();
    x_min = m.x_min;
    y_min = m.y_min;
    x_max = m.x_max;
    y_max = m.y_max;
    z_min = m.z_min;
    z_max = m.z_max;
    bounds_mode = 0;
    int32_t old_x = x, old_y = y;
    clamp_position();
    if (initialised && (x != old_x || y != old_y)) redraw_cursor();
}

void Mouse::set_bounds(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t mode) {
    CursorBounds m = read_mode_bounds();
    z_min = m.z_min;
    z_max = m.z_max;
    if (x1 >= 0) x_min = x1 > m.x_min ? x1 : m.x_min;
    if (y1 >= 0) y_min = y1 > m.y_min ? y1 : m.y_min;
    if (x2 >= 0) x_max = x2 < m.x_max ? x2 : m.x_max;
    if (y2 >= 0) y_max = y2 < m.y_max ? y2 : m.y_max;
    if (mode >= 0) bounds_mode = mode;
    int32_t old_x = x, old_y = y;
    if (bounds_mode == 1)
        project_into_diamond();
    else
        clamp_position();
    if (x != old_x || y != old_y) redraw_cursor();
}

void Mouse::set_origin(int32_t new_x, int32_t new_y, MouseOrigin* saved) {
    if (saved) *saved = {origin_x, origin_y};
    int32_t by_x = origin_x - new_x, by_y = origin_y - new_y;
    x += by_x;
    y += by_y;
    shift_tracks(-by_x, -by_y);
    origin_x = new_x;
    origin_y = new_y;
}

void Mouse::restore_origin(const MouseOrigin& saved) {
    set_origin(saved.x, saved.y, nullptr);
}

void Mouse::shift_tracks(int32_t by_x, int32_t by_y) {
    for (ButtonTrack& t : tracks) {
        t.press_x -= by_x;
        t.press_y -= by_y;
        t.release_x -= by_x;
        t.release_y -= by_y;
    }
}

void Mouse::clear_current() {
    is_mouse_event = 0;
    tracks[0].click_count = tracks[1].click_count = 0;
}
