#include "city/OccupierArray.h"

#include <new>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/buildings/Building.h"
#include "city/buildings/PlaceBui.h"
#include "city/roads/Road.h"
#include "city/roads/TrafficLightArray.h"
#include "core/memory/Mem.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/GroupArray.h"
#include "game/world/BuildingRes.h"
#include "interior/FloorArray.h"
#include "unit/Unit.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/people/UnitChef.h"
#include "view/city/CityView.h"

// Defined after floor_array (included above), so made after it and ended
// before it: place buildings left at exit delete their places through it.
OccupierArray occupier_array;

namespace {

constexpr const char* source_name = "OccupieA";

template <class T>
T* create(int type = Mem::type_occupier) {
    return new (mem.add(sizeof(T), source_name, __LINE__, type)) T();
}

// Takes the last entry equal to id out of a list.
template <class Remove>
void unlist(const DynArray& list, int16_t id, Remove remove) {
    if (const int n = City::find_last(list, id)) remove(n);
}

// The footprint lies on the city's map; only such cells are written.
bool on_map(const City* city, const Occupier* o) {
    return city && city->cells && o->get_size_x() > 0 && o->get_size_y() > 0 && o->cell_x >= 0 &&
           o->cell_y >= 0 && o->get_x2() < city->width && o->get_y2() < city->height;
}

// The building table's depth digit of a type, 0 for a type it lacks.
int building_depth(int16_t type) {
    return type >= 1 && type <= building_res.count() ? building_res.get(type)->footprint_depth : 0;
}

// The actor is still live in the city view: the view clears it.
void clear_live_actor(int32_t actor) {
    const int number = actor & 0xFFFF;
    if (number && city_view.actor_list.get(number)) city_view.clear_actor_link(number);
}

}  // namespace

int16_t OccupierArray::enter(Occupier* o, uint8_t kind) {
    store.add(&o);
    const int16_t id = int16_t(store.get_cur_pos());
    o->id = id;
    o->kind = kind;
    return id;
}

void OccupierArray::mark_cells(int16_t id) const {
    const Occupier* o = get(id);
    City* city = city_array.get(o->city_id);
    if (on_map(city, o)) city->mark_occupier_cells(id);
}

int16_t OccupierArray::add_place_building(int16_t city, int16_t x, int16_t y, uint8_t rotation,
                                          int16_t place_type) {
    if (is_full()) return 0;
    PlaceBui* b = create<PlaceBui>();
    b->init(city, x, y, rotation, place_type);
    const int16_t id = enter(b, OCCUPIER_PLACE_BUILDING);
    mark_cells(id);
    if (City* c = city_array.get(city)) c->add_place_building(id);
    return id;
}

int16_t OccupierArray::add_building(int16_t city, int16_t x, int16_t y, uint8_t rotation,
                                    int16_t building_type, int16_t storeys, int16_t view_value) {
    if (is_full()) return 0;
    Building* b = create<Building>();
    // The default upgrades are registered under the id: it comes first.
    const int16_t id = enter(b, OCCUPIER_BUILDING);
    b->init(city, x, y, rotation, building_type, storeys, view_value);
    mark_cells(id);
    if (City* c = city_array.get(city)) c->add_building(id);
    return id;
}

int16_t OccupierArray::add_firm(int16_t city, int16_t x, int16_t y, uint8_t rotation, int16_t building_type,
                                int16_t storeys, int16_t firm_storeys, int16_t group_id, int8_t cuisine,
                                int8_t price_range, uint8_t restaurant_kind, const char* name,
                                int16_t franchise_id, int16_t firm_template, int16_t view_value) {
    if (is_full()) return 0;
    Firm* f = create<Firm>(Mem::type_firm);
    const int16_t id = enter(f, OCCUPIER_FIRM);
    firm_array.add(id);
    City* c = city_array.get(city);
    if (c) {
        c->add_building(id);
        c->add_firm(id);
    }
    Group* group = group_array.get(group_id);
    if (group) group->add_firm_id(id);
    f->init(city, x, y, rotation, building_type, storeys, firm_storeys, group_id, cuisine, price_range,
            restaurant_kind, name, franchise_id, firm_template, view_value);
    mark_cells(id);
    city_view.refresh_view_data(CityView::refresh_firms);
    if (group) group->update_totals();
    return id;
}

