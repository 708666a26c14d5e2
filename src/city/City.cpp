#include "city/City.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

#include "city/CityBoxArray.h"
#include "city/OccupierArray.h"
#include "city/RecipeStat.h"
#include "city/decor/DecorArray.h"
#include "city/roads/Road.h"
#include "city/roads/TrafficLightArray.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/WaterArray.h"
#include "city/scenery/WaterSys.h"
#include "core/data/GamePlayRes.h"
#include "core/memory/Mem.h"
#include "core/values/CLocale.h"
#include "engine/math/Math3D.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "firm/FirmTables.h"
#include "game/characters/CityRes.h"
#include "unit/streets/CarArray.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitterArray.h"
#include "view/CurveArray.h"
#include "view/city/CityView.h"

City::City() = default;

City::~City() {
    deinit();
}

void City::init(int16_t w, int16_t h, int16_t res_id) {
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    width = w;
    height = h;
    city_res_id = res_id;
    if (const CityRecord* r = get_city_record()) market_factor = r->base_value;
    set_population_from_record();
    const uint32_t cell_count = uint32_t(w) * uint32_t(h);
    cells = static_cast<int16_t*>(mem_add_zeroed(cell_count ? cell_count * 2 : 2));
    vertices = new CityVertex[size_t(w + 1) * size_t(h + 1)];
    if (const GamePlayEntry* e = game_play_res.find_key("CITY", "RENTINX"))
        rent_index = int8_t(std::atoi(e->value));
    create_scene();
    // Highest recipe number first.
    for (int32_t n = recipe_res.get_recipe_count(); n >= 1; --n) add_recipe_stat(int16_t(n));
    init_demand();
    init_camera_limits();
}

void City::set_population_from_record() {
    const CityRecord* r = get_city_record();
    population = r ? r->population : 0;
}

void City::init_camera_limits() {
    // "MOUSELIM" "scoffset" is "%f/%f"; the second number is the margin.
    float m = 0;
    if (const GamePlayEntry* e = game_play_res.find_key("MOUSELIM", "scoffset")) {
        const char* slash = std::strchr(e->value, '/');
        if (slash) m = float(strtod_l(slash + 1, nullptr, c_locale()));
    }
    const float w = 256.0f * float(width), h = 256.0f * float(height);
    const Vector3 corners[4][3] = {
        {{w + m, -m, 0}, {-m, -m, 1}, {-m, -m, 0}},
        {{-m, -m, 0}, {-m, h + m, 1}, {-m, h + m, 0}},
        {{-m, h + m, 0}, {w + m, h + m, 1}, {w + m, h + m, 0}},
        {{w + m, h + m, 0}, {w + m, -m, 1}, {w + m, -m, 0}},
    };
    for (const auto& p : corners) {
        PlaneEq plane;
        plane_from_points(&plane, &p[0], &p[1], &p[2]);
        add_boundary_plane({plane.a, plane.b, plane.c, plane.d});
    }
}

void City::create_scene() {
    scene = new (mem_add(sizeof(Scene))) Scene();
    scene->init();
    const Vector3 min = {-10.0f, -10.0f, -1000.0f}, max = {50000.0f, 50000.0f, 3000.0f};
    scene->clear(&min, &max);
}

void City::destroy_scene() {
    if (!scene) return;
    water_sys.forget_city_meshes(id);
    for (int n = scene->get_sector_count(); n >= 1; --n) {
        SceneSector* sector = scene->get_sector(n);
        for (Actor* a = sector->get_first_actor(); a;) {
            Actor* next = a->get_next_in_sector();
            city_view.clear_actor_link(a->get_list_number());
            a = next;
        }
        scene->remove_sector(sector);
    }
    // The sector lists name sectors of the scene.
    if (terrain_sectors) mem_del(terrain_sectors);
    terrain_sectors = nullptr;
    terrain_sector_count = 0;
    if (object_sectors) mem_del(object_sectors);
    object_sectors = nullptr;
    object_sector_count = 0;
    scene->deinit();
    scene->~Scene();
    mem_del(scene);
    scene = nullptr;
}

