// The OpenAL listener: gain, position, velocity and orientation, placed from
// a view's camera.
#pragma once
#include <cstdint>

// What places the listener: the position, the first and second angle and
// the distance of a view's camera setting. Zero-filled, it is the default
// camera setting's; the views fill it from their 3D view's camera.
struct ListenerCamera {
    float position[3];
    float first_angle;
    float second_angle;
    float distance;
};

class SoundListener {
  public:
    void set_gain(float g);
    void set_muted(int on);
    void set_position(const float v[3]);
    void set_velocity(const float v[3]);
    void set_orientation(const float at[3], const float up[3]);
    // at = (cos b cos a, cos b sin a, -sin b), up = (sin b cos a, sin b sin a,
    // cos b); the listener stands the distance back from the position along at.
    void set_from_camera(const ListenerCamera& camera);

    float gain;
    uint8_t muted;
    float position[3];
    float velocity[3];
    float at[3];
    float up[3];
};
