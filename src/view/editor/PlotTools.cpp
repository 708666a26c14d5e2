// The plot tools (modes 31 to 38): dummy buildings, dummy restaurants and
// empty plots placed under a footprint preview whose facing a drag sets,
// deleted and marked by clicks on their cells; every plot of the mode's kind
// in the shown city marked on the ground with its front edge, the one under
// the mouse described beside it.
#include "city/City.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "engine/mesh/Plane.h"
#include "game/world/BuildingRes.h"
#include "shell/input/Mouse.h"
#include "view/city/CityView.h"
#include "view/editor/CityEditMenu.h"
#include "view/editor/EditorTools.h"

using namespace editor_tool;

namespace {

// A plot's kind, facing and mark.
struct PlotOf {
    uint8_t facing = 0;
    uint8_t* mark = nullptr;
};

bool plot_of(Occupier* o, uint8_t kind, PlotOf* out) {
    if (!o || o->kind != kind) return false;
    if (DummyBuilding* b = o->as_dummy_building()) *out = {b->rotation, &b->editor_selected};
    if (DummyFirm* f = o->as_dummy_firm()) *out = {f->rotation, &f->editor_selected};
    if (EmptySpace* s = o->as_empty_space()) *out = {s->rotation, &s->editor_selected};
    return out->mark != nullptr;
}

struct Rect {
    int x1, y1, x2, y2;
    bool holds(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

// The row or column of the footprint that faces the way of the facing.
Rect front_edge(const Rect& r, int facing) {
    switch (facing) {
        case 2:
            return {r.x2, r.y1, r.x2, r.y2};
        case 4:
            return {r.x1, r.y2, r.x2, r.y2};
        case 6:
            return {r.x1, r.y1, r.x1, r.y2};
        default:
            return {r.x1, r.y1, r.x2, r.y1};
    }
}

Rect footprint_of(const Occupier& o) {
    return {o.cell_x, o.cell_y, o.get_x2(), o.get_y2()};
}

void mark_cells(CityView& view, const Rect& r, Color colour) {
    view.draw_cell_mark(int16_t(r.x1), int16_t(r.y1), int16_t(r.x2), int16_t(r.y2), colour, nullptr, 0);
}

void draw_flat(CityView& view, const Rect& r, Color colour, float z) {
    view.draw_flat_rect(float(r.x1) * 256, float(r.y1) * 256, float(r.x2 + 1) * 256, float(r.y2 + 1) * 256,
                        colour, z, nullptr, -1, -1, -1, -1);
}

bool can_build(const City& city, const Rect& r, int tolerance) {
    int8_t side = -1;
    return city.can_build_at(int16_t(r.x1), int16_t(r.y1), int16_t(r.x2), int16_t(r.y2), &side,
                             int16_t(tolerance));
}

// The hit under a screen point on anything; false without one.
bool pick_point(CityView& view, int sx, int sy, Vector3* hit) {
    return view.pick_actor(sx, sy, hit, ~0u, ~uint64_t(0)) != nullptr;
}

// What the modes draw over each plot of their kind.
enum class Look { plain, marks, sale_types };

// The footprint colour; false for an empty plot of a sale type without one.
bool footprint_colour(Occupier* o, Look look, const PlotOf& p, Color* out) {
    if (look == Look::marks) {
        const bool empty = o->kind == OCCUPIER_EMPTY_SPACE;
        *out = *p.mark ? rgba(0, 255, 0, 150) : empty ? rgba(255, 255, 255, 150) : rgba(0, 0, 255, 150);
        return true;
    }
    if (look == Look::plain) {
        *out = rgba(0, 0, 255, 150);
        return true;
    }
    switch (o->as_empty_space()->sale_type) {
        case 3:
            *out = rgba(255, 255, 255, 150);
            return true;
        case 2:
            *out = rgba(0, 0, 255, 150);
            return true;
        case 1:
            *out = rgba(155, 0, 255, 150);
            return true;
        default:
            return false;
    }
}

void draw_info(CityView& view, Occupier* o) {
    if (DummyBuilding* b = o->as_dummy_building())
        view.draw_dummy_building_info(o->id, b->building_name_id, b->rotation, b->sale_type);
    else if (o->as_dummy_firm())
        view.draw_dummy_firm_info(o->id);
    else if (EmptySpace* s = o->as_empty_space())
        view.draw_empty_space_info(o->id, s->rotation, s->sale_type);
}

// Every live plot of the kind in the city: its footprint and front edge,
// and the info text of the one holding the point's cell.
void draw_plots(CityView& view, const City& city, uint8_t kind, Look look, const Vector3& point) {
    const int cx = cell_of(point.x), cy = cell_of(point.y);
    const Color edge = look == Look::sale_types ? rgba(0, 0, 0, 150) : rgba(255, 255, 255, 136);
    // Room for every plot's two quads at once: a city holds thousands.
    int count = 0;
    for (int n = 1; n <= occupier_array.size(); ++n) {
        const Occupier* o = occupier_array.get(n);
        if (o && o->city_id == city.id && o->kind == kind) ++count;
    }
    if (Plane* marks = view.get_overlay_plane()) marks->reserve(8 * count, 4 * count);
    for (int n = 1; n <= occupier_array.size(); ++n) {
        Occupier* o = occupier_array.get(n);
        PlotOf p;
        if (!o || o->city_id != city.id || !plot_of(o, kind, &p)) continue;
        const Rect r = footprint_of(*o);
        if (Color c; footprint_colour(o, look, p, &c)) mark_cells(view, r, c);
        mark_cells(view, front_edge(r, p.facing), edge);
        if (r.holds(cx, cy)) draw_info(view, o);
    }
}

// Every live plot of the kind in the city whose footprint holds the cell.
template <typename Action>
void for_plots_at(const City& city, uint8_t kind, int cx, int cy, Action action) {
    for (int n = 1; n <= occupier_array.size(); ++n) {
        Occupier* o = occupier_array.get(n);
        PlotOf p;
        if (o && o->city_id == city.id && plot_of(o, kind, &p) && footprint_of(*o).holds(cx, cy))
            action(o, p);
    }
}

void remove_plots_at(const City& city, uint8_t kind, const Vector3& hit) {
    for_plots_at(city, kind, cell_of(hit.x), cell_of(hit.y),
                 [](Occupier* o, const PlotOf&) { occupier_array.remove(o->id); });
}

// The point of the placing tools: the hit under the mouse, or under the
// left press while the button is held; the corner cell and the footprint
// of (sx, sy) cells at the facing, which a held drag sets.
bool placing_point(CityView& view, int sx, int sy, int8_t& facing, Vector3* hit, Rect* r) {
    const bool holding = held(left);
    if (!pick_point(view, holding ? left_press_x() : mouse.x, holding ? left_press_y() : mouse.y, hit))
        return false;
    if (holding) facing = int8_t(drag_facing(mouse.x - left_press_x(), mouse.y - left_press_y(), facing));
    r->x1 = cell_of(hit->x), r->y1 = cell_of(hit->y);
    footprint(r->x1, r->y1, sx, sy, facing, &r->x2, &r->y2);
    return true;
}

// The type kept within the building table; false for an empty table.
bool clamp_type(int16_t& type) {
    const int32_t count = building_res.count();
    if (count < 1) return false;
    if (type < 1) type = 1;
    if (type > count) type = int16_t(count);
    return true;
}

// The placing modes 31 and 34.
void place_dummy(CityView& view, bool restaurant) {
    int16_t& type = restaurant ? view.edit_firm_building : view.edit_dummy_building;
    int8_t& facing = restaurant ? view.edit_firm_facing : view.edit_dummy_facing;
    if (!clamp_type(type)) return;
    City* city = view.get_city();
    if (!city) return;
    const BuildingRecord* record = building_res.get(type);
    Vector3 hit;
    Rect r;
    if (!placing_point(view, record->footprint_width, record->footprint_depth, facing, &hit, &r)) return;

    if (any_quick_click() && can_build(*city, r, 0)) {
        const auto x = int16_t(r.x1), y = int16_t(r.y1);
        const auto f = uint8_t(facing);
        if (restaurant)
            // No restaurant name yet; the build type the editor keeps. Its
            // naming and build-type commands set both afterwards.
            city_edit_menu.is_refused(
                occupier_array.add_dummy_firm(city->id, x, y, f, type, view.edit_firm_e, view.edit_firm_ai,
                                              uint8_t(view.edit_firm_f), uint8_t(view.edit_firm_g),
                                              uint8_t(view.edit_firm_h), view.edit_firm_pct, 0,
                                              uint8_t(view.edit_firm_i)),
                "restaurant site");
        else
            city_edit_menu.is_refused(
                occupier_array.add_dummy_building(city->id, x, y, f, type, view.edit_dummy_a,
                                                  view.edit_dummy_b, view.edit_dummy_c, 0, 0),
                "building site");
    }
    draw_flat(view, r, can_build(*city, r, 0) ? valid_colour() : invalid_colour(), hit.z + 1);
    draw_flat(view, front_edge(r, facing), rgba(255, 255, 255, 136), hit.z + 1);
    draw_plots(view, *city, restaurant ? OCCUPIER_DUMMY_FIRM : OCCUPIER_DUMMY_BUILDING, Look::plain, hit);
}

void delete_plots(CityView& view, uint8_t kind) {
    City* city = view.get_city();
    Vector3 hit;
    if (!city || !pick_point(view, mouse.x, mouse.y, &hit)) return;
    if (Vector3 at; double_click(view) && pick_point(view, left_press_x(), left_press_y(), &at))
        remove_plots_at(*city, kind, at);
    draw_plots(view, *city, kind, Look::plain, hit);
}

void mark_plots(CityView& view, uint8_t kind) {
    City* city = view.get_city();
    if (!city) return;
    if (ctrl_only() && press_in_view(view, left)) {
        Vector3 at;
        if (!pick_point(view, left_press_x(), left_press_y(), &at)) return;
        for_plots_at(*city, kind, cell_of(at.x), cell_of(at.y),
                     [](Occupier*, const PlotOf& p) { *p.mark = *p.mark ? 0 : 1; });
    }
    Vector3 hit;
    if (pick_point(view, mouse.x, mouse.y, &hit)) draw_plots(view, *city, kind, Look::marks, hit);
}

}  // namespace

void CityView::detect_place_dummy_building() {
    place_dummy(*this, false);
}

void CityView::detect_delete_dummy_building() {
    delete_plots(*this, OCCUPIER_DUMMY_BUILDING);
}

void CityView::detect_mark_dummy_building() {
    mark_plots(*this, OCCUPIER_DUMMY_BUILDING);
}

void CityView::detect_place_dummy_firm() {
    place_dummy(*this, true);
}

void CityView::detect_delete_dummy_firm() {
    delete_plots(*this, OCCUPIER_DUMMY_FIRM);
}

void CityView::detect_mark_dummy_firm() {
    mark_plots(*this, OCCUPIER_DUMMY_FIRM);
}

void CityView::detect_edit_empty_space() {
    City* city = get_city();
    if (!city) return;
    Vector3 hit;
    Rect r;
    if (!placing_point(*this, edit_plot_w, edit_plot_h, edit_plot_facing, &hit, &r)) return;
    if (quick_click(*this)) {
        if (can_build(*city, r, 5)) {
            const int16_t id =
                occupier_array.add_empty_space(city->id, int16_t(r.x1), int16_t(r.y1), uint8_t(edit_plot_w),
                                               uint8_t(edit_plot_h), uint8_t(edit_plot_facing), 0);
            if (!city_edit_menu.is_refused(id, "plot") && no_modifier())
                occupier_array.get(id)->as_empty_space()->sale_type = 3;
        }
    } else if (shift_held() && press_in_view(*this, right)) {
        Vector3 at;
        if (!pick_point(*this, press_x_of(right), press_y_of(right), &at)) return;
        remove_plots_at(*city, OCCUPIER_EMPTY_SPACE, at);
    }
    draw_plots(*this, *city, OCCUPIER_EMPTY_SPACE, Look::sale_types, hit);
    mark_cells(*this, r, can_build(*city, r, 0) ? valid_colour() : invalid_colour());
    mark_cells(*this, front_edge(r, edit_plot_facing), rgba(0, 0, 0, 150));
}

void CityView::detect_mark_empty_space() {
    mark_plots(*this, OCCUPIER_EMPTY_SPACE);
}
