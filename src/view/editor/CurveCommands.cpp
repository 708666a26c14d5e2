// The curve commands, once for the city view and once for the place view:
// selections, reversing, deleting, the Bezier join and the curve tools'
// settings.
#include <vector>

#include "city/City.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "view/CurveArray.h"
#include "view/city/CityView.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"

namespace {

// The curves of the shown city or place, and the settings of its view.
struct CurveHost {
    City* city = nullptr;
    Place* place = nullptr;

    explicit operator bool() const { return city || place; }
    int count() const { return city ? city->get_curve_count() : place ? place->get_curve_count() : 0; }
    Curve* get(int n) const {
        if (city) return city->get_curve(n);
        return place ? curve_array.get(place->get_curve_id(n)) : nullptr;
    }
    template <typename Visit>
    void each(Visit visit) const {
        for (int n = count(); n >= 1; --n)
            if (Curve* c = get(n)) visit(*c);
    }
};

CurveHost city_curves() {
    return CurveHost{city_view.get_city(), nullptr};
}

CurveHost place_curves() {
    return CurveHost{nullptr, place_view.get_place()};
}

int8_t low_byte(EditMenuItem* item) {
    return item ? int8_t(item->get_selector() & 0xFF) : 0;
}

bool same_point(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The point of the line from `from` through `to` nearest `p`; `from` when
// the two are the same point.
Vector3 project_onto_line(const Vector3& p, const Vector3& from, const Vector3& to) {
    const Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
    const float length2 = d.x * d.x + d.y * d.y + d.z * d.z;
    if (length2 == 0) return from;
    const float t = ((p.x - from.x) * d.x + (p.y - from.y) * d.y + (p.z - from.z) * d.z) / length2;
    return Vector3{from.x + d.x * t, from.y + d.y * t, from.z + d.z * t};
}

void join(const CurveHost& host) {
    host.each([&host](Curve& c) {
        BezierCurve* p = c.as_bezier();
        if (!p) return;
        if (p->start.selected)
            host.each([p](Curve& other) {
                BezierCurve* r = other.as_bezier();
                if (!r || r->id == p->id || !same_point(r->end.position, p->start.position)) return;
                const Vector3 joint =
                    project_onto_line(p->start.position, p->control1.position, r->control2.position);
                p->start.position = r->end.position = joint;
                p->update();
                r->update();
            });
        if (p->end.selected)
            host.each([p](Curve& other) {
                BezierCurve* r = other.as_bezier();
                if (!r || r->id == p->id || !same_point(r->start.position, p->end.position)) return;
                const Vector3 joint =
                    project_onto_line(r->start.position, p->control2.position, r->control1.position);
                r->start.position = p->end.position = joint;
                p->update();
                r->update();
            });
    });
}

void delete_selected(const CurveHost& host) {
    for (int n = host.count(); n >= 1; --n)
        if (Curve* c = host.get(n); c && c->any_selected()) curve_array.delete_curve(c->id);
}

void delete_all(const CurveHost& host, int16_t& count) {
    if (!host || host.count() == 0) return;
    if (!city_edit_menu.ask_yes_no("Do you want to delete all the curves?")) return;
    for (int n = host.count(); n >= 1; --n)
        if (Curve* c = host.get(n)) curve_array.delete_curve(c->id);
    count = 0;
}

PlaceEditMembers& place_members() {
    return place_edit_members();
}

}  // namespace

void select_all_curve_points(EditMenuItem*) {
    city_curves().each([](Curve& c) { c.select_all(); });
}
void unselect_all_curve_points(EditMenuItem*) {
    city_curves().each([](Curve& c) { c.deselect_all(); });
}
void toggle_curve_points(EditMenuItem*) {
    city_curves().each([](Curve& c) { c.toggle_all(); });
}
void reverse_all_curves(EditMenuItem*) {
    city_curves().each([](Curve& c) { c.reverse(); });
}
void delete_selected_curves(EditMenuItem*) {
    delete_selected(city_curves());
}
void delete_all_curves(EditMenuItem*) {
    delete_all(city_curves(), city_view.edit_curve_count);
}
void join_bezier_curves(EditMenuItem*) {
    join(city_curves());
}
void start_curve_drawing(EditMenuItem* item) {
    city_view.edit_curve_kind = low_byte(item);
    city_view.set_mode(27);
}
void start_curve_editing(EditMenuItem*) {
    city_view.edit_curve_axis = 1;
    city_view.edit_curve_snap = 0;
    city_view.set_mode(28);
}
void set_curve_drag_plane(EditMenuItem* item) {
    city_view.edit_curve_axis = low_byte(item);
}
void set_curve_snap(EditMenuItem* item) {
    city_view.edit_curve_snap = low_byte(item);
}
void discard_curve_points(EditMenuItem*) {
    city_view.edit_curve_count = 0;
}

void place_select_all_curve_points(EditMenuItem*) {
    place_curves().each([](Curve& c) { c.select_all(); });
}
void place_unselect_all_curve_points(EditMenuItem*) {
    place_curves().each([](Curve& c) { c.deselect_all(); });
}
void place_toggle_curve_points(EditMenuItem*) {
    place_curves().each([](Curve& c) { c.toggle_all(); });
}
void place_reverse_all_curves(EditMenuItem*) {
    place_curves().each([](Curve& c) { c.reverse(); });
}
void place_delete_selected_curves(EditMenuItem*) {
    delete_selected(place_curves());
}
void place_delete_all_curves(EditMenuItem*) {
    delete_all(place_curves(), place_members().edit_curve_count);
}
void place_join_bezier_curves(EditMenuItem*) {
    join(place_curves());
}
void place_start_curve_drawing(EditMenuItem* item) {
    place_members().edit_curve_kind = uint8_t(low_byte(item));
    place_view.mode.set(19);
}
void place_start_curve_editing(EditMenuItem*) {
    place_members().edit_curve_axis = 1;
    place_members().edit_curve_snap = 0;
    place_view.mode.set(20);
}
void place_set_curve_drag_plane(EditMenuItem* item) {
    place_members().edit_curve_axis = uint8_t(low_byte(item));
}
void place_set_curve_snap(EditMenuItem* item) {
    place_members().edit_curve_snap = uint8_t(low_byte(item));
}
void place_discard_curve_points(EditMenuItem*) {
    place_members().edit_curve_count = 0;
}
