#include "ui/TextBox.h"

#include <algorithm>
#include <cstring>

#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "shell/input/Mouse.h"
#include "ui/Font.h"
#include "ui/View2D.h"

TextBox* focused_text_box = nullptr;

namespace {

constexpr uint8_t layer_pictures = 1, layer_lines = 2, layer_texts = 4, layer_all = 7;

bool shift_in(uint16_t mods) {
    return (mods & (Mouse::mod_left_shift | Mouse::mod_right_shift)) != 0;
}

}  // namespace

void TextBox::init(int16_t a, int16_t b, int16_t c, const char* initial, int16_t length, Font* f, Color col,
                   int16_t cm, int16_t am, int16_t fm, uint8_t align, uint8_t is_scaled) {
    deinit();
    x1 = a;
    y1 = b;
    x2 = c;
    max_length = std::max<int16_t>(length, 0);
    font = f;
    colour = col;
    colour_mode = cm;
    alpha_mode = am;
    filter_mode = fm;
    alignment = align;
    scaled = is_scaled;
    focused = mouse_selecting = 0;
    caret = anchor = repeat_count = 0;
    caret_colour = col;
    text = static_cast<char*>(mem_add_zeroed(uint32_t(max_length) + 1));
    if (initial) set_text(initial);
}

void TextBox::init_aligned(int16_t a, int16_t b, int16_t c, int16_t d, const char* initial, int16_t length,
                           Font* f, Color col, int16_t cm, int16_t am, int16_t fm, uint8_t align,
                           uint8_t is_scaled) {
    const int16_t ink = f ? f->ink_height : 0;
    int16_t y = 0;
    switch (align & 0xF0) {
        case 0x10:
            y = b;
            break;
        case 0x20:
            y = int16_t(b + (d - b - ink + 1) / 2);
            break;
        case 0x30:
            y = int16_t(d - ink + 1);
            break;
        default:
            break;
    }
    init(a, y, c, initial, length, f, col, cm, am, fm, uint8_t(align & 0x0F), is_scaled);
}

void TextBox::deinit() {
    // A freed box must not stay the program's focused one.
    if (focused_text_box == this) focused_text_box = nullptr;
    focused = 0;
    if (text) mem_del(text);
    text = nullptr;
}

// ---- Text and caret ----

int16_t TextBox::get_length() const {
    return text ? int16_t(std::strlen(text)) : 0;
}

int16_t TextBox::text_width(const char* s, int chars, bool with_scale) const {
    float sx = 1.0f;
    if (with_scale && scaled) {
        float fy;
        int16_t a, b, c, d;
        scale_rect_to_screen(0, 0, 0, 0, &sx, &fy, &a, &b, &c, &d);
    }
    return font ? font->get_text_width(s, chars, 0, 0, sx) : 0;
}

bool TextBox::fits(const char* s) const {
    return text_width(s, -1, false) < box_width();
}

void TextBox::set_text(const char* s) {
    if (!text) return;
    const size_t n = std::min(std::strlen(s ? s : ""), size_t(max_length));
    std::memcpy(text, s ? s : "", n);
    text[n] = 0;
    for (size_t len = n; len > 0 && !fits(text);) text[--len] = 0;
    clamp_caret();
}

void TextBox::clear() {
    if (text) text[0] = 0;
    caret = anchor = 0;
}

void TextBox::select_all() {
    caret = get_length();
    anchor = 0;
}

void TextBox::set_focus() {
    if (focused_text_box && focused_text_box != this) focused_text_box->focused = 0;
    focused = 1;
    focused_text_box = this;
}

void TextBox::kill_focus() {
    focused = 0;
    focused_text_box = nullptr;
}

void TextBox::clamp_caret() {
    const int16_t len = get_length();
    caret = std::clamp<int16_t>(caret, 0, len);
    anchor = std::clamp<int16_t>(anchor, 0, len);
}

int16_t TextBox::get_bottom() const {
    return int16_t(y1 + (font ? font->ink_height : 0) - 1);
}

int16_t TextBox::get_caret_x(int index) const {
    int16_t a = x1, b = y1, c = x2, d = y1;
    if (scaled) {
        float fx, fy;
        scale_rect_to_screen(x1, y1, x2, y1, &fx, &fy, &a, &b, &c, &d);
    }
    const int16_t before = text_width(get_text(), index, true);
    switch (alignment) {
        case align_left:
            return int16_t(a + before);
        case align_centre:
            return int16_t(a + before + (c - a - text_width(get_text(), -1, true)) / 2);
        case align_right:
            return int16_t(c + before - text_width(get_text(), -1, true));
        default:
            return -1;
    }
}

void TextBox::set_caret_from_x(int16_t x) {
    caret = 0;
    for (int16_t i = get_length(); i >= 1; --i)
        if (get_caret_x(i) <= x) {
            caret = i;
            break;
        }
}

// ---- Editing ----

void TextBox::delete_range(int from, int to) {
    const int len = get_length();
    std::memmove(text + from, text + to, size_t(len - to) + 1);
    caret = anchor = int16_t(from);
}

// The key of this frame: a fresh key press, or the held key once for each
// repeat the input layer counts.
int32_t TextBox::take_key(bool* shift) {
    if (mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_code) {
        repeat_count = 1;
        *shift = shift_in(mouse.event_modifiers);
        return mouse.key_char;
    }
    if (mouse.held_key_code && repeat_count < mouse.key_repeat_count()) {
        ++repeat_count;
        *shift = shift_in(mouse.modifiers);
        return mouse.held_key_char;
    }
    return 0;
}

