// The water system: makes and removes water surfaces, builds their meshes
// (one sector of the city's scene each) and animates them: a level offset
// swinging between two bounds and two texture layers drifting with the game
// step.
#pragma once
#include <cstdint>

#include "city/scenery/Water.h"

class Plane;
class SceneSector;

struct WaterLayer {
    float speed_v = 0;  // texture units per 1000 ms of game step
    float speed_u = 0;
    float tile_u = 1;  // world distance along y over which u runs through span_u
    float tile_v = 1;  // world distance along x over which v runs through span_v
    float u_from = 0, v_from = 0, u_to = 1, v_to = 1;
    float span_u = 1;
    float span_v = 1;

    float get_u(float y) const;
    float get_v(float x) const;
};

class WaterSys {
  public:
    // A surface's mesh holds 4 vertices a cell, indexed in 16 bits.
    static constexpr int64_t max_cells = 0xFFFF / 4;

    WaterSys();
    ~WaterSys() { deinit(); }
    WaterSys(const WaterSys&) = delete;
    WaterSys& operator=(const WaterSys&) = delete;

    void init() { initialised = 1; }
    // Removes every mesh.
    void deinit();
    // The animation values the city view puts in force on activation.
    void set_view_values();

    void set_level(float min, float max, float speed);
    void set_layer_speeds(int layer, float speed_v, float speed_u);
    void set_layer_tiles(int layer, float tile_u, float tile_v);
    void set_layer_window(int layer, float u_from, float v_from, float u_to, float v_to);

    // A new surface of the city; 0 (nothing made) for a grid without cells
    // or with more than `max_cells`.
    int32_t create_water(int16_t city_id, const WaterDesc& desc);
    // The id, or 0 when the surface has no mesh (then nothing changes).
    int32_t remove_water(int32_t id);
    void remove_water_by_plane(const Plane* plane);
    // Builds the meshes the city's surfaces lack.
    void create_meshes(int16_t city_id);
    // The meshes of the city's surfaces (every city's for 0); the surfaces stay.
    void remove_meshes(int16_t city_id);
    // The city's scene is going with every sector in it: its surfaces
    // forget their meshes.
    void forget_city_meshes(int16_t city_id);
    // A surface deleted with its mesh left to the scene.
    void forget_mesh() { --built_count; }
    // Flips the display; returns the new state.
    bool toggle(int16_t city_id);
    // One frame of animation of the city's surfaces (every city's for 0).
    void scroll(int16_t city_id);
    SceneSector* build_mesh(Water& w);

    bool is_initialised() const { return initialised != 0; }
    bool is_enabled() const { return enabled != 0; }
    float get_level() const { return level; }
    float get_level_speed() const { return level_speed; }
    const WaterLayer& get_layer(int layer) const { return layers[layer - 1]; }
    int32_t get_built_count() const { return built_count; }

  private:
    void drop_mesh(Water& w);

    uint8_t initialised = 0;
    uint8_t enabled = 1;
    float level_min = -10.0f;
    float level_max = 10.0f;
    float level_speed = 0.1f;
    float level = 0;
    WaterLayer layers[2];
    int32_t built_count = 0;
};

extern WaterSys water_sys;
