#include "unit/OpinionArray.h"

#include "city/OccupierArray.h"
#include "firm/Firm.h"

OpinionArray opinion_array;

namespace {

Firm* restaurant_of(const Opinion& o) {
    return occupier_array.get_firm(o.restaurant);
}

}  // namespace

int16_t OpinionArray::add(int16_t definition, int16_t customer, int16_t restaurant, uint8_t sub) {
    int32_t id = 0;
    Opinion* o = store.create(&id);
    o->definition = definition;
    o->id = int16_t(id);
    o->sub = sub;
    o->customer = customer;
    o->restaurant = restaurant;
    if (Firm* f = restaurant_of(*o)) f->add_opinion_id(o->id);
    return o->id;
}

void OpinionArray::remove(int16_t id) {
    Opinion* o = get(id);
    if (!o) return;
    if (Firm* f = restaurant_of(*o)) f->remove_opinion_id(id);
    store.destroy(id);
}

void OpinionArray::update(int16_t customer, char trigger, int16_t staff) {
    (void)customer, (void)trigger;
    if (staff) current_staff = staff;
}
