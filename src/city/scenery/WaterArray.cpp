#include "city/scenery/WaterArray.h"

#include "city/scenery/WaterSys.h"

WaterArray water_array;

int32_t WaterArray::add(const Water& w) {
    int32_t id = 0;
    Water* copy = store.create(&id);
    *copy = w;
    copy->id = id;
    return id;
}

void WaterArray::remove(int32_t id) {
    store.destroy(id);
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
