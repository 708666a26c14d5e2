#include "screens/design/SiteShapePanel.h"

#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "game/world/BuildingRes.h"
#include "screens/design/BuilBdIn.h"
#include "ui/Button.h"

void SiteShapePanel::create_buttons(Button* buttons, const ButtonDef* defs, int count, const ImageSet* set) {
    for (int i = 0; i < count; ++i) {
        const ButtonDef& d = defs[i];
        buttons[i].create(d.x, d.y, set, d.up, d.down, d.over, nullptr, d.toggle ? 0 : 1, d.initial_down, 0,
                          1, 1, 0, 0, 0);
        buttons[i].set_help_key(d.help);
    }
}

void SiteShapePanel::set_help_keys(Button* buttons, const ButtonDef* defs, int count) {
    for (int i = 0; i < count; ++i) buttons[i].set_help_key(defs[i].help);
}

Building* SiteShapePanel::site_building() const {
    const int16_t id = rebuild_flag ? rebuild_restaurant_id
                                    : building_resturant_building_detail_panel.get_selected_building_id();
    Occupier* o = occupier_array.get(id);
    return o ? o->as_building() : nullptr;
}

void SiteShapePanel::refresh_from_place() {
    const Building* b = site_building();
    if (!b || b->building_type < 1 || b->building_type > building_res.count()) return;
    const BuildingRecord* t = building_res.get(b->building_type);
    width_cells = int8_t(t->footprint_width);
    depth_cells = int8_t(t->footprint_depth - 1);
    apply_site_size();
}

void SiteShapePanel::refresh_from_land() {
    Button* b = shape_buttons();
    for (int i = one_storey; i <= size_4x3; ++i) b[i].enable();
    const EmptySpace* e = building_resturant_building_detail_panel.selected_land();
    if (!e) return;
    width_cells = int8_t(e->plot_size_x);
    depth_cells = int8_t(e->plot_size_y - 1);
    apply_site_size();
}

int8_t SiteShapePanel::fit_footprint() {
    Button* b = shape_buttons();
    Button &b33 = b[size_3x3], &b32 = b[size_3x2], &b43 = b[size_4x3];
    if (width_cells > 3) {
        b33.enable(), b32.enable(), b43.enable();
        return 2;
    }
    if (depth_cells > 2) {
        b33.enable(), b32.enable(), b43.disable();
        return 0;
    }
    b33.disable(), b43.disable(), b32.enable();
    return 1;
}

void SiteShapePanel::choose_storeys(int8_t s) {
    storeys = s;
    radio(shape_buttons(), one_storey, two_storeys, one_storey + s);
}

void SiteShapePanel::choose_footprint(int8_t f) {
    static const int8_t sizes[3][2] = {{3, 3}, {3, 2}, {4, 3}};
    width_cells = sizes[f][0];
    depth_cells = sizes[f][1];
    radio(shape_buttons(), size_3x3, size_4x3, size_3x3 + f);
}

bool SiteShapePanel::detect_shape_click() {
    Button* b = shape_buttons();
    auto clicked = [&](int id) { return b[id].detect(0, 0, -1, 0, 1, 0) > 0; };
    for (int8_t s = 0; s < 2; ++s)
        if (clicked(one_storey + s)) {
            choose_storeys(s);
            return true;
        }
    for (int8_t f = 0; f < 3; ++f)
        if (clicked(size_3x3 + f)) {
            choose_footprint(f);
            return true;
        }
    return false;
}
