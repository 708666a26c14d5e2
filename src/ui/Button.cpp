#include "ui/Button.h"

#include <cstdio>
#include <cstring>

#include "core/values/Misc.h"
#include "shell/input/Mouse.h"
#include "shell/sound/SoundMan.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

namespace {

constexpr const char* default_click_sound = "I_BUTTON";
constexpr uint8_t layer_pictures = 1, layer_lines = 2, layer_texts = 4, layer_all = 7;
constexpr int32_t repeat_delay_ms = 400;
constexpr int32_t repeat_interval_ms = 100;
constexpr int16_t caption_line_gap = 2;

// Copies a text that fits; a longer one (or none) leaves the field as it was.
void copy_if_fits(char* field, size_t size, const char* text) {
    if (text && std::strlen(text) < size) std::memcpy(field, text, std::strlen(text) + 1);
}

// Copies at most size - 1 characters, cut and terminated; none gives empty.
void copy_cut(char* field, size_t size, const char* text) {
    std::snprintf(field, size, "%s", text ? text : "");
}

int32_t upper(int32_t c) {
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}

bool joystick_down(int8_t b) {
    return b >= 0 && mouse.joystick_states[0].button(b) != 0;
}

}  // namespace

Button::Button() {
    Widget::init();
    for (StatePicture& p : pictures) p = StatePicture{};
}

void Button::start(uint8_t mode, uint8_t initial_down, uint8_t is_scaled, uint8_t is_enabled,
                   uint8_t is_visible) {
    press_mode = mode;
    down = initial_down;
    scaled = is_scaled;
    enabled = is_enabled;
    visible = is_visible;
    drawn = 0;
    hit_kind = 0;
    enabled_help.mode = help_key;
    std::snprintf(enabled_help.key, sizeof enabled_help.key, "%s", pictures[state_down].name);
    std::snprintf(click_sound, sizeof click_sound, "%s", default_click_sound);
    created = 1;
}

int Button::create(int16_t x, int16_t y, const ImageSet* set, const char* up, const char* down_name,
                   const char* over, const char* disabled, uint8_t mode, uint8_t initial_down,
                   uint8_t is_scaled, uint8_t is_enabled, uint8_t is_visible, uint8_t frame_flag, int16_t w,
                   int16_t h) {
    if (!set) return 0;
    const char* names[4] = {up, down_name, over, disabled};
    const char* first = nullptr;
    for (const char* n : names)
        if (n) {
            first = n;
            break;
        }
    const ImageEntry* entry = first ? set->find(first) : nullptr;
    if (!frame_flag && !entry) return 0;
    image_set = set;
    if (!frame_flag) {
        w = entry->width;
        h = entry->height;
    }
    x1 = hit_x1 = x;
    y1 = hit_y1 = y;
    x2 = hit_x2 = int16_t(x + w - 1);
    y2 = hit_y2 = int16_t(y + h - 1);
    for (int i = 0; i < 4; ++i) copy_if_fits(pictures[i].name, sizeof pictures[i].name, names[i]);
    frame = frame_flag;
    start(mode, initial_down, is_scaled, is_enabled, is_visible);
    return 1;
}

int Button::create_rect(int16_t a, int16_t b, int16_t c, int16_t d, DrawCallback draw_callback, uint8_t mode,
                        uint8_t initial_down, uint8_t is_scaled, uint8_t is_enabled, uint8_t is_visible) {
    set_rect(a, b, c, d, mode, initial_down, is_scaled, is_enabled, is_visible);
    callback = draw_callback;
    return 1;
}

int Button::set_rect(int16_t a, int16_t b, int16_t c, int16_t d, uint8_t mode, uint8_t initial_down,
                     uint8_t is_scaled, uint8_t is_enabled, uint8_t is_visible) {
    x1 = hit_x1 = a;
    y1 = hit_y1 = b;
    x2 = hit_x2 = c;
    y2 = hit_y2 = d;
    start(mode, initial_down, is_scaled, is_enabled, is_visible);
    return 1;
}

int Button::deinit() {
    image_set = nullptr;
    caption_font = nullptr;
    callback = nullptr;
    second_user_word = 0;
    created = 0;
    return 1;
}

// ---- Areas ----

