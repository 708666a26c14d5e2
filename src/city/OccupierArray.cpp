#include "city/OccupierArray.h"

#include <new>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/Road.h"
#include "core/memory/Mem.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/GroupArray.h"

OccupierArray occupier_array;

namespace {

template <class T>
T* create(int type = Mem::type_occupier) {
    return new (mem.add(sizeof(T), "OccupieA", __LINE__, type)) T();
}

// Takes the entry equal to id out of an int16 list, searching from the end.
template <class Remove>
void unlist(const DynArray& list, int16_t id, Remove remove) {
    if (const int n = City::find_last(list, id)) remove(n);
}

}  // namespace

int16_t OccupierArray::enter(Occupier* o, uint8_t kind) {
    store.add(&o);
    const int16_t id = int16_t(store.get_cur_pos());
    o->id = id;
    o->kind = kind;
    return id;
}

// A road or bridge piece: constructed, placed, entered, its cells marked and
// its id in the road list (and the bridge list).
template <class T>
int16_t OccupierArray::add_road_piece(int16_t city, int16_t x, int16_t y, int32_t code, uint8_t kind) {
    T* road = create<T>();
    road->init(city, x, y, code);
    const int16_t id = enter(road, kind);
    if (City* c = city_array.get(city)) {
        c->mark_occupier_cells(id);
        c->add_road(id);
        if (kind == OCCUPIER_BRIDGE) c->add_bridge(id);
    }
    return id;
}

int16_t OccupierArray::add_road(int16_t city, int16_t x, int16_t y, int32_t code) {
    return add_road_piece<Road>(city, x, y, code, OCCUPIER_ROAD);
}

int16_t OccupierArray::add_bridge(int16_t city, int16_t x, int16_t y, int32_t code) {
    return add_road_piece<BridgePiece>(city, x, y, code, OCCUPIER_BRIDGE);
}

int16_t OccupierArray::add_empty_space(int16_t city, int16_t x, int16_t y, uint8_t size_x, uint8_t size_y,
                                       uint8_t rotation, int16_t view_value) {
    EmptySpace* space = create<EmptySpace>();
    space->init(city, x, y, size_x, size_y, rotation, view_value);
    const int16_t id = enter(space, OCCUPIER_EMPTY_SPACE);
    if (City* c = city_array.get(city)) {
        c->mark_occupier_cells(id);
        c->add_empty_space(id);
    }
    return id;
}

int16_t OccupierArray::add_firm(int16_t city, int16_t company) {
    Firm* f = create<Firm>(Mem::type_firm);
    const int16_t id = enter(f, OCCUPIER_FIRM);
    f->city_id = city;
    f->company = company;
    firm_array.add(f);
    if (City* c = city_array.get(city)) {
        c->add_building(id);
        c->add_firm(id);
    }
    if (Group* g = group_array.get(company)) g->add_firm(f);
    return id;
}

void OccupierArray::remove(int id) {
    Occupier* o = get(id);
    if (!o) return;
    if (o->kind < OCCUPIER_PLACE_BUILDING || o->kind > OCCUPIER_EMPTY_SPACE) return;
    City* city = city_array.get(o->city_id);
    Firm* firm = o->as_firm();
    const int16_t oid = int16_t(id);
    if (firm) firm->remove_all_messages();
    if (city && city->cells && o->get_size_x() > 0 && o->get_size_y() > 0) city->clear_occupier_cells(oid);
    if (firm) {
        firm_array.remove(firm);
        if (city) unlist(city->get_firm_ids(), oid, [&](int n) { city->remove_firm(n); });
        if (Group* g = group_array.get(firm->company)) g->remove_firm(firm);
    }
    if (city) {
        if (o->as_place_building())
            unlist(city->get_place_building_ids(), oid, [&](int n) { city->remove_place_building(n); });
        if (o->as_building() || firm)
            unlist(city->get_building_ids(), oid, [&](int n) { city->remove_building(n); });
        if (o->as_road()) unlist(city->get_road_ids(), oid, [&](int n) { city->remove_road(n); });
        if (o->as_bridge()) unlist(city->get_bridge_ids(), oid, [&](int n) { city->remove_bridge(n); });
        if (o->as_empty_space())
            unlist(city->get_empty_space_ids(), oid, [&](int n) { city->remove_empty_space(n); });
    }
    o->deinit();
    destroy(id);
}

void OccupierArray::destroy(int id) {
    Occupier* o = get(id);
    o->~Occupier();
    mem.del(o, "OccupieA", __LINE__);
    store.remove(id);
}

void OccupierArray::deinit() {
    for (int id = store.size(); id >= 1; --id)
        if (get(id)) destroy(id);
    store.clear();
}
