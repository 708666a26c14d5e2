#include "city/decor/DecorRes.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "city/buildings/BuildingMesh.h"
#include "city/buildings/BuildingTextureName.h"
#include "core/memory/Dir.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/Texture.h"
#include "platform/system/Path.h"
#include "system/Sys.h"

DecorRes decor_info_array;

namespace {

constexpr int grow_step = 50;
constexpr int shrink_step = 100;
constexpr float unload_min_rate = 20.0f;
constexpr int unload_period = 200;
constexpr uint32_t idle_ms = 30000;

bool is_building_part(const Material& m) {
    const Texture* t = m.textures[0];
    return t && t->name[0] && is_building_texture_name(t->name);
}

// A folder that is no symbolic link; `game_path` ends with a backslash.
bool is_plain_folder(const std::string& game_path) {
    std::error_code ec;
    auto status =
        std::filesystem::symlink_status(plat::resolve_path(game_path.substr(0, game_path.size() - 1)), ec);
    return !ec && status.type() == std::filesystem::file_type::directory;
}

}  // namespace

ActorDef* DecorInfo::get_model() {
    last_use = sys.now;
    if (!model) load_model();
    return model;
}

void DecorInfo::touch() {
    last_use = sys.now;
}

void DecorInfo::free_model() {
    delete model;
    model = nullptr;
    last_use = 0;
}

void DecorInfo::load_model() {
    model = new ActorDef();
    const std::string base = std::string(folder) + name;
    const std::string bdm = base + ".BDM";
    if (Misc::file_exists(bdm.c_str())) {
        File file;
        file.open(bdm.c_str(), 1, 0);
        BuildingMesh mesh;
        mesh.init();
        if (!mesh.read(file)) err.run("Error reading file: \"%s\"", bdm.c_str());
        auto* plane = new Plane(1, 0);
        plane->create(0, 0, 0, 1);
        mesh.build(*plane);
        model->create_from_plane(plane, nullptr);
        file.close();
    } else {
        model->load(folder, name, nullptr);
    }
    Plane* mesh = model->is_loaded() ? model->get_main_mesh() : nullptr;
    if (mesh) {
        int parts = 0;
        for (int i = 0; i < mesh->get_material_count(); ++i) {
            Material* m = mesh->get_material(i);
            if (!is_building_part(*m)) continue;
            m->set_texture(1, m->textures[0]);
            m->texture_mode = 0x20010;
            m->render_mode = 1;
            m->pass = 1;
            ++parts;
        }
        if (parts > 0) {
            mesh->set_vertex_kind(2);
            mesh->set_changed(Plane::all_changed);
            mesh->sort_triangles_by_material(true);
        } else if (!model->get_model()->is_animated()) {
            share_mesh = 1;
        }
    }
    last_use = 0;
}

void DecorRes::deinit() {
    for (int n = count; n >= 1; --n) remove_info(n, n == 1);
}

DecorInfo* DecorRes::find_info(const char* name, const char* folder) const {
    for (int n = count; n >= 1; --n) {
        const DecorInfo* info = infos[n - 1];
        if (strcasecmp(info->name, name ? name : "") == 0 &&
            strcasecmp(info->folder, folder ? folder : "") == 0)
            return infos[n - 1];
    }
    return nullptr;
}

DecorInfo* DecorRes::get_info(const char* name, const char* folder, uint8_t search_flag) {
    return search(name, folder, search_flag, 0);
}

DecorInfo* DecorRes::look_up(const char* name, const char* folder) {
    if (DecorInfo* info = find_info(name, folder)) return info;
    if (DecorInfo* info = get_info(name, folder, 1)) return info;
    return get_info(name, "", 1);
}

DecorInfo* DecorRes::search(const char* name, const char* folder, uint8_t search_flag, int depth) {
    if (!name || !name[0]) return nullptr;
    if (!folder || !folder[0]) return search(name, default_folder, search_flag, depth);
    // Names and folders come from maps, scripts and saved games.
    if (std::strlen(name) >= DecorInfo::name_size || std::strpbrk(name, "*?") ||
        !plat::is_confined_path(std::string(folder) + name))
        return nullptr;
    const std::string base = std::string(folder) + name;
    if (base.size() + 4 > size_t(File::max_name)) return nullptr;
    if (Misc::file_exists((base + ".BDM").c_str()) || Misc::file_exists((base + ".SMO").c_str()))
        return add_info(name, folder);
    if (!search_flag || depth >= max_search_depth) return nullptr;
    Dir dir;
    dir.read((std::string(folder) + "*.*").c_str(), false);
    for (int i = dir.size(); i >= 1; --i) {
        const char* entry = dir.get(i)->name;
        if (entry[0] == '.') continue;
        const std::string sub = std::string(folder) + entry + "\\";
        if (sub.size() >= size_t(DecorInfo::folder_size) || !is_plain_folder(sub)) continue;
        if (DecorInfo* info = search(name, sub.c_str(), search_flag, depth + 1)) return info;
    }
    return nullptr;
}

DecorInfo* DecorRes::add_info(const char* name, const char* folder) {
    void* block = mem.add_zeroed(sizeof(DecorInfo), "DecorRes", __LINE__);
    auto* info = new (block) DecorInfo{};
    info->shadow_width = 100.0f;
    info->shadow_length = 100.0f;
    std::snprintf(info->name, sizeof info->name, "%s", name);
    std::snprintf(info->folder, sizeof info->folder, "%s", folder);
    if (count >= capacity) {
        capacity += grow_step;
        infos = static_cast<DecorInfo**>(
            mem.resize(infos, uint32_t(capacity * sizeof(DecorInfo*)), "DecorRes", __LINE__));
    }
    infos[count++] = info;
    return info;
}

void DecorRes::release(DecorInfo* info) {
    if (--info->ref_count > 0) return;
    for (int n = count; n >= 1; --n)
        if (infos[n - 1] == info) {
            remove_info(n, true);
            return;
        }
}

void DecorRes::remove_info(int n, bool shrink) {
    DecorInfo* info = infos[n - 1];
    info->~DecorInfo();
    mem.del(info, "DecorRes", __LINE__);
    if (n != count) infos[n - 1] = infos[count - 1];
    --count;
    if (!shrink) return;
    if (count == 0) {
        mem.del(infos, "DecorRes", __LINE__);
        infos = nullptr;
        capacity = 0;
    } else if (capacity - count >= shrink_step) {
        capacity -= shrink_step;
        infos = static_cast<DecorInfo**>(
            mem.resize(infos, uint32_t(capacity * sizeof(DecorInfo*)), "DecorRes", __LINE__));
    }
}

void DecorRes::process() {
    mark();
    if (!(sys.frame_rate > unload_min_rate)) return;
    if (++tick_counter <= unload_period) return;
    tick_counter = 0;
    DecorInfo* oldest = nullptr;
    for (int n = count; n >= 1; --n) {
        DecorInfo* info = infos[n - 1];
        if (!info->model || info->share_mesh || uint32_t(sys.now - info->last_use) <= idle_ms) continue;
        if (!oldest || info->last_use <= oldest->last_use) oldest = info;
    }
    if (oldest) oldest->free_model();
}
