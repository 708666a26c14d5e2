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

int32_t WalkerEmitter::get_share() const {
    const City* city = city_array.get(city_id);
    if (weight == 0 || !city) return 0;
    int64_t total = 0;
    for (int n = 1; n <= city->get_walker_emitter_count(); ++n)
        if (const WalkerEmitter* e = city->get_walker_emitter(n)) total += e->weight;
    return total > 0 ? int32_t(int64_t(city->population) * weight / total) : 0;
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
