// The multi-line text box: the text box's editing with word wrap, Enter for
// a new line, Up and Down between lines, and Home and End within a line.
// No screen uses it.
#pragma once
#include <cstdint>

#include "ui/TextBox.h"

class MultiLineTextBox : public TextBox {
  public:
    enum : int32_t { key_up = 0x4800, key_down = 0x5000 };
    static constexpr int16_t line_gap = 2;

    MultiLineTextBox() = default;
    ~MultiLineTextBox() override { free_lines(); }

    // The low 4 bits of the alignment byte align each line (1 left, 2
    // centred, 3 right); the high bits place the lines in y1..y2: 0x10 top,
    // 0x20 centred, 0x30 bottom.
    void init(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* text, int16_t max_length,
              Font* font, Color colour, int16_t colour_mode, int16_t alpha_mode, int16_t filter_mode,
              uint8_t alignment, uint8_t scaled);
    void deinit();
    void set_text(const char* text);

    int32_t detect(uint8_t esc_clears);
    int draw(uint8_t text_flag, uint8_t caret_flag, uint8_t layer);

    int16_t get_line_count() const { return line_count; }
    int16_t get_max_line_count() const { return max_line_count; }
    // Index of the first character of a line (0-based lines).
    int16_t get_line_start(int line) const;
    int16_t get_line_of(int index) const;
    int16_t get_caret_x(int index) const;
    int16_t get_line_y(int line) const;

    int16_t y2 = 0;

  private:
    bool fits(const char* s) const override;
    int16_t lay_out(const char* s, int16_t* starts) const;
    void update_lines();
    void free_lines();
    int16_t line_end(int line) const;
    int16_t line_height_scaled() const;
    int16_t index_at(int line, int16_t x) const;
    int32_t edit_lines(int32_t key, bool shift, uint8_t esc_clears);
    void get_mouse_area(int16_t* a, int16_t* b, int16_t* c, int16_t* d) const override;
    void place_caret(int32_t x, int32_t y) override;

    uint8_t vertical = 0x10;
    int16_t line_count = 1;
    int16_t max_line_count = 0;
    int16_t* line_starts = nullptr;
};
