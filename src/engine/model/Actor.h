// One placed, drawable instance of a model definition: its transform node,
// the mesh it draws (a copy of its own or the definition's shared one), the
// action it plays, its morphs, an owned billboard or particle-emitter
// attachment, and the owner kind and owner object that the game tags it with.
#pragma once
#include <cstdint>

#include "engine/math/BoundBox.h"

class ActorDef;
class AnimDef;
class Billboard;
class Morph;
class ParticleEmitter;
class Plane;
class RenderOrder;
class Scene;
class SceneSector;
class TransformNode;
class View3D;

class Actor {
  public:
    enum Attachment : uint8_t { attach_none = 0, attach_billboard = 1, attach_emitter = 2 };
    static constexpr int kind_count = 36;

    Actor() = default;
    ~Actor() { deinit(); }
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    // The definition and animation come first (ActorList::add sets them).
    void set_def(ActorDef* d) { def = d; }
    ActorDef* get_def() const { return def; }
    void set_anim(AnimDef* a) { anim = a; }
    AnimDef* get_anim() const { return anim; }
    void create(bool shared_mesh);
    void deinit();
    // Refreshes the definition from the owner and returns it.
    ActorDef* get_model_def();

    void set_owner(int kind, void* object) {
        owner_kind = uint8_t(kind);
        owner = object;
    }
    int get_owner_kind() const { return owner_kind; }
    void* get_owner() const { return owner; }
    // The actor owns the attachment and, from then on, its definition.
    void set_attachment(Billboard* b);
    void set_attachment(ParticleEmitter* e);
    int get_attachment_kind() const { return attachment_kind; }
    Billboard* get_billboard() const;
    ParticleEmitter* get_emitter() const;

    void set_sector(SceneSector* s);
    SceneSector* get_sector() const { return sector; }
    void set_scene(Scene* s) {
        sector = nullptr;
        scene = s;
    }
    Scene* get_scene() const { return scene; }
    Actor* get_next_in_sector() const { return next_in_sector; }
    Actor* get_prev_in_sector() const { return prev_in_sector; }

    int get_list_number() const { return list_number; }
    void set_radius_scale(float s) { radius_scale = s; }
    float get_radius_scale() const { return radius_scale; }

    // Actions: the clip that plays the action comes from the animation.
    void set_action(int action, uint32_t start);
    int get_action() const { return action_id; }
    int get_clip() const { return clip; }
    int get_linked() const { return linked; }
    uint32_t get_start_time() const { return start_time; }
    // The actor's clock: real time for screen previews and table records
    // (kinds 1, 5, 10, 11), the game clock for all others.
    uint32_t get_clock() const;
    // Whether the current clip is drawn from the definition's baked copies.
    bool plays_baked_clip() const;

    // Owner work, then animate; out gets the mesh to draw or null.
    void update(View3D* view, int pass, Plane** out);
    void animate(View3D* view, int pass, Plane** out);
    void render(View3D* view, int pass);
    void queue_render(RenderOrder* order, View3D* view, int pass);
    int pose_interval(View3D* view);
    Plane* pose_baked(View3D* view, bool pose_own_mesh);

    bool update_visibility(View3D* view, int pass = 1);
    bool is_visible() const { return visible != 0; }
    float get_view_distance() const { return view_distance; }
    bool is_ready() const;
    void set_enabled(bool on) { enabled = uint8_t(on ? 1 : 0); }
    bool is_shown() const { return enabled != 0; }

    Plane* get_mesh() const { return mesh; }
    Plane* get_drawn_mesh() const { return drawn_mesh; }
    bool is_shared() const { return shared != 0; }
    int get_level() const { return level; }
    TransformNode* get_node() const { return node; }

    // Placement.
    Vector3 get_position() const;
    void set_position(const Vector3& p);
    void set_position_xyz(float x, float y, float z) { set_position(Vector3{x, y, z}); }
    void set_matrix(const Matrix& m);
    Matrix get_rotation_matrix() const;
    Matrix get_world_matrix() const;
    // Radians: about z, then about the new x axis, then the new y axis.
    void set_rotation(float z, float x, float y);
    void set_rotation_z(float z) { set_rotation(z, rotation[1], rotation[2]); }
    void set_rotation_x(float x) { set_rotation(rotation[0], x, rotation[2]); }
    void set_rotation_y(float y) { set_rotation(rotation[0], rotation[1], y); }
    void get_rotation(float* z, float* x, float* y) const;
    float get_rotation_z() const { return rotation[0]; }
    float get_rotation_x() const { return rotation[1]; }
    float get_rotation_y() const { return rotation[2]; }

    // The model's sphere in model space; with the attachment, placed in the
    // world (by the attachment's position or the node) and scaled.
    void get_bounding_sphere(Sphere* out, bool with_attachment);

    // Morphs by name.
    Morph* add_morph(const char* morph_name, const char* folder, const char* file_name);
    Morph* find_morph(const char* morph_name) const;
    void set_morph_weights(const char* morph_name, const float* weights, int count);
    void set_morph_weights_timed(const char* morph_name, const float* weights, int count, uint32_t start,
                                 uint32_t duration);
    int get_morph_count() const { return morph_count; }
    Morph* get_morph(int i) const { return morphs[i]; }

  private:
    friend class ActorList;
    friend class SceneSector;

    void hang_shared_mesh();
    void unhang_shared_mesh();
    void attach_walker_head(View3D* view);
    void draw(View3D* view, int pass, RenderOrder* order);
    Morph* morph_for(const char* morph_name);

    ActorDef* def = nullptr;
    AnimDef* anim = nullptr;
    uint8_t owner_kind = 0;
    void* owner = nullptr;
    uint8_t attachment_kind = attach_none;
    void* attachment = nullptr;
    SceneSector* sector = nullptr;
    Scene* scene = nullptr;
    Actor* next_in_sector = nullptr;
    Actor* prev_in_sector = nullptr;
    float radius_scale = 1.0f;
    int32_t list_number = 0;
    int32_t action_id = 0;
    int32_t clip = 1;
    uint8_t linked = 0;
    uint32_t start_time = 0;
    uint32_t last_pose_time = 0;
    uint8_t posed = 0;
    TransformNode* node = nullptr;
    Plane* mesh = nullptr;
    Plane* drawn_mesh = nullptr;
    uint8_t shared = 0;
    int32_t level = 0;
    uint8_t visible = 0;
    float view_distance = 0;
    int32_t morph_capacity = 0;
    int32_t morph_count = 0;
    Morph** morphs = nullptr;
    float rotation[3] = {0, 0, 0};
    uint8_t enabled = 1;
};

// One hidden flag per owner kind; only the city editor sets them.
bool actor_kind_visible(int kind);
void set_actor_kind_visible(int kind, bool visible);
