// A small 3D view of models over a rectangle of the screen: a scene of its
// own, a view on the back buffer that clears only depth, so the models are
// drawn over the screen's pictures, and the actors shown in it. The screens
// that show an item, a set, a plate or a building turning in a box keep one
// each and apply their own turning and dragging rules to its camera.
#pragma once
#include <cstdint>

#include "engine/view/CameraSetting.h"

class Actor;
class ActorDef;
class ActorList;
class Scene;
class View3D;

class ModelPreview {
  public:
    static constexpr float near_distance = 8.0f, far_distance = 16392.0f;
    // The fit never steps in beyond this distance.
    static constexpr float nearest_distance = 20.0f;
    // A drag turns by its offset from the press point, at most this far.
    static constexpr float max_drag_angle = 2.9670597f;

    ModelPreview() = default;
    ~ModelPreview();
    ModelPreview(const ModelPreview&) = delete;
    ModelPreview& operator=(const ModelPreview&) = delete;

    // The scene, the view and the actor list; the view's camera is a default
    // setting with this pitch and distance. A failed allocation is fatal.
    void init(float pitch, float distance);
    // Safe a second time.
    void deinit();
    // The viewport on the back buffer and its depth surface, with the near
    // and far planes and the scene.
    void set_viewport(int x1, int y1, int x2, int y2);
    // Strictly inside the viewport.
    bool inside(int x, int y) const;

    // The scene emptied within the previews' bounds, or without bounds,
    // which also drops its lights.
    void clear_scene(bool with_bounds);
    static void clear_scene(Scene& scene, bool with_bounds);
    // A white directional light at both angles pi/4, then an ambient light
    // of the given colour (0xAARRGGBB), both at intensity 1.
    void add_lights(uint32_t ambient_argb);
    static void add_lights(Scene& scene, uint32_t ambient_argb);
    // The ambient light alone.
    void add_ambient_light(uint32_t argb);
    static void add_ambient_light(Scene& scene, uint32_t argb);

    // An actor of the model with a mesh of its own, owned by (kind, owner):
    // materials flattened, action 0 started when animated, in the scene and
    // shown. Its list number goes to `number`. Null for a null model.
    Actor* add_actor(ActorDef* model, int owner_kind, void* owner, int32_t* number = nullptr);
    // Out of the scene and the list; a number naming no actor is ignored.
    void remove_actor(int32_t number);
    Actor* get_actor(int32_t number) const;
    // Every material: white ambient, this specular colour and power.
    static void flatten_materials(Actor& a, uint32_t specular_argb = 0, float power = 0);

    // Steps the camera in from `start` by 5 until the projection of
    // (0, 0, -h) to (0, 0, +h) spans at least ratio x target pixels, or the
    // distance is `nearest` (20 unless given); the camera keeps its other
    // values. Returns the distance.
    float fit_camera(float start, float h, float ratio, float target_pixels,
                     float nearest = nearest_distance);
    CameraSetting get_camera() const;
    void set_camera(const CameraSetting& camera);
    // The angle a drag turns by: (press - cursor) / 400, held to +-170 degrees.
    static float drag_angle(int press, int cursor);

    bool can_render() const;
    // Draws the scene when the view can render.
    void render();

    Scene* get_scene() const { return scene; }
    View3D* get_view() const { return view; }
    ActorList* get_actors() const { return actors; }

  private:
    Scene* scene = nullptr;
    View3D* view = nullptr;
    ActorList* actors = nullptr;
    int left = 0, top = 0, right = 0, bottom = 0;
};
