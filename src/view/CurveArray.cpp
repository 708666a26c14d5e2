#include "view/CurveArray.h"

#include <new>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/memory/Mem.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"

CurveArray curve_array;

namespace {

constexpr const char* source = "CurveA";

Place* live_place(int16_t floor_id) {
    if (floor_array.is_deleted(floor_id)) return nullptr;
    return floor_array.get(floor_id)->as_place();
}

template <class T>
T* make() {
    return new (mem.add_zeroed(sizeof(T), source, __LINE__)) T();
}

}  // namespace

int16_t CurveArray::enter(Curve* curve, int16_t city_id, int16_t floor_id) {
    store.add(&curve);
    curve->id = int16_t(store.get_cur_pos());
    curve->city_id = city_id;
    curve->floor_id = floor_id;
    if (City* city = city_array.get(city_id)) city->add_curve(curve->id);
    if (Place* place = live_place(floor_id)) place->add_curve_id(curve->id);
    return curve->id;
}

int16_t CurveArray::add_line(const Vector3& start, const Vector3& end, int16_t city_id, int16_t floor_id) {
    LineCurve* c = make<LineCurve>();
    c->set(start, end);
    return enter(c, city_id, floor_id);
}

int16_t CurveArray::add_bezier(const Vector3& start, const Vector3& control1, const Vector3& control2,
                               const Vector3& end, int16_t city_id, int16_t floor_id) {
    BezierCurve* c = make<BezierCurve>();
    c->set(start, control1, control2, end);
    return enter(c, city_id, floor_id);
}

void CurveArray::delete_curve(int16_t id) {
    Curve* c = get(id);
    if (!c) return;
    if (City* city = city_array.get(c->city_id))
        if (const int n = city->find_curve(id)) city->remove_curve(n);
    if (Place* place = live_place(c->floor_id))
        if (const int n = place->find_curve(id)) place->remove_curve_entry(n);
    c->deinit();
    c->~Curve();
    mem.del(c, source, __LINE__);
    store.remove(id);
}

void CurveArray::clear() {
    for (int n = store.size(); n >= 1; --n)
        if (Curve* c = get(n)) {
            c->deinit();
            c->~Curve();
            mem.del(c, source, __LINE__);
        }
    store.clear();
}

void CurveArray::deselect_all() {
    for (int n = store.size(); n >= 1; --n)
        if (Curve* c = get(n)) c->deselect_all();
}

void CurveArray::select_all() {
    for (int n = store.size(); n >= 1; --n)
        if (Curve* c = get(n)) c->select_all();
}

void CurveArray::toggle_all() {
    for (int n = store.size(); n >= 1; --n)
        if (Curve* c = get(n)) c->toggle_all();
}
