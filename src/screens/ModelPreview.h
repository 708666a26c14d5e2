// The small 3D preview of models that several screens show: a scene with
// its lights, a view that clears only depth, and an actor list. This is the
// interface the recipe book uses; the shared version replaces it.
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
    ~ModelPreview();
    void init(float pitch, float distance);
    void deinit();
    void set_viewport(int x1, int y1, int x2, int y2);
    bool inside(int x, int y) const;
    void clear_scene(bool with_bounds);
    void add_lights(uint32_t ambient_argb);
    Actor* add_actor(ActorDef* model, int owner_kind, void* owner, int32_t* number = nullptr);
    void remove_actor(int32_t number);
    Actor* get_actor(int32_t number) const;
    static void flatten_materials(Actor& a, uint32_t specular_argb = 0, float power = 0);
    float fit_camera(float start, float h, float ratio, float target_pixels);
    CameraSetting get_camera() const;
    void set_camera(const CameraSetting& c);
    static float drag_angle(int press, int cursor);
    bool can_render() const;
    void render();
    Scene* get_scene() { return scene; }
    View3D* get_view() { return view; }
    ActorList* get_actors() { return actors; }

  private:
    Scene* scene = nullptr;
    View3D* view = nullptr;
    ActorList* actors = nullptr;
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
};
