// What the city and place views share: the actors they make for game objects
// (numbered for life in `actor_list`) and the release of one of them.
#pragma once
#include <cstdint>

#include "engine/model/ActorList.h"
#include "view/Camera.h"

class City;
class Floor;
class Unit;
class View3D;

class BaseView {
  public:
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

    // Forgets the game object's link to actor n, takes the actor out of its
    // scene and deletes it; nothing for a number that names no actor.
    void clear_actor_link(int actor_number);

    ActorList actor_list;

    // The actor tags that tell a picked scene actor's game object.
    static void init_actor_tags() {}
    static void free_actor_tags() {}

    // ---- Camera (BaseViewCamera.cpp) ----
    // The shown city and floor; none by default.
    virtual City* get_city() const { return nullptr; }
    virtual Floor* get_floor() const { return nullptr; }
    // Holds the setting to where the view's camera may go; unchanged by default.
    virtual void limit_camera_setting(CameraSetting& setting) { (void)setting; }

    // The 3D view's present camera setting.
    CameraSetting get_camera_setting() const;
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

    View3D* view = nullptr;
    Camera camera;
    int16_t followed_unit_id = 0;
    float follow_distance = 200.0f;

  protected:
    // In the city view: enters the unit's floor when another one is shown;
    // true when it did.
    virtual bool follow_to_floor(const Unit& unit) {
        (void)unit;
        return false;
    }

  private:
    // Starts a short step to the limited setting unless it changes nothing
    // or takes the eye into a camera box from outside all of them.
    void move_camera_step(CameraSetting setting, int32_t move_time, float decel_part);
    uint32_t scroll_start_time = 0;  // 0 while not scrolling
};

// Where the camera looks at a unit: part 0 the head, 1 the body; false when
// the unit stands on no floor.
bool unit_camera_point(const Unit& unit, int part, Vector3* out);
