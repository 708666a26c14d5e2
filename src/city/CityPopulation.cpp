// Filling a city: the map's placeholders made real, the random first
// population and the two restaurant pairs.
#include <strings.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "city/City.h"
#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "city/roads/Road.h"
#include "core/memory/Err.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmFileArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/tables/GamePlayValue.h"
#include "game/world/BuildingRes.h"
#include "game/world/LandTexRes.h"
#include "interior/InteriorTables.h"
#include "unit/streets/WalkerEmitterArray.h"

namespace {

constexpr int placement_attempts = 54321;
constexpr int place_attempts = 1000;
constexpr int16_t first_building_type = 2;
constexpr int16_t first_firm_type = 11;

// The footprint of a building type turned to a facing lies on free cells
// of the map. The random sites are tested as 4 x 4; a larger type must not
// reach past them onto another occupier or off the map.
bool footprint_free(const City& city, int16_t x, int16_t y, int16_t type, uint8_t facing) {
    if (type < 1 || type > building_res.count()) return false;
    const BuildingRecord* r = building_res.get(type);
    const int8_t sx = facing_size_x(facing, int8_t(r->footprint_width), int8_t(r->footprint_depth));
    const int8_t sy = facing_size_y(facing, int8_t(r->footprint_width), int8_t(r->footprint_depth));
    if (sx <= 0 || sy <= 0) return false;
    return city.is_area_free(x, y, int16_t(x + sx - 1), int16_t(y + sy - 1));
}

bool holds_road(const City& city, int x, int y) {
    Occupier* o = occupier_array.get(*city.get_cell(int16_t(x), int16_t(y)));
    return o && o->as_road();
}

// A free, flat site whose corner (x, y) is not below 0.
bool is_open_site(const City& city, int16_t x, int16_t y, int size) {
    const int16_t x2 = int16_t(x + size - 1), y2 = int16_t(y + size - 1);
    return city.is_area_free(x, y, x2, y2) && city.is_flat(x, y, x2, y2, 0.0f) &&
           city.get_vertex(x, y)->height >= 0.0f;
}

// What a dummy restaurant carries into its restaurant.
struct DummyFirmCopy {
    int16_t x, y, building_type, storeys, group_id, view_value, restaurant_name_id;
    uint8_t rotation, restaurant_kind, cuisine, price_range;
    char layout_file[261];
    char ai_script[17];
};

DummyFirmCopy copy_of(const DummyFirm& d) {
    DummyFirmCopy c{};
    c.x = d.cell_x;
    c.y = d.cell_y;
    c.building_type = d.building_type;
    c.storeys = d.storeys;
    c.group_id = d.group_id;
    c.view_value = d.view_value;
    c.restaurant_name_id = d.restaurant_name_id;
    c.rotation = d.rotation;
    c.restaurant_kind = d.restaurant_kind;
    c.cuisine = d.cuisine;
    c.price_range = d.price_range;
    std::snprintf(c.layout_file, sizeof c.layout_file, "%s", d.layout_file);
    std::snprintf(c.ai_script, sizeof c.ai_script, "%s", d.ai_script);
    return c;
}

}  // namespace

