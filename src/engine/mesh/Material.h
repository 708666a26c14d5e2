// The surface of a mesh's material group: four colours, specular power,
// reflection, four stage textures (one reference each) and the device modes
// and pass it is drawn with.
#pragma once
#include <cstdint>

#include "platform/gfx/Types.h"

class Texture;

class Material {
  public:
    // Opaque light grey (240, 240, 240, 255) as a device colour.
    static constexpr uint32_t default_colour = 0xFFF0F0F0u;
    static constexpr int stage_count = 4;

    Material();
    ~Material() = default;
    // Copies share texture pointers without references; use copy() for a
    // record that owns its own.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    void set_diffuse(uint32_t colour) { diffuse = colour; }
    void set_ambient(uint32_t colour) { ambient = colour; }
    void set_emissive(uint32_t colour) { emissive = colour; }
    void set_specular(uint32_t colour, float power) {
        specular = colour;
        specular_power = power;
    }
    void set_reflection(uint32_t colour, float strength) {
        reflection_colour = colour;
        reflection_strength = strength;
    }
    void set_texture(int stage, Texture* texture);
    void release_textures();
    void copy(const Material& other);
    // Bytewise, texture pointers included.
    bool equals(const Material& other) const;
    void to_d3d_material(gfx::Material* out) const;

    uint32_t diffuse, ambient, specular, emissive;  // 0xAARRGGBB
    float specular_power;
    uint32_t reflection_colour;
    float reflection_strength;
    // Keeps the record free of compiler padding so that equals sees no
    // stray bytes.
    int32_t reserved;
    Texture* textures[stage_count];
    int32_t texture_mode;
    int32_t render_mode;
    int32_t filter_mode;
    int32_t pass;
};
static_assert(sizeof(Material) == 32 + 4 * sizeof(void*) + 16, "Material holds no padding");
