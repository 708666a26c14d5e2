#include "view/editor/EditorSettings.h"

#include <cstdio>
#include <cstdlib>

#include "city/roads/RoadRes.h"
#include "interior/placeview/PlaceView.h"
#include "view/city/CityView.h"
#include "view/editor/CityEditMenu.h"

namespace {

PlaceEditMembers spare_place_members;
PlaceEditMembers* place_members = &spare_place_members;

float* float_setting(int32_t selector) {
    CityView& v = city_view;
    switch (selector) {
        case 1:
            return &v.edit_brush_radius_a;
        case 2:
            return &v.edit_brush_radius_b;
        case 3:
            return &v.edit_water_step;
        case 4:
            return &v.edit_water_z;
        case 5:
            return &place_edit_members().edit_decor_step;
        case 6:
            return &v.edit_decor_step;
        case 7:
            return &v.edit_face_width;
        case 8:
            return &v.edit_face_height;
        case 11:
            return &v.edit_light_angle;
        default:
            return nullptr;
    }
}

uint8_t* toggle(int32_t selector) {
    switch (selector) {
        case 1:
            return &city_view.edit_brush_round_a;
        case 2:
            return &city_view.edit_brush_round_b;
        case 4:
            return &city_view.edit_curve_show;
        case 5:
            return &place_edit_members().edit_curve_show;
        default:
            return nullptr;
    }
}

// The host's answer to the item's prompt with the present value as the
// default; null when cancelled.
const char* ask(EditMenuItem* item, char (&buffer)[EditorHost::text_size]) {
    return city_edit_menu.ask_text(buffer, EditorHost::text_size, item->get_prompt());
}

}  // namespace

void set_place_edit_members(PlaceEditMembers* members) {
    place_members = members ? members : &spare_place_members;
}

PlaceEditMembers& place_edit_members() {
    return *place_members;
}

void set_float_setting(EditMenuItem* item) {
    float* value = item ? float_setting(item->get_selector()) : nullptr;
    if (!value) return;
    char buffer[EditorHost::text_size];
    std::snprintf(buffer, sizeof buffer, "%f", double(*value));
    if (const char* answer = ask(item, buffer)) *value = float(std::atof(answer));
}

void set_byte_setting(EditMenuItem* item) {
    if (!item || item->get_selector() != 1) return;
    char buffer[EditorHost::text_size];
    std::snprintf(buffer, sizeof buffer, "%d", int(city_view.edit_land_value));
    if (const char* answer = ask(item, buffer)) city_view.edit_land_value = uint8_t(std::atoi(answer) & 0xFF);
}

void toggle_setting(EditMenuItem* item) {
    if (uint8_t* flag = item ? toggle(item->get_selector()) : nullptr) *flag = *flag ? 0 : 1;
}

void set_city_view_mode(EditMenuItem* item) {
    if (item) city_view.set_mode(int8_t(item->get_selector() & 0xFF));
}

void set_place_view_mode(EditMenuItem* item) {
    if (item) place_view.set_mode(uint8_t(item->get_selector() & 0xFF));
}

void set_place_value(EditMenuItem* item) {
    if (item) place_edit_members().edit_value = item->get_selector();
}

void CityView::reset_editor_settings() {
    edit_brush_round_a = edit_brush_round_b = 0;
    edit_brush_radius_a = edit_brush_radius_b = 256.0f;
    edit_decor_step = edit_decor_z = edit_decor_angle = 0;
    const RoadPiece* first = road_res.get_car_piece_at(1);
    edit_road_piece = first ? first->get_code() : 0;
    edit_water_step = 256.0f;
    edit_water_z = -200.0f;
    edit_land_texture = 1;
    edit_land_fill_z = 0;
    edit_land_value = 255;
    edit_face_width = 256.0f;
    edit_face_height = 160.0f;
    edit_light_angle = 0;
    edit_light_type = 1;
    edit_light_actor = 0;
    edit_mesh_stage = edit_mesh_tool = edit_mesh_show_back = edit_mesh_45 = 0;
    edit_dummy_building = 0, edit_dummy_a = 2, edit_dummy_facing = 0, edit_dummy_b = 0, edit_dummy_c = 3;
    edit_firm_building = 0, edit_firm_e = 2, edit_firm_facing = 0, edit_firm_ai = 1, edit_firm_pct = 0;
    edit_firm_f = 1, edit_firm_g = 2, edit_firm_h = 1, edit_firm_i = 2;
    edit_plot_w = edit_plot_h = 3, edit_plot_facing = 0;
    edit_place_facing = 0, edit_place_a = edit_place_b = 0;
    edit_dummy_d = 0, edit_plot_sale_type = edit_plot_view_rating = 0;
    edit_emitter_value = 100, edit_emitter_kind = 4;
    edit_plane = 0;
    edit_level_z = 0;
    edit_level_set = 0;
    edit_bridge_drag = edit_water_drag = 0;
}
