#include "unit/opinions/OpinionArray.h"

#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "platform/system/ByteOrder.h"
#include "unit/opinions/OpinionRes.h"

OpinionArray opinion_array;

namespace {

Firm* restaurant_of(const Opinion& o) {
    return occupier_array.get_firm(o.restaurant);
}

}  // namespace

const OpinionDef* Opinion::get_definition() const {
    return opinion_res.get(definition);
}

const char* Opinion::get_text() const {
    if (!own_text.empty()) return own_text.c_str();
    const OpinionDef* d = get_definition();
    return d ? d->get_text(sub).c_str() : "";
}

void Opinion::pack(uint8_t out[block_size]) const {
    le::put_u16(out + definition_at, uint16_t(definition));
    le::put_u16(out + id_at, uint16_t(id));
    out[sub_at] = sub;
    le::put_u16(out + customer_at, uint16_t(customer));
    le::put_u16(out + restaurant_at, uint16_t(restaurant));
    le::put_u32(out + own_text_at, own_text.empty() ? 0u : 1u);
}

void Opinion::unpack(const uint8_t in[block_size]) {
    definition = le::get_i16(in + definition_at);
    id = le::get_i16(in + id_at);
    sub = in[sub_at];
    customer = le::get_i16(in + customer_at);
    restaurant = le::get_i16(in + restaurant_at);
    own_text.clear();
}

int16_t OpinionArray::add(int16_t definition, int16_t customer, int16_t restaurant, uint8_t sub,
                          const char* text) {
    int32_t id = 0;
    Opinion* o = store.create(&id);
    o->definition = definition;
    o->id = int16_t(id);
    o->sub = sub;
    o->customer = customer;
    o->restaurant = restaurant;
    if (text) o->own_text = text;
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
