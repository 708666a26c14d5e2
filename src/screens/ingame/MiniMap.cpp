#include "screens/ingame/MiniMap.h"

#include <algorithm>

#include "city/City.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "core/text/TxtRes.h"
#include "engine/device/DeviceManager.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/GameInterface.h"
#include "platform/gfx/Resource.h"
#include "screens/design/Design.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

constexpr int world_units_per_cell = 256;
constexpr int pixel_kind_argb = 11;

using report_look::rgba;
const Color white = rgba(255, 255, 255, 255);

constexpr uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// The city table record number of a city (1 to 3 have landmarks).
int landmark_city(const City* c) {
    return c ? c->city_res_id : 0;
}

uint32_t land_value_colour(float area_value) {
    const float v = std::clamp(area_value, 0.0f, 100.0f) / 100.0f;
    return argb(255, uint32_t(int(194 * v + 8)), 0, uint32_t(int(196 - 194 * v)));
}

}  // namespace

// ---- Life ----

int MiniMap::init() {
    image_set = &mini_map_res;
    overlay = overlay_owner;
    restaurant_filter = filter_all;
    hide_time = 0;
    frame_texture = nullptr;
    for (Texture*& t : landmark_textures) t = nullptr;
    picture = nullptr;
    picture_built = 0;
    buttons_made = 0;
    city = picture_city = nullptr;
    screen_x1 = 0;
    screen_y1 = 0;
    screen_x2 = int16_t(display_mode.width - 1);
    screen_y2 = int16_t(display_mode.height - 1);
    rx = int16_t(screen_x2 - 64);
    px = int16_t(rx - 104);
    Panel::hide();
    return 1;
}

int MiniMap::deinit() {
    for (Button* b : {&close_button, &all_button, &mine_button, &opponents_button, &owner_button,
                      &profit_button, &land_value_button})
        b->deinit();
    for (Button& b : landmark_buttons) b.deinit();
    buttons_made = 0;
    release_textures();
    release_picture();
    city = picture_city = nullptr;
    return 1;
}

void MiniMap::release_picture() {
    release(picture);
    picture_built = 0;
}

void MiniMap::release_textures() {
    release(frame_texture);
    for (Texture*& t : landmark_textures) release(t);
}

void MiniMap::show() {
    Panel::show();
    hide_time = 0;
}

void MiniMap::hide() {
    Panel::hide();
    hide_time = sys.now;
}

void MiniMap::process() {
    mark();
    if (is_visible()) {
        if (city_view.get_firm()) {
            hide();
            on_hide();
        }
    } else if (release_delay_over(is_shown(), hide_time, ReleaseAt::at_delay)) {
        release_textures();
        release_picture();
    }
}

// ---- Layout ----

int16_t MiniMap::map_x(int16_t right_x, int city_width) {
    return int16_t(city_width <= narrow_width ? right_x - 104 : right_x - city_width - 4);
}

int16_t MiniMap::filter_spacing(int city_width) {
    return int16_t(city_width <= narrow_width ? 34 : city_width * 2 / 5 - 5);
}

