#include "engine/mesh/Material.h"

#include <cstring>

#include "engine/device/ColorHelpers.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"

namespace {

TextureArray* cache_of(Texture* t) {
    return t->owner ? t->owner : &texture_array;
}

}  // namespace

Material::Material() {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    diffuse = default_colour;
    ambient = default_colour;
    texture_mode = 1;
    pass = 1;
}

void Material::set_texture(int stage, Texture* texture) {
    if (stage < 0 || stage >= stage_count) return;
    if (texture) cache_of(texture)->add_ref(texture);
    Texture* old = textures[stage];
    textures[stage] = texture;
    if (old) cache_of(old)->release_texture(old);
}

void Material::release_textures() {
    for (Texture*& t : textures) {
        Texture* old = t;
        t = nullptr;
        if (old) cache_of(old)->release_texture(old);
    }
}

void Material::copy(const Material& other) {
    diffuse = other.diffuse;
    ambient = other.ambient;
    specular = other.specular;
    emissive = other.emissive;
    specular_power = other.specular_power;
    reflection_colour = other.reflection_colour;
    reflection_strength = other.reflection_strength;
    for (int i = 0; i < stage_count; ++i) set_texture(i, other.textures[i]);
    texture_mode = other.texture_mode;
    render_mode = other.render_mode;
    filter_mode = other.filter_mode;
    pass = other.pass;
}

bool Material::equals(const Material& other) const {
    return std::memcmp(this, &other, sizeof *this) == 0;
}

void Material::to_d3d_material(gfx::Material* out) const {
    out->diffuse = d3dcolor_to_float(diffuse);
    out->ambient = d3dcolor_to_float(ambient);
    out->specular = d3dcolor_to_float(specular);
    out->emissive = d3dcolor_to_float(emissive);
    out->power = specular_power;
}
