#include "screens/design/BuilBdIn.h"

#include <algorithm>
#include <cmath>

#include "city/City.h"
#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/tables/GamePlayValue.h"
#include "game/world/BuildingRes.h"
#include "screens/ListBarLook.h"
#include "screens/design/BuilIpIn.h"
#include "screens/design/BuilRrIn.h"
#include "screens/ingame/InGame.h"
#include "screens/report/ReportLook.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

using report_look::rgba;

const Color white = rgba(255, 255, 255, 255);
const Color black = rgba(0, 0, 0, 255);

// BUILCOST / MBUICOST and BUILCOST / MLANCOST, read once.
float price_scale(bool building) {
    static float building_scale = -1, land_scale = -1;
    float& s = building ? building_scale : land_scale;
    if (s < 0) s = game_play_value::real("BUILCOST", building ? "MBUICOST" : "MLANCOST");
    return s;
}

const char* street_of(Occupier* o, uint8_t facing) {
    const char* name = o ? o->get_street_name(facing) : nullptr;
    return name ? name : "NIL";
}

// "3x2": the width, "x" and the depth less one.
const char* size_text(int width, int depth) {
    static char text[16];
    snprintf(text, sizeof text, "%dx%d", width, depth - 1);
    return text;
}

const BuildingRecord* type_of(const Building* b) {
    return b && b->building_type >= 1 && b->building_type <= building_res.count()
               ? building_res.get(b->building_type)
               : nullptr;
}

void put(int16_t x, int16_t y, const char* name, const ImageSet* set, int16_t x2 = -1, int16_t y2 = -1) {
    view_2d.draw_image(x, y, name, set, white, 0, 0, 0, -1, -1, -1, -1, 0, x2, y2);
}

int stars_of(int16_t view_value) {
    uint8_t half = 0;
    return int(rating_to_stars(float(view_value), &half));
}

}  // namespace

BuilBdIn::~BuilBdIn() {
    building_slots.clear();
    land_slots.clear();
}

int BuilBdIn::init() {
    x1 = panel_x1, y1 = panel_y1, x2 = panel_x2, y2 = panel_y2;
    width = int16_t(x2 - x1 + 1), height = int16_t(y2 - y1 + 1);
    image_set = &building_resturant_build_detail_res;
    texture = nullptr;
    hide_time = 0;
    close_button.create(326, 33, image_set, "bd-closU", "bd-closD", "bd-closO", nullptr, 1, 0, 0, 1, 1, 0, 0,
                        0);
    confirm_button.create(270, 418, image_set, "bd-confo", "bd-confd", "bd-confh", nullptr, 1, 0, 0, 1, 1, 0,
                          0, 0);
    cancel_button.create(300, 418, image_set, "bd-cano", "bd-cand", "bd-canh", nullptr, 1, 0, 0, 1, 1, 0, 0,
                         0);
    scroll_bar.init(323, 248, 332, 406, scroll_page, draw_bar, 0, 1, 1);
    scroll_bar.set_range(1, 10, 1);
    building_slots.clear();
    land_slots.clear();
    selected_building_slot = selected_land_slot = -1;
    site_kind = site_none;
    list_city = 0;
    lists_stale = 1;
    return 1;
}

int BuilBdIn::deinit() {
    close_button.deinit();
    confirm_button.deinit();
    cancel_button.deinit();
    scroll_bar.deinit();
    building_slots.clear();
    land_slots.clear();
    image_set = nullptr;
    release_texture();
    return 1;
}

void BuilBdIn::show() {
    building_resturant_independent_panel.rebuild_flag = 0;
    building_resturant_rename_panel.rebuild_flag = 0;
    Screen::show();
}

void BuilBdIn::clear_map_mark() {
    selected_building_slot = selected_land_slot = -1;
    scroll_bar.set_position(1);
    mini_map.refresh();
}

void BuilBdIn::reset_lists() {
    // The rows stay until then: the other panels still read the chosen site.
    lists_stale = 1;
}