void MiniMap::refresh() {
    city = city_view.get_city();
    if (city != picture_city && picture) release_picture();
    rx = int16_t(screen_x2 - 64);
    const int width = city ? city->width : 0;
    px = map_x(rx, width);
    const int16_t h = filter_spacing(width);
    struct Place {
        Button* button;
        int16_t x, y;
        const char *up, *down, *over, *help;
    };
    const Place places[] = {
        {&owner_button, int16_t(px + 3), 76, "OWNERU", "OWNERD", "OWNERO", "OwnShow"},
        {&profit_button, int16_t(px + 3), 108, "PROFITU", "PROFITD", "PROFITO", "ProShow"},
        {&land_value_button, int16_t(px + 3), 140, "LANDVAU", "LANDVAD", "LANDVAO", "ValShow"},
        {&all_button, int16_t(px + 24), 179, "ALLRESTU", "ALLRESTD", "ALLRESTO", "AllShow"},
        {&mine_button, int16_t(px + h + 24), 179, "MYRESTU", "MYRESTD", "MYRESTO", "MyShow"},
        {&opponents_button, int16_t(px + 2 * h + 24), 179, "OPPRESTU", "OPPRESTD", "OPPRESTO", "ComShow"},
        {&landmark_buttons[0], int16_t(px + 128), 76, "lndMarkU", "lndMarkU", "lndMarkO", "Eiffel"},
        {&landmark_buttons[1], int16_t(px + 139), 99, "lndMarkU", "lndMarkU", "lndMarkO", "ADeTrio"},
        {&landmark_buttons[2], int16_t(px + 116), 139, "lndMarkU", "lndMarkU", "lndMarkO", "ColoSseu"},
        {&landmark_buttons[3], int16_t(px + 84), 151, "lndMarkU", "lndMarkU", "lndMarkO", "HollWood"},
    };
    for (const Place& p : places) {
        const bool toggle = p.button != &landmark_buttons[0] && p.button != &landmark_buttons[1] &&
                            p.button != &landmark_buttons[2] && p.button != &landmark_buttons[3];
        if (!p.button->is_created())
            p.button->create(p.x, p.y, image_set, p.up, p.down, p.over, nullptr, toggle ? 0 : 1, 0, 0, 1, 1,
                             0, 0, 0);
        else
            p.button->move(p.x, p.y, -1, -1, 0);
        p.button->set_help_key(p.help);
    }
    if (!close_button.is_created()) {
        close_button.create(int16_t(rx + 39), 33, image_set, "CLOSEU", "CLOSED", "CLOSEO", nullptr, 1, 0, 0,
                            1, 1, 0, 0, 0);
        close_button.set_help_key("CloseMap");
    }
    buttons_made = 1;
    // The textures wait for a device (a headless run draws without them).
    if (!device_manager.get_device()) {
        picture_city = city;
        return;
    }
    if (!frame_texture) frame_texture = texture_array.get_texture("MINIMAP", Texture::kind_2d);
    static constexpr const char* landmark_names[3] = {"PARIS", "ROME", "LALV"};
    for (int i = 0; i < 3; ++i)
        if (!landmark_textures[i]) landmark_textures[i] = texture_array.get_texture(landmark_names[i], 1);
    if (!picture) build_map_picture();
    picture_city = city;
}

// ---- The picture ----

bool MiniMap::building_screen_open() {
    return building_resturant_building_detail_panel.is_visible() ||
           building_resturant_independent_panel.is_visible() ||
           building_resturant_franchise_panel.is_visible() || building_resturant_rename_panel.is_visible();
}

bool MiniMap::cell_pixel(const City& c, int x, int y, bool screen_open, uint32_t* out) const {
    const int16_t id = *c.get_cell(int16_t(x), int16_t(y));
    Occupier* o = id > 0 ? occupier_array.get(id) : nullptr;
    if (!o) {
        *out = argb(0, 153, 153, 255);
        return true;
    }
    if (o->as_place_building()) return false;
    if (Firm* f = o->as_firm()) {
        const bool mine = f->get_group_id() == 1;
        if (mine && restaurant_filter == filter_opponents) {
            *out = argb(0, 255, 51, 51);
            return true;
        }
        if (!mine && restaurant_filter == filter_mine) {
            *out = argb(0, 51, 51, 255);
            return true;
        }
        if (overlay == overlay_owner) {
            const Group* g = group_array.get(f->get_group_id());
            const uint32_t rgba_word = g ? uint32_t(g->get_colour()) : 0;
            *out = argb(rgba_word >> 24, rgba_word & 0xff, (rgba_word >> 8) & 0xff, (rgba_word >> 16) & 0xff);
        } else if (overlay == overlay_profit) {
            const int profit = int(f->money().get_income_total(0) - f->money().get_expense_total(0));
            const float q = float(std::clamp(profit, -1000, 1000)) / 1000.0f;
            *out = argb(255, uint32_t(int(97 * q + 105)), 0, uint32_t(int(97 * q + 99)));
        } else {
            *out = land_value_colour(f->get_area_land_value());
        }
        return true;
    }
    if (Building* b = o->as_building()) {
        if (overlay == overlay_owner)
            *out = screen_open ? argb(255, 192, 192, 192) : argb(0, 255, 255, 51);
        else if (overlay == overlay_profit)
            *out = argb(0, 255, 255, 51);
        else if (restaurant_filter != filter_all && !screen_open && b->sale_type != 0)
            return false;
        else
            *out = land_value_colour(b->get_area_land_value());
        return true;
    }
    if (o->as_road()) {
        *out = argb(255, 51, 51, 51);
        return true;
    }
    if (o->as_bridge()) {
        *out = argb(255, 102, 102, 102);
        return true;
    }
    if (o->as_empty_space()) {
        *out = screen_open ? argb(255, 192, 192, 192) : argb(0, 240, 0, 240);
        return true;
    }
    *out = argb(255, 240, 0, 240);
    return true;
}

