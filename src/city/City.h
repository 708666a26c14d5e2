// A city: `width` x `height` cells of 256 world units. It owns its cell map
// (the id of the occupier on each cell, 0 when free), the vertex grid of the
// cell corners, its scene and eighteen lists naming, by record number, the
// objects of the global arrays that belong to it (1-based positions).
#pragma once
#include <cstdint>
#include <cstring>

#include "core/memory/DynArray.h"

class Scene;
class Road;
class BridgePiece;
class PlaceBui;
class Building;
class Firm;
class EmptySpace;
struct RecipeStat;
struct CityRecord;
struct CityBox;
class Decor;
class Car;
class Walker;
struct Visitor;
class WalkerEmitter;
class Curve;
class StreetLight;
class TrafficLight;
struct Water;
struct D3DVECTOR;
struct PlaneEq;

struct CityStatEntry {
    int32_t value = 0;
    int16_t spare = 0;
};

// One cell corner; the saved game stores the grid in this layout.
struct CityVertex {
    static constexpr int saved_bytes = 7;

    float height = 0.0f;
    uint8_t land_texture = 1;     // 1-based record of land_tex_res
    uint8_t overlay_texture = 1;  // laid over the base
    uint8_t overlay_alpha = 0;    // opacity of the overlay at this corner
};

// A plane a x + b y + c z + d that bounds the camera.
struct BoundaryPlane {
    float a, b, c, d;
};

class City {
  public:
    City();
    ~City();
    City(const City&) = delete;
    City& operator=(const City&) = delete;

    // Cells, vertices, scene and the default camera planes.
    void init(int16_t width, int16_t height, int16_t city_res_id);
    // Back to the constructed state; the occupiers are their array's.
    void deinit();
    void create_scene();
    void destroy_scene();

