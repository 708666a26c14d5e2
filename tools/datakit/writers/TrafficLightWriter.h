// The sample traffic light: a model of the mesh stream format (plain,
// version 50) whose three lamps are textured "dummy01" to "dummy03" and whose
// housing is textured "Ttrafficlight01", and that texture.
#pragma once
#include <cstdint>
#include <vector>

namespace writers {

// The model faces -y, x across and z up, everything at x >= 0: a housing
// x 0..40, z 200..300 on a pole x 0..8, z 0..200 (both at y 0) and three
// lamps x 10..30 in front of it (y -5) at z 270..290, 240..260, 210..230.
// The housing takes its texels from the left half of the light texture, the
// lamps from the right half.
struct TrafficLightShape {
    static constexpr float lamp_x0 = 10, lamp_x1 = 30;
    static constexpr float lamp_z0[3] = {270, 240, 210};
    static constexpr float lamp_height = 20;
    static constexpr float housing_x1 = 40, housing_z0 = 200, housing_z1 = 300;
};

std::vector<uint8_t> traffic_light_smo();

// 8 x 8 texels: the left half housing grey, the right half lamp amber.
constexpr uint32_t traffic_light_housing_argb = 0xFF505050u;
constexpr uint32_t traffic_light_lamp_argb = 0xFFF0C020u;
// The lamps' own textures before the light texture replaces them.
constexpr uint32_t traffic_light_dummy_argb = 0xFF2020F0u;
std::vector<uint32_t> traffic_light_texels();

}  // namespace writers
