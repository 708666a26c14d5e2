#include "ui/InputBox.h"

#include <algorithm>
#include <cstring>

#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "engine/texture/TextureArray.h"
#include "ui/Font.h"
#include "ui/PopUpWin.h"

namespace {

constexpr uint8_t layer_texts = 4;

Color black() {
    Color c;
    return c.set(0, 0, 0, 255);
}

}  // namespace

InputBox::~InputBox() {
    if (prompt) mem_del(prompt);
}

void InputBox::init(int16_t x, int16_t y, int16_t w, int16_t h, int16_t length, Font* f, uint8_t cancel) {
    deinit();
    width = std::max(w, PopUpWin::min_width);
    height = std::max(h, PopUpWin::min_height);
    x1 = x;
    y1 = y;
    x2 = int16_t(x + width - 1);
    y2 = int16_t(y + height - 1);
    flags = 0;
    with_cancel = cancel;
    font = f;
    image_set = &popup_win_res;
    texture = acquire_popup_texture();
    create_popup_buttons(ok_button, cancel_button, int16_t(x2 - 75), x2, y2, image_set, "PopUpOk",
                         "PopUpCan");
    if (!with_cancel) cancel_button.hide();
    text_box.init(int16_t(x1 + 20), int16_t(y1 + 70), int16_t(x2 - 20), nullptr, text_length, font, black(),
                  1, 2, 0, TextBox::align_centre, 0);
    max_length = std::max<int16_t>(length, 0);
    prompt = static_cast<char*>(mem_add_zeroed(uint32_t(max_length) + 1));
    close_time = 0;
}

void InputBox::deinit() {
    ok_button.deinit();
    cancel_button.deinit();
    text_box.deinit();
    if (texture) texture_array.release_texture(texture);
    texture = nullptr;
    if (prompt) mem_del(prompt);
    prompt = nullptr;
    flags = 0;
}

void InputBox::open() {
    flags |= flag_open;
    // Taken again when the idle release gave it back.
    if (!texture && prompt) texture = acquire_popup_texture();
    close_time = 0;
    text_box.show();
    text_box.enable();
    text_box.set_focus();
}

void InputBox::close() {
    flags &= uint8_t(~flag_open);
    text_box.hide();
    text_box.disable();
    text_box.kill_focus();
    close_time = Misc::get_time();
}

void InputBox::set_prompt(const char* text) {
    if (!prompt) return;
    const size_t n = std::min(std::strlen(text ? text : ""), size_t(max_length));
    std::memcpy(prompt, text ? text : "", n);
    prompt[n] = 0;
    if (!font) return;
    for (size_t len = n; len > 0 && font->get_text_width(prompt) >= width;) prompt[--len] = 0;
}

void InputBox::release_idle_texture() {
    if (is_open() || !close_time || Misc::get_time() - close_time <= texture_idle_ms) return;
    if (texture) texture_array.release_texture(texture);
    texture = nullptr;
    close_time = 0;
}

int InputBox::draw(uint8_t layer) {
    if (!is_open()) return 0;
    draw_popup_frame(x1, y1, x2, y2, image_set, layer);
    ok_button.draw(layer);
    cancel_button.draw(layer);
    if ((layer & layer_texts) && font)
        font->draw_text_centered(x1 + 20, y1 + 20, x2 - 20, text_box.y1, get_prompt(), black(), 0, 1, 2, 0,
                                 1.0f, 1.0f);
    text_box.draw(1, 1, layer);
    return 1;
}

int InputBox::detect() {
    if (!is_open()) return 0;
    switch (detect_popup_buttons(ok_button, cancel_button)) {
        case PopUpAnswer::ok:
            close();
            return ok_clicked;
        case PopUpAnswer::cancel:
            close();
            return cancel_or_key;
        case PopUpAnswer::enter:
        case PopUpAnswer::escape:
            return cancel_or_key;
        case PopUpAnswer::none:
            break;
    }
    return int(text_box.detect(1));
}
