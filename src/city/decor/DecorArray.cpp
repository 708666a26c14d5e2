#include "city/decor/DecorArray.h"

#include <new>

#include "city/CityArray.h"
#include "city/decor/DecorRes.h"
#include "core/memory/Mem.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "view/city/CityView.h"

DecorArray decor_array;

namespace {

Place* place_of(int16_t floor_id) {
    if (floor_array.is_deleted(floor_id)) return nullptr;
    return floor_array.get(floor_id)->as_place();
}

// A city decoration's actor is the city view's; it goes with the decoration.
void free_decor(Decor* d) {
    if (d->actor_id && d->floor_id == 0) city_view.clear_actor_link(d->actor_id);
    d->~Decor();
    mem.del(d, "DecorA", __LINE__);
}

}  // namespace

int32_t DecorArray::add_decor(int16_t city_id, int16_t floor_id, DecorInfo* info) {
    void* block = mem.add_zeroed(sizeof(Decor), "DecorA", __LINE__);
    auto* d = new (block) Decor();
    d->init(city_id, floor_id, info, 0);
    store.add(&d);
    d->id = store.get_cur_pos();
    if (City* city = city_array.get(city_id)) city->add_decor(d->id);
    if (Place* place = place_of(floor_id)) place->add_decor(d->id);
    decor_info_array.add_ref(info);
    return d->id;
}

Decor* DecorArray::create_unlisted() {
    return new (mem.add_zeroed(sizeof(Decor), "DecorA", __LINE__)) Decor();
}

void DecorArray::discard(Decor* decor) {
    decor->~Decor();
    mem.del(decor, "DecorA", __LINE__);
}

int32_t DecorArray::add_loaded(Decor* decor) {
    store.add(&decor);
    if (decor->info) decor_info_array.add_ref(decor->info);
    return store.get_cur_pos();
}

void DecorArray::remove_decor(int32_t id) {
    Decor* d = get(id);
    if (!d) return;
    if (d->info) decor_info_array.release(d->info);
    d->info = nullptr;
    if (City* city = city_array.get(d->city_id)) {
        for (int n = city->get_decor_count(); n >= 1; --n)
            if (city->get_decor_id(n) == id) {
                city->remove_decor_entry(n);
                break;
            }
    }
    if (Place* place = place_of(d->floor_id)) {
        for (int n = place->get_decor_count(); n >= 1; --n)
            if (place->get_decor_id(n) == id) {
                place->remove_decor_entry(n);
                break;
            }
    }
    free_decor(d);
    store.remove(id);
}

void DecorArray::deinit() {
    for (int id = store.size(); id >= 1; --id) {
        Decor* d = get(id);
        if (!d) continue;
        if (d->info) decor_info_array.release(d->info);
        d->info = nullptr;
        free_decor(d);
        store.remove(id);
    }
    store.clear();
}