void City::deinit() {
    destroy_scene();
    if (cells) {
        mem_del(cells);
        delete[] vertices;
        cells = nullptr;
        vertices = nullptr;
        width = height = 0;
    }
    for (DynArray* list :
         {&road_ids, &bridge_ids, &place_building_ids, &building_ids, &firm_ids, &decor_ids,
          &street_light_ids, &traffic_light_ids, &car_ids, &walker_ids, &visitor_ids, &walker_emitter_ids,
          &water_ids, &curve_ids, &city_box_ids, &empty_space_ids, &boundary_planes})
        list->clear(true);
    for (int n = recipe_stats.size(); n >= 1; --n) remove_recipe_stat(n);
    recipe_stats.clear(true);
}

DynArray* City::get_list(int n) {
    DynArray* const lists[list_count] = {
        &road_ids,    &bridge_ids,         &place_building_ids, &building_ids, &firm_ids,
        &decor_ids,   &street_light_ids,   &traffic_light_ids,  &car_ids,      &walker_ids,
        &visitor_ids, &walker_emitter_ids, &water_ids,          &curve_ids,    &city_box_ids,
        nullptr,      &empty_space_ids,    &boundary_planes};
    return n >= 1 && n <= list_count ? lists[n - 1] : nullptr;
}

void City::mark_occupier_cells(int16_t occupier_id) {
    const Occupier* o = occupier_array.get(occupier_id);
    for (int16_t x = o->get_x2(); x >= o->cell_x; --x)
        for (int16_t y = o->get_y2(); y >= o->cell_y; --y) *get_cell(x, y) = occupier_id;
}

void City::clear_occupier_cells(int16_t occupier_id) {
    const Occupier* o = occupier_array.get(occupier_id);
    for (int16_t x = o->get_x2(); x >= o->cell_x; --x)
        for (int16_t y = o->get_y2(); y >= o->cell_y; --y) *get_cell(x, y) = 0;
}

bool City::is_area_free(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const {
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y) {
            if (x < 0 || x >= width || y < 0 || y >= height) return false;
            if (*get_cell(int16_t(x), int16_t(y))) return false;
        }
    return true;
}

namespace {

// The occupier of list entry n, or null for an entry past the list or an id
// that names no live occupier.
Occupier* listed(const DynArray& list, int n) {
    const auto* id = static_cast<const int16_t*>(list.get(n));
    return id ? occupier_array.get(*id) : nullptr;
}

}  // namespace

Road* City::get_road(int n) const {
    Occupier* o = listed(road_ids, n);
    return o ? o->as_road() : nullptr;
}
BridgePiece* City::get_bridge(int n) const {
    Occupier* o = listed(bridge_ids, n);
    return o ? o->as_bridge() : nullptr;
}
PlaceBui* City::get_place_building(int n) const {
    Occupier* o = listed(place_building_ids, n);
    return o ? o->as_place_building() : nullptr;
}
Building* City::get_building(int n) const {
    Occupier* o = listed(building_ids, n);
    return o ? o->as_building() : nullptr;
}
Firm* City::get_firm(int n) const {
    Occupier* o = listed(firm_ids, n);
    return o ? o->as_firm() : nullptr;
}
EmptySpace* City::get_empty_space(int n) const {
    Occupier* o = listed(empty_space_ids, n);
    return o ? o->as_empty_space() : nullptr;
}
RecipeStat* City::get_recipe_stat(int n) const {
    return static_cast<RecipeStat*>(recipe_stats.get_ptr(n));
}

int City::find_last(const DynArray& list, int32_t id) {
    for (int n = list.size(); n >= 1; --n)
        if (id_at(list, n) == id) return n;
    return 0;
}

Decor* City::get_decor(int n) const {
    return decor_array.get(id_at(decor_ids, n));
}
StreetLight* City::get_street_light(int n) const {
    return street_light_array.get(id_at(street_light_ids, n));
}
Water* City::get_water(int n) const {
    return water_array.get(id_at(water_ids, n));
}
CityBox* City::get_city_box(int n) const {
    return city_box_array.get(id_at(city_box_ids, n));
}
TrafficLight* City::get_traffic_light(int n) const {
    return traffic_light_array.get(id_at(traffic_light_ids, n));
}
Car* City::get_car(int n) const {
    return car_array.get(id_at(car_ids, n));
}
Walker* City::get_walker(int n) const {
    return walker_array.get(id_at(walker_ids, n));
}
Visitor* City::get_visitor(int n) const {
    return visitor_array.get(id_at(visitor_ids, n));
}
WalkerEmitter* City::get_walker_emitter(int n) const {
    return walker_emitter_array.get(id_at(walker_emitter_ids, n));
}
Curve* City::get_curve(int n) const {
    return curve_array.get(id_at(curve_ids, n));
}
