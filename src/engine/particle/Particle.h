// One sprite of a particle effect: its own clock, its current size, colour,
// position and velocity, and the rates at which the events of its sequence
// made them change.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "engine/math/Math3D.h"

class Particle {
  public:
    Particle();

    // Advances the particle by dt seconds; false when it is dead.
    bool update(float dt);

    float lifetime;
    float age;
    float event_clock;
    float size;
    float size_rate;
    Color color;
    float color_rate[4];  // red, green, blue, alpha
    Vector3 position;
    Vector3 velocity;
    Vector3 velocity_rate;
    // 1-based index of the first event not yet applied.
    int16_t next_event;
};
