#include "unit/WalkerArray.h"

#include <new>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/memory/Mem.h"

WalkerArray walker_array;

namespace {

void free_walker(Walker* w) {
    w->~Walker();
    mem.del(w, "WalkerA", __LINE__);
}

}  // namespace

int32_t WalkerArray::add_walker(int16_t city_id) {
    auto* w = new (mem.add_zeroed(sizeof(Walker), "WalkerA", __LINE__)) Walker();
    w->city_id = city_id;
    store.add(&w);
    w->id = store.get_cur_pos();
    if (City* city = city_array.get(city_id)) city->add_walker(w->id);
    return w->id;
}

void WalkerArray::delete_walker(int32_t id) {
    Walker* w = get(id);
    if (!w) return;
    if (City* city = city_array.get(w->city_id))
        if (const int n = city->find_walker(id)) city->remove_walker(n);
    free_walker(w);
    store.remove(id);
}

void WalkerArray::clear() {
    for (int id = store.size(); id >= 1; --id)
        if (Walker* w = get(id)) {
            free_walker(w);
            store.remove(id);
        }
    store.clear();
}
