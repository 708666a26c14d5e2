#include "view/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "shell/window/Settings.h"
#include "system/Sys.h"

namespace {
constexpr float pi = float(M_PI);
}

bool camera_settings_differ(const CameraSetting& a, const CameraSetting& b) {
    return std::memcmp(&a, &b, sizeof(CameraSetting)) != 0;
}

float wrap_angle(float a) {
    while (a > pi) a -= 2 * pi;
    while (a <= -pi) a += 2 * pi;
    return a;
}

float lerp_angle(float a, float b, float f, float lo, float hi) {
    const float span = hi - lo;
    const float diff = b - a;
    if (diff > span / 2) {
        float r = a + f * (diff - span);
        if (r < lo) r += span;
        return r;
    }
    if (-diff > span / 2) {
        float r = a + f * (diff + span);
        if (r >= hi) r -= span;
        return r;
    }
    return a + f * diff;
}

bool building_facing_heading(int facing, float* heading) {
    if (facing < 0 || facing > 6 || facing % 2) return false;
    *heading = float(facing / 2) * pi / 2;
    return true;
}

void CameraOrbit::set_from_setting(const CameraSetting& s) {
    const float d = s.distance == 0 ? 1.0f : s.distance;
    const float level = d * std::cos(s.pitch);
    projection_kind = s.projection_kind;
    eye = {s.target.x - level * std::cos(s.heading), s.target.y - level * std::sin(s.heading),
           s.target.z + d * std::sin(s.pitch)};
    target = s.target;
    roll = s.roll;
    lens = s.lens;
    scale = s.scale;
}

void CameraOrbit::get_setting(CameraSetting* out) const {
    const float dx = target.x - eye.x, dy = target.y - eye.y, dz = eye.z - target.z;
    const float level = std::sqrt(dx * dx + dy * dy);
    out->projection_kind = projection_kind;
    out->target = target;
    out->heading = std::atan2(dy, dx);
    out->pitch = std::atan2(dz, level);
    out->distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    out->roll = roll;
    out->lens = lens;
    out->scale = scale;
}

void Camera::init() {
    reset_transition();
    progress = 1.0f;
}

void Camera::reset_transition() {
    progress_curve = curve_smooth;
    duration = settings.camera_transitions ? 2500 : 0;
    accel_part = 0.0f;
    decel_part = 0.28f;
    interpolation = interpolate_builtin;
}

void Camera::start_transition(const CameraSetting& start, const CameraSetting& end) {
    reset_transition();
    from = start;
    current = start;
    to = end;
    progress = 0;
    start_time = sys.now;
}

float Camera::progress_at(uint32_t t) const {
    const float time = float(t), total = float(duration);
    switch (progress_curve) {
        case curve_linear:
            return t >= uint32_t(std::max(duration, 0)) ? 1.0f : time / total;
        case curve_smooth: {
            if (t >= uint32_t(std::max(duration, 0))) return 1.0f;
            const float a = accel_part, d = decel_part;
            const float v = 2 / (2 - a - d) / total;
            if (time < a * total) return time * time * v * 0.5f / a / total;
            if (time < (1 - d) * total) return (time - a * total * 0.5f) * v;
            return 1 - (total - time) * (total - time) * v / d / total * 0.5f;
        }
        case curve_callback:
            return progress_callback ? progress_callback(int32_t(t), callback_parameter) : progress;
        default:
            return progress;
    }
}

int Camera::update_transition() {
    if (progress == 1.0f) return 0;
    if (sys.frame_ms > max_frame_step) start_time += sys.frame_ms - max_frame_step;
    const uint32_t t = sys.now > start_time ? sys.now - start_time : 0;
    progress = progress_at(t);
    if (interpolation == interpolate_callback) {
        if (interpolation_callback) interpolation_callback(&current, this, &to, progress, callback_parameter);
    } else if (progress >= 1.0f) {
        // The interpolation would end a rounding away from the end setting.
        current = to;
        current.projection_kind = from.projection_kind;
    } else if (interpolation == interpolate_builtin) {
        const float p = progress;
        current.target = {from.target.x + (to.target.x - from.target.x) * p,
                          from.target.y + (to.target.y - from.target.y) * p,
                          from.target.z + (to.target.z - from.target.z) * p};
        current.heading = lerp_angle(from.heading, to.heading, p, -pi, pi);
        current.pitch = from.pitch + (to.pitch - from.pitch) * p;
        current.roll = from.roll + (to.roll - from.roll) * p;
        current.distance = from.distance + (to.distance - from.distance) * p;
        current.lens = from.lens + (to.lens - from.lens) * p;
        current.scale = from.scale + (to.scale - from.scale) * p;
        current.projection_kind = from.projection_kind;
    }
    if (!camera_settings_differ(current, to)) progress = 1.0f;
    return 1;
}