int BuilBdIn::count_buildings_for_sale() const {
    const City* city = city_view.get_city();
    if (!city) return 0;
    int n = 0;
    for (int i = 1; i <= city->get_building_count(); ++i)
        if (Building* b = city->get_building(i); b && !b->as_firm() && b->sale_type == 3) ++n;
    return n;
}

int16_t BuilBdIn::get_selected_building_id() const {
    return selected_building_slot >= 0 && selected_building_slot < get_building_slot_count()
               ? building_slots[size_t(selected_building_slot)].occupier_id
               : 0;
}

int16_t BuilBdIn::get_selected_land_id() const {
    return selected_land_slot >= 0 && selected_land_slot < get_land_slot_count()
               ? land_slots[size_t(selected_land_slot)].occupier_id
               : 0;
}

Building* BuilBdIn::selected_building() const {
    Occupier* o = occupier_array.get(get_selected_building_id());
    return o ? o->as_building() : nullptr;
}

EmptySpace* BuilBdIn::selected_land() const {
    Occupier* o = occupier_array.get(get_selected_land_id());
    return o ? o->as_empty_space() : nullptr;
}

// ---- Lists ----

void BuilBdIn::add_slot(std::deque<SiteSlot>& list, int16_t occupier_id) {
    const int n = int(list.size()) + 1;
    SiteSlot& s = list.emplace_back();
    s.button.create(row_x, int16_t(list_top + row_height * (n - 1)), image_set,
                    n % 2 == 0 ? "bd-slot1" : "bd-slot2", "bd-slotd", "bd-sloto", nullptr, 0, 0, 0, 1, 1, 0,
                    0, 0);
    s.button.set_help_key("BdLocBar");
    s.occupier_id = occupier_id;
}

void BuilBdIn::rebuild_building_list() {
    building_slots.clear();
    const City* city = city_view.get_city();
    if (!city) return;
    for (int i = 1; i <= city->get_building_count(); ++i) {
        Building* b = city->get_building(i);
        if (b && !b->as_firm() && b->sale_type == 3) add_slot(building_slots, b->id);
    }
}

void BuilBdIn::rebuild_land_list() {
    land_slots.clear();
    const City* city = city_view.get_city();
    if (!city) return;
    for (int i = 1; i <= city->get_empty_space_count(); ++i)
        if (EmptySpace* e = city->get_empty_space(i)) add_slot(land_slots, e->id);
}

void BuilBdIn::refresh_lists() {
    const City* city = city_view.get_city();
    const int16_t shown = city ? city_view.city_id : 0;
    if (list_city != shown || lists_stale) {
        rebuild_land_list();
        rebuild_building_list();
        list_city = shown;
        lists_stale = 0;
    }
    if (count_buildings_for_sale() != get_building_slot_count()) rebuild_building_list();
    if ((city ? city->get_empty_space_count() : 0) != get_land_slot_count()) rebuild_land_list();
    const int b = get_building_slot_count(), l = get_land_slot_count();
    if (b + l > 0)
        scroll_bar.set_range(1, b + l + (b > 1 ? 1 : 0) + (l > 1 ? 1 : 0), scroll_bar.get_position());
}

int16_t BuilBdIn::building_row_y(int p) const {
    return int16_t(first_row_y + row_height * (p + 1 - scroll_bar.get_position()));
}

int16_t BuilBdIn::land_row_y(int q) const {
    if (building_slots.empty())
        return int16_t(first_row_y + row_height * (q + 1 - scroll_bar.get_position()));
    return int16_t(building_row_y(get_building_slot_count() - 1) + 32 + row_height * q);
}

bool BuilBdIn::building_row_shown(int p) const {
    const int y = building_row_y(p), pos = scroll_bar.get_position();
    return y >= first_row_y && y <= building_row_limit && p >= pos - 1 && p <= pos + scroll_page;
}

bool BuilBdIn::land_row_shown(int q) const {
    const int y = land_row_y(q);
    return y >= first_row_y && y <= land_row_limit;
}

int BuilBdIn::price_signs(float price, bool building) {
    const float m = price_scale(building);
    if (m <= 0) return price > 0 ? 5 : 0;
    return std::min(5, int(std::trunc(float(int(price)) * 5 / m)));
}

