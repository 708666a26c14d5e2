// What the city and place views share: the actor tag list (actor numbers
// that game objects keep, each actor tagged with its object's kind and the
// object), the actors of interior items, their particle effects and people,
// the release of any tagged actor, and the conversions from a screen point
// to the world (ground points, axis planes, picked actors).
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "engine/math/BoundBox.h"
#include "engine/math/Math3D.h"
#include "engine/model/ActorList.h"
#include "view/Camera.h"

class City;
class Curve;
class Floor;
class Unit;
class View3D;

class Actor;
class ActorDef;
class Floor;
class Item;
class Plane;
class Scene;
class SceneSector;
struct SoundCamera;
class Unit;
class View3D;

class BaseView {
  public:
    // Owner kinds of the actors the views make for game objects.
    enum ActorKind : uint8_t {
        kind_item = 2,
        kind_item_effect = 3,
        kind_item_mirror = 4,
        kind_unit_body = 6,
        kind_unit_head = 7,
        kind_held_item1 = 8,
        kind_held_item2 = 9,
        kind_building_upgrade = 13,
        kind_place_building = 14,
        kind_walker_body = 26,
        kind_walker_head = 27,
    };
    // The parts of a person `add_unit_actor` makes.
    enum UnitPart { part_body = 0, part_head = 1, part_held1 = 2, part_held2 = 3 };
    // Light kind and the colour of an item's light.
    static constexpr int item_light_kind = 3;
    // The ground shadow of a free-standing person.
    static constexpr const char* unit_shadow = "128x128c";

    BaseView() = default;
    explicit BaseView(View3D* v) : view(v) {}
    virtual ~BaseView() = default;
    // A view assigned afresh starts without actors and with the other's
    // camera.
    BaseView& operator=(BaseView&& other) noexcept {
        actor_list.deinit();
        camera = other.camera;
        followed_unit_id = other.followed_unit_id;
        follow_distance = other.follow_distance;
        scroll_start_time = other.scroll_start_time;
        return *this;
    }

    // The scene the view shows, its restaurant floor (null for none) and the
    // sector of a room of that floor (null: the actor goes to the scene).
    virtual Scene* get_scene() = 0;
    virtual Floor* get_floor() const = 0;
    virtual SceneSector* get_room_sector(int16_t room_id) = 0;

    // One-frame overlays in the scene's temporary mesh (ViewOverlays.cpp),
    // made when the scene has none; null without a scene. Colours are red,
    // green, blue, alpha.
    Plane* get_overlay_plane();
    // A flat quad at height z with texel bounds (below 0: the whole
    // texture) of the named texture, or none for a null name.
    void add_overlay_quad(float x1, float y1, float x2, float y2, Color colour, float z,
                          const char* texture_name, int ua, int va, int ub, int vb);
    void add_overlay_line(const Vector3& a, const Vector3& b, Color colour);
    // A filled square of half size `half` at the world point's screen
    // place, with the number beside it unless it is no_number; (x, y, half)
    // in out, or (0, 0, -1) when the point is not on screen (false).
    static constexpr int32_t no_number = 0x0FFFFFFF;
    bool draw_marker(int out[3], const Vector3& point, Color colour, int32_t number, int half);
    // The curve in the colour (line segments a tenth of it apart for a
    // Bezier curve) and, with show_points, its points as numbered magenta
    // markers and a Bezier curve's control polygon in red; 0 (nothing
    // drawn) when the curve is not in view.
    int draw_curve_overlay(Curve* curve, Color colour, bool show_points);
    // The floor's cell kinds as coloured "GRID_EXT" quads in the plane,
    // rectangles of one kind merged; kind 0 draws nothing.
    void set_grid_texture(const Floor& floor, Plane& plane);
    void add_grid_cells(const Floor& floor, Plane& plane, int x1, int y1, int x2, int y2, int material);
    // The whole screen darkened (below 5) or lightened (above) by 16 of
    // alpha a step; nothing at 5.
    static void draw_brightness_overlay(int brightness);

    // Draws what the 2D layer holds, or drops it when the layer cannot draw.
    static void flush_2d();
    // A decoration's actor turned about z by its angle, scaled and placed.
    static void pose_decor_actor(Actor* actor, const class Decor& decor);

    // The tag list lives from game load to unload.
    static void init_actor_tags();
    static void free_actor_tags();

    // An actor of the model in the tag list, tagged (kind, object), in the
    // view's scene; its materials' render modes 0, 1, 2 become 5, 6, 8.
    Actor* add_tagged_actor(ActorDef* model, int kind, void* object);
    // The item's actor, made when it has no live one: in its room's sector,
    // with its particle effect, a food lift's walls and the item's light.
    Actor* create_item_actor(ActorDef* model, Item* item);
    // Gives the item the effect actor of the particle script its record
    // names (SCRIPT\PSCRIPT\<name>.TXT); returns the item's actor.
    Actor* attach_particle_emitter(Item* item);
    // The actor of a person's part in its room's sector: the body (a
    // customer's texture rule), the head (replacing a live old one) or the
    // held item of slot `slot` of group 1 or 2 with the item's particle
    // effect; null without a model or, for a slot, without its item.
    Actor* add_unit_actor(ActorDef* model, Unit* unit, int part, int slot);
    // Once a frame for each shown person: the body made when missing and
    // posed at the unit's place, the head and the held items made and hung
    // from their bones, all moved to the room's sector, the ground shadow of
    // a free-standing person and the body's sound.
    void create_unit_actors(Unit* unit);
    // Places and dresses an interior item's actor once a frame.
    void create_item_actors(Item* item);
    // The sounds of the shown floor's items and their effects.
    void update_item_sounds();

