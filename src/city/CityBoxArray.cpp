#include "city/CityBoxArray.h"

#include "city/CityArray.h"

CityBoxArray city_box_array;

int16_t CityBoxArray::add_box(int16_t city_id, const CityBoxBounds& box) {
    int32_t id = 0;
    CityBox* b = store.create(&id);
    b->set_box(box);
    b->id = int16_t(id);
    b->city_id = city_id;
    b->selected = 0;
    if (City* city = city_array.get(city_id)) city->add_city_box(b->id);
    return b->id;
}

void CityBoxArray::remove_box(int16_t id) {
    CityBox* b = get(id);
    if (!b) return;
    if (City* city = city_array.get(b->city_id)) {
        if (const int n = City::find_last(city->get_city_box_ids(), id)) city->remove_city_box(n);
    }
    b->deinit();
    store.destroy(id);
}

void CityBoxArray::deinit() {
    for (int id = store.size(); id >= 1; --id)
        if (get(id)) remove_box(int16_t(id));
    store.clear();
}

CityBox* City::find_city_box_at(const float point[3]) const {
    for (int n = get_city_box_count(); n >= 1; --n) {
        CityBox* b = get_city_box(n);
        if (b && b->contains(point)) return b;
    }
    return nullptr;
}

void City::clear_city_box_marks() {
    for (int n = get_city_box_count(); n >= 1; --n)
        if (CityBox* b = city_box_array.get(get_city_box_id(n))) b->selected = 0;
}
