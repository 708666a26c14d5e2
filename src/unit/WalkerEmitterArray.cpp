#include "unit/WalkerEmitterArray.h"

#include <cstring>
#include <new>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/memory/Mem.h"

WalkerEmitterArray walker_emitter_array;

int32_t WalkerEmitter::get_visitor(int n) const {
    int32_t id = 0;
    if (const void* entry = waiting.get(n)) std::memcpy(&id, entry, sizeof id);
    return id;
}

namespace {

void free_emitter(WalkerEmitter* e) {
    e->~WalkerEmitter();
    mem.del(e, "WalkEmiA", __LINE__);
}

}  // namespace

int16_t WalkerEmitterArray::add_emitter(int16_t city_id, float x, float y) {
    auto* e = new (mem.add_zeroed(sizeof(WalkerEmitter), "WalkEmiA", __LINE__)) WalkerEmitter();
    e->city_id = city_id;
    e->x = x;
    e->y = y;
    store.add(&e);
    e->id = int16_t(store.get_cur_pos());
    if (City* city = city_array.get(city_id)) city->add_walker_emitter(e->id);
    return e->id;
}

void WalkerEmitterArray::delete_emitter(int16_t id) {
    WalkerEmitter* e = get(id);
    if (!e) return;
    if (City* city = city_array.get(e->city_id))
        if (const int n = city->find_walker_emitter(id)) city->remove_walker_emitter(n);
    free_emitter(e);
    store.remove(id);
}

void WalkerEmitterArray::clear() {
    for (int id = store.size(); id >= 1; --id)
        if (WalkerEmitter* e = get(id)) {
            free_emitter(e);
            store.remove(id);
        }
    store.clear();
}