// A road or bridge piece: placed, entered, its cells marked and its id in the
// road list (and the bridge list).
template <class T>
int16_t OccupierArray::add_road_piece(int16_t city, int16_t x, int16_t y, int32_t code, uint8_t kind) {
    if (is_full()) return 0;
    T* road = create<T>();
    road->init(city, x, y, code);
    const int16_t id = enter(road, kind);
    mark_cells(id);
    if (City* c = city_array.get(city)) {
        c->add_road(id);
        if (kind == OCCUPIER_BRIDGE) c->add_bridge(id);
    }
    if (road->needs_traffic_light()) traffic_light_array.add_light(road, 1);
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
    if (is_full()) return 0;
    EmptySpace* space = create<EmptySpace>();
    space->init(city, x, y, size_x, size_y, rotation, view_value);
    const int16_t id = enter(space, OCCUPIER_EMPTY_SPACE);
    mark_cells(id);
    if (City* c = city_array.get(city)) c->add_empty_space(id);
    return id;
}

int16_t OccupierArray::add_dummy_building(int16_t city, int16_t x, int16_t y, uint8_t rotation,
                                          int16_t building_type, int16_t storeys, float building_cost,
                                          int16_t sale_type, int16_t building_name_id, int16_t view_value) {
    if (is_full()) return 0;
    DummyBuilding* d = create<DummyBuilding>();
    d->init(city, x, y, rotation, building_type, storeys, building_cost, sale_type, building_name_id,
            view_value);
    const int16_t id = enter(d, OCCUPIER_DUMMY_BUILDING);
    mark_cells(id);
    return id;
}

int16_t OccupierArray::add_dummy_firm(int16_t city, int16_t x, int16_t y, uint8_t rotation,
                                      int16_t building_type, int16_t storeys, int16_t group_id,
                                      uint8_t restaurant_kind, uint8_t cuisine, uint8_t price_range,
                                      int16_t view_value, int16_t restaurant_name_id, uint8_t build_type) {
    if (is_full()) return 0;
    DummyFirm* d = create<DummyFirm>();
    d->init(city, x, y, rotation, building_type, storeys, group_id, restaurant_kind, cuisine, price_range,
            view_value, restaurant_name_id, build_type);
    const int16_t id = enter(d, OCCUPIER_DUMMY_FIRM);
    mark_cells(id);
    return id;
}

// The scene actors of a place building and of a building's upgrades.
void OccupierArray::release_actors(Occupier* o) const {
    if (PlaceBui* place = o->as_place_building()) {
        clear_live_actor(place->actor_id);
    } else if (Building* b = o->as_building()) {
        for (int n = b->get_upgrade_count(); n >= 1; --n)
            if (b->upgrade_actors) clear_live_actor(b->upgrade_actors[n - 1]);
    }
}

// The restaurant leaves the firm array, its city's firm list and, for the
// player's company, the company's list; other companies keep the id.
void OccupierArray::unlink_firm(Firm* firm, City* city) const {
    for (int n = firm_array.size(); n >= 1; --n)
        if (firm_array.get_id(n) == firm->id) {
            firm_array.remove(n);
            break;
        }
    if (city) unlist(city->get_firm_ids(), firm->id, [&](int n) { city->remove_firm(n); });
    if (firm->get_group_id() != 1) return;
    Group* group = group_array.get(firm->get_group_id());
    if (!group || !group->as_player_group()) return;
    for (int n = group->get_firm_count(); n >= 1; --n)
        if (group->get_firm_id(n) == firm->id) {
            group->remove_firm_at(n);
            break;
        }
}

void OccupierArray::remove(int id) {
    Occupier* o = get(id);
    if (!o) return;
    if (o->kind < OCCUPIER_PLACE_BUILDING || o->kind > OCCUPIER_EMPTY_SPACE) return;
    City* city = city_array.get(o->city_id);
    const int16_t oid = int16_t(id);
    Road* road = o->as_road();
    BridgePiece* bridge = o->as_bridge();
    PlaceBui* place = o->as_place_building();
    Building* building = o->as_building();
    Firm* firm = o->as_firm();
    EmptySpace* space = o->as_empty_space();

    release_actors(o);
    if (firm) {
        for (int n = firm->get_opinion_count(); n >= 1; --n) opinion_array.remove(firm->get_opinion_id(n));
        // Its messages name its id, which the next occupier may take.
        firm->remove_all_messages();
    }
    if (on_map(city, o)) city->clear_occupier_cells(oid);
    if (firm) unlink_firm(firm, city);
    if (city && place)
        unlist(city->get_place_building_ids(), oid, [&](int n) { city->remove_place_building(n); });
    if (city && building) unlist(city->get_building_ids(), oid, [&](int n) { city->remove_building(n); });
    if (road) {
        // The junction's controller goes last, after its other lights.
        traffic_light_array.remove_junction(road);
        if (city) unlist(city->get_road_ids(), oid, [&](int n) { city->remove_road(n); });
    }
    if (city && bridge) unlist(city->get_bridge_ids(), oid, [&](int n) { city->remove_bridge(n); });
    if (city && space) unlist(city->get_empty_space_ids(), oid, [&](int n) { city->remove_empty_space(n); });
    o->deinit();
    destroy(id);
}

