// The camera's game parameters, copied once from the game parameter table
// after it is loaded: the default camera, the city view's camera limits and
// the mouse camera's factors. A pair "a/b" holds [0] for a restaurant floor
// and [1] for the city exterior.
#pragma once
#include <cstdint>

// Reads every key below; a missing one is fatal.
void load_camera_constants();

// {DEF_CAM} the city view's default camera.
struct DefaultCameraValues {
    float x, y, z;      // [def_x] [def_y] [def_z]
    float heading;      // [def_hDir] radians
    float pitch;        // [def_vDir] radians
    float distance;     // [cam_dist]
    float perspective;  // [perspfld]
};
extern DefaultCameraValues default_camera_values;

// {MOUSELIM} where the city view's camera may go.
struct CameraLimitValues {
    float margin[2];        // [scoffset] widens a restaurant's footprint
    float min_pitch[2];     // [min_vdir] read in degrees, kept in radians
    float max_pitch[2];     // [max_vdir]
    float min_distance[2];  // [minCamDs]
    float max_distance[2];  // [maxCamDs]
    uint8_t bound_eye[2];   // [boundEye] "T/F": the eye is bounded too
    float perspective;      // [perspfld]
};
extern CameraLimitValues camera_limit_values;

// {MOUSEVAR} the mouse camera; [e][f] with e 0 for a drag ("sc-lr-"), 1 for
// edge and key scrolling ("sc-ed-").
struct MouseCameraValues {
    float scroll_factor[2][2];          // [sc-lr-mf] [sc-ed-mf]
    float scroll_term[2][2];            // [sc-lr-mt] [sc-ed-mt]
    float scroll_time_power[2][2];      // [sc-lr-ap] [sc-ed-ap]
    float scroll_distance_power[2][2];  // [sc-lr-dp] [sc-ed-dp]
    float wheel_zoom[2];                // [zm-mw-mf]
    float drag_zoom[2];                 // [zm-sd-mf]
    float heading_factor[2];            // [rt-xh-mf]
    float pitch_factor[2];              // [rt-yv-mf]
    int32_t move_time;                  // [moveTime] ms of each camera step
    float decel_part;                   // [decelPer]
};
extern MouseCameraValues mouse_camera_values;

// {CITYV_3D} the city view's clip planes, read once by the first
// load_city_clip_values (a missing key is fatal).
struct CityClipValues {
    float far_clip;         // [far_clip] the game's
    float near_clip;        // [nearclip]
    float editor_far_clip;  // [ear_clip] the editor modes'
    float editor_near;      // [eearclip]
};
extern CityClipValues city_clip_values;
void load_city_clip_values();