void City::realize_dummies() {
    int orphans = 0;
    int16_t orphan_group = 0;
    // Each new occupier takes the record its dummy just freed, above the walk.
    for (int n = occupier_array.size(); n >= 1; --n) {
        Occupier* o = occupier_array.get(n);
        if (!o || o->city_id != id) continue;
        if (DummyFirm* dummy = o->as_dummy_firm()) {
            // A restaurant needs a live company: without one the site stays
            // a placeholder.
            if (!group_array.get(dummy->group_id)) {
                if (!orphans++) orphan_group = dummy->group_id;
                continue;
            }
            const DummyFirmCopy c = copy_of(*dummy);
            occupier_array.remove(n);
            const int16_t firm_template = int16_t(firm_file_array.find(c.layout_file));
            const int16_t firm_id =
                occupier_array.add_firm(id, c.x, c.y, c.rotation, c.building_type, c.storeys, c.storeys,
                                        c.group_id, int8_t(c.cuisine), int8_t(c.price_range),
                                        c.restaurant_kind, "", 0, firm_template, c.view_value);
            // The removal freed an id, so the array takes the restaurant.
            Firm* f = occupier_array.get_firm(firm_id);
            if (!f) continue;
            if (c.restaurant_name_id >= 1 && c.restaurant_name_id <= restaurant_name_res.count())
                f->set_name_from_table(c.restaurant_name_id);
            if (f->is_ai_firm()) f->load_script(c.ai_script, 1);
        } else if (DummyBuilding* dummy = o->as_dummy_building()) {
            const int16_t x = dummy->cell_x, y = dummy->cell_y;
            const uint8_t rotation = dummy->rotation;
            const int16_t type = dummy->building_type, storeys = dummy->storeys,
                          view_value = dummy->view_value;
            const float cost = dummy->building_cost;
            const int16_t sale_type = dummy->sale_type, name_id = dummy->building_name_id;
            occupier_array.remove(n);
            const int16_t building_id =
                occupier_array.add_building(id, x, y, rotation, type, storeys, view_value);
            Occupier* added = occupier_array.get(building_id);
            Building* b = added ? added->as_building() : nullptr;
            if (!b) continue;
            b->building_cost = cost;
            b->sale_type = sale_type;
            b->building_name_id = name_id;
        }
    }
    if (orphans)
        err.msg(
            "%d restaurant sites of city %d name company %d or another company that does not exist; they "
            "stay empty.",
            orphans, id, orphan_group);
}

void City::create_initial_buildings() {
    // Land-texture patches on odd cities.
    const int textures = land_tex_res.count();
    if (id % 2 == 1 && textures > 0) {
        for (int i = 0; i <= 3; ++i)
            for (int j = 0; j <= 3; ++j) {
                const uint8_t t = uint8_t(misc.random(textures) + 1);
                for (int vx = 8 * i; vx <= 8 * i + 7 - 2 * (i / 2); ++vx)
                    for (int vy = 8 * j; vy <= 8 * j + 7 - 2 * (j / 3); ++vy)
                        if (vx <= width && vy <= height)
                            get_vertex(int16_t(vx), int16_t(vy))->land_texture = t;
            }
    }

    const int places = place_res.count();
    for (int attempt = 0; attempt < place_attempts && places > 0 && get_place_building_count() < 2;
         ++attempt) {
        const int16_t x = int16_t(misc.random(width)), y = int16_t(misc.random(height));
        const int16_t place = int16_t(misc.random_range(1, places));
        const PlaceRecord* r = place_res.get(place);
        const int size = std::max(r->size_x, r->size_y);
        if (size <= 0 || !is_open_site(*this, x, y, size)) continue;
        const uint8_t facing = uint8_t(2 * misc.random(4));
        occupier_array.add_place_building(id, x, y, facing, place);
    }

    create_initial_firms();

    const int32_t target = game_play_value::integer("INITCITY", "buil/cit");
    for (int i = 0; get_building_count() - get_firm_count() < target && i < placement_attempts; ++i) {
        const int16_t x = int16_t(misc.random(width)), y = int16_t(misc.random(height));
        if (!is_open_site(*this, x, y, 4)) continue;
        const bool by_road = (x > 0 && holds_road(*this, x - 1, y)) ||
                             (y > 0 && holds_road(*this, x, y - 1)) ||
                             (x + 3 < width - 1 && holds_road(*this, x + 4, y)) ||
                             (y + 3 < height - 1 && holds_road(*this, x, y + 4));
        if (!by_road) continue;
        const uint8_t facing = uint8_t(2 * misc.random(4));
        if (!footprint_free(*this, x, y, first_building_type, facing)) continue;
        occupier_array.add_building(id, x, y, facing, first_building_type, 5, 0);
    }

    // One pedestrian source a building.
    for (int n = get_building_count(); n >= 1; --n) {
        const float px = misc.random_float(0, 256.0f * float(width));
        const float py = misc.random_float(0, 256.0f * float(height));
        const int16_t emitter = walker_emitter_array.add_emitter(id, px, py);
        walker_emitter_array.get(emitter)->weight = misc.random_range(20, 200);
    }
}

