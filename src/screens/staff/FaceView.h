// A small 3D view of one character over a rectangle of the screen: a model
// preview with one white ambient light, and the body and head actors of the
// unit shown in it.
#pragma once
#include <cstdint>

#include "screens/ModelPreview.h"

class Actor;
class ActorDef;
class ActorList;
class Scene;
class Unit;
class View3D;
struct BodyModel;
struct HeadModel;
struct UniqueModel;

class FaceView {
  public:
    static constexpr float near_distance = 8.0f, far_distance = 16392.0f;
    static constexpr float camera_z = 72.0f, camera_heading = 20.5f;
    // Head offset of a head record of kind 2 (and of a customer's other heads).
    static constexpr float special_head_x = 1.0f, customer_head_x = -0.3f;
    // Owner kinds of the figures' actors: unique model, body, head.
    static constexpr int kind_unique = 11, kind_body = 10, kind_head = 12;

    // What a view shows: the figure's model (a body or a unique model) and
    // an optional head hung on the body's bone of key 1, else on
    // `head_bone`; the actors' owners are what a pick reports.
    struct Figure {
        ActorDef* model = nullptr;
        void* owner = nullptr;
        int kind = kind_body;
        // The body's texture record (0 keeps the model's own).
        int body_texture = 0;
        ActorDef* head_model = nullptr;
        void* head_owner = nullptr;
        // The table records the models come from (null for none): the view
        // keeps their models in use while it draws them.
        UniqueModel* unique_record = nullptr;
        BodyModel* body_record = nullptr;
        HeadModel* head_record = nullptr;
        int head_bone = 0;
        // Heads of other kinds moved back a little (the customers').
        bool customer = false;
    };

    FaceView() = default;
    FaceView(const FaceView&) = delete;
    FaceView& operator=(const FaceView&) = delete;

    // A failed allocation is fatal.
    void init(float camera_x, float camera_distance);
    void deinit();
    void set_viewport(int x1, int y1, int x2, int y2);
    // The action the figures start on (0 unless set), at the frame time or,
    // with `random_start`, at a random point of its clip.
    void set_start_action(int action, bool random_start);
    // The scene emptied within the panels' bounds, with its one light.
    void setup_scene();
    // Shows the unit's own model, or its body with its head on the head bone;
    // `customer` dresses the body in the unit's body texture and moves heads
    // of other kinds back a little. Nothing for a unit without a body model.
    void load(const Unit& unit, bool customer);
    // Nothing beyond the light for a figure without a model; a head whose
    // bone the body's skeleton lacks stays where it is, unattached.
    void load(const Figure& figure);
    // The bone a head hangs from: the body's bone of key 1 (key_bone, -1 or
    // below when it has none), else the fallback; -1 when the chosen index
    // lies outside the skeleton's bone_count bones.
    static int pick_head_bone(int key_bone, int fallback, int bone_count);
    // Both actors gone; the light stays.
    void clear();
    // Both actors and the light gone (setup_scene brings the light back).
    void release();
    // Every textured material of the figure takes stage 0 from the texture
    // record (ModelRes's "M_TEX"); the figure's materials hold the only
    // reference taken. Nothing for 0 or a record outside the table; false
    // then or when the texture cannot be had.
    static bool dress_body(Actor& figure, int texture_record);
    // Starts the action at a random point of its clip (the owner kind's
    // clip of the actor's animation); nothing without animations.
    static void start_at_random(Actor& a, int action);
    // Draws the figure after `touch_models`.
    void render();
    // Marks the figure's model records used, so the model cache never frees
    // a model the view still holds; for every frame the view is shown, drawn
    // or not.
    void touch_models();

    Actor* get_body() const { return body; }
    Actor* get_head() const { return head; }
    View3D* get_view() const { return preview.get_view(); }
    Scene* get_scene() const { return preview.get_scene(); }

  private:
    Actor* add_actor(void* owner, int kind, void* model);
    void start_action(Actor& a) const;

    ModelPreview preview;
    Actor* body = nullptr;
    Actor* head = nullptr;
    UniqueModel* unique_record = nullptr;
    BodyModel* body_record = nullptr;
    HeadModel* head_record = nullptr;
    int action = 0;
    bool random_start = false;
};
