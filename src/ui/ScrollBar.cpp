#include "ui/ScrollBar.h"

#include <algorithm>

#include "core/values/Misc.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "ui/View2D.h"

ScrollBar::ScrollBar(bool along_y) : vertical(along_y) {
    drag_area_scaled = scaled;
}

void ScrollBar::start(int16_t a, int16_t b, int16_t c, int16_t d, DrawCallback draw_callback,
                      uint8_t is_scaled, uint8_t is_enabled, uint8_t is_visible) {
    x1 = a;
    y1 = b;
    x2 = c;
    y2 = d;
    callback = draw_callback;
    scaled = is_scaled;
    enabled = is_enabled;
    visible = is_visible;
    drawn = wheel = dragging = 0;
    drag_area_scaled = is_scaled;
    drag_x1 = drag_y1 = 0;
    drag_x2 = int16_t(is_scaled ? 639 : settings.screen_width - 1);
    drag_y2 = int16_t(is_scaled ? 479 : settings.screen_height - 1);
    created = 1;
}

int ScrollBar::init(int16_t a, int16_t b, int16_t c, int16_t d, int32_t count, DrawCallback draw_callback,
                    uint8_t is_scaled, uint8_t is_enabled, uint8_t is_visible) {
    thumb_size = 0;
    page = 1;
    visible_count = count;
    start(a, b, c, d, draw_callback, is_scaled, is_enabled, is_visible);
    return 1;
}

void ScrollBar::set_visible_count(int32_t count) {
    if (page != 1) return;
    visible_count = count;
    clamp_position();
}

int ScrollBar::init_free(int16_t a, int16_t b, int16_t c, int16_t d, int16_t size, DrawCallback draw_callback,
                         uint8_t is_scaled, uint8_t is_enabled, uint8_t is_visible) {
    thumb_size = size;
    page = 0;
    visible_count = 0;
    start(a, b, c, d, draw_callback, is_scaled, is_enabled, is_visible);
    return 1;
}

int ScrollBar::deinit() {
    callback = nullptr;
    created = 0;
    return 1;
}

// ---- Range ----

void ScrollBar::clamp_position() {
    const int32_t last = max + page - visible_count;
    if (position > last) position = last;
    if (position < min) position = min;
}

void ScrollBar::set_range(int32_t new_min, int32_t new_max, int32_t new_position) {
    set_min(new_min);
    set_max(new_max);
    set_position(new_position);
}

void ScrollBar::set_position(int32_t p) {
    position = p;
    clamp_position();
}

void ScrollBar::set_min(int32_t m) {
    min = m;
    clamp_position();
}

void ScrollBar::set_max(int32_t m) {
    max = m;
    clamp_position();
}

int32_t ScrollBar::get_last_position() const {
    if (is_range_empty()) return min;
    return std::clamp(max + page - visible_count, min, std::max(min, max));
}

// ---- Pixels ----

void ScrollBar::screen_rect(int16_t* a, int16_t* b, int16_t* c, int16_t* d) const {
    *a = x1;
    *b = y1;
    *c = x2;
    *d = y2;
    if (scaled) {
        float fx, fy;
        scale_rect_to_screen(x1, y1, x2, y2, &fx, &fy, a, b, c, d);
    }
}

ScrollBar::Track ScrollBar::track() const {
    int16_t a = x1, b = y1, c = x2, d = y2;
    float fx = 1.0f, fy = 1.0f;
    if (scaled) scale_rect_to_screen(x1, y1, x2, y2, &fx, &fy, &a, &b, &c, &d);
    Track t;
    t.start = vertical ? b : a;
    t.end = vertical ? d : c;
    t.thumb = int16_t(Misc::round(double(thumb_size) * (vertical ? fy : fx)));
    t.length = (t.end - t.start) - t.thumb + 1;
    return t;
}

int16_t ScrollBar::get_thumb_start() const {
    const Track t = track();
    if (is_range_empty()) return t.start;
    const int64_t p = t.start + int64_t(position - min) * t.length / span();
    return int16_t(std::clamp<int64_t>(p, t.start, t.end));
}

