#include <algorithm>
#include <cmath>

#include "city/City.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "game/tables/CameraConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "unit/Unit.h"
#include "view/city/CityView.h"

namespace {

constexpr float pi = float(M_PI);
constexpr float cell_units = 256.0f;

// The facing of whichever building record the occupier has; false for none.
bool occupier_facing(Occupier& o, int* facing) {
    if (BuildingBase* b = o.as_building_base())
        *facing = b->rotation;
    else if (EmptySpace* e = o.as_empty_space())
        *facing = e->rotation;
    else if (DummyBuilding* d = o.as_dummy_building())
        *facing = d->rotation;
    else if (DummyFirm* f = o.as_dummy_firm())
        *facing = f->rotation;
    else
        return false;
    return true;
}

float plane_value(const BoundaryPlane& p, const Vector3& v) {
    return p.a * v.x + p.b * v.y + p.c * v.z + p.d;
}

// Moves the target back by `by` along the plane's normal.
void move_back(const BoundaryPlane& p, float by, Vector3& target) {
    const float length = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
    if (length == 0) return;
    target.x -= p.a / length * by;
    target.y -= p.b / length * by;
    target.z -= p.c / length * by;
}

// Unlike std::clamp, defined when the limits cross.
float clamp_to(float x, float lo, float hi) {
    return x < lo ? lo : x > hi ? hi : x;
}

Vector3 eye_of(const CameraSetting& s) {
    CameraOrbit orbit;
    orbit.set_from_setting(s);
    return orbit.eye;
}

}  // namespace

int CityView::init() {
    deinit();
    input_enabled = 1;
    bar_display_mode = 2;
    camera.init();
    const DefaultCameraValues& d = default_camera_values;
    default_camera = CameraSetting{};
    default_camera.target = {d.x, d.y, d.z};
    default_camera.heading = d.heading;
    default_camera.pitch = d.pitch;
    default_camera.distance = d.distance;
    default_camera.lens = d.perspective;
    default_camera.scale = 1.0f;
    set_camera_setting(default_camera);
    load_city_clip_values();
    main_view.set_near_far(city_clip_values.near_clip, city_clip_values.far_clip, city_clip_values.far_clip);
    city_mode = previous_mode = 0;
    edit_display = 1;
    reset_tools();
    reset_editor_settings();
    install_interior_hooks();
    hide_interior_actors = cpu_mhz() < 1000 ? 1 : 0;
    return hide_interior_actors;
}

Floor* CityView::get_floor() const {
    return floor_id ? floor_array.get(floor_id) : nullptr;
}

bool CityView::follow_to_floor(const Unit& unit) {
    if (unit.floor_id == floor_id) return false;
    const Floor* floor = floor_array.get(unit.floor_id);
    if (!floor) return false;
    enter_firm_floor(floor->occupier_id, floor->storey);
    return true;
}

void CityView::apply_camera(CameraSetting setting, bool immediate) {
    limit_camera_setting(setting);
    show_camera(setting, immediate);
}

void CityView::show_camera(const CameraSetting& setting, bool immediate) {
    if (immediate) {
        camera.end_transition();
        set_camera_setting(setting);
    } else {
        camera.start_transition(get_camera_setting(), setting);
    }
}

void CityView::apply_camera_setting(bool immediate) {
    apply_camera(default_camera, immediate);
}

void CityView::move_camera_to(float x, float y, bool immediate) {
    CameraSetting s = get_camera_setting();
    s.target.x = x;
    s.target.y = y;
    apply_camera(s, immediate);
}

void CityView::view_whole_city(bool immediate) {
    const City* city = get_city();
    if (!city) return;
    CameraSetting s = get_camera_setting();
    s.target.x = float(city->width) * 128.0f;
    s.target.y = float(city->height) * 128.0f;
    s.heading = pi;
    s.pitch = pi / 2;
    s.distance = 10000.0f;
    apply_camera(s, immediate);
}

