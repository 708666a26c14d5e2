#include "view/CurveArray.h"

#include "city/City.h"
#include "city/CityArray.h"

CurveArray curve_array;

int16_t CurveArray::add_curve(int16_t city_id) {
    int32_t id = 0;
    Curve* c = store.create(&id);
    c->id = int16_t(id);
    c->city_id = city_id;
    if (City* city = city_array.get(city_id)) city->add_curve(c->id);
    return c->id;
}

void CurveArray::delete_curve(int16_t id) {
    Curve* c = get(id);
    if (!c) return;
    if (City* city = city_array.get(c->city_id))
        if (const int n = city->find_curve(id)) city->remove_curve(n);
    store.destroy(id);
}