Button::Area Button::screen_area(bool hit) const {
    Area a{};
    if (hit_kind == 1) {
        std::memcpy(a.t, triangle, sizeof a.t);
        if (scaled) {
            float fx, fy;
            View2D::scale_points_to_screen(triangle[0], triangle[1], triangle[2], triangle[3], triangle[4],
                                           triangle[5], &fx, &fy, &a.t[0], &a.t[1], &a.t[2], &a.t[3], &a.t[4],
                                           &a.t[5]);
        }
        return a;
    }
    a.x1 = hit ? hit_x1 : x1;
    a.y1 = hit ? hit_y1 : y1;
    a.x2 = hit ? hit_x2 : x2;
    a.y2 = hit ? hit_y2 : y2;
    if (scaled) {
        float fx, fy;
        scale_rect_to_screen(a.x1, a.y1, a.x2, a.y2, &fx, &fy, &a.x1, &a.y1, &a.x2, &a.y2);
    }
    return a;
}

bool Button::in_area(const Area& a) const {
    if (hit_kind == 1) return mouse.in_triangle(a.t[0], a.t[1], a.t[2], a.t[3], a.t[4], a.t[5]) != 0;
    return mouse.in_area(a.x1, a.y1, a.x2, a.y2) != 0;
}

int Button::press_in(const Area& a, int b) const {
    if (hit_kind == 1) return mouse.press_in_triangle(a.t[0], a.t[1], a.t[2], a.t[3], a.t[4], a.t[5], b);
    return mouse.press_in_area(a.x1, a.y1, a.x2, a.y2, b);
}

int Button::release_in(const Area& a, int b) const {
    if (hit_kind == 1) return mouse.release_in_triangle(a.t[0], a.t[1], a.t[2], a.t[3], a.t[4], a.t[5], b);
    return mouse.release_in_area(a.x1, a.y1, a.x2, a.y2, b);
}

// ---- Input ----

void Button::play_click() const {
    if (click_sound[0]) sound_man.play_sound(click_sound);
}

int Button::find_press(const Area& a, int32_t key1, int32_t key2, int8_t joystick_button,
                       uint8_t right_button) const {
    if (press_in(a, 0)) return 1;
    if (right_button && press_in(a, 1)) return 2;
    if (joystick_down(joystick_button)) return 4;
    const bool key_event = mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char != 0;
    if (key_event) {
        const int32_t c = upper(mouse.key_char);
        if (c == key1 || c == key2 || (shortcut_key && c == shortcut_key)) return 3;
    }
    return 0;
}

int Button::detect_held(const Area& a, int8_t joystick_button, uint8_t repeat, bool* from_holding) const {
    *from_holding = false;
    switch (trigger) {
        case trigger_left:
        case trigger_right: {
            const int b = trigger == trigger_left ? 0 : 1;
            const int click = b == 0 ? 1 : 2;
            if (release_in(a, b)) return click;
            if (mouse.any_release(b) || !mouse.is_down(b)) return -click;
            if (in_area(a)) {
                *from_holding = true;
                return repeat * click;
            }
            return 0;
        }
        case trigger_joystick:
            return joystick_down(joystick_button) ? 0 : 4;
        default:
            return mouse.held_key_char != trigger ? 3 : 0;
    }
}

int Button::detect(int32_t key1, int32_t key2, int8_t joystick_button, uint8_t right_button,
                   uint8_t stay_down, uint8_t repeat) {
    if (!created || !is_active() || !drawn) return 0;
    const Area a = screen_area(true);
    if (press_mode == 0 || !down) {
        const int found = find_press(a, key1, key2, joystick_button, right_button);
        if (!found) return 0;
        if (press_mode == 0) {
            play_click();
            down = stay_down ? 1 : uint8_t(!down);
            return found;
        }
        trigger = found == 1   ? trigger_left
                  : found == 2 ? trigger_right
                  : found == 4 ? trigger_joystick
                               : mouse.key_char;
        down = 1;
        play_click();
        press_time = Misc::get_time();
        return 0;
    }
    bool from_holding;
    const int result = detect_held(a, joystick_button, repeat, &from_holding);
    if (!result) return 0;
    if (from_holding) {
        const uint32_t now = Misc::get_time();
        if (int32_t(now - press_time) - repeat_delay_ms >= repeat_interval_ms) {
            press_time = now - uint32_t(repeat_delay_ms);
            return -result;
        }
        return 0;
    }
    down = 0;
    return result > 0 ? result : 0;
}

