// The mini map in the top right corner of the city view: one pixel per
// cell of the shown city (mirrored left to right) under the owner, profit or
// land value overlay and the all, mine or opponents' filter, the camera's
// view as four lines, the city's landmarks; a press moves the camera there.
#pragma once
#include <cstdint>

#include "screens/Screen.h"
#include "ui/Button.h"

class City;
class ImageSet;
class Occupier;
class Texture;
class Texture2D;

class MiniMap : public Screen {
  public:
    static constexpr int picture_size = 128;
    static constexpr int picture_dx = 47, picture_y = 70;
    static constexpr int narrow_width = 100;
    enum : int16_t { overlay_owner = 0, overlay_profit = 1, overlay_land_value = 2 };
    enum : int16_t { filter_all = 0, filter_mine = 1, filter_opponents = 2 };

    using Screen::Screen;
    int init() override;
    int deinit() override;
    int on_detect(uint8_t) override { return detect(); }
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;
    void on_hide() {}
    uint8_t get_flag() const { return uint8_t(is_visible()); }

    // Lays the map out for the view's city; builds the picture when there
    // is none.
    void refresh();
    // Stored without a rebuild.
    void set_overlay(int n) { overlay = int16_t(n); }
    void set_restaurant_filter(int n) { restaurant_filter = int16_t(n); }
    // Buildings changed: the picture built again (nothing without a city
    // shown or a picture).
    void invalidate();
    void build_map_picture();
    int detect();

    // The frame's left edge and the filter buttons' spacing for a city of
    // that width, RX the right frame's x.
    static int16_t map_x(int16_t right_x, int city_width);
    static int16_t filter_spacing(int city_width);
    // The ARGB pixel of one cell under the overlay and filter; false when
    // the cell writes no pixel.
    bool cell_pixel(const City& city, int x, int y, bool building_screen, uint32_t* out) const;
    static bool building_screen_open();
    // The cell under a screen point of the picture; false outside it.
    bool cell_at(int sx, int sy, int* cell_x, int* cell_y) const;

    Texture2D* get_picture() const { return picture; }
    bool is_picture_built() const { return picture_built != 0; }
    int16_t get_map_x() const { return px; }
    int16_t get_right_x() const { return rx; }

    int16_t overlay = overlay_owner;
    int16_t restaurant_filter = filter_all;

    Button close_button, all_button, mine_button, opponents_button, owner_button, profit_button,
        land_value_button;
    Button landmark_buttons[4];

  private:
    void release_picture();
    void release_textures();
    void rebuild();
    void draw_camera_lines();
    void draw_landmark_picture();

    const ImageSet* image_set = nullptr;
    Texture* frame_texture = nullptr;
    Texture* landmark_textures[3] = {};
    Texture2D* picture = nullptr;
    uint8_t picture_built = 0;
    uint8_t buttons_made = 0;
    int16_t px = 0, rx = 0;
    // The whole screen (the panel rectangle stays empty: the panel takes
    // only the input its controls take).
    int16_t screen_x1 = 0, screen_y1 = 0, screen_x2 = 799, screen_y2 = 599;
    City* city = nullptr;
    City* picture_city = nullptr;
};

extern MiniMap mini_map;
