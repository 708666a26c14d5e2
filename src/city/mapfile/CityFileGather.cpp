// What `CityFile::save` writes: the city's objects as version-33 records,
// every list from its last element to its first.
#include <cstring>

#include "city/City.h"
#include "city/CityBoxArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "city/buildings/PlaceBui.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "city/mapfile/CityFile.h"
#include "city/roads/Road.h"
#include "city/roads/RoadNameRes.h"
#include "city/scenery/ShadowRes.h"
#include "city/scenery/StreetLight.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/StreetLightRes.h"
#include "city/scenery/WaterArray.h"
#include "firm/Firm.h"
#include "game/characters/BuildingNameRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/world/BuildingRes.h"
#include "game/world/LandTexRes.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "unit/streets/WalkerEmitter.h"

using namespace citymap;

namespace {

// A text into a record's field of n bytes, cut to n - 1 characters and
// zero after its end (what follows a terminator in memory is not written).
void copy_text(char* field, const char* text, size_t n) {
    std::memset(field, 0, n);
    std::memcpy(field, text, strnlen(text, n - 1));
}

void gather_land(const City* city, CityMap& m) {
    for (int n = 1; n <= land_tex_res.count(); ++n) {
        const LandTexRecord* t = land_tex_res.get(n);
        LandTexRef r;
        copy_text(r.name, t->texture_name, sizeof r.name);
        r.values[0] = t->left;
        r.values[1] = t->top;
        r.values[2] = t->right;
        r.values[3] = t->bottom;
        m.palette.push_back(r);
    }
    for (int x = city->width; x >= 0; --x)
        for (int y = city->height; y >= 0; --y) {
            const CityVertex* v = city->get_vertex(int16_t(x), int16_t(y));
            m.heights.push_back(v->height);
            m.land_indexed.push_back({v->land_texture, v->overlay_texture, v->overlay_alpha});
        }
}

void gather_roads(const City* city, CityMap& m) {
    for (int n = city->get_road_count(); n >= 1; --n) {
        Road* road = city->get_road(n);
        if (!road) continue;
        RoadRecord r;
        r.code = road->code;
        r.x = road->cell_x;
        r.y = road->cell_y;
        if (road->road_name_id >= 1 && road->road_name_id <= road_name_res.count())
            copy_text(r.name_key, road_name_res.get(road->road_name_id)->key, sizeof r.name_key);
        if (BridgePiece* b = road->as_bridge()) {
            r.bridge_flag = 1;
            std::memcpy(r.heights, b->heights, sizeof r.heights);
        }
        m.roads.push_back(r);
    }
}

void gather_decors(const City* city, CityMap& m) {
    for (int n = city->get_decor_count(); n >= 1; --n) {
        const Decor* d = decor_array.get(city->get_decor_id(n));
        if (!d || !d->info) continue;
        DecorRecord r;
        copy_text(r.folder, d->info->folder, sizeof r.folder);
        copy_text(r.name, d->info->name, sizeof r.name);
        if (d->info->shadow >= 1 && d->info->shadow <= shadow_res.count())
            copy_text(r.shadow_name, shadow_res.get(d->info->shadow)->name, sizeof r.shadow_name);
        r.shadow_width = d->info->shadow_width;
        r.shadow_length = d->info->shadow_length;
        std::memcpy(r.position, d->position, sizeof r.position);
        r.angle = d->angle;
        r.scale = d->scale;
        for (int16_t k = d->get_texture_count(); k >= 1; --k)
            r.replacements.push_back(*d->get_texture_entry(k));
        m.decors.push_back(std::move(r));
    }
}

void gather_water(const City* city, CityMap& m) {
    for (int n = city->get_water_count(); n >= 1; --n) {
        const Water* w = water_array.get(city->get_water_id(n));
        if (!w) continue;
        m.water.push_back(
            {{w->box.x1, w->box.y1, w->box.z, w->box.x2, w->box.y2, w->box.z2}, w->columns, w->rows});
    }
}

void gather_street_lights(const City* city, CityMap& m) {
    for (int n = city->get_street_light_count(); n >= 1; --n) {
        const StreetLight* lamp = street_light_array.get(city->get_street_light_id(n));
        if (!lamp) continue;
        StreetLightRecord r;
        r.position[0] = lamp->position.x;
        r.position[1] = lamp->position.y;
        r.position[2] = lamp->position.z;
        r.heading = lamp->heading;
        if (lamp->type >= 1 && lamp->type <= street_light_res.count())
            copy_text(r.type_name, street_light_res.get(lamp->type)->name, sizeof r.type_name);
        m.street_lights.push_back(r);
    }
}

void gather_boxes(const City* city, CityMap& m) {
    for (int n = city->get_city_box_count(); n >= 1; --n) {
        const CityBox* b = city_box_array.get(city->get_city_box_id(n));
        if (!b) continue;
        m.city_boxes.push_back(
            {{b->box.min_x, b->box.min_y, b->box.min_z, b->box.max_x, b->box.max_y, b->box.max_z}});
    }
}

// Calls f for every occupier of the city, from the array's last to its first.
template <class F>
void each_occupier(const City* city, F f) {
    for (int id = occupier_array.size(); id >= 1; --id) {
        Occupier* o = occupier_array.get(id);
        if (o && o->city_id == city->id) f(o);
    }
}

void put_model(char* field, int16_t building_type) {
    if (building_type >= 1 && building_type <= building_res.count())
        copy_text(field, building_res.get(building_type)->model_name, DummyBuildingRecord::model_size);
}

// A dummy building or a building (the same fields by name); its
// building-name number.
template <class T>
int16_t fill_dummy_building(DummyBuildingRecord& r, const T* b) {
    r.direction = b->rotation;
    put_model(r.model, b->building_type);
    r.storeys = b->storeys;
    r.cost = b->building_cost;
    r.sale_type = b->sale_type;
    r.view = b->view_value;
    return b->building_name_id;
}

// Dummy buildings and the buildings made from them (written as dummies).
void gather_dummy_buildings(const City* city, CityMap& m) {
    each_occupier(city, [&](Occupier* o) {
        if (o->kind != OCCUPIER_DUMMY_BUILDING && o->kind != OCCUPIER_BUILDING) return;
        DummyBuildingRecord r;
        r.x = o->cell_x;
        r.y = o->cell_y;
        const int16_t name_id = o->kind == OCCUPIER_DUMMY_BUILDING
                                    ? fill_dummy_building(r, o->as_dummy_building())
                                    : fill_dummy_building(r, o->as_building());
        if (name_id >= 1 && name_id <= building_name_res.count())
            copy_text(r.name_key, building_name_res.get(name_id)->code, sizeof r.name_key);
        m.dummy_buildings.push_back(r);
    });
}

// Dummy firms and restaurants (written as dummy firms of build type 0
// without a layout file).
void gather_dummy_firms(const City* city, CityMap& m) {
    each_occupier(city, [&](Occupier* o) {
        if (o->kind != OCCUPIER_DUMMY_FIRM && o->kind != OCCUPIER_FIRM) return;
        DummyFirmRecord r;
        r.x = o->cell_x;
        r.y = o->cell_y;
        int16_t name_id = 0;
        if (const DummyFirm* d = o->as_dummy_firm()) {
            r.direction = d->rotation;
            put_model(r.model, d->building_type);
            r.storeys = d->storeys;
            r.company = d->group_id;
            r.view = d->view_value;
            r.restaurant_kind = d->restaurant_kind;
            r.cuisine = d->cuisine;
            r.price_range = d->price_range;
            r.build_type = d->build_type;
            name_id = d->restaurant_name_id;
            copy_text(r.layout_file, d->layout_file, sizeof r.layout_file);
            copy_text(r.ai_script, d->ai_script, sizeof r.ai_script);
        } else if (const Firm* f = o->as_firm()) {
            r.direction = f->rotation;
            put_model(r.model, f->building_type);
            r.storeys = f->get_firm_storeys();
            r.company = f->get_group_id();
            r.view = f->view_value;
            r.restaurant_kind = f->get_restaurant_kind();
            r.cuisine = uint8_t(f->get_cuisine());
            r.price_range = uint8_t(f->get_price_range());
            r.build_type = 0;
            name_id = f->get_name_record();
            if (f->is_ai_firm()) copy_text(r.ai_script, f->get_ai_script_name(), sizeof r.ai_script);
        }
        if (name_id >= 1 && name_id <= restaurant_name_res.count())
            copy_text(r.restaurant_name, restaurant_name_res.get(name_id)->name, sizeof r.restaurant_name);
        m.dummy_firms.push_back(r);
    });
}

void gather_empty_spaces(const City* city, CityMap& m) {
    each_occupier(city, [&](Occupier* o) {
        const EmptySpace* e = o->kind == OCCUPIER_EMPTY_SPACE ? o->as_empty_space() : nullptr;
        if (!e) return;
        m.empty_spaces.push_back(
            {e->cell_x, e->cell_y, e->sale_type, e->plot_size_x, e->plot_size_y, e->rotation, e->view_value});
    });
}

void gather_walker_emitters(const City* city, CityMap& m) {
    for (int n = city->get_walker_emitter_count(); n >= 1; --n) {
        const WalkerEmitter* e = city->get_walker_emitter(n);
        if (!e) continue;
        WalkerEmitterRecord r;
        r.x = e->x;
        r.y = e->y;
        r.weight = e->weight;
        r.kind = e->kind;
        r.letter = emitter_letter_of(e->kind);
        m.walker_emitters.push_back(r);
    }
}

// A place building, and its place's script, place name and contest when it
// has a place.
void gather_place_buildings(const City* city, CityMap& m) {
    for (int n = city->get_place_building_count(); n >= 1; --n) {
        const PlaceBui* b = city->get_place_building(n);
        if (!b) continue;
        PlaceBuildingRecord r;
        r.x = b->cell_x;
        r.y = b->cell_y;
        r.direction = b->rotation;
        r.access_type = b->access_type;
        if (b->place_type >= 1 && b->place_type <= place_res.count())
            copy_text(r.place_name, place_res.get(b->place_type)->name, sizeof r.place_name);
        if (const Place* place = b->get_place()) {
            r.place_flag = 1;
            copy_text(r.script, place->get_script_name(), sizeof r.script);
            if (place->name_record >= 1 && place->name_record <= place_name_res.count()) {
                r.display_flag = 1;
                copy_text(r.display_name, place_name_res.get(place->name_record)->key, sizeof r.display_name);
            }
            if (Place::is_contest_active(place)) {
                r.contest_flag = 1;
                copy_text(r.contest_script, place->cook_cont.get_script_name(), sizeof r.contest_script);
            }
        }
        m.place_buildings.push_back(r);
    }
}

}  // namespace

void CityFile::gather(const City* city, CityMap& m) {
    m.width = city->width;
    m.height = city->height;
    std::memcpy(m.layouts, version_layouts[newest_version], sizeof m.layouts);
    gather_land(city, m);
    gather_roads(city, m);
    gather_decors(city, m);
    gather_water(city, m);
    gather_street_lights(city, m);
    gather_boxes(city, m);
    gather_dummy_buildings(city, m);
    gather_dummy_firms(city, m);
    gather_empty_spaces(city, m);
    gather_walker_emitters(city, m);
    gather_place_buildings(city, m);
    for (int n = city->get_boundary_plane_count(); n >= 1; --n)
        m.planes.push_back(*city->get_boundary_plane(n));
}
