// An animated model placed in a scene. This holds what meshes and scenes ask
// of it: the kind of object that owns it, its bounding sphere with or without
// the actor attached to it, its links in a sector's actor list and its mesh.
#pragma once
#include <cstdint>

#include "engine/math/BoundBox.h"

class Plane;
class RenderOrder;
class Scene;
class SceneSector;
class View3D;

class Actor {
  public:
    Actor() = default;
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    void set_owner(int kind, void* object) {
        owner_kind = kind;
        owner = object;
    }
    int get_owner_kind() const { return owner_kind; }
    void* get_owner() const { return owner; }

    void set_bounding_sphere(const Sphere& sphere) { bounds = sphere; }
    // The actor's sphere; with the attachment, the smallest sphere holding
    // both the actor's and the attached actor's.
    void get_bounding_sphere(Sphere* out, bool with_attachment) const;
    void set_attachment(Actor* other) { attachment = other; }
    Actor* get_attachment() const { return attachment; }

    // The sector that lists the actor (and that sector's scene).
    void set_sector(SceneSector* s);
    SceneSector* get_sector() const { return sector; }
    void set_scene(Scene* s) { scene = s; }
    Scene* get_scene() const { return scene; }
    Actor* get_next_in_sector() const { return next_in_sector; }
    Actor* get_prev_in_sector() const { return prev_in_sector; }

    // The mesh the actor draws; not owned.
    void set_mesh(Plane* m) { mesh = m; }
    Plane* get_mesh() const { return mesh; }
    void set_shown(int flag) { shown = uint8_t(flag ? 1 : 0); }
    bool is_shown() const { return shown != 0; }
    bool is_ready() const;
    // True when the actor is shown and its sphere meets the view; keeps the
    // distance from the camera for sorting.
    bool update_visibility(View3D* view);
    float get_view_distance() const { return view_distance; }
    void render(View3D* view, int pass);
    void queue_render(RenderOrder* order, View3D* view, int pass);

  private:
    friend class SceneSector;

    int owner_kind = 0;
    void* owner = nullptr;
    Sphere bounds{};
    Actor* attachment = nullptr;
    Scene* scene = nullptr;
    SceneSector* sector = nullptr;
    Actor* next_in_sector = nullptr;
    Actor* prev_in_sector = nullptr;
    Plane* mesh = nullptr;
    uint8_t shown = 1;
    float view_distance = 0;
};
