// The map sections that make occupiers and walker emitters: dummy buildings
// (with the emitters old layouts place at them), dummy firms, walker
// emitters and place buildings.
#include <cstring>

#include "city/City.h"
#include "city/OccupierArray.h"
#include "city/buildings/PlaceBui.h"
#include "city/mapfile/CityFile.h"
#include "city/mapfile/CityFileBuild.h"
#include "firm/FirmNRes.h"
#include "game/characters/BuildingNameRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/world/BuildingRes.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "unit/streets/WalkerEmitter.h"
#include "unit/streets/WalkerEmitterArray.h"

namespace citymap {

namespace {

constexpr int16_t place_cells = 50;  // floor cells a side of a map's place

bool known_building(int n) {
    return n >= 1 && n <= building_res.count();
}

}  // namespace

bool MapBuilder::building_on_map(int16_t building_type, int x, int y, uint8_t direction) const {
    const BuildingRecord* b = building_res.get(building_type);
    const int8_t w = int8_t(b->footprint_width), d = int8_t(b->footprint_depth);
    return on_map(x, y, facing_size_x(direction, w, d), facing_size_y(direction, w, d));
}

bool MapBuilder::version18_site(int16_t building_type, uint8_t direction, int16_t& x, int16_t& y) const {
    if (direction == 2) --x;
    if (direction == 4) --y;
    const BuildingRecord* b = building_res.get(building_type);
    const int8_t w = int8_t(b->footprint_width), d = int8_t(b->footprint_depth);
    const int sx = facing_size_x(direction, w, d), sy = facing_size_y(direction, w, d);
    if (sx < 1 || sy < 1) return false;
    return city->is_area_free(x, y, int16_t(x + sx), int16_t(y + sy));
}

void MapBuilder::clear_dummy_buildings_at(int16_t x, int16_t y, int16_t building_type) const {
    if (city->is_area_free(x, y, x, y)) return;
    for (int id = occupier_array.size(); id >= 1; --id) {
        Occupier* o = occupier_array.get(id);
        if (!o || o->city_id != city->id) continue;
        const DummyBuilding* d = o->as_dummy_building();
        if (d && d->cell_x == x && d->cell_y == y && d->building_type == building_type)
            occupier_array.remove(id);
    }
}

void MapBuilder::add_emitter(float x, float y, int32_t weight, uint8_t kind) const {
    WalkerEmitter* e = walker_emitter_array.get(walker_emitter_array.add_emitter(city->id, x, y));
    e->weight = weight;
    e->kind = kind;
}

void MapBuilder::apply_dummy_buildings(CityMap& m, bool whole) {
    const int layout = m.layouts[dummy_buildings];
    const bool version18 = file.version == 18;
    Stepper steps(step_text(dummy_buildings, layout), int64_t(m.dummy_buildings.size()));
    for (const DummyBuildingRecord& r : m.dummy_buildings) {
        steps.tick();
        if (!selected(dummy_buildings)) continue;
        const int16_t type = int16_t(building_res.find_building(r.model));
        const bool known = known_building(type);
        const int16_t name_id = layout >= 2 ? int16_t(building_name_res.find_name(r.name_key)) : 0;
        int16_t x = r.x, y = r.y;
        bool place = known;
        if (known && !is_facing(r.direction)) {
            ++dropped;
            place = false;
        } else if (known && version18) {
            place = version18_site(type, r.direction, x, y);
        } else if (known && !building_on_map(type, x, y, r.direction)) {
            ++dropped;
            place = false;
        }
        if (place && !occupier_array.add_dummy_building(city->id, x, y, r.direction, type, r.storeys, r.cost,
                                                        r.sale_type, name_id, r.view))
            ++refused;
        // The old layouts' walker source at the site, building or not.
        if (layout <= 2 && (!version18 || (x >= 0 && x < m.width && y >= 0 && y < m.height)))
            add_emitter(float(x) * 256.0f, float(y) * 256.0f, r.walker_weight,
                        WalkerEmitter::kind_residential);
    }
    if (whole) steps.finish();
}

void MapBuilder::apply_dummy_firms(CityMap& m, bool whole) {
    const int layout = m.layouts[dummy_firms];
    const int version = file.version;
    Stepper steps(step_text(dummy_firms, layout), int64_t(m.dummy_firms.size()));
    for (DummyFirmRecord& r : m.dummy_firms) {
        steps.tick();
        if (!selected(dummy_firms)) continue;
        const int16_t type = int16_t(building_res.find_building(r.model));
        if (!known_building(type)) continue;
        int16_t x = r.x, y = r.y;
        if (version >= 15 && version <= 18) clear_dummy_buildings_at(x, y, type);
        if (!is_facing(r.direction)) {
            ++dropped;
            continue;
        }
        if (version == 18) {
            if (!version18_site(type, r.direction, x, y)) continue;
        } else if (!building_on_map(type, x, y, r.direction)) {
            ++dropped;
            continue;
        }
        int16_t name_id = 0;
        if (layout == 2) name_id = int16_t(firm_name_res.find_name(r.firm_name_key));
        if (layout >= 6) name_id = int16_t(restaurant_name_res.find_name(r.restaurant_name));
        const int16_t id = occupier_array.add_dummy_firm(city->id, x, y, r.direction, type, r.storeys,
                                                         r.company, r.restaurant_kind, r.cuisine,
                                                         r.price_range, r.view, name_id, r.build_type);
        if (!id) {
            ++refused;
            continue;
        }
        DummyFirm* d = occupier_array.get(id)->as_dummy_firm();
        confine(r.layout_file);
        confine(r.ai_script);
        if (layout >= 4) std::memcpy(d->layout_file, r.layout_file, sizeof d->layout_file);
        d->set_name(r.ai_script);
    }
    if (whole) steps.finish();
}

void MapBuilder::apply_walker_emitters(const CityMap& m, bool whole) {
    Stepper steps(step_text(walker_emitters, m.layouts[walker_emitters]), int64_t(m.walker_emitters.size()));
    for (const WalkerEmitterRecord& r : m.walker_emitters) {
        if (selected(walker_emitters)) add_emitter(r.x, r.y, r.weight, r.kind);
        steps.tick();
    }
    if (whole) steps.finish();
}

void MapBuilder::apply_place_buildings(CityMap& m, bool whole) {
    const int layout = m.layouts[place_buildings];
    Stepper steps(step_text(place_buildings, layout), int64_t(m.place_buildings.size()),
                  "Load Place Bulding");
    for (PlaceBuildingRecord& r : m.place_buildings) {
        steps.tick();
        if (!selected(place_buildings)) continue;
        const int16_t type = int16_t(place_res.find_place(r.place_name));
        if (type < 1 || type > place_res.count()) continue;
        const PlaceRecord* p = place_res.get(type);
        if (!is_facing(r.direction) || !on_map(r.x, r.y, facing_size_x(r.direction, p->size_x, p->size_y),
                                               facing_size_y(r.direction, p->size_x, p->size_y))) {
            ++dropped;
            continue;
        }
        const int16_t id = occupier_array.add_place_building(city->id, r.x, r.y, r.direction, type);
        if (!id) {
            ++refused;
            continue;
        }
        PlaceBui* building = occupier_array.get(id)->as_place_building();
        if (layout == 4) building->access_type = r.access_type;
        if (!r.place_flag) continue;
        building->create_place(place_cells, place_cells);
        Place* place = building->get_place();
        confine(r.script);
        place->set_script_name(r.script);
        if (layout >= 3 && r.display_flag)
            place->name_record = int16_t(place_name_res.find_name(r.display_name));
        if (layout >= 2 && r.contest_flag) {
            confine(r.contest_script);
            place->cook_cont.set_script_name(r.contest_script);
        }
    }
    if (whole) steps.finish();
}

}  // namespace citymap