    // Forgets the game object's link to actor n, stops its sound, takes it
    // out of its sector or scene and deletes it; nothing for a number that
    // names no actor.
    void clear_actor_link(int actor_number);
    // The same, only while `owner` still owns the actor: a number kept by a
    // thing may name another's actor by now.
    void clear_owned_actor_link(int actor_number, const void* owner);

    // The nearest mesh the screen point's ray hits: sector meshes whose
    // category bit is in plane_mask, actors whose mesh category and owner
    // kind bits are in the masks (never particle effects nor mirrored
    // items); null outside the viewport or without a hit.
    Plane* pick_actor(int sx, int sy, Vector3* out_point, uint32_t plane_mask, uint64_t kind_mask);
    // The screen point's ray against an axis plane or any plane; false
    // outside the viewport or when the ray does not cross it.
    bool screen_to_ground(int sx, int sy, float* out_x, float* out_y, float z);
    bool screen_to_x_plane(int sx, int sy, float x, float* out_y, float* out_z);
    bool screen_to_y_plane(int sx, int sy, float* out_x, float y, float* out_z);
    bool screen_to_any_plane(int sx, int sy, Vector3* out_point, const PlaneEq& plane);
    // The ray from the near to the far plane under the screen point; false
    // outside the viewport.
    bool screen_ray(int sx, int sy, Segment* out);

    static ActorList actor_list;
    // The 3D view the view draws through (the engine's main view by default).
    View3D* view = nullptr;
    View3D* get_view() const;

    // ---- Camera (BaseViewCamera.cpp) ----
    // The shown city; none by default.
    virtual City* get_city() const { return nullptr; }
    // Holds the setting to where the view's camera may go; unchanged by default.
    virtual void limit_camera_setting(CameraSetting& setting) { (void)setting; }

    // The 3D view's present camera setting.
    CameraSetting get_camera_setting() const;
    // What the sound manager hears from: the camera and its near distance;
    // false without a 3D view.
    bool get_sound_camera(SoundCamera* out, float* near_distance) const;
    void set_camera_setting(const CameraSetting& setting);
    // Once a frame: moves the 3D view's camera by the running transition.
    void update_camera();

    // Follows the unit (every frame, with the stored distance): 1 while it
    // does; a unit that does not exist (0 too) ends following.
    int camera_follow_unit(int unit_id, float distance, float pitch);
    // A duration of 0 or below sets the camera at once.
    void camera_go_to(const Vector3& target, float heading, float pitch, float distance, int duration,
                      float accel_part, float decel_part);
    void camera_look_from(const Vector3& target, const Vector3& eye, int duration, float accel_part,
                          float decel_part);
    // Looks at the unit's head (part 0) or body (part 1), raised by height,
    // from ahead of it turned by heading_offset.
    void camera_go_to_unit(int unit_id, float heading_offset, float pitch, float distance, int duration,
                           float accel_part, float decel_part, float height, int part);
    bool is_camera_moving() const { return camera.is_moving(); }

    // ---- Mouse camera (MouseCamera.cpp) ----
    // Moves the target over the ground: a drag of both buttons, the screen
    // edges and, unless ignore_keys, the arrow keys.
    void process_mouse_scroll(bool ignore_keys);
    // The wheel and a Shift + right-button drag.
    void process_mouse_zoom();
    // A right-button drag turns heading and pitch.
    void process_mouse_rotate();
    // False while a screen under the mouse takes the wheel.
    bool is_wheel_free() const;

    Camera camera;
    int16_t followed_unit_id = 0;
    float follow_distance = 200.0f;

  protected:
    // Into the sector, or without one into the view's scene.
    void add_to_sector(Actor* actor, SceneSector* sector);
    // In the city view: enters the unit's floor when another one is shown;
    // true when it did.
    virtual bool follow_to_floor(const Unit& unit) {
        (void)unit;
        return false;
    }

  private:
    // Each material's render mode 0, 1, 2 becomes 5, 6, 8; triangles sorted.
    static void remap_materials(Plane* mesh);
    // Starts a short step to the limited setting unless it changes nothing
    // or takes the eye into a camera box from outside all of them.
    void move_camera_step(CameraSetting setting, int32_t move_time, float decel_part);
    uint32_t scroll_start_time = 0;  // 0 while not scrolling
};

// Where the camera looks at a unit: part 0 the head (its head actor's
// middle, else the body's head bone), 1 the body actor's place; a unit
// without actors where it stands on its floor. False when it has neither.
bool unit_camera_point(Unit& unit, int part, Vector3* out);
