// One region of a scene: a box with one static mesh, its own lights, a
// linked list of the actors standing in it and the portals to its
// neighbours. The scene decides what is seen; the sector draws it.
#pragma once
#include <cstdint>

#include "engine/math/BoundBox.h"

class Actor;
class Light;
class Plane;
class Portal;
class RenderOrder;
class Scene;
class View3D;
struct SectorTreeNode;

class SceneSector {
  public:
    static constexpr int max_clip_planes = 6;

    SceneSector() = default;
    ~SceneSector() { deinit(); }
    SceneSector(const SceneSector&) = delete;
    SceneSector& operator=(const SceneSector&) = delete;

    void init(const BoundBox& b);
    void deinit();
    const BoundBox& get_box() const { return box; }
    // A new box, keeping the actors, lights and mesh.
    void set_box(const BoundBox& b) { box = b; }

    void set_scene(Scene* s) { scene = s; }
    Scene* get_scene() const { return scene; }

    // The sector owns its mesh.
    void set_plane(Plane* mesh);
    Plane* get_plane() const { return mesh; }

    void add_actor(Actor* actor);
    void remove_actor(Actor* actor);
    void remove_all_actors();
    Actor* get_first_actor() const { return first_actor; }
    Actor* get_last_actor() const { return last_actor; }

    // The sector owns its lights.
    Light* add_light();
    void remove_light(Light* light);
    void remove_all_lights();
    int get_light_count() const { return light_count; }
    Light* get_light(int i) const { return i >= 0 && i < light_count ? lights[i] : nullptr; }
    uint8_t get_light_group() const { return light_group; }
    void set_light_group(uint8_t group) { light_group = group; }

    void set_visible(int flag) { visible = uint8_t(flag ? 1 : 0); }
    int get_visible() const { return visible; }
    bool is_visible() const { return visible != 0 && scene != nullptr; }

    // The sector deletes a portal it removes.
    int add_portal(Portal* portal);
    void remove_portal(Portal* portal);
    int get_portal_count() const { return portal_count; }
    Portal* get_portal(int i) const { return i >= 0 && i < portal_count ? portals[i] : nullptr; }

    void collect(RenderOrder* order, View3D* view, int pass);
    // Walkers queued per view and frame: max(5, MHz x 20 / 1000), worked out
    // once from the clock source (the processor clock by default).
    static int walker_limit();
    using ClockSource = int32_t (*)();
    static void set_clock_source(ClockSource source);
    // The head actor drawn after a walker's body; null when none. Filled by
    // the world that keeps the walkers.
    using WalkerHeadHook = Actor* (*)(View3D* view, Actor* body);
    static WalkerHeadHook walker_head_hook;
    static constexpr int walker_body_kind = 26;
    static constexpr int walker_head_kind = 27;
    void render(View3D* view, int pass, int flag);
    void render_reflections(View3D* view);
    // Continues the scene's dot3 light choice with the sector's own lights.
    void select_dot3_light(View3D* view);
    // Writes the sector's baked lights into the mesh's vertex colours; the
    // base colour has red in its lowest byte, then green, then blue.
    void bake_lights(Plane* mesh, uint32_t base_colour);

    // Stencil shadows (while the scene's shadow flag is on).
    // The stencil bits a receiver uses: 8 for D24S8, 4 for D24X4S4, else 0.
    int stencil_depth(View3D* view) const;
    void render_shadow_receiver(Plane* mesh, View3D* view, int pass);
    void render_shadows(View3D* view, Light* const* scene_lights, int count, int depth);
    // True when any volume was drawn; counts the volumes the camera stands in.
    bool draw_shadow_volumes(View3D* view, Light* light, int* volume_count);
    // Whole when it fits one indexed batch, else in runs the batches can hold.
    static void add_shadow_geometry(RenderOrder* order, const Matrix* transform, const uint8_t* vertices,
                                    const uint16_t* indices, int vertex_count, int index_count);
    static constexpr int max_run_vertices = 0x3FFF;
    static constexpr int max_run_indices = 32765;
    // The darkening quad's alpha for a light of squared colour length m,
    // with D and A the sums over the other and the ambient lights.
    static int shadow_alpha(float m, float D, float A);
    // D and A of the lights: their squared colour lengths summed over the
    // lights of kind other than 0 and over those of kind 0.
    static void sum_light_colours(Light* const* lights, int count, float* D, float* A);
    // A black screen quad of the alpha over the view's rectangle, drawn where
    // the stencil value lies above the receiver's mark of that depth.
    static void darken_stencilled(View3D* view, int alpha, int depth);

    // Portal flood state and the clip planes it gives.
    int reach_count = 0;
    uint8_t processed = 0;
    uint8_t resolved = 0;
    PlaneEq clip_planes[max_clip_planes] = {};
    int clip_plane_count = 0;
    SectorTreeNode* tree_node = nullptr;
    int light_set = 0;

  private:
    void unlink(Actor* actor);
    void enable_lights();
    void disable_lights();
    // The visible actors, farthest first, in the scene's sorting scratch.
    int gather_sorted(View3D* view, Actor*** out);

    Scene* scene = nullptr;
    BoundBox box;
    Plane* mesh = nullptr;
    Portal** portals = nullptr;
    int portal_count = 0;
    int portal_capacity = 0;
    Actor* first_actor = nullptr;
    Actor* last_actor = nullptr;
    Light** lights = nullptr;
    int light_count = 0;
    int light_capacity = 0;
    uint8_t light_group = 0;
    uint8_t visible = 1;
};