int Button::detect_double_click(uint8_t right_button) {
    if (!created || !is_active() || !drawn) return 0;
    const Area a = screen_area(true);
    auto double_in = [&](int b) {
        if (hit_kind == 1)
            return mouse.double_click_in_triangle(a.t[0], a.t[1], a.t[2], a.t[3], a.t[4], a.t[5], b) != 0;
        return mouse.double_click(a.x1, a.y1, a.x2, a.y2, b) != 0;
    };
    int result = 0;
    if (double_in(0))
        result = 1;
    else if (right_button && double_in(1))
        result = 2;
    if (!result) return 0;
    trigger = result == 1 ? trigger_left : trigger_right;
    down = 1;
    play_click();
    return result;
}

// ---- Drawing ----

void Button::offer_help(const Area& a) const {
    const bool on = enabled != 0;
    const HelpOffer& offer = on ? enabled_help : disabled_help;
    const bool triangle_kind = hit_kind == 1;
    const int16_t ax1 = triangle_kind ? a.t[0] : a.x1, ay1 = triangle_kind ? a.t[1] : a.y1;
    const int16_t ax2 = triangle_kind ? a.t[2] : a.x2, ay2 = triangle_kind ? a.t[3] : a.y2;
    const int16_t ax3 = triangle_kind ? a.t[4] : -1, ay3 = triangle_kind ? a.t[5] : -1;
    if (offer.mode == help_key)
        help.set_item(ax1, ay1, ax2, ay2, offer.key, ax3, ay3);
    else if (offer.mode == help_text)
        help.set_item_text(ax1, ay1, ax2, ay2, offer.title, offer.text, ax3, ay3);
}

int Button::get_state() const {
    if (!enabled) return state_disabled;
    if (down) return state_down;
    return created && in_area(screen_area(false)) ? state_over : state_up;
}

void Button::draw_caption(uint8_t layer) const {
    if (!caption[0] || !caption_font || !(layer & layer_texts)) return;
    float fx = 1.0f, fy = 1.0f;
    int16_t a = x1, b = y1, c = x2, d = y2;
    if (scaled) scale_rect_to_screen(x1, y1, x2, y2, &fx, &fy, &a, &b, &c, &d);
    if (down) {
        a = int16_t(a + Misc::round(double(caption_shift_x) * fx));
        b = int16_t(b + Misc::round(double(caption_shift_y) * fy));
    }
    caption_font->draw_text_box(a, b, c, d, caption, caption_colour, caption_line_gap, 0, caption_colour_mode,
                                caption_alpha_mode, caption_filter_mode, fx, fy, 2);
}

int Button::draw(uint8_t layer) {
    if (!created) return 0;
    if (!visible) {
        drawn = 0;
        return 0;
    }
    const Area area = screen_area(false);
    offer_help(area);
    if (callback) {
        if (!callback(this, layer)) return 0;
        drawn = 1;
        return 1;
    }
    if (layer != layer_all && (layer & layer_lines)) return 0;
    const StatePicture& p = pictures[get_state()];
    if (!p.name[0] || !image_set) return 0;
    if (layer & layer_pictures) {
        if (frame)
            view_2d.draw_nine_part_frame(area.x1, area.y1, area.x2, area.y2, p.name, image_set, p.colour,
                                         p.colour_mode, p.alpha_mode, p.filter_mode);
        else
            view_2d.draw_image(area.x1, area.y1, p.name, image_set, p.colour, p.colour_mode, p.alpha_mode,
                               p.filter_mode, -1, -1, -1, -1, 0, area.x2, area.y2);
    }
    drawn = 1;
    draw_caption(layer);
    return 1;
}

// ---- Settings ----

void Button::set_state_image(int state, const char* name, Color colour, int16_t colour_mode,
                             int16_t alpha_mode, int16_t filter_mode) {
    if (!created || state < 0 || state > 3) return;
    StatePicture& p = pictures[state];
    copy_if_fits(p.name, sizeof p.name, name);
    p.colour = colour;
    p.colour_mode = colour_mode;
    p.alpha_mode = alpha_mode;
    p.filter_mode = filter_mode;
}

