#include "unit/OpinionArray.h"

#include <new>

#include "city/OccupierArray.h"
#include "core/memory/Mem.h"
#include "firm/Firm.h"

OpinionArray opinion_array;

namespace {

Firm* restaurant_of(const Opinion& o) {
    Occupier* occupier = occupier_array.get(o.restaurant);
    return occupier ? occupier->as_firm() : nullptr;
}

void free_opinion(Opinion* o) {
    o->~Opinion();
    mem.del(o, "OpinionA", __LINE__);
}

}  // namespace

int16_t OpinionArray::add(int16_t definition, int16_t customer, int16_t restaurant, uint8_t sub) {
    auto* o = new (mem.add_zeroed(sizeof(Opinion), "OpinionA", __LINE__)) Opinion();
    o->definition = definition;
    o->sub = sub;
    o->customer = customer;
    o->restaurant = restaurant;
    store.add(&o);
    o->id = int16_t(store.get_cur_pos());
    if (Firm* f = restaurant_of(*o)) f->add_opinion_id(o->id);
    return o->id;
}

void OpinionArray::remove(int16_t id) {
    Opinion* o = get(id);
    if (!o) return;
    if (Firm* f = restaurant_of(*o)) f->remove_opinion_id(id);
    free_opinion(o);
    store.remove(id);
}

void OpinionArray::clear() {
    for (int id = store.size(); id >= 1; --id)
        if (Opinion* o = get(id)) {
            free_opinion(o);
            store.remove(id);
        }
    store.clear();
}
