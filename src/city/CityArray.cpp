#include "city/CityArray.h"

#include <new>

#include "core/memory/Mem.h"

CityArray city_array;

int16_t CityArray::add_city(int16_t width, int16_t height, int16_t city_res_id) {
    City* city = new (mem.add(sizeof(City), "CityA", __LINE__)) City();
    city->init(width, height, city_res_id);
    store.add(&city);
    city->id = int16_t(store.get_cur_pos());
    return city->id;
}

void CityArray::deinit() {
    for (int id = store.size(); id >= 1; --id) {
        City* city = get(id);
        if (!city) continue;
        city->deinit();
        city->~City();
        mem.del(city, "CityA", __LINE__);
        store.remove(id);
    }
    store.clear();
}
