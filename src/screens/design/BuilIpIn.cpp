#include "screens/design/BuilIpIn.h"

#include "city/buildings/Building.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/GameInterface.h"
#include "screens/design/BuilBdIn.h"
#include "screens/design/BuilRrIn.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

using report_look::rgba;

const Color white = rgba(255, 255, 255, 255);
const Color black = rgba(0, 0, 0, 255);
const Color orange = rgba(247, 172, 72, 255);

using ButtonDef = SiteShapePanel::ButtonDef;

// In the order of BuilIpIn::ButtonId.
constexpr ButtonDef button_defs[BuilIpIn::button_count] = {
    {323, 34, "ip-closU", "ip-closD", "ip-closO", 0, 0, "IpClose"},
    {280, 306, "ip-okU", "ip-okD", "ip-okH", 0, 0, "IpConfir"},
    {312, 306, "ip-cancU", "ip-cancD", "ip-cancH", 0, 0, "IpCancel"},
    {248, 56, "ip_indpo", "ip_indpd", "ip_indph", 1, 1, "IpButton"},
    {296, 56, "ip_fanco", "ip_fancd", "ip_fanch", 0, 0, "FcButton"},
    {32, 104, "ip-frRtU", "ip-frRtD", "ip-frRtO", 1, 1, "FCuisine"},
    {64, 104, "ip-itRtU", "ip-itRtD", "ip-itRtO", 1, 0, "ICuisine"},
    {96, 104, "ip-usRtU", "ip-usRtD", "ip-usRtO", 1, 0, "ACuisine"},
    {144, 228, "ip-1FU", "ip-1FD", "ip-1FO", 1, 0, "OneFloor"},
    {176, 228, "ip-2FU", "ip-2FD", "ip-2FO", 1, 1, "TwoFloor"},
    {259, 221, "ip-3x3U", "ip-3x3D", "ip-3x3O", 1, 1, "MSize"},
    {227, 221, "ip-3x2U", "ip-3x2D", "ip-3x2O", 1, 0, "SSize"},
    {291, 221, "ip-4X3U", "ip-4X3D", "ip-4X3O", 1, 0, "LSize"},
};

const char* theme_picture(int cuisine, int box) {
    if (cuisine == BuilIpIn::cuisine_french) return "_french";
    if (cuisine == BuilIpIn::cuisine_italian) return "_italian";
    static const char* const american[3] = {"_amsea", "_amsteak", "_ammusic"};
    return american[box >= 0 && box <= 2 ? box : 0];
}

const char* theme_help(int cuisine, int box) {
    if (cuisine == BuilIpIn::cuisine_french) return "French Restaurant";
    if (cuisine == BuilIpIn::cuisine_italian) return "Italian Restaurant";
    return box == 0   ? txt_basic.basic_buildin_20()
           : box == 1 ? txt_basic.basic_buildin_21()
                      : txt_basic.basic_buildin_19();
}

int16_t box_x(int i) {
    return int16_t(32 + 100 * i);
}

}  // namespace

int BuilIpIn::kind_of(int c, int theme) {
    if (c == cuisine_french) return 1;
    if (c == cuisine_italian) return 4;
    static const int american[3] = {3, 0, 2};
    return american[theme >= 0 && theme <= 2 ? theme : 0];
}

int BuilIpIn::init() {
    x1 = 8, y1 = 32, x2 = 350, y2 = 342;
    width = 343, height = 311;
    image_set = &building_resturant_independent_res;
    texture = nullptr;
    hide_time = 0;
    create_buttons(buttons.data(), button_defs, button_count, image_set);
    footprint = footprint_3x3, cuisine = cuisine_french, theme_choice = 0, storeys = 1;
    selected_box = 0, hovered_box = -1, restaurant_kind = 1;
    width_cells = 3, depth_cells = 3;
    total_cost = 0;
    rebuild_flag = 0, rebuild_restaurant_id = 0;
    return 1;
}

int BuilIpIn::deinit() {
    for (Button& b : buttons) b.deinit();
    image_set = nullptr;
    release_texture();
    return 1;
}

void BuilIpIn::show() {
    rebuild_flag = rebuild_restaurant_id != 0 ? 1 : 0;
    Screen::show();
}

void BuilIpIn::disable_tabs() {
    buttons[bt_independent_tab].disable();
    buttons[bt_franchise_tab].disable();
}

void BuilIpIn::enable_tabs() {
    buttons[bt_independent_tab].enable();
    buttons[bt_franchise_tab].enable();
}

void BuilIpIn::apply_site_size() {
    footprint = fit_footprint();
    radio(buttons.data(), bt_3x3, bt_4x3, bt_3x3 + footprint);
}

float BuilIpIn::get_total_cost(int s, int w, int d, int kind) {
    float total = missing_site_price;
    if (building_resturant_building_detail_panel.get_site_kind() == BuilBdIn::site_land) {
        if (const EmptySpace* e = building_resturant_building_detail_panel.selected_land())
            total = e->get_build_cost(int16_t(s), int8_t(w), int8_t(d), int8_t(kind)) + e->get_land_price();
    } else if (const Building* b = site_building()) {
        total = b->get_build_cost(int16_t(s), int8_t(w), int8_t(d), int8_t(kind)) + b->get_land_price();
    }
    total_cost = total;
    return total;
}

