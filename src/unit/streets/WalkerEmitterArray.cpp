#include "unit/streets/WalkerEmitterArray.h"

#include <cstring>

#include "city/City.h"
#include "city/CityArray.h"

WalkerEmitterArray walker_emitter_array;

int32_t WalkerEmitter::get_visitor(int n) const {
    int32_t id = 0;
    if (const void* entry = waiting.get(n)) std::memcpy(&id, entry, sizeof id);
    return id;
}

int16_t WalkerEmitterArray::add_emitter(int16_t city_id, float x, float y) {
    int32_t id = 0;
    WalkerEmitter* e = store.create(&id);
    e->id = int16_t(id);
    e->city_id = city_id;
    e->x = x;
    e->y = y;
    if (City* city = city_array.get(city_id)) city->add_walker_emitter(e->id);
    return e->id;
}

void WalkerEmitterArray::delete_emitter(int16_t id) {
    WalkerEmitter* e = get(id);
    if (!e) return;
    if (City* city = city_array.get(e->city_id))
        if (const int n = city->find_walker_emitter(id)) city->remove_walker_emitter(n);
    store.destroy(id);
}