void MiniMap::build_map_picture() {
    if (picture_built) return;
    // Without a device (a headless run) there is nothing to draw into.
    if (!picture && !device_manager.get_device()) return;
    if (!picture) {
        picture = texture_array.new_texture_2d();
        picture->create(picture_size, picture_size, 1, pixel_kind_argb);
    }
    if (!picture->texture) return;
    gfx::LockedRect locked;
    if (gfx::failed(picture->texture->lock_rect(0, &locked, nullptr, 0)) || !locked.bits) return;
    if (city) {
        const bool screen_open = building_screen_open();
        // A city past 128 cells is cut to the picture: only its columns that
        // mirror into 0..127 and its first 128 rows are drawn.
        const int rows = std::min<int>(city->height, picture_size);
        for (int y = 0; y < rows; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.bits) + y * locked.pitch);
            for (int x = 0; x < city->width; ++x) {
                const int column = city->width - 1 - x;
                if (column >= picture_size) continue;
                uint32_t pixel;
                if (cell_pixel(*city, x, y, screen_open, &pixel)) row[column] = pixel;
            }
        }
    }
    picture->texture->unlock_rect(0);
    picture_built = 1;
}

void MiniMap::rebuild() {
    if (!picture) return;
    release_picture();
    build_map_picture();
}

void MiniMap::invalidate() {
    if (!city_view.get_city() || !picture) return;
    rebuild();
}

// ---- Input ----

bool MiniMap::cell_at(int sx, int sy, int* cell_x, int* cell_y) const {
    if (!city) return false;
    const int columns = std::min<int>(city->width, picture_size);
    const int rows = std::min<int>(city->height, picture_size);
    const int column = sx - picture_dx - px, row = sy - picture_y;
    if (column < 0 || column >= columns || row < 0 || row >= rows) return false;
    *cell_x = city->width - 1 - column;
    *cell_y = row;
    return true;
}

int MiniMap::detect() {
    if (!is_visible()) return 0;
    if (close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        on_hide();
        return 1;
    }
    Button* overlays[3] = {&owner_button, &profit_button, &land_value_button};
    for (int i = 0; i < 3; ++i) {
        if (overlays[i]->detect(0, 0, -1, 0, 0, 0) <= 0) continue;
        overlay = int16_t(i);
        rebuild();
        return 1;
    }
    Button* filters[3] = {&all_button, &mine_button, &opponents_button};
    for (int i = 0; i < 3; ++i) {
        if (filters[i]->detect(0, 0, -1, 0, 0, 0) <= 0) continue;
        restaurant_filter = int16_t(i);
        rebuild();
        return 1;
    }
    if (city && mouse.press_in_area(px + picture_dx, picture_y, px + picture_dx + picture_size - 1,
                                    picture_y + picture_size - 1, 0)) {
        int cx = 0, cy = 0;
        if (!cell_at(mouse.tracks[0].press_x, mouse.tracks[0].press_y, &cx, &cy)) return 0;
        city_view.move_camera_to(float(cx * world_units_per_cell), float(cy * world_units_per_cell), false);
        return 1;
    }
    return 0;
}

