// The single-line text entry of the screens: a text of limited length in a
// bitmap font, a blinking caret, a selection, editing keys with key repeat
// and mouse placement of the caret. At most one text box has the keyboard
// focus in the program.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "ui/Widget.h"

class Font;

class TextBox : public Widget {
  public:
    enum Alignment : uint8_t { align_left = 1, align_centre = 2, align_right = 3 };
    // Key codes of the editing keys (scan code << 8).
    enum Key : int32_t {
        key_backspace = 8,
        key_enter = 13,
        key_escape = 27,
        key_delete = 0x5300,
        key_left = 0x4B00,
        key_right = 0x4D00,
        key_home = 0x4700,
        key_end = 0x4F00,
    };
    static constexpr uint32_t blink_period_ms = 400;
    static constexpr uint32_t blink_on_ms = 200;

    TextBox() = default;
    virtual ~TextBox() { deinit(); }
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;

    void init(int16_t x1, int16_t y1, int16_t x2, const char* text, int16_t max_length, Font* font,
              Color colour, int16_t colour_mode, int16_t alpha_mode, int16_t filter_mode, uint8_t alignment,
              uint8_t scaled);
    // The high bits of the alignment byte place the box between y1 and y2:
    // 0x10 top, 0x20 centred, 0x30 bottom.
    void init_aligned(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* text, int16_t max_length,
                      Font* font, Color colour, int16_t colour_mode, int16_t alpha_mode, int16_t filter_mode,
                      uint8_t alignment, uint8_t scaled);
    void deinit();

    void set_text(const char* text);
    void clear();
    void select_all();
    void set_focus();
    void kill_focus();
    void clamp_caret();
    int16_t get_bottom() const;
    int16_t get_caret_x(int index) const;
    void set_caret_from_x(int16_t x);

    // The key handled, 1 for a mouse action, or 0.
    int32_t detect(uint8_t esc_clears);
    int draw(uint8_t text_flag, uint8_t caret_flag, uint8_t layer);

    const char* get_text() const { return text ? text : ""; }
    int16_t get_caret() const { return caret; }
    int16_t get_anchor() const { return anchor; }
    int16_t get_length() const;
    bool has_focus() const { return focused != 0; }
    bool is_mouse_selecting() const { return mouse_selecting != 0; }

    int16_t x1 = 0, y1 = 0, x2 = 0;

  protected:
    int16_t text_width(const char* s, int chars, bool with_scale) const;
    int16_t box_width() const { return int16_t(x2 - x1 + 1); }
    // Whether an edited text may stay.
    virtual bool fits(const char* s) const;
    bool has_selection() const { return caret != anchor; }
    void delete_range(int from, int to);
    int32_t take_key(bool* shift);
    int32_t edit(int32_t key, bool shift, uint8_t esc_clears);
    // Replaces the selection with c when the length and fits() allow it.
    void insert(char c);
    // Clicks place the caret, drag a selection, take the focus, or select all.
    int detect_mouse();
    // The box's screen rectangle for the mouse, and the caret under a point.
    virtual void get_mouse_area(int16_t* a, int16_t* b, int16_t* c, int16_t* d) const;
    virtual void place_caret(int32_t x, int32_t y);
    void restart_blink();

    char* text = nullptr;
    Font* font = nullptr;
    Color colour;
    int16_t colour_mode = 0, alpha_mode = 0, filter_mode = 0;
    uint8_t alignment = align_left;
    uint8_t focused = 0;
    uint8_t mouse_selecting = 0;
    int16_t max_length = 0;
    int16_t caret = 0;
    Color caret_colour;
    int16_t anchor = 0;
    int16_t repeat_count = 0;

    static inline uint32_t blink_start = 0;
};

// Null when no text box has the focus.
extern TextBox* focused_text_box;