int BuilIpIn::get_maintenance_cost(int s, int w, int d, int kind) const {
    if (building_resturant_building_detail_panel.get_site_kind() == BuilBdIn::site_land) {
        if (const EmptySpace* e = building_resturant_building_detail_panel.selected_land())
            return int(e->get_maintenance_cost(int16_t(s), int8_t(w), int8_t(d), int8_t(kind)));
        return 0;
    }
    if (const Building* b = site_building())
        return int(b->get_maintenance_cost(int16_t(s), int8_t(w), int8_t(d), int8_t(kind)));
    return 0;
}

void BuilIpIn::confirm() {
    hide();
    building_resturant_rename_panel.set_mode(BuilRrIn::mode_independent);
    building_resturant_rename_panel.show();
}

void BuilIpIn::choose_cuisine(int8_t c) {
    cuisine = c;
    selected_box = theme_choice = 0;
    restaurant_kind = int8_t(kind_of(c, 0));
    radio(buttons.data(), bt_french, bt_american, bt_french + c);
}

void BuilIpIn::choose_footprint(int8_t f) {
    footprint = f;
    SiteShapePanel::choose_footprint(f);
}

void BuilIpIn::choose_theme(int8_t box) {
    selected_box = theme_choice = box;
    if (cuisine == cuisine_american) restaurant_kind = int8_t(kind_of(cuisine, box));
}

int BuilIpIn::on_draw(uint8_t layer) {
    if (!image_set) return 0;
    buttons[bt_independent_tab].hide();
    buttons[bt_franchise_tab].hide();
    if (!texture) texture = texture_array.get_texture("BuilIpIn", Texture::kind_2d);
    if (layer & 1) {
        view_2d.draw_image(8, 32, "ip-ftop", image_set, white);
        view_2d.draw_image(8, 296, "ip-f1p", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1, 295);
        view_2d.draw_image(8, 296, "ip-fbot", image_set, white);
        for (int i = 0; i < theme_box_count(); ++i) {
            view_2d.draw_image(box_x(i), 128, "ip-sqaur", image_set, white);
            view_2d.draw_image(int16_t(box_x(i) + 4), 132, theme_picture(cuisine, i), image_set, white);
            if (i == selected_box)
                view_2d.draw_image(box_x(i), 128, "restboxH", image_set, white);
            else if (i == hovered_box)
                view_2d.draw_image(box_x(i), 128, "restboxO", image_set, white);
        }
    }
    for (Button& b : buttons) b.draw(layer);
    if (layer & 4) {
        font_verdana.draw_text(19, 36, txt_basic.basic_buildin_27(), white);
        font_verdana.draw_text(24, 78, txt_basic.basic_buildin_6(), black);
        font_verdana.draw_text(24, 236, txt_basic.basic_buildin_7(), white);
        font_verdana.draw_text(32, 259, txt_basic.basic_buildin_8(), white);
        font_verdana.draw_text(32, 282, txt_basic.basic_buildin_26(), white);
        const int kind = kind_of(cuisine, theme_choice);
        const float total = get_total_cost(storeys + 1, width_cells, depth_cells, kind);
        font_verdana.draw_text_right(320, 255, Misc::format_float(total, 2), orange);
        const int upkeep = get_maintenance_cost(storeys + 1, width_cells, depth_cells, kind);
        font_verdana.draw_text_right(320, 279, Misc::format_number(upkeep, 2), orange);
        for (int i = 0; i < theme_box_count(); ++i)
            if (mouse.in_area(box_x(i), 128, box_x(i) + 88, 216))
                font_verdana.draw_text_centered(box_x(i), 198, box_x(i) + 88, 214, theme_help(cuisine, i),
                                                white);
        building_resturant_building_detail_panel.mark_selected_land();
    }
    return 1;
}

int BuilIpIn::on_detect(uint8_t flag) {
    if (flag || !image_set) return 0;
    set_help_keys(buttons.data(), button_defs, button_count);
    hovered_box = -1;
    for (int i = 0; i < theme_box_count(); ++i) {
        const int16_t bx = box_x(i);
        if (mouse.double_click(bx, 128, bx + 88, 216, 0)) {
            choose_theme(int8_t(i));
            confirm();
            building_resturant_building_detail_panel.reset_lists();
            return 1;
        }
        if (mouse.click_in_area(bx, 128, bx + 88, 216, 0)) {
            choose_theme(int8_t(i));
            return 1;
        }
        if (mouse.in_area(bx, 128, bx + 88, 216)) hovered_box = int8_t(i);
    }
    if (cuisine == cuisine_american) restaurant_kind = int8_t(kind_of(cuisine, theme_choice));
    auto clicked = [&](int id) { return buttons[size_t(id)].detect(0, 0, -1, 0, 1, 0) > 0; };
    if (clicked(bt_close)) {
        hide();
        building_resturant_building_detail_panel.clear_map_mark();
        building_resturant_building_detail_panel.reset_lists();
        return 1;
    }
    if (clicked(bt_cancel)) {
        hide();
        if (!rebuild_flag) {
            building_resturant_building_detail_panel.reset_lists();
            building_resturant_building_detail_panel.show();
        }
        return 1;
    }
    if (clicked(bt_ok)) {
        confirm();
        building_resturant_building_detail_panel.reset_lists();
        return 1;
    }
    for (int8_t c = 0; c < 3; ++c)
        if (clicked(bt_french + c)) {
            choose_cuisine(c);
            return 1;
        }
    if (detect_shape_click()) return 1;
    return 0;
}
