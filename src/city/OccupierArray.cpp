#include "city/OccupierArray.h"

#include "city/CityArray.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/GroupArray.h"

OccupierArray occupier_array;

Occupier* OccupierArray::get(int n) const {
    return n >= 1 && n <= size() ? occupiers[size_t(n) - 1].get() : nullptr;
}

int16_t OccupierArray::add(std::unique_ptr<Occupier> occupier) {
    size_t slot = 0;
    while (slot < occupiers.size() && occupiers[slot]) ++slot;
    if (slot == occupiers.size()) occupiers.emplace_back();
    occupier->occupier_id = int16_t(slot + 1);
    occupiers[slot] = std::move(occupier);
    return int16_t(slot + 1);
}

int16_t OccupierArray::add_firm(int16_t city_no, int16_t company) {
    auto firm = std::make_unique<Firm>();
    Firm* f = firm.get();
    f->city = city_no;
    f->company = company;
    const int16_t id = add(std::move(firm));
    firm_array.add(f);
    if (City* c = city_array.get(city_no)) c->add_firm(f);
    if (Group* g = group_array.get(company)) g->add_firm(f);
    return id;
}

void OccupierArray::remove(int n) {
    Occupier* o = get(n);
    if (!o) return;
    if (Firm* f = o->as_firm()) {
        f->remove_all_messages();
        firm_array.remove(f);
        if (City* c = city_array.get(f->city)) c->remove_firm(f);
        if (Group* g = group_array.get(f->company)) g->remove_firm(f);
    }
    occupiers[size_t(n) - 1].reset();
}

void OccupierArray::deinit() {
    for (int n = size(); n >= 1; --n) remove(n);
    occupiers.clear();
}