int16_t ScrollBar::get_thumb_end() const {
    const Track t = track();
    if (is_range_empty()) return t.end;
    const int64_t p = t.start + t.thumb + int64_t(position + visible_count - min) * t.length / span() - 1;
    return int16_t(std::clamp<int64_t>(p, t.start, t.end));
}

int32_t ScrollBar::position_from_pixel(int16_t p) const {
    const Track t = track();
    // A bar no longer than its thumb has no track to map.
    if (t.length <= 0) return min;
    const int64_t nearest = min + (int64_t(p - t.start) * span() * 2 + t.length) / t.length / 2;
    return int32_t(std::clamp<int64_t>(nearest, min, get_last_position()));
}

// ---- Place ----

namespace {

// A rectangle to (a, b, c, d), where -1 for c or d keeps the width or height.
void place(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2, int16_t a, int16_t b, int16_t c, int16_t d) {
    const int16_t w = int16_t(x2 - x1), h = int16_t(y2 - y1);
    x1 = a;
    y1 = b;
    x2 = c == -1 ? int16_t(a + w) : c;
    y2 = d == -1 ? int16_t(b + h) : d;
}

}  // namespace

void ScrollBar::move(int16_t a, int16_t b, int16_t c, int16_t d) {
    place(x1, y1, x2, y2, a, b, c, d);
}

void ScrollBar::set_drag_area(int16_t a, int16_t b, int16_t c, int16_t d) {
    place(drag_x1, drag_y1, drag_x2, drag_y2, a, b, c, d);
}

void ScrollBar::show() {
    visible = 1;
    drawn = 0;
}

void ScrollBar::hide() {
    visible = 0;
    drawn = 0;
}

// ---- Drawing and input ----

int ScrollBar::draw(uint8_t layer) {
    if (!created) return 0;
    if (!visible) {
        drawn = 0;
        return 0;
    }
    if (!callback) return 0;
    const int r = callback(this, layer);
    if (r) drawn = 1;
    return r;
}

int ScrollBar::set_position_and_draw(int32_t p, uint8_t layer) {
    set_position(p);
    return draw(layer);
}

bool ScrollBar::over_drag_area() const {
    int16_t a = drag_x1, b = drag_y1, c = drag_x2, d = drag_y2;
    if (drag_area_scaled) {
        float fx, fy;
        scale_rect_to_screen(drag_x1, drag_y1, drag_x2, drag_y2, &fx, &fy, &a, &b, &c, &d);
    }
    return mouse.in_area(a, b, c, d) != 0;
}

int ScrollBar::detect() {
    if (!created || !is_active() || !drawn) return 0;
    if (dragging) {
        if (!mouse.is_down(0)) dragging = 0;
        const int32_t thumb = along(mouse.x, mouse.y) - drag_mouse + drag_thumb;
        previous_position = position;
        position = position_from_pixel(int16_t(thumb));
        return position == previous_position ? 2 : 1;
    }
    int16_t a, b, c, d;
    screen_rect(&a, &b, &c, &d);
    if (mouse.single_click(a, b, c, d, 0)) {
        const int16_t press = int16_t(along(mouse.tracks[0].press_x, mouse.tracks[0].press_y));
        const int16_t start = get_thumb_start(), end = get_thumb_end();
        previous_position = position;
        if (press < start || press > end) position = position_from_pixel(int16_t(press - (end - start) / 2));
        drag_mouse = press;
        drag_thumb = get_thumb_start();
        dragging = 1;
        return 1;
    }
    if (wheel && mouse.dz != 0) {
        const bool reversed =
            (mouse.dz > 0 && mouse.previous_dz < 0) || (mouse.dz < 0 && mouse.previous_dz > 0);
        if (!reversed && over_drag_area()) {
            const int32_t step = mouse.wheel_granularity > 0 ? mouse.wheel_granularity : 120;
            set_position(position - mouse.dz / step);
            return 1;
        }
    }
    return 0;
}
