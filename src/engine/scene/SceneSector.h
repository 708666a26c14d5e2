// A cell of a scene with its own lights and light group. This holds what the
// render order reads of it; the scene's sectors complete it.
#pragma once
#include <cstdint>

#include "engine/math/BoundBox.h"

class Light;
class Plane;

class SceneSector {
  public:
    static constexpr int max_lights = 32;

    // False when the sector holds max_lights already.
    bool add_light(Light* light) {
        if (light_count >= max_lights) return false;
        lights[light_count++] = light;
        return true;
    }
    int get_light_count() const { return light_count; }
    Light* get_light(int i) const { return i >= 0 && i < light_count ? lights[i] : nullptr; }
    uint8_t get_light_group() const { return light_group; }
    void set_light_group(uint8_t group) { light_group = group; }

    BoundBox bounds;
    // Drawn with the sector; owned by whoever set it.
    Plane* static_mesh = nullptr;

  private:
    Light* lights[max_lights] = {};
    int light_count = 0;
    uint8_t light_group = 0;
};
