#include "ui/PopUpWin.h"

#include <algorithm>
#include <cstring>

#include "core/memory/Mem.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

ImageSet popup_win_res;
PopUpWin rt_popup_window;
PopUpWin second_popup_window;

namespace {

constexpr const char* texture_name = "POPUPWIN";
constexpr uint8_t layer_pictures = 1, layer_texts = 4;
constexpr int32_t key_enter = 13, key_escape = 27;
constexpr int16_t message_line_gap = 2;

Color rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Color c;
    return c.set(r, g, b, a);
}

bool current_key_is(int32_t c) {
    return mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char == c;
}

}  // namespace

Texture* acquire_popup_texture() {
    return texture_array.get_texture(texture_name, Texture::kind_2d);
}

void draw_popup_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const ImageSet* set, uint8_t layer) {
    if (layer & layer_pictures) {
        const Color white = rgba(255, 255, 255, 255);
        auto piece = [&](int16_t x, int16_t y, const char* name, int16_t right, int16_t bottom) {
            view_2d.draw_image(x, y, name, set, white, 0, 0, 0, -1, -1, -1, -1, 0, right, bottom);
        };
        view_2d.draw_nine_part_frame(x1, y1, x2, int16_t(y2 - 50), "top", set, white, 0, 0, 0);
        const int16_t band = int16_t(y2 - 49), foot = int16_t(y2 - 24);
        piece(x1, band, "panel_10", -1, foot);
        piece(int16_t(x1 + 16), band, "panel_11", int16_t(x2 - 24), foot);
        piece(int16_t(x2 - 23), band, "panel_12", -1, foot);
        piece(x1, foot, "panel_13", -1, -1);
        piece(int16_t(x1 + 16), foot, "panel_14", int16_t(x2 - 24), -1);
        piece(int16_t(x2 - 23), foot, "panel_15", -1, -1);
    }
    // An empty help item over the window, so nothing underneath offers help.
    help.set_item_text(x1, y1, x2, y2, "", nullptr, -1, -1);
}

PopUpWin::~PopUpWin() {
    if (message) mem_del(message);
}

void create_popup_buttons(Button& ok, Button& cancel, int16_t ok_x, int16_t x2, int16_t y2,
                          const ImageSet* set, const char* ok_help, const char* cancel_help) {
    const int16_t y = int16_t(y2 - 45);
    ok.create(ok_x, y, set, "OKU", "okD", "OKH", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    ok.set_help_key(ok_help);
    cancel.create(int16_t(x2 - 45), y, set, "cancelU", "cancelD", "cancelH", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    cancel.set_help_key(cancel_help);
}

PopUpAnswer detect_popup_buttons(Button& ok, Button& cancel) {
    if (ok.detect(key_enter, 0, -1, 0, 0, 0) > 0) return PopUpAnswer::ok;
    if (current_key_is(key_enter)) return PopUpAnswer::enter;
    if (cancel.detect(key_escape, 0, -1, 0, 0, 0) > 0) return PopUpAnswer::cancel;
    if (current_key_is(key_escape)) return PopUpAnswer::escape;
    return PopUpAnswer::none;
}

void PopUpWin::init(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t cancel, Font* f, uint8_t ok,
                    int16_t length) {
    deinit();
    width = std::max(w, min_width);
    height = std::max(h, min_height);
    x1 = x;
    y1 = y;
    x2 = int16_t(x + width - 1);
    y2 = int16_t(y + height - 1);
    flags = 0;
    with_cancel = cancel;
    with_ok = ok;
    font = f;
    image_set = &popup_win_res;
    texture = acquire_popup_texture();
    create_popup_buttons(ok_button, cancel_button, int16_t(cancel ? x2 - 75 : x2 - 45), x2, y2, image_set,
                         "okD", "cancelD");
    if (!with_ok) ok_button.hide();
    if (!with_cancel) cancel_button.hide();
    max_length = std::max<int16_t>(length, 0);
    message = static_cast<char*>(mem_add_zeroed(uint32_t(max_length) + 1));
}

void PopUpWin::deinit() {
    ok_button.deinit();
    cancel_button.deinit();
    if (texture) texture_array.release_texture(texture);
    texture = nullptr;
    if (message) mem_del(message);
    message = nullptr;
    font = nullptr;
    flags = 0;
}

void PopUpWin::open() {
    flags |= flag_open;
    ok_button.set_up();
    cancel_button.set_up();
}

void PopUpWin::set_message(const char* text) {
    if (!message) return;
    const size_t n = std::min(std::strlen(text ? text : ""), size_t(max_length));
    std::memcpy(message, text ? text : "", n);
    message[n] = 0;
}

void PopUpWin::set_font(Font* f) {
    if (f) font = f;
}

void PopUpWin::place_buttons() {
    const int16_t y = int16_t(y2 - 45);
    ok_button.move(int16_t(with_cancel ? x2 - 75 : x2 - 45), y, -1, -1, 0);
    cancel_button.move(int16_t(x2 - 45), y, -1, -1, 0);
}

void PopUpWin::center_horizontally(int16_t new_width) {
    x1 = int16_t((settings.screen_width - new_width) / 2);
    width = new_width;
    x2 = int16_t(x1 + width - 1);
    place_buttons();
}

void PopUpWin::center_vertically(int16_t new_height) {
    y1 = int16_t((settings.screen_height - new_height) / 2);
    height = new_height;
    y2 = int16_t(y1 + height - 1);
    place_buttons();
}

void PopUpWin::fit_to_message() {
    if (!font) return;
    int lines = 0, per_page = 0;
    font->measure_text_wrapped(0, 0, width - 41, settings.screen_height, get_message(), message_line_gap,
                               &lines, &per_page, 1.0f, 1.0f);
    center_vertically(int16_t(lines * (font->line_height + message_line_gap) + 80));
}

void PopUpWin::set_x(int16_t x) {
    x1 = x;
    x2 = int16_t(x + width - 1);
}

void PopUpWin::set_y(int16_t y) {
    y1 = y;
    y2 = int16_t(y + height - 1);
}

int PopUpWin::draw(uint8_t layer) {
    if (!is_open() || hidden_by_tutorial()) return 0;
    draw_popup_frame(x1, y1, x2, y2, image_set, layer);
    ok_button.draw(layer);
    cancel_button.draw(layer);
    if ((layer & layer_texts) && font)
        font->draw_text_box(x1 + 20, y1 + 20, x2 - 20, y2 - 60, get_message(), rgba(0, 0, 0, 255),
                            message_line_gap, 0, 1, 2, 0, 1.0f, 1.0f, 2);
    return 1;
}

int PopUpWin::detect() {
    if (!is_open() || hidden_by_tutorial()) return nothing;
    switch (detect_popup_buttons(ok_button, cancel_button)) {
        case PopUpAnswer::ok:
            close();
            return ok_clicked;
        case PopUpAnswer::enter:
            return enter;
        case PopUpAnswer::cancel:
            close();
            return cancel_clicked;
        case PopUpAnswer::escape:
            return escape;
        case PopUpAnswer::none:
            break;
    }
    if (mouse.press_in_area(x1, y1, x2, y2, 0) || mouse.release_in_area(x1, y1, x2, y2, 0))
        return press_inside;
    return nothing;
}
