#include "engine/particle/Particle.h"

#include <cmath>

namespace {

uint8_t step_channel(uint8_t channel, float rate, float dt) {
    float v = float(channel) + dt * rate;
    if (v >= 255) return 255;
    if (!(v > 0)) return 0;
    return uint8_t(v);
}

}  // namespace

Particle::Particle()
    : lifetime(1.0f),
      age(0),
      event_clock(0),
      size(1.0f),
      size_rate(0),
      color_rate{0, 0, 0, 0},
      position{0, 0, 0},
      velocity{0, 0, 0},
      velocity_rate{0, 0, 0},
      next_event(0) {
    color.set(255, 255, 255, 255);
}

bool Particle::update(float dt) {
    age += dt;
    event_clock += dt;
    if (!(age < lifetime)) return false;
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    position.z += velocity.z * dt;
    size += dt * size_rate;
    color.red = step_channel(color.red, color_rate[0], dt);
    color.green = step_channel(color.green, color_rate[1], dt);
    color.blue = step_channel(color.blue, color_rate[2], dt);
    color.alpha = step_channel(color.alpha, color_rate[3], dt);
    velocity.x += velocity_rate.x * dt;
    velocity.y += velocity_rate.y * dt;
    velocity.z += velocity_rate.z * dt;
    return true;
}
