#include "engine/model/ActorDef.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorHooks.h"
#include "engine/model/AnimDef.h"
#include "engine/model/BoneTree.h"
#include "engine/model/Skin.h"

namespace {

constexpr float least_level_distance = 500.0f;

// X.AM1 has its levels in X#2.AM1 to X#5.AM1: the mark goes before the first
// "." of the file name (a dotted folder name is left alone).
std::string level_path(const std::string& path, int level) {
    size_t name_start = path.find_last_of("\\/");
    name_start = name_start == std::string::npos ? 0 : name_start + 1;
    size_t dot = path.find('.', name_start);
    if (dot == std::string::npos) dot = path.size();
    return path.substr(0, dot) + "#" + std::to_string(level + 1) + path.substr(dot);
}

bool contains_xg(const char* name) {
    std::string upper(name ? name : "");
    for (char& c : upper) c = Misc::upper_char(c);
    return upper.find("-XG") != std::string::npos;
}

// The mesh of a model file, with skin data when `skin` is given; a mesh
// that does not read is not used, which is said after the reader's reason.
bool read_model_file(Plane* mesh, Skin* skin, const std::string& path) {
    File f;
    if (f.open(path.c_str(), 0) && (skin ? mesh->read(f, skin) : mesh->read_plain(f))) return true;
    err.msg("Damaged model file %s (its mesh does not read); it is not used.", path.c_str());
    return false;
}

}  // namespace

// ---- model data ----------------------------------------------------------------

bool ModelData::load(const char* path, bool is_animated) {
    if (loaded) return true;
    animated = int16_t(is_animated ? 1 : 0);
    std::string p(path ? path : "");
    size_t name_start = p.find_last_of("\\/");
    std::string file = p.substr(name_start == std::string::npos ? 0 : name_start + 1);
    file = file.substr(0, file.find('.'));
    std::snprintf(name, sizeof name, "%s", file.c_str());

    // Skinned meshes change every frame and go through the dynamic rings.
    mesh = new Plane(1, is_animated ? 1 : 0);
    if (is_animated) skin = new Skin;
    if (!read_model_file(mesh, skin, p)) {
        deinit();
        return false;
    }

    int found = 0;
    for (int k = 1; k <= Plane::max_levels; ++k) {
        std::string lp = level_path(p, k);
        if (!Misc::file_exists(lp.c_str())) continue;
        Plane* level = mesh->set_lod(k, nullptr);
        Skin* level_skin = is_animated ? skin->set_lod(k, nullptr) : nullptr;
        if (!read_model_file(level, level_skin, lp)) {
            mesh->delete_lod(k);
            if (skin) skin->delete_lod(k);
            continue;
        }
        if (is_animated) level->copy_materials(*mesh);
        level->share_frames(mesh);
        ++found;
    }

    if (is_animated) {
        centre = skin->get_centre();
        radius = skin->get_radius();
        rigid = 0;
    } else {
        compute_bounds();
        rigid = 1;
    }
    mesh->set_lod_info(found, std::max(radius, least_level_distance));
    if (skin) skin->set_lod_count(found);
    loaded = 1;
    return true;
}

void ModelData::create_from_plane(Plane* given, const float* bounds) {
    if (loaded) return;
    animated = 0;
    name[0] = 0;
    mesh = given;
    if (bounds) {
        centre = Vector3{bounds[0], bounds[1], bounds[2]};
        radius = bounds[3];
    } else {
        compute_bounds();
    }
    rigid = 1;
    loaded = 1;
}

