// The close and reopen box: a small framed box in the middle of the screen
// about the restaurant selected in the city view. Mode 0 offers to shut
// the restaurant for a while, close it for good, rebuild it or cancel;
// mode 1 celebrates its grand opening, mode 2 its reopening, each going
// away by itself.
#pragma once
#include <array>
#include <cstdint>

#include "core/values/Color.h"
#include "screens/Screen.h"
#include "ui/PopUpWin.h"

class Firm;
class ImageSet;
class Texture;

class CloseIn : public Screen {
  public:
    enum Mode : uint8_t { mode_close_menu = 0, mode_opening = 1, mode_reopening = 2 };
    static constexpr uint32_t sign_delay_ms = 1000, shut_down_ms = 2500, opening_ms = 2500,
                              reopening_ms = 3500;
    static constexpr uint32_t blink_ms = 400;
    static constexpr int16_t box_height = 144, frame_extra_width = 190;
    // The menu lines' offsets from the box top, lines 1 to 4.
    static constexpr int16_t line_offsets[4] = {18, 43, 68, 93};
    static constexpr int music_shut_down = 13;

    using Screen::Screen;
    ~CloseIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void process() override;

    // Loads the texture, closes the view's screens and shows the mode.
    void show(int mode);
    void show() override { show(mode); }
    void hide() override;
    void rebuild_restaurant();

    // The ordinal that text BOTBAR 11 takes for the n-th restaurant.
    static int ordinal_of(int n);
    // The 1-based place of the restaurant among the player's company's; the
    // list length + 1 when it is not found.
    static int company_position(const Firm* firm);
    // The picture code of a restaurant type: "ST", "FR", "MU", "SE", "IT".
    static const char* picture_code(int type);

    uint8_t get_mode() const { return mode; }
    bool is_closing() const { return closing != 0; }
    bool close_sign_shown() const { return close_sign != 0; }
    bool open_sign_shown() const { return open_sign != 0; }
    bool reopen_sign_shown() const { return reopen_sign != 0; }
    int16_t get_arrow_line() const { return arrow_line; }
    int16_t get_arrow_shift() const { return arrow_shift; }
    const Color& get_line_colour(int line) const;
    bool holds_texture() const { return texture != nullptr; }
    // The box's corners for the mode's key text (set at every picture draw).
    void place_box();

    PopUpWin popup;

  private:
    const char* key_text() const;
    void draw_frame();
    void draw_picture(const char* suffix);
    void draw_close_menu(uint8_t layer);
    void draw_opening(uint8_t layer);
    void draw_reopening(uint8_t layer);
    bool line_box(int line, int16_t& bx1, int16_t& by1, int16_t& bx2, int16_t& by2) const;
    const char* line_text(int line) const;
    int detect_menu();
    void close_for_good();
    void release_texture();

    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    // Lines 1 to 4.
    std::array<Color, 4> line_colours{};
    uint8_t mode = 0;
    int16_t arrow_shift = 0;
    int16_t arrow_line = 18;
    uint8_t close_sign = 0, open_sign = 0, reopen_sign = 0;
    uint8_t closing = 0;
    uint32_t blink_stamp = 0;
    uint32_t animation_stamp = 0;
};

extern CloseIn close_firm_panel;
