#include "view/CurveArray.h"

#include <new>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/memory/Mem.h"

CurveArray curve_array;

namespace {

void free_curve(Curve* c) {
    c->~Curve();
    mem.del(c, "CurveA", __LINE__);
}

}  // namespace

int16_t CurveArray::add_curve(int16_t city_id) {
    auto* c = new (mem.add_zeroed(sizeof(Curve), "CurveA", __LINE__)) Curve();
    c->city_id = city_id;
    store.add(&c);
    c->id = int16_t(store.get_cur_pos());
    if (City* city = city_array.get(city_id)) city->add_curve(c->id);
    return c->id;
}

void CurveArray::delete_curve(int16_t id) {
    Curve* c = get(id);
    if (!c) return;
    if (City* city = city_array.get(c->city_id))
        if (const int n = city->find_curve(id)) city->remove_curve(n);
    free_curve(c);
    store.remove(id);
}

void CurveArray::clear() {
    for (int id = store.size(); id >= 1; --id)
        if (Curve* c = get(id)) {
            free_curve(c);
            store.remove(id);
        }
    store.clear();
}