int16_t BuilBdIn::building_header_y() const {
    if (building_slots.empty()) return -1;
    for (int p = 0; p < get_building_slot_count(); ++p)
        if (building_row_shown(p)) return list_top;
    return building_row_y(get_building_slot_count() - 1) == list_top ? list_top : -1;
}

int16_t BuilBdIn::land_header_y() const {
    if (land_slots.empty()) return -1;
    const int e = land_row_y(0) - row_height;
    if (e > 247 && e <= building_row_limit) return int16_t(e);
    for (int p = 0; p < get_building_slot_count(); ++p)
        if (building_row_shown(p)) return -1;
    return list_top;
}

void BuilBdIn::place_rows() {
    auto place = [](Button& b, int16_t y, bool shown) {
        b.move(row_x, y, int16_t(row_x + 295), int16_t(y + row_height), 0);
        if (shown)
            b.enable();
        else
            b.disable();
    };
    for (int p = 0; p < get_building_slot_count(); ++p)
        place(building_slots[size_t(p)].button, building_row_y(p), building_row_shown(p));
    for (int q = 0; q < get_land_slot_count(); ++q)
        place(land_slots[size_t(q)].button, land_row_y(q), land_row_shown(q));
    // One row of the current kind shows down.
    for (int p = 0; p < get_building_slot_count(); ++p)
        if (site_kind == site_building && p == selected_building_slot)
            building_slots[size_t(p)].button.set_down();
        else
            building_slots[size_t(p)].button.set_up();
    for (int q = 0; q < get_land_slot_count(); ++q)
        if (site_kind == site_land && q == selected_land_slot)
            land_slots[size_t(q)].button.set_down();
        else
            land_slots[size_t(q)].button.set_up();
}

// ---- Drawing ----

int BuilBdIn::draw_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    return list_bar_look::paint(*bar, &building_resturant_build_detail_res);
}

int BuilBdIn::on_draw(uint8_t layer) {
    if (!image_set) return 0;
    if (!texture) texture = texture_array.get_texture("BuilBdIn", Texture::kind_2d);
    refresh_lists();
    place_rows();
    draw_frame(layer);
    draw_rows(layer);
    draw_headers(layer);
    draw_detail(layer);
    close_button.draw(layer);
    confirm_button.draw(layer);
    cancel_button.draw(layer);
    if (layer & 1) scroll_bar.draw(layer);
    if (layer & 4) mark_selected_land();
    return 1;
}

void BuilBdIn::draw_frame(uint8_t layer) {
    if (layer & 1) {
        put(8, 32, "bd-ftop", image_set);
        put(8, 216, "bd-f1p", image_set, -1, 407);
        put(8, 408, "bd-fbot", image_set);
        put(24, 232, "bd-head", image_set);
        put(29, 234, "bd-loc", image_set);
        put(246, 234, "bd_size", image_set);
        put(286, 234, "bd-price", image_set);
        // The column heads' help: street, size, price.
        help.set_item_text(24, 232, 240, 248, txt_help3.help3_bdhelp_1(), txt_help3.help3_bdhelp_2());
        help.set_item_text(241, 232, 280, 248, txt_help3.help3_bdhelp_3(), txt_help3.help3_bdhelp_4());
        help.set_item_text(281, 232, 318, 248, txt_help3.help3_bdhelp_5(), txt_help3.help3_bdhelp_6());
    }
    if (layer & 2) view_2d.draw_line(24, 216, 335, 216, white, white);
    if (layer & 4) {
        font_verdana.draw_text(24, 36, txt_basic.basic_buildin_28(), white);
        font_verdana.draw_text(24, 78, txt_basic.basic_buildin_1(), black);
        font_verdana.draw_text(32, 219, txt_basic.basic_buildin_5(), black);
    }
}

