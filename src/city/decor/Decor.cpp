#include "city/decor/Decor.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "city/buildings/BuildingTextureName.h"
#include "city/decor/DecorRes.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/Texture.h"

namespace {

bool is_lit_part(const Material& m) {
    const Texture* t = m.textures[0];
    return t && m.pass == 1 && t->name[0] && is_building_texture_name(t->name);
}

}  // namespace

void Decor::init(int16_t city, int16_t floor, DecorInfo* model_info, uint8_t selected_flag) {
    city_id = city;
    floor_id = floor;
    info = model_info;
    selected = selected_flag;
    scale = 1.0f;
}

void Decor::deinit() {
    if (light_delays) mem.del(light_delays, "Decor", __LINE__);
    light_delays = nullptr;
    light_delay_count = 0;
    for (int i = 0; i < texture_count; ++i)
        if (textures[i]) mem.del(textures[i], "Decor", __LINE__);
    if (textures) mem.del(textures, "Decor", __LINE__);
    textures = nullptr;
    texture_count = 0;
}

void Decor::set_texture(const char* model_texture, const char* replacement) {
    for (int i = texture_count - 1; i >= 0; --i)
        if (strcasecmp(textures[i]->model_texture, model_texture) == 0) {
            std::snprintf(textures[i]->replacement, DecorTextureEntry::name_size, "%s", replacement);
            return;
        }
    ++texture_count;
    textures = static_cast<DecorTextureEntry**>(
        mem.resize(textures, uint32_t(texture_count * sizeof(DecorTextureEntry*)), "Decor", __LINE__));
    auto* e = static_cast<DecorTextureEntry*>(mem.add_zeroed(sizeof(DecorTextureEntry), "Decor", __LINE__));
    std::snprintf(e->model_texture, sizeof e->model_texture, "%s", model_texture);
    std::snprintf(e->replacement, sizeof e->replacement, "%s", replacement);
    textures[texture_count - 1] = e;
}

DecorTextureEntry* Decor::get_texture_entry(int16_t n) const {
    return n >= 1 && n <= texture_count ? textures[n - 1] : nullptr;
}

void Decor::remove_texture_at(int16_t n) {
    if (n < 1 || n > texture_count) return;
    DecorTextureEntry* last = textures[texture_count - 1];
    if (n != texture_count) *textures[n - 1] = *last;
    mem.del(last, "Decor", __LINE__);
    textures[texture_count - 1] = nullptr;
    --texture_count;
}

void Decor::remove_texture(const char* model_texture) {
    for (int i = texture_count - 1; i >= 0; --i)
        if (strcasecmp(textures[i]->model_texture, model_texture) == 0) {
            remove_texture_at(int16_t(i + 1));
            return;
        }
}

bool Decor::is_special() const {
    if (!info) return false;
    std::string upper(info->name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    for (const char* word : {"-XG", "CINEMA", "LIBRARY", "OFFICE", "THEATER"})
        if (upper.find(word) != std::string::npos) return true;
    return false;
}

void Decor::update_model() {
    if (light_delay_count != 0 || !info) return;
    ActorDef* model = info->get_model();
    Plane* mesh = model && model->is_loaded() ? model->get_main_mesh() : nullptr;
    int parts = 0;
    for (int i = 0; mesh && i < mesh->get_material_count(); ++i)
        if (is_lit_part(*mesh->get_material(i))) ++parts;
    if (parts == 0) {
        light_delay_count = -1;
        return;
    }
    light_delay_count = int16_t(parts);
    light_delays =
        static_cast<int16_t*>(mem.add_zeroed(uint32_t(parts * sizeof(int16_t)), "Decor", __LINE__));
    const bool special = is_special();
    for (int i = 0; i < parts; ++i)
        light_delays[i] = misc.random(4) != 0 || special ? int16_t(misc.random(120)) : int16_t(-1);
}