int16_t OccupierArray::close_firm(int id) {
    Occupier* o = get(id);
    Firm* firm = o ? o->as_firm() : nullptr;
    if (!firm) return 0;
    const int16_t city = firm->city_id;
    const int16_t x = firm->get_site_x(), y = firm->get_site_y();
    const uint8_t site_x = firm->get_site_size_x(), site_y = firm->get_site_size_y();
    const uint8_t rotation = firm->rotation;
    const int16_t view_value = firm->view_value;
    // The plot's sizes are in its own axes.
    const bool along = rotation == 0 || rotation == 4;
    remove(id);
    return add_empty_space(city, x, y, along ? site_x : site_y, along ? site_y : site_x, rotation,
                           view_value);
}

int16_t OccupierArray::change_firm_building(int id, int16_t building_type, int16_t storeys,
                                            int16_t firm_storeys, int8_t cuisine, int8_t price_range,
                                            uint8_t restaurant_kind, const char* name, int16_t franchise_id,
                                            int16_t firm_template) {
    Occupier* o = get(id);
    Firm* firm = o ? o->as_firm() : nullptr;
    if (!firm) return 0;
    int16_t x = firm->cell_x, y = firm->cell_y;
    // The front stays where it was.
    const int d = building_depth(firm->building_type) - building_depth(building_type);
    switch (firm->rotation) {
        case 0:
        case 6:
            break;
        case 2:
            x = int16_t(x + d);
            break;
        case 4:
            y = int16_t(y + d);
            break;
        default:
            return 0;
    }
    City* city = city_array.get(firm->city_id);
    if (on_map(city, firm)) city->clear_occupier_cells(int16_t(id));
    const int16_t city_id = firm->city_id;
    const uint8_t rotation = firm->rotation;
    const int16_t group_id = firm->get_group_id();
    const int16_t view_value = firm->view_value;
    // The rebuilt restaurant starts afresh: the old one's opinions and
    // messages go first, as no later removal would find them.
    for (int n = firm->get_opinion_count(); n >= 1; --n) opinion_array.remove(firm->get_opinion_id(n));
    firm->remove_all_messages();
    firm->~Firm();
    Firm* rebuilt = new (firm) Firm();
    rebuilt->id = int16_t(id);
    rebuilt->kind = OCCUPIER_FIRM;
    rebuilt->init(city_id, x, y, rotation, building_type, storeys, firm_storeys, group_id, cuisine,
                  price_range, restaurant_kind, name, franchise_id, firm_template, view_value);
    if (Group* group = group_array.get(group_id)) group->update_totals();
    mark_cells(int16_t(id));
    return int16_t(id);
}

bool OccupierArray::check_firm_closable(int id) const {
    Occupier* o = get(id);
    Firm* firm = o ? o->as_firm() : nullptr;
    if (!firm) return false;
    if (firm->get_name_record() != 0) return false;
    for (int n = firm->get_staff_count(); n >= 1; --n) {
        Unit* unit = firm->get_staff(n);
        UnitChef* chef = unit ? unit->as_chef() : nullptr;
        if (chef && chef->is_special_chef()) return false;
    }
    return true;
}

void OccupierArray::destroy(int id) {
    Occupier* o = get(id);
    o->~Occupier();
    mem.del(o, source_name, __LINE__);
    store.remove(id);
}

Occupier* OccupierArray::create_kind(uint8_t kind) {
    Occupier* o = nullptr;
    switch (kind) {
        case OCCUPIER_PLACE_BUILDING:
            o = create<PlaceBui>();
            break;
        case OCCUPIER_BUILDING:
            o = create<Building>();
            break;
        case OCCUPIER_FIRM:
            o = create<Firm>(Mem::type_firm);
            break;
        case OCCUPIER_ROAD:
            o = create<Road>();
            break;
        case OCCUPIER_BRIDGE:
            o = create<BridgePiece>();
            break;
        case OCCUPIER_DUMMY_BUILDING:
            o = create<DummyBuilding>();
            break;
        case OCCUPIER_DUMMY_FIRM:
            o = create<DummyFirm>();
            break;
        case OCCUPIER_EMPTY_SPACE:
            o = create<EmptySpace>();
            break;
        default:
            return nullptr;
    }
    o->kind = kind;
    return o;
}

void OccupierArray::discard(Occupier* o) {
    o->~Occupier();
    mem.del(o, source_name, __LINE__);
}

int16_t OccupierArray::add_loaded(Occupier* o) {
    if (is_full()) return 0;
    store.add(&o);
    return int16_t(store.get_cur_pos());
}

void OccupierArray::deinit() {
    for (int id = store.size(); id >= 1; --id)
        if (get(id)) destroy(id);
    store.clear();
}
