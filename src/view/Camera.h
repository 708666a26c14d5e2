// The views' camera: the orbit form of a camera setting (eye and target),
// and the timed transition from one setting to another that the views run
// each frame on the shell's real-time clock.
#pragma once
#include <cstdint>

#include "engine/view/CameraSetting.h"

// True when the two settings differ in any bit of their ten fields.
bool camera_settings_differ(const CameraSetting& a, const CameraSetting& b);

// The angle into (-pi, pi] by steps of 2 pi.
float wrap_angle(float a);

// From a towards b by f over the range [lo, hi), the shorter way round.
float lerp_angle(float a, float b, float f, float lo, float hi);

// The heading a building of facing 0, 2, 4 or 6 is seen from: 0, pi/2, pi,
// 3 pi/2; false for any other facing.
bool building_facing_heading(int facing, float* heading);

// A camera setting told by its two points.
struct CameraOrbit {
    int32_t projection_kind = 0;
    Vector3 eye{0, 0, 0};
    Vector3 target{0, 0, 0};
    float roll = 0;
    float lens = 1.0f;
    float scale = 1.0f;

    // The eye lies distance back from the target (1.0 for a distance of 0),
    // behind the heading and above by the pitch.
    void set_from_setting(const CameraSetting& s);
    void get_setting(CameraSetting* out) const;
};

class Camera {
  public:
    enum : int32_t { curve_linear = 1, curve_smooth = 2, curve_callback = 3 };
    enum : int32_t { interpolate_builtin = 1, interpolate_callback = 2 };
    // Longest frame a transition advances by, in ms.
    static constexpr uint32_t max_frame_step = 200;

    using ProgressCallback = float (*)(int32_t t, void* parameter);
    using InterpolationCallback = void (*)(CameraSetting* current, Camera* camera, const CameraSetting* to,
                                           float progress, void* parameter);

    // Idle: no transition runs.
    void init();
    // The default timing: curve 2 over 2500 ms (0 with smooth camera moves
    // off), no acceleration, the last 28 % decelerating.
    void reset_transition();
    // A transition from `from` to `to`, starting now; it replaces a running one.
    void start_transition(const CameraSetting& from, const CameraSetting& to);
    // Once a frame: 1 when it produced a new `current`.
    int update_transition();
    void end_transition() { progress = 1.0f; }
    bool is_moving() const { return progress < 1.0f; }

    CameraSetting from;
    CameraSetting to;
    CameraSetting current;
    int32_t progress_curve = curve_smooth;
    int32_t duration = 0;  // ms
    ProgressCallback progress_callback = nullptr;
    float accel_part = 0;
    float decel_part = 0;
    int32_t interpolation = interpolate_builtin;
    InterpolationCallback interpolation_callback = nullptr;
    void* callback_parameter = nullptr;
    float progress = 1.0f;  // exactly 1.0: no transition runs
    uint32_t start_time = 0;

  private:
    float progress_at(uint32_t t) const;
};