void BuilBdIn::draw_rows(uint8_t layer) {
    auto row = [&](SiteSlot& s, Occupier* o, uint8_t facing, int w, int d, float price, bool building) {
        Button& b = s.button;
        if (!b.is_active()) return;
        b.draw(layer);
        if (!o) return;
        const int16_t x = b.x1, y = b.y1;
        if (layer & 1) {
            const int n = price_signs(price, building);
            if (int(price) == 0)
                put(int16_t(x + 260), int16_t(y + 1), "bd-bar", image_set);
            else
                for (int j = 0; j < n; ++j)
                    put(int16_t(x + 260 + 6 * j), int16_t(y + 1), "bd-$sign", image_set);
        }
        if (layer & 4) {
            const Color c = b.is_down() ? black : white;
            font_verdana.draw_text(x + 6, y + 2, street_of(o, facing), c, x + 6 + 232);
            font_verdana.draw_text(x + 227, y + 2, size_text(w, d), c);
        }
    };
    for (SiteSlot& s : building_slots) {
        Occupier* o = occupier_array.get(s.occupier_id);
        Building* bd = o ? o->as_building() : nullptr;
        const BuildingRecord* t = type_of(bd);
        row(s, bd && t ? o : nullptr, bd ? bd->rotation : 0, t ? t->footprint_width : 0,
            t ? t->footprint_depth : 0, bd ? bd->get_land_price() : 0, true);
    }
    for (SiteSlot& s : land_slots) {
        Occupier* o = occupier_array.get(s.occupier_id);
        EmptySpace* e = o ? o->as_empty_space() : nullptr;
        row(s, e, e ? e->rotation : 0, e ? e->plot_size_x : 0, e ? e->plot_size_y : 0,
            e ? e->get_land_price() : 0, false);
    }
}

void BuilBdIn::draw_headers(uint8_t layer) {
    auto header = [&](int16_t x, int16_t y, const char* text) {
        if (layer & 1) put(x, y, "header1", image_set);
        if (layer & 4) font_verdana.draw_text_centered(x, y, x + 295, y + row_height, text, white);
    };
    if (const int16_t y = building_header_y(); y >= 0) header(row_x, y, txt_basic.basic_buildin_17());
    if (const int16_t y = land_header_y(); y >= 0) header(row_x, y, txt_basic.basic_buildin_18());
}

void BuilBdIn::draw_detail(uint8_t layer) {
    if (building_slots.empty() && land_slots.empty()) return;
    Occupier* o = nullptr;
    float price = 0;
    int w = 0, d = 0;
    int16_t view = 0;
    uint8_t facing = 0;
    const char* price_label = txt_basic.basic_buildin_3();
    if (site_kind == site_building) {
        Building* b = selected_building();
        const BuildingRecord* t = type_of(b);
        if (!b || !t) return;
        o = b, price = b->get_land_price(), w = t->footprint_width, d = t->footprint_depth;
        view = b->view_value, facing = b->rotation;
    } else if (site_kind == site_land) {
        EmptySpace* e = selected_land();
        if (!e) return;
        o = e, price = e->get_land_price(), w = e->plot_size_x, d = e->plot_size_y;
        view = e->view_value, facing = e->rotation;
        price_label = txt_basic.basic_buildin_4();
    } else {
        return;
    }
    if (layer & 1) {
        const int stars = stars_of(view);
        for (int j = 0; j < stars && j < 5; ++j) put(int16_t(306 - 13 * j), 161, "view", image_set);
        const float m = price_scale(false);
        const int traffic = int(price) == 0 ? 0
                            : m > 0         ? std::min(5, int(std::trunc(float(int(price)) * 5 / m)))
                                            : 5;
        for (int j = 0; j < traffic; ++j) put(int16_t(303 - 13 * j), 181, "traffic", image_set);
    }
    if (layer & 4) {
        font_verdana.draw_text(32, 127, txt_basic.basic_buildin_2(), white);
        font_verdana.draw_text_right(319, 126, size_text(w, d), white);
        font_verdana.draw_text(32, 146, price_label, white);
        font_verdana.draw_text_right(319, 143, Misc::format_float(price, 2), white);
        font_verdana.draw_text(32, 163, txt_basic.basic_buildin_24(), white);
        font_verdana.draw_text(32, 181, txt_basic.basic_buildin_25(), white);
        const char* street = street_of(o, facing);
        if (font_verdana.get_text_width(street) < 298)
            font_verdana.draw_text_centered(26, 96, 328, 112, street, black);
        else
            font_verdana.draw_text(29, 100, street, black, 328);
    }
}

