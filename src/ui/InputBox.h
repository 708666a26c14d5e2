// The pop-up window with a prompt and a text box for entering a line of
// text. It holds the "POPUPWIN" texture and gives it back once it has been
// closed for more than ten seconds.
#pragma once
#include <cstdint>

#include "ui/Button.h"
#include "ui/TextBox.h"

class Font;
class ImageSet;
class Texture;

class InputBox {
  public:
    enum Result : int { ok_clicked = -2, cancel_or_key = -1 };
    static constexpr uint32_t texture_idle_ms = 10000;
    static constexpr int16_t text_length = 100;

    InputBox() = default;
    // Leaves the texture to deinit: the screens holding input boxes outlive
    // the texture cache.
    ~InputBox();
    InputBox(const InputBox&) = delete;
    InputBox& operator=(const InputBox&) = delete;

    void init(int16_t x, int16_t y, int16_t width, int16_t height, int16_t max_length, Font* font,
              uint8_t with_cancel);
    void deinit();

    void open();
    void close();
    bool is_open() const { return (flags & flag_open) != 0; }
    void set_prompt(const char* text);
    void set_text(const char* text) { text_box.set_text(text); }
    void release_idle_texture();

    int draw(uint8_t layer);
    // -2 OK (the box closes), -1 Enter, Esc or Cancel (Cancel closes it), else the text box's result.
    int detect();

    const char* get_prompt() const { return prompt ? prompt : ""; }
    const char* get_text() const { return text_box.get_text(); }
    TextBox& get_text_box() { return text_box; }
    Button& get_ok_button() { return ok_button; }
    Button& get_cancel_button() { return cancel_button; }
    bool holds_texture() const { return texture != nullptr; }

    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0, height = 0;

  private:
    static constexpr uint8_t flag_open = 1;

    int16_t max_length = 0;
    uint8_t flags = 0;
    uint8_t with_cancel = 0;
    const ImageSet* image_set = nullptr;
    Texture* texture = nullptr;
    Button ok_button;
    Button cancel_button;
    TextBox text_box;
    Font* font = nullptr;
    char* prompt = nullptr;
    uint32_t close_time = 0;
};