void City::create_initial_firms() {
    const int32_t target = game_play_value::integer("INITCITY", "firm/cit");
    for (int i = 0; get_firm_count() < target && i < placement_attempts; ++i) {
        const int16_t x = int16_t(misc.random(width)), y = int16_t(misc.random(height));
        int8_t facing = -1;
        if (!can_build_at(x, y, int16_t(x + 3), int16_t(y + 3), &facing, 0)) continue;
        if (!footprint_free(*this, x, y, first_firm_type, uint8_t(facing))) continue;
        occupier_array.add_firm(id, x, y, uint8_t(facing), first_firm_type, 2, 2, 1, 1, 0, 0,
                                "BV Steak House", 0, 0, 0);
    }
}

namespace {

// The first building type (from 1) named exactly so; 0 when none.
int16_t find_building_exact(const char* name) {
    for (int32_t n = 1; n <= building_res.count(); ++n)
        if (std::strcmp(building_res.get(n)->model_name, name) == 0) return int16_t(n);
    return 0;
}

// The restaurant building for a plot of these sizes.
const char* pair_building_name(uint8_t size_x, uint8_t size_y) {
    if (size_x == 3 && size_y == 3) return "HCRT3x2";
    if (size_x == 3 && size_y == 4) return "HCRT3x3";
    if (size_x == 4 && size_y == 4) return "HCRT4x3";
    return "HCRT";
}

// A random template of "VARLEN" layouts made for the building's footprint;
// 0 when there is none.
int16_t pick_pair_template(int16_t building_type) {
    const BuildingRecord* r = building_res.get(building_type);
    int16_t matches[256];
    int count = 0;
    for (int n = firm_file_array.size(); n >= 1 && count < 256; --n) {
        const FirmFileEntry* e = firm_file_array.get(n);
        if (e->footprint_x != r->footprint_width || e->footprint_y != r->footprint_depth) continue;
        const char* slash = std::strrchr(e->path, '\\');
        if (strncasecmp(slash ? slash + 1 : e->path, "VARLEN", 6) == 0) matches[count++] = int16_t(n);
    }
    return count ? matches[misc.random_range(1, count) - 1] : 0;
}

}  // namespace

void City::create_restaurant_pairs() {
    static constexpr const char* names[4] = {"Le Coq Bavard 1", "Le Coq Bavard 2", "Le Cochon d'Or 1",
                                             "Le Cochon d'Or 2"};
    int16_t created_ids[4] = {};
    int created = 0;
    for (int pass = 1; pass <= 2 && created < 4; ++pass) {
        for (int n = get_empty_space_count(); n >= 1 && created < 4; --n) {
            EmptySpace* plot = get_empty_space(n);
            const int16_t type =
                find_building_exact(pair_building_name(plot->plot_size_x, plot->plot_size_y));
            // A plot of no restaurant building stays a plot.
            if (!type) continue;
            int16_t firm_template = 0;
            if (pass == 1) {
                firm_template = pick_pair_template(type);
                if (!firm_template) continue;
            }
            const int16_t x = plot->cell_x, y = plot->cell_y;
            const uint8_t rotation = uint8_t(plot->rotation % 8);
            occupier_array.remove(plot->id);
            const int8_t cuisine = int8_t(misc.random_range(1, 3));
            const int8_t price = int8_t(misc.random_range(0, 2));
            created_ids[created] = occupier_array.add_firm(id, x, y, rotation, type, 2, 2, 1, cuisine, price,
                                                           0, names[created], 0, firm_template, 0);
            ++created;
        }
    }
    for (int pair = 0; pair < 2; ++pair) {
        const int16_t first = created_ids[2 * pair], second = created_ids[2 * pair + 1];
        if (!first || !second) continue;
        const int16_t franchise = franchise_array.create_franchise(first, 1);
        occupier_array.get(second)->as_firm()->set_franchise(franchise);
        franchise_array.get(franchise)->add_firm_id(second);
        char name[Franchise::name_size];
        std::snprintf(name, sizeof name, "Brovant Restaurant %d", pair + 1);
        franchise_array.get(franchise)->set_name(name);
    }
}
