// The OpenAL listener: gain, position, velocity and orientation, placed from
// a view's camera.
#pragma once
#include <cstdint>

// What the listener takes of a view's camera (the engine's CameraSetting),
// handed down by the view: the point the camera circles, its heading and
// pitch in radians, and its distance back from that point.
struct SoundCamera {
    struct {
        float x, y, z;
    } target{0, 0, 0};
    float heading = 0;
    float pitch = 0;
    float distance = 0;
};

class SoundListener {
  public:
    void set_gain(float g);
    void set_muted(int on);
    void set_position(const float v[3]);
    void set_velocity(const float v[3]);
    void set_orientation(const float at[3], const float up[3]);
    // With a the heading and b the pitch: at = (cos b cos a, cos b sin a,
    // -sin b), up = (sin b cos a, sin b sin a, cos b); the listener stands the
    // distance back from the camera's position along at.
    void set_from_camera(const SoundCamera& camera);

    float gain;
    uint8_t muted;
    float position[3];
    float velocity[3];
    float at[3];
    float up[3];
};
