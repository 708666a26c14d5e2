#include "city/decor/Decor.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "city/SavedValues.h"
#include "city/buildings/BuildingTextureName.h"
#include "city/decor/DecorRes.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/Texture.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Path.h"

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
    DecorTextureEntry e = {};
    std::snprintf(e.model_texture, sizeof e.model_texture, "%s", model_texture);
    std::snprintf(e.replacement, sizeof e.replacement, "%s", replacement);
    append_texture(e);
}

void Decor::append_texture(const DecorTextureEntry& entry) {
    ++texture_count;
    textures = static_cast<DecorTextureEntry**>(
        mem.resize(textures, uint32_t(texture_count * sizeof(DecorTextureEntry*)), "Decor", __LINE__));
    auto* e = static_cast<DecorTextureEntry*>(mem.add_zeroed(sizeof(DecorTextureEntry), "Decor", __LINE__));
    *e = entry;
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

int Decor::save_to(File& file) const {
    if (!info) return 0;
    uint8_t b[block_size];
    le::put_u32(b + 0, uint32_t(id));
    le::put_u32(b + 4, 1);
    le::put_u16(b + 8, uint16_t(city_id));
    le::put_u16(b + 10, uint16_t(floor_id));
    for (int i = 0; i < 3; ++i) le::put_f32(b + 12 + 4 * i, position[i]);
    le::put_f32(b + 24, angle);
    le::put_f32(b + 28, scale);
    le::put_u32(b + 32, uint32_t(actor_id != 0));
    b[36] = selected;
    le::put_u32(b + 37, textures ? 1 : 0);
    le::put_u16(b + 41, uint16_t(texture_count));
    le::put_u32(b + 43, light_delays ? 1 : 0);
    le::put_u16(b + 47, uint16_t(light_delay_count));
    if (!file.write(b, block_size) || !file.write(info->folder, DecorInfo::folder_size) ||
        !file.write(info->name, DecorInfo::name_size))
        return 0;
    for (int i = 0; textures && i < texture_count; ++i)
        if (!file.write(textures[i], sizeof(DecorTextureEntry))) return 0;
    return light_delays ? saved_values::write_shorts(file, light_delays, light_delay_count) : 1;
}

int Decor::load_from(File& file) {
    uint8_t b[block_size];
    char folder[DecorInfo::folder_size] = {}, name[DecorInfo::name_size] = {};
    if (!file.read_strict(b, block_size) || !file.read_strict(folder, sizeof folder) ||
        !file.read_strict(name, sizeof name))
        return 0;
    // Both go to the file search: terminated, and inside the data folders.
    if (!std::memchr(folder, 0, sizeof folder) || !std::memchr(name, 0, sizeof name) ||
        !plat::is_confined_path(std::string(folder) + name))
        return 0;
    DecorInfo* model = decor_info_array.look_up(name, folder);
    if (!model) return 0;
    deinit();
    id = le::get_i32(b + 0);
    info = model;
    city_id = le::get_i16(b + 8);
    floor_id = le::get_i16(b + 10);
    for (int i = 0; i < 3; ++i) position[i] = le::get_f32(b + 12 + 4 * i);
    angle = le::get_f32(b + 24);
    scale = le::get_f32(b + 28);
    actor_id = 0;
    selected = b[36];
    if (le::get_u32(b + 37)) {
        const int16_t count = le::get_i16(b + 41);
        // Each replacement is a chunk of its own, length word included.
        if (count < 0 ||
            int64_t{count} * (2 + int64_t(sizeof(DecorTextureEntry))) > int64_t{file.size()} - file.tell())
            return 0;
        for (int i = 0; i < count; ++i) {
            DecorTextureEntry e;
            if (!file.read_strict(&e, sizeof e)) return 0;
            e.model_texture[DecorTextureEntry::name_size - 1] = 0;
            e.replacement[DecorTextureEntry::name_size - 1] = 0;
            append_texture(e);
        }
    }
    if (le::get_u32(b + 43)) {
        light_delays = saved_values::read_shorts(file, le::get_i16(b + 47), "Decor");
        if (!light_delays) return 0;
        light_delay_count = le::get_i16(b + 47);
    } else {
        // Made again from the model unless it had no lit part.
        light_delay_count = le::get_i16(b + 47) == -1 ? int16_t(-1) : int16_t(0);
    }
    return 1;
}