// ---- Drawing ----

int MiniMap::on_draw(uint8_t layer) {
    if (layer & 1) {
        view_2d.draw_image(px, 32, "panelLt", image_set, white);
        view_2d.draw_image(rx, 32, "panelRt", image_set, white);
        view_2d.draw_image(int16_t(px + 104), 32, "panelCt", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                           int16_t(rx - 1), 215);
        if (overlay == overlay_profit) view_2d.draw_image(int16_t(px + 86), 56, "scabar", image_set, white);
        if (overlay == overlay_land_value) {
            draw_landmark_picture();
            view_2d.draw_image(int16_t(px + 86), 56, "scabar2", image_set, white);
        }
        if (picture && picture_built)
            view_2d.draw_texture(int16_t(px + picture_dx), picture_y, picture, white, 0, 0, 0, 0, 0,
                                 picture_size - 1, picture_size - 1);
    } else if (layer & 2) {
        draw_camera_lines();
    } else if (layer & 4) {
        font_verdana.draw_text(px + 26, 36, txt_basic.basic_minimap_1(), white);
    }
    if (!buttons_made) return 1;
    Button* overlays[3] = {&owner_button, &profit_button, &land_value_button};
    Button* filters[3] = {&all_button, &mine_button, &opponents_button};
    for (int i = 0; i < 3; ++i) {
        overlays[i]->set_up();
        filters[i]->set_up();
    }
    if (overlay >= 0 && overlay < 3) overlays[overlay]->set_down();
    if (restaurant_filter >= 0 && restaurant_filter < 3) filters[restaurant_filter]->set_down();
    for (Button* b : {&close_button, &all_button, &mine_button, &opponents_button, &owner_button,
                      &profit_button, &land_value_button})
        b->draw(layer);
    switch (landmark_city(city)) {
        case 1:
            landmark_buttons[0].draw(layer);
            landmark_buttons[1].draw(layer);
            break;
        case 2:
            landmark_buttons[2].draw(layer);
            break;
        case 3:
            landmark_buttons[3].draw(layer);
            break;
        default:
            break;
    }
    return 1;
}

void MiniMap::draw_landmark_picture() {
    const int n = landmark_city(city);
    if (n < 1 || n > 3 || !landmark_textures[n - 1]) return;
    static constexpr int16_t at[3][2] = {{48, 65}, {46, 69}, {46, 65}};
    view_2d.draw_texture(int16_t(px + at[n - 1][0]), at[n - 1][1], landmark_textures[n - 1], white, 0, 0, 0);
}

void MiniMap::draw_camera_lines() {
    if (!city || !city_view.get_view()) return;
    const int corners[4][2] = {
        {screen_x1, screen_y1}, {screen_x2, screen_y1}, {screen_x1, screen_y2}, {screen_x2, screen_y2}};
    int16_t px_at[4], py_at[4];
    for (int i = 0; i < 4; ++i) {
        float gx = 0, gy = 0;
        if (!city_view.screen_to_ground(corners[i][0], corners[i][1], &gx, &gy, 0.0f)) return;
        const int cx = std::clamp(int(gx / world_units_per_cell), 0, int(city->width));
        const int cy = std::clamp(int(gy / world_units_per_cell), 0, int(city->height));
        px_at[i] = int16_t(px + picture_dx + (city->width - cx - 1));
        py_at[i] = int16_t(picture_y + cy);
    }
    const Color yellow = rgba(255, 255, 0, 255), red = rgba(255, 0, 0, 255);
    view_2d.draw_line(px_at[0], py_at[0], px_at[1], py_at[1], yellow, yellow);
    view_2d.draw_line(px_at[1], py_at[1], px_at[3], py_at[3], red, red);
    view_2d.draw_line(px_at[3], py_at[3], px_at[2], py_at[2], red, red);
    view_2d.draw_line(px_at[2], py_at[2], px_at[0], py_at[0], red, red);
}
