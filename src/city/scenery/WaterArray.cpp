#include "city/scenery/WaterArray.h"

#include <new>

#include "city/scenery/WaterSys.h"
#include "core/memory/Mem.h"

WaterArray water_array;

int32_t WaterArray::add(const Water& w) {
    void* block = mem.add_zeroed(sizeof(Water), "WaterA", __LINE__);
    auto* copy = new (block) Water(w);
    store.add(&copy);
    copy->id = store.get_cur_pos();
    return copy->id;
}

void WaterArray::remove(int32_t id) {
    Water* w = get(id);
    if (!w) return;
    w->~Water();
    mem.del(w, "WaterA", __LINE__);
    store.remove(id);
}

void WaterArray::deinit() {
    for (int id = store.size(); id >= 1; --id) {
        Water* w = get(id);
        if (!w) continue;
        // Its mesh stays with the scene, which deletes it; it no longer
        // counts as built.
        if (w->sector) water_sys.forget_mesh();
        remove(id);
    }
    store.clear();
}
