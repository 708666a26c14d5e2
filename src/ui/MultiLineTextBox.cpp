#include "ui/MultiLineTextBox.h"

#include <algorithm>
#include <cstring>

#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "shell/input/Mouse.h"
#include "ui/Font.h"
#include "ui/View2D.h"

namespace {

constexpr uint8_t layer_pictures = 1, layer_lines = 2, layer_texts = 4, layer_all = 7;

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

void MultiLineTextBox::init(int16_t a, int16_t b, int16_t c, int16_t d, const char* initial, int16_t length,
                            Font* f, Color col, int16_t cm, int16_t am, int16_t fm, uint8_t align,
                            uint8_t is_scaled) {
    free_lines();
    y2 = d;
    vertical = uint8_t(align & 0xF0);
    max_line_count = int16_t((d - b + 1) / ((f ? f->line_height : 0) + line_gap));
    line_starts = static_cast<int16_t*>(mem_add_zeroed((uint32_t(std::max<int16_t>(length, 0)) + 2) * 2));
    line_count = 1;
    TextBox::init(a, b, c, nullptr, length, f, col, cm, am, fm, uint8_t(align & 0x0F), is_scaled);
    if (initial) set_text(initial);
}

void MultiLineTextBox::deinit() {
    free_lines();
    TextBox::deinit();
}

void MultiLineTextBox::free_lines() {
    if (line_starts) mem_del(line_starts);
    line_starts = nullptr;
    line_count = 1;
}

void MultiLineTextBox::set_text(const char* s) {
    TextBox::set_text(s);
    update_lines();
}

// ---- Layout ----

// Breaks after a line feed, else after the longest part that fits the width
// (unscaled): at the last blank or tab before which it fits, else after the
// last character that fits. Returns the line count; starts may be null.
int16_t MultiLineTextBox::lay_out(const char* s, int16_t* starts) const {
    const int len = int(std::strlen(s));
    int16_t lines = 1;
    if (starts) starts[0] = 0;
    int pos = 0;
    while (pos < len) {
        int end = pos;
        while (end < len && s[end] != '\n') ++end;
        int next;
        if (text_width(s + pos, end - pos, false) < box_width()) {
            if (end == len) break;
            next = end + 1;
        } else {
            int n = 1;
            while (pos + n < end && text_width(s + pos, n + 1, false) < box_width()) ++n;
            next = pos + n;
            for (int k = pos + n; k > pos; --k)
                if (is_blank(s[k])) {
                    next = k + 1;
                    break;
                }
        }
        if (starts) starts[lines] = int16_t(next);
        ++lines;
        pos = next;
    }
    return lines;
}

bool MultiLineTextBox::fits(const char* s) const {
    return !line_starts || lay_out(s, nullptr) < max_line_count;
}

void MultiLineTextBox::update_lines() {
    if (line_starts && text) line_count = lay_out(text, line_starts);
}

int16_t MultiLineTextBox::get_line_start(int line) const {
    if (!line_starts || line < 0 || line >= line_count) return 0;
    return line_starts[line];
}

// The index after a line's last character, before its line feed or the
// blank it broke at.
int16_t MultiLineTextBox::line_end(int line) const {
    if (line + 1 >= line_count) return get_length();
    const int16_t next = line_starts[line + 1];
    const char before = text[next - 1];
    return before == '\n' || is_blank(before) ? int16_t(next - 1) : next;
}

int16_t MultiLineTextBox::get_line_of(int index) const {
    int16_t line = 0;
    while (line + 1 < line_count && line_starts[line + 1] <= index) ++line;
    return line;
}

int16_t MultiLineTextBox::line_height_scaled() const {
    float fx = 1.0f, fy = 1.0f;
    if (scaled) {
        int16_t a, b, c, d;
        scale_rect_to_screen(0, 0, 0, 0, &fx, &fy, &a, &b, &c, &d);
    }
    return int16_t(Misc::round(double((font ? font->line_height : 0) + line_gap) * fy));
}

int16_t MultiLineTextBox::get_line_y(int line) const {
    int16_t a = x1, b = y1, c = x2, d = y2;
    if (scaled) {
        float fx, fy;
        scale_rect_to_screen(x1, y1, x2, y2, &fx, &fy, &a, &b, &c, &d);
    }
    const int16_t step = line_height_scaled();
    switch (vertical) {
        case 0x20:
            return int16_t(b + (d - b + 1 - line_count * step) / 2 + line * step);
        case 0x30:
            return int16_t(d + 1 - (line_count - line) * step);
        default:
            return int16_t(b + line * step);
    }
}

int16_t MultiLineTextBox::get_caret_x(int index) const {
    int16_t a = x1, b = y1, c = x2, d = y1;
    if (scaled) {
        float fx, fy;
        scale_rect_to_screen(x1, y1, x2, y1, &fx, &fy, &a, &b, &c, &d);
    }
    const int line = get_line_of(index);
    const int16_t start = get_line_start(line);
    const int16_t before = text_width(text + start, index - start, true);
    const int16_t whole = text_width(text + start, line_end(line) - start, true);
    switch (alignment) {
        case align_left:
            return int16_t(a + before);
        case align_centre:
            return int16_t(a + before + (c - a - whole) / 2);
        case align_right:
            return int16_t(c + before - whole);
        default:
            return -1;
    }
}

// The largest index of the line whose caret x is not right of x.
int16_t MultiLineTextBox::index_at(int line, int16_t x) const {
    const int16_t start = get_line_start(line);
    for (int16_t i = line_end(line); i > start; --i)
        if (get_caret_x(i) <= x) return i;
    return start;
}

// ---- Input ----

int32_t MultiLineTextBox::edit_lines(int32_t key, bool shift, uint8_t esc_clears) {
    clamp_caret();
    const int line = get_line_of(caret);
    auto move_caret = [&](int to) {
        caret = int16_t(to);
        if (!shift) anchor = caret;
        return key;
    };
    switch (key) {
        case key_enter:
            if (line_count >= max_line_count - 1) return 0;
            insert('\n');
            update_lines();
            return key;
        case key_up:
            return line > 0 ? move_caret(index_at(line - 1, get_caret_x(caret))) : key;
        case key_down:
            return line + 1 < line_count ? move_caret(index_at(line + 1, get_caret_x(caret))) : key;
        case key_home:
            return move_caret(get_line_start(line));
        case key_end:
            return move_caret(line_end(line));
        default: {
            const int32_t r = edit(key, shift, esc_clears);
            update_lines();
            return r;
        }
    }
}

void MultiLineTextBox::get_mouse_area(int16_t* a, int16_t* b, int16_t* c, int16_t* d) const {
    *a = x1;
    *b = y1;
    *c = x2;
    *d = y2;
    if (scaled) {
        float fx, fy;
        scale_rect_to_screen(x1, y1, x2, y2, &fx, &fy, a, b, c, d);
    }
}

void MultiLineTextBox::place_caret(int32_t x, int32_t y) {
    const int16_t step = std::max<int16_t>(line_height_scaled(), 1);
    const int line = std::clamp(int((y - get_line_y(0)) / step), 0, line_count - 1);
    caret = index_at(line, int16_t(x));
}

int32_t MultiLineTextBox::detect(uint8_t esc_clears) {
    if (!visible || !enabled || !text || !line_starts) return 0;
    clamp_caret();
    int32_t result = 0;
    if (focused) {
        bool shift = false;
        if (const int32_t key = take_key(&shift)) result = edit_lines(key, shift, esc_clears);
    }
    if (!result) result = detect_mouse();
    if (result) restart_blink();
    return result;
}

// ---- Drawing ----

int MultiLineTextBox::draw(uint8_t text_flag, uint8_t caret_flag, uint8_t layer) {
    if (!visible || !text || !line_starts) return 0;
    if (layer != layer_all && (layer & layer_pictures)) return 0;
    float fx = 1.0f, fy = 1.0f;
    int16_t a = x1, b = y1, c = x2, d = y2;
    if (scaled) scale_rect_to_screen(x1, y1, x2, y2, &fx, &fy, &a, &b, &c, &d);
    const int16_t text_height = int16_t(Misc::round(double(font ? font->line_height : 0) * fy));
    if (text_flag && (layer & layer_texts) && font) {
        char* line_text = static_cast<char*>(mem_add(uint32_t(get_length()) + 1));
        for (int i = 0; i < line_count; ++i) {
            const int16_t start = line_starts[i], end = line_end(i);
            std::memcpy(line_text, text + start, size_t(end - start));
            line_text[end - start] = 0;
            const int16_t y = get_line_y(i);
            if (alignment == align_left)
                font->draw_text(a, y, line_text, colour, c, 0, colour_mode, alpha_mode, filter_mode, fx, fy);
            else if (alignment == align_centre)
                font->draw_text_centered(a, y, c, y + text_height - 1, line_text, colour, 0, colour_mode,
                                         alpha_mode, filter_mode, fx, fy);
            else if (alignment == align_right)
                font->draw_text_right(c, y, line_text, colour, 0, colour_mode, alpha_mode, filter_mode, fx,
                                      fy);
        }
        mem_del(line_text);
    }
    if ((layer & layer_lines) && focused) {
        const uint32_t now = Misc::get_time();
        if (now - blink_start >= blink_period_ms) blink_start = now;
        const int16_t cx = get_caret_x(caret), cy = get_line_y(get_line_of(caret));
        if (caret_flag && now - blink_start >= blink_on_ms && cx >= a && cx <= c)
            view_2d.draw_line(cx, cy, cx, int16_t(cy + text_height - 1), caret_colour, caret_colour);
        if (has_selection()) {
            const int from = std::min(caret, anchor), to = std::max(caret, anchor);
            for (int line = get_line_of(from); line <= get_line_of(to); ++line) {
                const int16_t s = std::max<int16_t>(int16_t(from), get_line_start(line));
                const int16_t e = std::min<int16_t>(int16_t(to), line_end(line));
                const int16_t y = int16_t(get_line_y(line) + text_height - 1);
                view_2d.draw_line(get_caret_x(s), y, get_caret_x(e), y, caret_colour, caret_colour);
            }
        }
    }
    return 1;
}