void CityView::camera_go_to_occupier(int16_t occupier, bool immediate, bool search) {
    Occupier* o = occupier_array.get(occupier);
    if (!o) return;
    int facing = 0;
    if (!occupier_facing(*o, &facing)) facing = 0;
    float base = 0;
    if (!building_facing_heading(facing, &base)) return;
    CameraSetting s = get_camera_setting();
    s.pitch = 0.7853982f;
    s.distance = get_firm() ? 600.0f : 650.0f * float(std::max(o->get_size_x(), o->get_size_y()));
    const float x1 = float(o->cell_x) * cell_units, y1 = float(o->cell_y) * cell_units;
    const float x2 = float(o->get_x2() + 1) * cell_units, y2 = float(o->get_y2() + 1) * cell_units;
    const float points[5][2] = {{(x1 + x2) / 2, (y1 + y2) / 2}, {x1, y1}, {x2, y2}, {x2, y1}, {x1, y2}};
    bool found = false;
    for (int p = 0; p < 5 && !found; ++p)
        for (int k = 0; k < 4 && !found; ++k) {
            s.target.x = points[p][0];
            s.target.y = points[p][1];
            s.heading = wrap_angle(float(2 * k + 1) * pi / 4 + base);
            CameraSetting limited = s;
            if (search) limit_camera_setting(limited);
            found = !search || !camera_settings_differ(limited, s);
        }
    if (!search || !found) limit_camera_setting(s);
    show_camera(s, immediate);
}

int CityView::release_camera_follow(bool keep) {
    if (!keep) camera_follow_unit(0, 200.0f, 0.376f);
    return 1;
}

void CityView::limit_camera_setting(CameraSetting& s) {
    City* city = get_city();
    if (!city) return;
    const CameraLimitValues& v = camera_limit_values;
    const Firm* firm = get_firm();
    const int i = firm ? 0 : 1;
    s.projection_kind = 0;
    s.lens = v.perspective;
    s.scale = v.perspective;
    s.roll = 0;
    s.heading = wrap_angle(s.heading);
    s.pitch = wrap_angle(s.pitch);
    if (is_editor_mode()) return;
    const bool free_distance = followed_unit_id != 0;
    s.pitch = clamp_to(s.pitch, v.min_pitch[i], v.max_pitch[i]);
    if (!free_distance) s.distance = clamp_to(s.distance, v.min_distance[i], v.max_distance[i]);
    if (!firm) {
        for (int n = city->get_boundary_plane_count(); n >= 1; --n) {
            const BoundaryPlane* p = city->get_boundary_plane(n);
            if (!p) continue;
            if (const float at = plane_value(*p, s.target); at > 0) move_back(*p, at, s.target);
            if (v.bound_eye[1])
                if (const float at = plane_value(*p, eye_of(s)); at > 0) move_back(*p, at, s.target);
        }
    } else {
        const float off = v.margin[0];
        const float x1 = float(firm->cell_x) * cell_units - off, y1 = float(firm->cell_y) * cell_units - off;
        const float x2 = float(firm->get_x2() + 1) * cell_units + off;
        const float y2 = float(firm->get_y2() + 1) * cell_units + off;
        s.target.x = clamp_to(s.target.x, x1, x2);
        s.target.y = clamp_to(s.target.y, y1, y2);
        if (v.bound_eye[0]) {
            const Vector3 eye = eye_of(s);
            if (eye.x < x1) s.target.x += x1 - eye.x;
            if (eye.y < y1) s.target.y += y1 - eye.y;
            if (eye.x > x2) s.target.x += x2 - eye.x;
            if (eye.y > y2) s.target.y += y2 - eye.y;
        }
    }
    if (free_distance) return;
    if (!firm)
        s.target.z = 0;
    else if (const Floor* floor = get_floor())
        s.target.z = floor->get_base_height();
}

void CityView::push_camera_control(uint8_t mode) {
    saved_camera_control.push_back(mode);
}

void CityView::pop_camera_control() {
    if (saved_camera_control.empty()) return;
    camera_control = saved_camera_control.back();
    saved_camera_control.pop_back();
}
