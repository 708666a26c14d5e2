#include <cmath>

#include "engine/math/BoundBox.h"
#include "engine/math/Math3D.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "shell/sound/SoundListener.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/BaseView.h"

namespace {

constexpr float pi = float(M_PI);
// Height of the followed point above the body's centre.
constexpr float follow_height = 36.0f;
// A person holds a 2 x 2 block of 16-unit cells; it stands at the block's centre.
constexpr float cell_size = 16.0f;

// The unit's head actor, when it has one of its own.
Actor* head_actor(const Unit& unit) {
    Actor* head = BaseView::actor_list.get(unit.actor2_id);
    return head && head->get_owner() == &unit && head->get_owner_kind() == BaseView::kind_unit_head ? head
                                                                                                    : nullptr;
}

// Where the unit stands on its floor, for a unit without actors.
bool floor_point(const Unit& unit, Vector3* out) {
    const Floor* floor = floor_array.get(unit.floor_id);
    if (!floor) return false;
    const float x = float(unit.get_loc_x()) * cell_size + cell_size,
                y = float(unit.get_loc_y()) * cell_size + cell_size;
    const float* m = floor->matrix;
    *out = {x * m[0] + y * m[4] + m[12], x * m[1] + y * m[5] + m[13], x * m[2] + y * m[6] + m[14]};
    return true;
}

}  // namespace

bool unit_camera_point(Unit& unit, int part, Vector3* out) {
    Actor* body = unit.get_body_actor();
    if (part == 0) {
        if (Actor* head = head_actor(unit)) {
            // With its attachment the sphere is in the world, where the bone holds it.
            Sphere sphere{};
            head->get_bounding_sphere(&sphere, true);
            *out = sphere.centre;
            return true;
        }
        const Plane* mesh = body ? body->get_mesh() : nullptr;
        const int bone = unit.get_bone_index(Unit::bone_key_head);
        if (mesh && bone >= 0 && bone < mesh->get_frame_count()) {
            matrix_get_translation(out, mesh->get_frame(bone)->get_world_matrix());
            return true;
        }
    } else if (body) {
        *out = body->get_position();
        return true;
    }
    return floor_point(unit, out);
}

CameraSetting BaseView::get_camera_setting() const {
    CameraSetting s;
    if (view) view->get_camera(&s);
    return s;
}

bool BaseView::get_sound_camera(SoundCamera* out, float* near_distance) const {
    const View3D* v = get_view();
    if (!v) return false;
    CameraSetting s;
    v->get_camera(&s);
    out->target = {s.target.x, s.target.y, s.target.z};
    out->heading = s.heading;
    out->pitch = s.pitch;
    out->distance = s.distance;
    *near_distance = v->near_distance;
    return true;
}

void BaseView::set_camera_setting(const CameraSetting& setting) {
    if (view) view->set_camera(setting);
}

void BaseView::update_camera() {
    if (camera.update_transition()) set_camera_setting(camera.current);
}

int BaseView::camera_follow_unit(int unit_id, float distance, float pitch) {
    followed_unit_id = int16_t(unit_id);
    follow_distance = distance;
    Unit* unit = unit_array.get(unit_id);
    if (!unit) {
        followed_unit_id = 0;
        return 0;
    }
    if (!get_floor()) return 0;
    if (follow_to_floor(*unit)) return 1;
    Vector3 point;
    if (Actor* body = unit->get_body_actor()) {
        Sphere sphere{};
        body->get_bounding_sphere(&sphere, true);
        point = sphere.centre;
    } else if (!floor_point(*unit, &point)) {
        return 1;
    }
    CameraSetting s = get_camera_setting();
    s.target = {point.x, point.y, point.z + follow_height};
    s.pitch = pitch;
    s.distance = follow_distance;
    if (camera_settings_differ(s, get_camera_setting())) set_camera_setting(s);
    return 1;
}

void BaseView::camera_go_to(const Vector3& target, float heading, float pitch, float distance, int duration,
                            float accel_part, float decel_part) {
    CameraSetting s = get_camera_setting();
    s.target = target;
    s.heading = heading;
    s.pitch = pitch;
    s.distance = distance;
    if (duration <= 0) {
        camera.end_transition();
        set_camera_setting(s);
        return;
    }
    camera.start_transition(get_camera_setting(), s);
    camera.duration = duration;
    camera.accel_part = accel_part;
    camera.decel_part = decel_part;
}

void BaseView::camera_look_from(const Vector3& target, const Vector3& eye, int duration, float accel_part,
                                float decel_part) {
    CameraOrbit orbit;
    orbit.set_from_setting(get_camera_setting());
    orbit.eye = eye;
    orbit.target = target;
    CameraSetting s;
    orbit.get_setting(&s);
    camera_go_to(s.target, s.heading, s.pitch, s.distance, duration, accel_part, decel_part);
}

void BaseView::camera_go_to_unit(int unit_id, float heading_offset, float pitch, float distance, int duration,
                                 float accel_part, float decel_part, float height, int part) {
    Unit* unit = unit_array.get(unit_id);
    Vector3 point;
    if (!unit || !unit_camera_point(*unit, part, &point)) return;
    point.z += height;
    const Firm* firm = unit->get_firm();
    float base = 0;
    if (!firm || !building_facing_heading(firm->rotation, &base)) base = 0;
    const float heading = wrap_angle(float(unit->direction) * pi / 128 + base + heading_offset + pi / 2);
    camera_go_to(point, heading, pitch, distance, duration, accel_part, decel_part);
}
