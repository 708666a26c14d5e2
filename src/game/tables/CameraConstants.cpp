#include "game/tables/CameraConstants.h"

#include <cmath>
#include <cstdio>

#include "game/tables/GamePlayValue.h"

using game_play_value::integer;
using game_play_value::real;
using game_play_value::real_pair;
using game_play_value::true_pair;

DefaultCameraValues default_camera_values;
CameraLimitValues camera_limit_values;
MouseCameraValues mouse_camera_values;
CityClipValues city_clip_values;

namespace {

void load_default_camera() {
    DefaultCameraValues& v = default_camera_values;
    v.x = real("DEF_CAM", "def_x");
    v.y = real("DEF_CAM", "def_y");
    v.z = real("DEF_CAM", "def_z");
    v.heading = real("DEF_CAM", "def_hDir");
    v.pitch = real("DEF_CAM", "def_vDir");
    v.distance = real("DEF_CAM", "cam_dist");
    v.perspective = real("DEF_CAM", "perspfld");
}

void load_camera_limits() {
    CameraLimitValues& v = camera_limit_values;
    real_pair("MOUSELIM", "scoffset", v.margin);
    real_pair("MOUSELIM", "min_vdir", v.min_pitch);
    real_pair("MOUSELIM", "max_vdir", v.max_pitch);
    real_pair("MOUSELIM", "minCamDs", v.min_distance);
    real_pair("MOUSELIM", "maxCamDs", v.max_distance);
    true_pair("MOUSELIM", "boundEye", v.bound_eye);
    v.perspective = real("MOUSELIM", "perspfld");
    constexpr float radians = float(M_PI) / 180.0f;
    for (int i = 0; i < 2; ++i) {
        v.min_pitch[i] *= radians;
        v.max_pitch[i] *= radians;
    }
}

void load_mouse_camera() {
    MouseCameraValues& v = mouse_camera_values;
    const char* const kinds[2] = {"lr", "ed"};
    for (int e = 0; e < 2; ++e) {
        char key[9];
        auto scroll_key = [&](const char* what) {
            std::snprintf(key, sizeof key, "sc-%s-%s", kinds[e], what);
            return key;
        };
        real_pair("MOUSEVAR", scroll_key("mf"), v.scroll_factor[e]);
        real_pair("MOUSEVAR", scroll_key("mt"), v.scroll_term[e]);
        real_pair("MOUSEVAR", scroll_key("ap"), v.scroll_time_power[e]);
        real_pair("MOUSEVAR", scroll_key("dp"), v.scroll_distance_power[e]);
    }
    real_pair("MOUSEVAR", "zm-mw-mf", v.wheel_zoom);
    real_pair("MOUSEVAR", "zm-sd-mf", v.drag_zoom);
    real_pair("MOUSEVAR", "rt-xh-mf", v.heading_factor);
    real_pair("MOUSEVAR", "rt-yv-mf", v.pitch_factor);
    v.move_time = integer("MOUSEVAR", "moveTime");
    v.decel_part = real("MOUSEVAR", "decelPer");
}

}  // namespace

void load_camera_constants() {
    load_default_camera();
    load_camera_limits();
    load_mouse_camera();
}

void load_city_clip_values() {
    static bool loaded = false;
    if (loaded) return;
    CityClipValues& v = city_clip_values;
    v.far_clip = real("CITYV_3D", "far_clip");
    v.near_clip = real("CITYV_3D", "nearclip");
    v.editor_far_clip = real("CITYV_3D", "ear_clip");
    v.editor_near = real("CITYV_3D", "eearclip");
    loaded = true;
}