void ModelData::compute_bounds() {
    centre = Vector3{0, 0, 0};
    radius = 0;
    int stride = 0;
    const auto* bytes = mesh ? static_cast<const uint8_t*>(mesh->get_vertices(&stride)) : nullptr;
    int n = mesh ? mesh->get_vertex_count() : 0;
    if (!bytes || n <= 0) return;
    auto position = [&](int i) {
        Vector3 v;
        std::memcpy(&v, bytes + size_t(i) * size_t(stride), sizeof v);
        return v;
    };
    Vector3 low = position(0), high = low;
    for (int i = 1; i < n; ++i) {
        Vector3 v = position(i);
        low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
    centre = {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, (low.z + high.z) * 0.5f};
    float largest = 0;
    for (int i = 0; i < n; ++i) {
        Vector3 v = position(i);
        float dx = v.x - centre.x, dy = v.y - centre.y, dz = v.z - centre.z;
        largest = std::max(largest, dx * dx + dy * dy + dz * dz);
    }
    radius = std::sqrt(largest);
}

int ModelData::load_bones(const char* path) {
    File f;
    if (!f.open(path, 0)) return 0;
    auto* tree = new BoneTree;
    if (!tree->read(f)) {
        delete tree;
        return 0;
    }
    delete bones;
    bones = tree;
    return 1;
}

void ModelData::copy_bones(const BoneTree& tree) {
    delete bones;
    bones = new BoneTree;
    bones->copy_from(tree);
}

void ModelData::bind_bones() {
    if (bones_bound || !bones || !mesh) return;
    int frames = mesh->get_frame_count();
    for (int i = 0; i < bones->get_count() && i < frames; ++i) {
        int parent = bones->get_parent(i);
        TransformNode* frame = mesh->get_frame(i);
        frame->set_parent(parent >= 0 && parent < frames ? mesh->get_frame(parent) : nullptr);
        frame->set_changed();
    }
    bones_bound = 1;
}

void ModelData::deinit() {
    delete bones;
    bones = nullptr;
    delete skin;
    skin = nullptr;
    delete mesh;
    mesh = nullptr;
    bones_bound = 0;
    loaded = 0;
}

// ---- model definition ----------------------------------------------------------

ActorDef::~ActorDef() {
    deinit();
}

Plane* ActorDef::get_main_mesh() const {
    return model ? model->get_mesh() : nullptr;
}

AnimDef* ActorDef::get_anim_def() const {
    if (anim_set == 0) return nullptr;
    AnimDef* d = actor_hooks->get_first_anim(anim_set);
    if (d && d->get_state() == AnimDef::state_header) d->ensure_loaded();
    return d;
}

void ActorDef::load(const char* folder, const char* name, const char* set_name) {
    if (loaded) return;
    std::string path = std::string(folder ? folder : "") + (name ? name : "") + (set_name ? ".AM1" : ".SMO");
    if (!Misc::file_exists(path.c_str())) err.run("Error loading 3D Model : %1s", path.c_str());
    if (set_name) {
        anim_set = int16_t(actor_hooks->find_anim_set(set_name));
        if (anim_set == 0) return;
    }
    finish_load(folder, name, path.c_str());
}

void ActorDef::load_animated(const char* folder, const char* name, int set) {
    if (loaded) return;
    std::string path = std::string(folder ? folder : "") + (name ? name : "") + ".AM1";
    if (!Misc::file_exists(path.c_str())) err.run("Error loading 3D Model : %1s", path.c_str());
    anim_set = int16_t(set);
    if (anim_set == 0) return;
    finish_load(folder, name, path.c_str());
}

void ActorDef::finish_load(const char* folder, const char* name, const char* path) {
    model = new ModelData;
    if (!model->load(path, anim_set != 0)) {
        delete model;
        model = nullptr;
        anim_set = 0;
        return;
    }
    if (contains_xg(name)) model->get_mesh()->separate_groups = 1;
    if (anim_set != 0) {
        load_bones(folder, name);
        bake_poses();
    }
    loaded = 1;
}

void ActorDef::create_from_plane(Plane* mesh, const float* bounds) {
    if (loaded) return;
    model = new ModelData;
    model->create_from_plane(mesh, bounds);
    anim_set = 0;
    loaded = 1;
}

int ActorDef::load_bones(const char* folder, const char* name) {
    AnimDef* d = get_anim_def();
    Plane* mesh = get_main_mesh();
    if (!model || !mesh) return 0;
    const BoneTree* anim_bones = d ? d->get_bones() : nullptr;
    std::string path = std::string(folder ? folder : "") + (name ? name : "") + ".AM3";
    if (Misc::file_exists(path.c_str()) && model->load_bones(path.c_str())) {
    } else if (d && d->is_parent_relative() && anim_bones &&
               anim_bones->get_count() == mesh->get_frame_count()) {
        model->copy_bones(*anim_bones);
    } else {
        return 0;
    }
    if (d && d->is_parent_relative()) model->bind_bones();
    if (!anim_bones || !model->get_bones()->needs_map(*anim_bones)) return 1;
    // One entry per track; a definition with fewer tracks than bones still
    // gets an entry for every bone.
    std::vector<int32_t> map(size_t(std::max(d->get_track_count(), anim_bones->get_count())), BoneTree::none);
    model->get_bones()->build_map(map.data(), *anim_bones);
    bone_map = std::move(map);
    return 1;
}

void ActorDef::bake_poses() {
    AnimDef* d = get_anim_def();
    Plane* main = get_main_mesh();
    Skin* skin = model ? model->get_skin() : nullptr;
    if (!d || !main) return;
    for (int c = 1; c <= d->get_clip_count(); ++c) {
        const AnimClip* clip = d->get_animation(c);
        if (!clip || clip->bake_mode != 1) continue;
        if (baked.empty()) baked.resize(size_t(d->get_clip_count()) + 1);
        int n = std::max(int(clip->bake_frames), 2);
        auto& copies = baked[size_t(c)];
        if (int(copies.size()) == n) continue;
        copies.clear();
        for (int k = 0; k < n; ++k) {
            auto copy = std::make_unique<Plane>(main);
            copy->copy(*main);
            float t = clip->get_length() * float(k) / float(n - 1);
            d->apply_clip(copy.get(), c, 0, t, false, this);
            if (skin) skin->deform(copy.get());
            for (int l = 1; l <= Plane::max_levels; ++l) {
                int at = l;
                Plane* level = copy->get_lod(&at, false);
                if (!level) continue;
                d->apply_clip(level, c, 0, t, false, this);
                if (Skin* level_skin = skin ? skin->get_lod(l) : nullptr) level_skin->deform(level);
            }
            copy->use_single_frame();
            copies.push_back(std::move(copy));
        }
    }
}

int ActorDef::get_baked_count(int clip) const {
    if (clip < 1 || clip >= int(baked.size())) return 0;
    return int(baked[size_t(clip)].size());
}

Plane* ActorDef::get_baked(int clip, int k) const {
    if (k < 0 || k >= get_baked_count(clip)) return nullptr;
    return baked[size_t(clip)][size_t(k)].get();
}

void ActorDef::free_baked() {
    baked.clear();
}

void ActorDef::deinit() {
    if (!loaded) return;
    bone_map.clear();
    delete model;
    model = nullptr;
    free_baked();
    loaded = 0;
}
