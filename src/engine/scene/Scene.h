// Everything one 3D view draws: sectors with their meshes, lights and actors,
// scene-wide lights, free actors, a sky box, a sun plane and two temporary
// meshes. It finds the sectors a view sees through a box tree over them,
// sorts them nearest first and draws them in a fixed order of passes.
#pragma once
#include <cstdint>

#include "engine/math/BoundBox.h"

class Actor;
class Light;
class Plane;
class RenderOrder;
class SceneSector;
class SkyBox;
class View3D;

// Node of the sector tree; leaves hold one sector.
struct SectorTreeNode {
    SectorTreeNode* parent = nullptr;
    int split_axis = 3;
    SectorTreeNode* left = nullptr;
    SectorTreeNode* right = nullptr;
    BoundBox box;
    Vector3 split_point{};
    SceneSector* sector = nullptr;
};

// The dot3 light choice of one frame: the directional light best aligned
// with the camera's forward axis, filled by the scene and its sectors.
struct Dot3Record {
    int32_t taken = 0;
    int32_t spare = 0;
    int32_t counted = 0;  // at most 2
    float best = -1.0f;
    float second_best = -1.0f;
    Vector3 direction{};
    float diffuse[4] = {};
};

class Scene {
  public:
    // What the scene asks of the world for its sun plane: updates the day
    // light for the view and returns -1 outside its hours. Null: no day light.
    using DayLightHook = int (*)(View3D* view);
    static DayLightHook day_light_hook;

    Scene() = default;
    virtual ~Scene() { deinit(); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    void init();
    void deinit();
    // Empties the scene and sets its bounds (null keeps them).
    void clear(const Vector3* min = nullptr, const Vector3* max = nullptr);

    // Owned content: a differing new pointer deletes the old object.
    void set_sky_box(SkyBox* box);
    SkyBox* get_sky_box() const { return sky_box; }
    void set_sun_plane(Plane* plane);
    Plane* get_sun_plane() const { return sun_plane; }
    void set_temp_plane(Plane* plane);
    void set_temp_plane2(Plane* plane);
    void free_temp_plane() { set_temp_plane(nullptr); }
    void free_temp_plane2() { set_temp_plane2(nullptr); }
    Plane* get_temp_plane() const { return temp_planes[0]; }
    Plane* get_temp_plane2() const { return temp_planes[1]; }

    // Free actors, not owned; numbers are 1-based.
    Actor* add_actor(Actor* actor);
    void remove_actor(Actor* actor);
    void remove_all_actors();
    int get_actor_count() const { return actor_count; }
    Actor* get_actor(int n) const { return n >= 1 && n <= actor_count ? actors[n - 1] : nullptr; }

    // Sectors, owned; numbers are 1-based.
    SceneSector* add_sector();
    void remove_sector(SceneSector* sector);
    int get_sector_count() const { return sector_count; }
    SceneSector* get_sector(int n) const { return n >= 1 && n <= sector_count ? sectors[n - 1] : nullptr; }

    // Scene lights, owned; indices are 0-based.
    Light* add_light();
    void remove_light(Light* light);
    void remove_all_lights();
    int get_light_count() const { return light_count; }
    Light* get_light(int i) const { return i >= 0 && i < light_count ? lights[i] : nullptr; }
    Light* const* light_array() const { return lights; }
    void enable_lights();
    void disable_lights();

    // The light group whose lights are switched on; 0 means the scene's own.
    uint8_t get_light_group() const { return light_group; }
    void set_light_group(uint8_t group) { light_group = group; }

    void set_shadows(int flag) { flags = flag ? (flags | 0x100) : (flags & ~0xF00); }
    bool has_shadows() const { return (flags & 0xF00) != 0; }
    int get_flags() const { return flags; }
    bool is_ready() const { return true; }

    // Picks the active directional scene light best aligned with the
    // camera's forward axis and hands its device slot (-1: none) to the
    // vertex-shader builder as the dot3 light.
    void select_dot3_light(View3D* view);
    Dot3Record* get_dot3_record() { return &dot3; }
    // Compares a light's alignment with the record's; true when it became
    // the best.
    bool offer_dot3_light(const Light& light, float alignment);

    // Draws the scene through the view (between the device's begin and end of scene).
    virtual void render(View3D* view);
    void collect_render_order(RenderOrder* order, View3D* view);
    void render_reflections(View3D* view);
    // For every scene light: the given sectors' shadow volumes into the
    // stencil buffer and, when any was drawn, the darkening quad.
    void render_shadows_stencil(View3D* view, SceneSector* const* list, int count, int stencil_bits);

    void build_sector_tree();
    void drop_sector_tree();
    const SectorTreeNode* get_sector_tree() const { return tree; }
    // The sectors the last visibility pass found, in drawing order.
    int get_visible_count() const { return visible_count; }
    SceneSector* get_visible(int i) const { return i >= 0 && i < visible_count ? visible[i] : nullptr; }
    // Finds the visible sectors through the tree and sorts them nearest first.
    void find_visible_sectors(View3D* view);
    // The last sector whose box holds the camera; null when none.
    SceneSector* find_camera_sector(View3D* view) const;
    // The portal flood from the start sector: the visible list in flood order
    // with each sector's clip planes.
    void flood_portals(View3D* view, SceneSector* start);

    void set_sectors_visible(SceneSector* const* list, int count, int flag);
    // The plane through the camera the last sort measured from.
    const PlaneEq& get_sort_plane() const { return sort_plane; }
    // The sectors whose tree leaves meet the box, at most `room` of them;
    // returns how many were written.
    int find_sectors_in_box(const BoundBox& box, SceneSector** out, int room);

    // Room for n actor pointers, reused by the sectors to sort their actors.
    Actor** sort_scratch(int n);

    // First: the bounding box, minimum corner then maximum corner.
    BoundBox bounds;

  private:
    SectorTreeNode* build_node(SceneSector** list, int start, int end, SectorTreeNode* parent);
    void delete_node(SectorTreeNode* node);
    void walk(SectorTreeNode* node, View3D* view, bool inside);
    void collect_in_box(const SectorTreeNode* node, const BoundBox& box, SceneSector** out, int room, int* n);
    void append_visible(SceneSector* s);
    void remove_visible_at(int i);
    void settle(View3D* view);
    void draw_sector(SceneSector* s, View3D* view, int pass, int flag);
    void draw_temp_planes(View3D* view, int pass);
    void draw_free_actors(View3D* view, int pass);
    void reset_view_counters(View3D* view);

    SkyBox* sky_box = nullptr;
    Plane* sun_plane = nullptr;
    SceneSector** sectors = nullptr;
    int sector_count = 0;
    int sector_capacity = 0;
    SectorTreeNode* tree = nullptr;
    SceneSector** visible = nullptr;
    int visible_count = 0;
    int visible_capacity = 0;
    Light** lights = nullptr;
    int light_count = 0;
    int light_capacity = 0;
    uint8_t light_group = 0;
    Plane* temp_planes[2] = {};
    Actor** actors = nullptr;
    int actor_count = 0;
    int actor_capacity = 0;
    Dot3Record dot3;
    int flags = 0;
    PlaneEq sort_plane{};
    int scratch_capacity = 0;
    Actor** scratch = nullptr;
};

extern Scene main_scene;