int32_t TextBox::edit(int32_t key, bool shift, uint8_t esc_clears) {
    const int len = get_length();
    const int sel_from = std::min(caret, anchor), sel_to = std::max(caret, anchor);
    auto move_caret = [&](int to) {
        caret = int16_t(std::clamp(to, 0, len));
        if (!shift) anchor = caret;
        return key;
    };
    switch (key) {
        case key_backspace:
            if (has_selection())
                delete_range(sel_from, sel_to);
            else if (caret > 0)
                delete_range(caret - 1, caret);
            return key;
        case key_delete:
            if (has_selection())
                delete_range(sel_from, sel_to);
            else if (caret < len)
                delete_range(caret, caret + 1);
            return key;
        case key_left:
            return move_caret(caret - 1);
        case key_right:
            return move_caret(caret + 1);
        case key_home:
            return move_caret(0);
        case key_end:
            return move_caret(len);
        case key_escape:
            if (!esc_clears) return 0;
            clear();
            return key;
        case key_enter:
            kill_focus();
            return key;
        default:
            break;
    }
    if (key < 32 || key > 255) return 0;
    insert(char(key));
    return key;
}

void TextBox::insert(char c) {
    const int len = get_length();
    const int sel_from = std::min(caret, anchor), sel_to = std::max(caret, anchor);
    if (len - (sel_to - sel_from) + 1 > max_length) return;
    char* edited = static_cast<char*>(mem_add(uint32_t(len) + 2));
    std::memcpy(edited, text, size_t(sel_from));
    edited[sel_from] = c;
    std::memcpy(edited + sel_from + 1, text + sel_to, size_t(len - sel_to) + 1);
    if (fits(edited)) {
        std::memcpy(text, edited, std::strlen(edited) + 1);
        caret = anchor = int16_t(sel_from + 1);
    }
    mem_del(edited);
}

void TextBox::get_mouse_area(int16_t* a, int16_t* b, int16_t* c, int16_t* d) const {
    *a = x1;
    *b = y1;
    *c = x2;
    *d = get_bottom();
    if (scaled) {
        float fx, fy;
        scale_rect_to_screen(x1, y1, x2, get_bottom(), &fx, &fy, a, b, c, d);
    }
}

void TextBox::place_caret(int32_t x, int32_t) {
    set_caret_from_x(int16_t(x));
}

int TextBox::detect_mouse() {
    if (mouse_selecting) {
        place_caret(mouse.x, mouse.y);
        if (!mouse.is_down(0)) mouse_selecting = 0;
        return 1;
    }
    int16_t a, b, c, d;
    get_mouse_area(&a, &b, &c, &d);
    const int clicks = mouse.press_in_area(a, b, c, d, 0);
    if (!clicks) return 0;
    if (focused && clicks >= 2) {
        select_all();
        return 1;
    }
    if (!focused)
        set_focus();
    else
        mouse_selecting = 1;
    place_caret(mouse.tracks[0].press_x, mouse.tracks[0].press_y);
    anchor = caret;
    return 1;
}

int32_t TextBox::detect(uint8_t esc_clears) {
    if (!visible || !enabled || !text) return 0;
    clamp_caret();
    int32_t result = 0;
    if (focused) {
        bool shift = false;
        if (const int32_t key = take_key(&shift)) result = edit(key, shift, esc_clears);
    }
    if (!result) result = detect_mouse();
    if (result) restart_blink();
    return result;
}

void TextBox::restart_blink() {
    blink_start = Misc::get_time() - blink_on_ms;
}

// ---- Drawing ----

int TextBox::draw(uint8_t text_flag, uint8_t caret_flag, uint8_t layer) {
    if (!visible || !text) return 0;
    if (layer != layer_all && (layer & layer_pictures)) return 0;
    float fx = 1.0f, fy = 1.0f;
    int16_t a = x1, b = y1, c = x2, d = get_bottom();
    if (scaled) scale_rect_to_screen(x1, y1, x2, get_bottom(), &fx, &fy, &a, &b, &c, &d);
    if (text_flag && (layer & layer_texts) && font) {
        if (alignment == align_left)
            font->draw_text(a, b, text, colour, c, 0, colour_mode, alpha_mode, filter_mode, fx, fy);
        else if (alignment == align_centre)
            font->draw_text_centered(a, b, c, d, text, colour, 0, colour_mode, alpha_mode, filter_mode, fx,
                                     fy);
        else if (alignment == align_right)
            font->draw_text_right(c, b, text, colour, 0, colour_mode, alpha_mode, filter_mode, fx, fy);
    }
    if ((layer & layer_lines) && focused) {
        const uint32_t now = Misc::get_time();
        if (now - blink_start >= blink_period_ms) blink_start = now;
        const int16_t cx = get_caret_x(caret);
        if (caret_flag && now - blink_start >= blink_on_ms && cx >= a && cx <= c)
            view_2d.draw_line(cx, b, cx, d, caret_colour, caret_colour);
        if (has_selection()) {
            const int16_t from = get_caret_x(std::min(caret, anchor)),
                          to = get_caret_x(std::max(caret, anchor));
            view_2d.draw_line(from, d, to, d, caret_colour, caret_colour);
        }
    }
    return 1;
}
