#include "shell/sound/SoundListener.h"

#include <cmath>

#include "platform/audio/AudioDevice.h"

void SoundListener::set_gain(float g) {
    gain = g;
    plat::audio::set_listener_gain(muted ? 0.0f : g);
}

void SoundListener::set_muted(int on) {
    muted = on ? 1 : 0;
    plat::audio::set_listener_gain(muted ? 0.0f : gain);
}

void SoundListener::set_position(const float v[3]) {
    for (int i = 0; i < 3; ++i) position[i] = v[i];
    plat::audio::set_listener_position(position);
}

void SoundListener::set_velocity(const float v[3]) {
    for (int i = 0; i < 3; ++i) velocity[i] = v[i];
    plat::audio::set_listener_velocity(velocity);
}

void SoundListener::set_orientation(const float a[3], const float u[3]) {
    float six[6];
    for (int i = 0; i < 3; ++i) {
        six[i] = at[i] = a[i];
        six[i + 3] = up[i] = u[i];
    }
    plat::audio::set_listener_orientation(six);
}

void SoundListener::set_from_camera(const SoundCamera& c) {
    float a = c.heading, b = c.pitch;
    const float new_at[3] = {std::cos(b) * std::cos(a), std::cos(b) * std::sin(a), -std::sin(b)};
    const float new_up[3] = {std::sin(b) * std::cos(a), std::sin(b) * std::sin(a), std::cos(b)};
    set_orientation(new_at, new_up);
    const float p[3] = {c.target.x - c.distance * new_at[0], c.target.y - c.distance * new_at[1],
                        c.target.z - c.distance * new_at[2]};
    set_position(p);
}