void Button::set_click_sound(const char* name) {
    if (created) copy_if_fits(click_sound, sizeof click_sound, name);
}

void Button::HelpOffer::set_key(const char* k) {
    copy_if_fits(key, sizeof key, k);
    mode = help_key;
}

void Button::HelpOffer::set_text(const char* t, const char* body) {
    copy_cut(title, sizeof title, t);
    copy_cut(text, sizeof text, body);
    mode = help_text;
}

void Button::set_help_key(const char* key) {
    if (created) enabled_help.set_key(key);
}

void Button::set_tooltip(const char* title, const char* text) {
    if (created) enabled_help.set_text(title, text);
}

void Button::set_disabled_help_key(const char* key) {
    if (created) disabled_help.set_key(key);
}

void Button::set_disabled_tooltip(const char* title, const char* text) {
    if (created) disabled_help.set_text(title, text);
}

void Button::set_label(const char* text, Font* font, Color colour, int16_t colour_mode, int16_t alpha_mode,
                       int16_t filter_mode, int16_t shift_x, int16_t shift_y) {
    if (!created) return;
    copy_if_fits(caption, sizeof caption, text);
    caption_font = font;
    caption_colour = colour;
    caption_colour_mode = colour_mode;
    caption_alpha_mode = alpha_mode;
    caption_filter_mode = filter_mode;
    caption_shift_x = shift_x;
    caption_shift_y = shift_y;
}

void Button::set_hit_rect(int16_t a, int16_t b, int16_t c, int16_t d, uint8_t relative) {
    if (!created) return;
    hit_kind = 0;
    const int16_t ox = relative ? x1 : 0, oy = relative ? y1 : 0;
    hit_x1 = int16_t(a + ox);
    hit_y1 = int16_t(b + oy);
    hit_x2 = int16_t(c + ox);
    hit_y2 = int16_t(d + oy);
}

void Button::set_hit_triangle(int16_t a, int16_t b, int16_t c, int16_t d, int16_t e, int16_t f,
                              uint8_t relative) {
    if (!created) return;
    hit_kind = 1;
    const int16_t ox = relative ? x1 : 0, oy = relative ? y1 : 0;
    const int16_t in[6] = {a, b, c, d, e, f};
    for (int i = 0; i < 6; ++i) triangle[i] = int16_t(in[i] + (i & 1 ? oy : ox));
}

void Button::move(int16_t x, int16_t y, int16_t new_x2, int16_t new_y2, uint8_t relative) {
    if (!created) return;
    const int16_t w = int16_t(x2 - x1 + 1), h = int16_t(y2 - y1 + 1);
    const int16_t dx = relative ? x : int16_t(x - x1), dy = relative ? y : int16_t(y - y1);
    for (int i = 0; i < 6; ++i) triangle[i] = int16_t(triangle[i] + (i & 1 ? dy : dx));
    x1 = int16_t(x1 + dx);
    y1 = int16_t(y1 + dy);
    // A relative move carries the hit rectangle along; an absolute one puts
    // it over the drawn rectangle.
    hit_x1 = relative ? int16_t(hit_x1 + dx) : x1;
    hit_y1 = relative ? int16_t(hit_y1 + dy) : y1;
    auto edge = [&](int16_t& right, int16_t& hit_right, int16_t arg, int16_t left, int16_t hit_left,
                    int16_t size) {
        if (arg == -1) {
            right = int16_t(left + size - 1);
            hit_right = int16_t(hit_left + size - 1);
        } else if (relative) {
            right = int16_t(right + arg);
            hit_right = int16_t(hit_right + arg);
        } else {
            right = hit_right = arg;
        }
    };
    edge(x2, hit_x2, new_x2, x1, hit_x1, w);
    edge(y2, hit_y2, new_y2, y1, hit_y1, h);
}

void Button::set_shortcut_key(uint16_t key) {
    if (created) shortcut_key = key;
}

void Button::show() {
    visible = 1;
    drawn = 0;
}

void Button::hide() {
    visible = 0;
    drawn = 0;
}

void Button::set_user_value(int32_t v) {
    if (created) user_value = v;
}