void BuilBdIn::mark_selected_land() {
    if (site_kind != site_land) return;
    EmptySpace* e = selected_land();
    const City* city = e ? city_view.get_city() : nullptr;
    if (!e || !city || e->city_id != city_view.city_id) return;
    const int green = int(std::trunc((std::sin(double(sys.now) * 0.004) + 1) * 0.5 * 105 + 150));
    // Over the plot's highest corner, so that no slope hides a part of it.
    const float z = city->get_max_height(e->cell_x, e->cell_y, e->get_x2(), e->get_y2()) + 1.0f;
    city_view.draw_flat_rect(256.0f * float(e->get_x2() + 1), 256.0f * float(e->get_y2() + 1),
                             256.0f * e->cell_x, 256.0f * e->cell_y, rgba(0, green, 0, 255), z, nullptr, -1,
                             -1, -1, -1);
}

// ---- Input ----

void BuilBdIn::choose_site(int index, int kind) {
    const Group* company = group_array.get(1);
    if (company && company->get_firm_count() > 0)
        building_resturant_independent_panel.enable_tabs();
    else
        building_resturant_independent_panel.disable_tabs();
    Occupier* o = nullptr;
    if (kind == site_land) {
        EmptySpace* e = selected_land();
        if (!e) return;
        o = e;
    } else if (kind == site_building) {
        if (index < 0 || index >= get_building_slot_count()) return;
        Occupier* b = occupier_array.get(building_slots[size_t(index)].occupier_id);
        if (!b || !b->as_building()) return;
        o = b;
    } else {
        return;
    }
    hide();
    building_resturant_independent_panel.show();
    site_kind = int8_t(kind);
    if (kind == site_land)
        building_resturant_independent_panel.refresh_from_land();
    else
        building_resturant_independent_panel.refresh_from_place();
    city_view.release_camera_follow(false);
    city_view.camera_go_to_occupier(o->id, false, false);
}

int BuilBdIn::on_detect(uint8_t flag) {
    if (flag || !image_set) return 0;
    close_button.set_help_key("BdClose");
    confirm_button.set_help_key("BSelLoc");
    cancel_button.set_help_key("BdCancel");
    if (close_button.detect(0, 0, -1, 0, 0, 0) > 0 || cancel_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        clear_map_mark();
        reset_lists();
        return 1;
    }
    if (confirm_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        choose_site(selected_building_slot, site_kind);
        return 1;
    }
    if (scroll_bar.detect() == 1) return 1;
    for (int i = 0; i < get_building_slot_count(); ++i) {
        Button& b = building_slots[size_t(i)].button;
        if (b.detect_double_click(0)) {
            mini_map.refresh();
            selected_building_slot = int16_t(i);
            choose_site(i, site_building);
            return 1;
        }
        if (b.detect(0, 0, -1, 0, 1, 0) > 0) {
            mini_map.refresh();
            site_kind = site_building;
            selected_building_slot = int16_t(i);
            if (Occupier* o = occupier_array.get(building_slots[size_t(i)].occupier_id);
                o && o->as_building()) {
                building_resturant_independent_panel.refresh_from_place();
                city_view.release_camera_follow(false);
                city_view.camera_go_to_occupier(o->id, false, false);
            }
            place_rows();
            return 1;
        }
    }
    for (int i = 0; i < get_land_slot_count(); ++i) {
        Button& b = land_slots[size_t(i)].button;
        if (b.detect_double_click(0)) {
            selected_land_slot = int16_t(i);
            choose_site(i, site_land);
            return 1;
        }
        if (b.detect(0, 0, -1, 0, 1, 0) > 0) {
            selected_land_slot = int16_t(i);
            site_kind = site_land;
            if (Occupier* o = occupier_array.get(land_slots[size_t(i)].occupier_id);
                o && o->as_empty_space()) {
                city_view.release_camera_follow(false);
                city_view.camera_go_to_occupier(o->id, false, false);
            }
            place_rows();
            return 1;
        }
    }
    return 0;
}
