#include "unit/streets/WalkerArray.h"

#include "city/City.h"
#include "city/CityArray.h"

WalkerArray walker_array;

int32_t WalkerArray::add_walker(int16_t city_id) {
    int32_t id = 0;
    Walker* w = store.create(&id);
    w->id = id;
    w->city_id = city_id;
    if (City* city = city_array.get(city_id)) city->add_walker(id);
    return id;
}

void WalkerArray::delete_walker(int32_t id) {
    Walker* w = get(id);
    if (!w) return;
    if (City* city = city_array.get(w->city_id))
        if (const int n = city->find_walker(id)) city->remove_walker(n);
    store.destroy(id);
}