    // Unchecked: callers keep x, y inside the map (vertices up to width, height).
    int16_t* get_cell(int16_t x, int16_t y) const { return cells + y * width + x; }
    CityVertex* get_vertex(int16_t x, int16_t y) const { return vertices + y * (width + 1) + x; }
    // Writes the occupier's id (or 0) into its footprint; unchecked.
    void mark_occupier_cells(int16_t occupier_id);
    void clear_occupier_cells(int16_t occupier_id);
    // Every cell of the inclusive rectangle lies inside the map and is free.
    bool is_area_free(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const;

    // Terrain (CityTerrain.cpp). Points and rectangles must lie in the map;
    // with `roads` set a road's cell takes its corner heights from the road.
    void get_vertex_normal(D3DVECTOR& out, int16_t x, int16_t y, bool roads_only) const;
    void get_cell_plane(PlaneEq& out, float px, float py, bool roads) const;
    void get_plane_height(float px, float py, float* z, bool roads) const;
    void get_plane_height_and_tilt(float px, float py, float* z, float heading, float* tilt_across,
                                   float* tilt_along, bool roads) const;
    // Over the corner vertices of the inclusive cell rectangle.
    float get_min_height(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const;
    float get_max_height(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const;
    bool is_flat(int16_t x1, int16_t y1, int16_t x2, int16_t y2, float tolerance) const;
    // The corners form one even ramp along x (y); heights compared exactly.
    bool check_slope_x(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const;
    bool check_slope_y(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const;
    // A free, flat site not below 0. A negative *facing asks for the side on
    // which a road touches the site (6, 0, 2, 4 tried in that order).
    bool can_build_at(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int8_t* facing,
                      int16_t tolerance) const;

    // The road network check (CityRoadCheck.cpp): false when the failing
    // test number `skip` (from 0) exists, naming its road and error number
    // (3 connection, 4 one-way direction, 6 bridge edge height); true when
    // there are no more than `skip` failures. The outputs may be written
    // either way.
    bool check_road_system(int16_t& road_id, int32_t& error, int16_t skip) const;
    // Turns one lane end that faces a lane end of the same kind, replacing
    // its road by the corrected piece; false when no road needs (or has) one.
    bool fix_road_system();

    // The occupier lists; n from 1 to the list's count, not range-checked.
    Road* get_road(int n) const;
    BridgePiece* get_bridge(int n) const;
    PlaceBui* get_place_building(int n) const;
    Building* get_building(int n) const;
    Firm* get_firm(int n) const;
    EmptySpace* get_empty_space(int n) const;
    RecipeStat* get_recipe_stat(int n) const;
    // The objects of lists 6 to 15 from their global arrays; null when the
    // record is empty.
    Decor* get_decor(int n) const;
    StreetLight* get_street_light(int n) const;
    TrafficLight* get_traffic_light(int n) const;
    Car* get_car(int n) const;
    Walker* get_walker(int n) const;
    Visitor* get_visitor(int n) const;
    WalkerEmitter* get_walker_emitter(int n) const;
    Water* get_water(int n) const;
    CityBox* get_city_box(int n) const;
    Curve* get_curve(int n) const;
    BoundaryPlane* get_boundary_plane(int n) const {
        return static_cast<BoundaryPlane*>(boundary_planes.get(n));
    }

    int get_road_count() const { return road_ids.size(); }
    int get_bridge_count() const { return bridge_ids.size(); }
    int get_place_building_count() const { return place_building_ids.size(); }
    int get_building_count() const { return building_ids.size(); }
    int get_firm_count() const { return firm_ids.size(); }
    int get_decor_count() const { return decor_ids.size(); }
    int get_street_light_count() const { return street_light_ids.size(); }
    int get_traffic_light_count() const { return traffic_light_ids.size(); }
    int get_car_count() const { return car_ids.size(); }
    int get_walker_count() const { return walker_ids.size(); }
    int get_walker_emitter_count() const { return walker_emitter_ids.size(); }
    int get_water_count() const { return water_ids.size(); }
    int get_curve_count() const { return curve_ids.size(); }
    int get_city_box_count() const { return city_box_ids.size(); }
    int get_recipe_stat_count() const { return recipe_stats.size(); }
    int get_empty_space_count() const { return empty_space_ids.size(); }
    int get_boundary_plane_count() const { return boundary_planes.size(); }

    // Each add appends; each remove takes out the entry at position n.
    void add_road(int16_t id) { road_ids.add(&id); }
    void remove_road(int n) { road_ids.remove(n); }
    void add_bridge(int16_t id) { bridge_ids.add(&id); }
    void remove_bridge(int n) { bridge_ids.remove(n); }
    void add_place_building(int16_t id) { place_building_ids.add(&id); }
    void remove_place_building(int n) { place_building_ids.remove(n); }
    void add_building(int16_t id) { building_ids.add(&id); }
    void remove_building(int n) { building_ids.remove(n); }
    void add_firm(int16_t id) { firm_ids.add(&id); }
    void remove_firm(int n) { firm_ids.remove(n); }
    // Entry n (from 1) of the decoration list, 0 out of range.
    int32_t get_decor_id(int n) const { return id_at(decor_ids, n); }
    // Entries n (from 1) of the street-light and water lists, 0 out of range.
    int32_t get_street_light_id(int n) const { return id_at(street_light_ids, n); }
    int32_t get_water_id(int n) const { return id_at(water_ids, n); }
    void add_decor(int32_t id) { decor_ids.add(&id); }
    void remove_decor_entry(int n) { decor_ids.remove(n); }
    void add_street_light(int32_t id) { street_light_ids.add(&id); }
    void remove_street_light(int n) { street_light_ids.remove(n); }
    // Entry n (from 1) of the traffic-light list, 0 out of range.
    int32_t get_traffic_light_id(int n) const {
        int32_t id = 0;
        if (const void* entry = traffic_light_ids.get(n)) std::memcpy(&id, entry, sizeof id);
        return id;
    }
    void add_traffic_light(int32_t id) { traffic_light_ids.add(&id); }
    void remove_traffic_light_at(int n) { traffic_light_ids.remove(n); }
    // Entry n (from 1) of the car list, 0 out of range.
    int32_t get_car_id(int n) const {
        int32_t id = 0;
        if (const void* entry = car_ids.get(n)) std::memcpy(&id, entry, sizeof id);
        return id;
    }
    void add_car(int32_t id) { car_ids.add(&id); }
    void remove_car(int n) { car_ids.remove(n); }
    void add_walker(int32_t id) { walker_ids.add(&id); }
    void remove_walker(int n) { walker_ids.remove(n); }
    void add_visitor(int32_t id) { visitor_ids.add(&id); }
    void remove_visitor(int n) { visitor_ids.remove(n); }
    int get_visitor_count() const { return visitor_ids.size(); }
    void add_walker_emitter(int16_t id) { walker_emitter_ids.add(&id); }
    void remove_walker_emitter(int n) { walker_emitter_ids.remove(n); }
    void add_water(int32_t id) { water_ids.add(&id); }
    void remove_water(int n) { water_ids.remove(n); }
    void add_curve(int16_t id) { curve_ids.add(&id); }
    void remove_curve(int n) { curve_ids.remove(n); }
    void add_city_box(int16_t id) { city_box_ids.add(&id); }
    void remove_city_box(int n) { city_box_ids.remove(n); }
    void add_empty_space(int16_t id) { empty_space_ids.add(&id); }
    void remove_empty_space(int n) { empty_space_ids.remove(n); }
    void add_boundary_plane(const BoundaryPlane& p) { boundary_planes.add(&p); }
    // The four planes just outside the map's sides, normals outward.
    void init_camera_limits();

    // The market (CityEconomy.cpp). Pool kinds: 0 general, 1 to 5 the
    // restaurant kinds' pools, 7 pools 3 to 5 together; others name nothing.
    int32_t get_market_size() const;
    void init_demand();
    int32_t get_stat_value(int16_t kind) const;
    // Pools never go below 0.
    void set_stat_value(int16_t kind, int32_t value);
    void add_stat_value(int16_t kind, int32_t amount);
    // The custom a restaurant of this city may expect against those of its
    // cuisine and price range; 0 for a restaurant of another city.
    int32_t get_restaurant_demand(int16_t firm_occupier_id) const;
    // 0 for a segment no restaurant serves.
    int32_t get_segment_demand(int8_t price_range, int8_t cuisine) const;
    // A zeroed record for the recipe unless it has one.
    void add_recipe_stat(int16_t recipe_id);
    // A zeroed record appended, for the saved game to fill.
    RecipeStat* append_recipe_stat();
    // Position of the recipe's record, 0 when none.
    int find_recipe_stat(int16_t recipe_id) const;
    void remove_recipe_stat(int n);

    // Population (CityPopulation.cpp): the map's dummy buildings and dummy
    // restaurants become real ones under the same ids.
    void realize_dummies();
    // Random place buildings, restaurants, buildings and walker sources.
    void create_initial_buildings();
    void create_initial_firms();
    // Up to four restaurants of the player's company on empty plots, joined
    // in two franchises of two.
    void create_restaurant_pairs();
    void remove_boundary_plane(int n) { boundary_planes.remove(n); }
    // Position (1-based) of the last entry of an id list (int16 or int32
    // entries) equal to id, 0 when none.
    static int find_last(const DynArray& list, int32_t id);
    int find_walker(int32_t id) const { return find_last(walker_ids, id); }
    int find_visitor(int32_t id) const { return find_last(visitor_ids, id); }
    int find_walker_emitter(int16_t id) const { return find_last(walker_emitter_ids, id); }
    int find_curve(int16_t id) const { return find_last(curve_ids, id); }
    const DynArray& get_road_ids() const { return road_ids; }
    const DynArray& get_bridge_ids() const { return bridge_ids; }
    const DynArray& get_building_ids() const { return building_ids; }
    const DynArray& get_firm_ids() const { return firm_ids; }
    const DynArray& get_place_building_ids() const { return place_building_ids; }
    const DynArray& get_empty_space_ids() const { return empty_space_ids; }
    const DynArray& get_city_box_ids() const { return city_box_ids; }
    // Id of entry n (from 1) of the city-box list, 0 out of range.
    int16_t get_city_box_id(int n) const {
        const void* entry = city_box_ids.get(n);
        return entry ? *static_cast<const int16_t*>(entry) : int16_t(0);
    }
    // The box of this city holding the point (x, y, z), faces included; of
    // overlapping boxes the one added later. Null when none.
    CityBox* find_city_box_at(const float point[3]) const;
    void clear_city_box_marks();

    // The head (its saved form is the saved game's).
    int16_t id = 0;  // record number in city_array
    int16_t city_res_id = 0;
    // People living in the city: its city-table record's population, set by
    // `init` and, since the saved head has no room for it, again on a load.
    // 0 keeps its streets empty.
    int32_t population = 0;
    uint8_t walker_percent = 100;  // percent of the population out walking at the busiest hour
    int16_t* cells = nullptr;
    CityVertex* vertices = nullptr;
    int16_t width = 0;
    int16_t height = 0;
    Scene* scene = nullptr;
    void** terrain_sectors = nullptr;  // the city view's; the city frees the array
    int16_t terrain_sector_count = 0;
    void** object_sectors = nullptr;
    int16_t object_sector_count = 0;
    int32_t market_factor = 0;
    int8_t rent_index = 0;
    float neighbour_factor = 0.0f;
    CityStatEntry stat_values[6];

    // The city's record of the city table, null when it has none.
    const CityRecord* get_city_record() const;
    // The population of that record, 0 without one.
    void set_population_from_record();

    // The saved game's numbering of the id lists: 1 roads to 18 the
    // boundary planes; 16, the recipe statistics, is no id list (null).
    static constexpr int list_count = 18, recipe_stat_list = 16, curve_list = 14;
    DynArray* get_list(int n);
    const DynArray* get_list(int n) const { return const_cast<City*>(this)->get_list(n); }

  private:
    // Entry n of a list of int16 or int32 record numbers; 0 outside the list.
    static int32_t id_at(const DynArray& list, int n) {
        const void* entry = list.get(n);
        if (!entry) return 0;
        if (list.get_record_size() == 2) {
            int16_t id;
            std::memcpy(&id, entry, sizeof id);
            return id;
        }
        int32_t id;
        std::memcpy(&id, entry, sizeof id);
        return id;
    }
    Road* get_road_on(int x, int y) const;
    float get_corner_height(const Road* road, int x, int y) const;

    DynArray road_ids{2, 20};
    DynArray bridge_ids{2, 10};
    DynArray place_building_ids{2, 10};
    DynArray building_ids{2, 10};
    DynArray firm_ids{2, 5};
    DynArray decor_ids{4, 100};
    DynArray street_light_ids{4, 10};
    DynArray traffic_light_ids{4, 10};
    DynArray car_ids{4, 20};
    DynArray walker_ids{4, 20};
    DynArray visitor_ids{4, 20};
    DynArray walker_emitter_ids{2, 10};
    DynArray water_ids{4, 10};
    DynArray curve_ids{2, 10};
    DynArray city_box_ids{2, 10};
    DynArray recipe_stats{int(sizeof(RecipeStat*)), 10};
    DynArray empty_space_ids{2, 10};
    DynArray boundary_planes{16, 5};
};

// The tilt of a plane seen along a heading (radians): across and along it.
void get_plane_tilt(const PlaneEq& plane, float heading, float* tilt_across, float* tilt_along);
