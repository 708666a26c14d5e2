// Model definitions: the loaded, shared form of one 3D model (`ModelData`:
// main mesh with up to four lower-detail meshes, skin, bounds, bones), the
// animation set that animates it, the map from animation tracks to its bones
// and the pre-posed copies of the mesh for clips marked for baking.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math3D.h"

class AnimDef;
class BoneTree;
class Plane;
class Skin;

class ModelData {
  public:
    static constexpr int name_size = 33;

    ModelData() = default;
    ~ModelData() { deinit(); }
    ModelData(const ModelData&) = delete;
    ModelData& operator=(const ModelData&) = delete;

    // False when the main file's mesh does not read: it is named and nothing
    // is kept. A level file that does not read is named and left out.
    bool load(const char* path, bool animated);
    void create_from_plane(Plane* mesh, const float* bounds);
    void compute_bounds();
    int load_bones(const char* path);
    void copy_bones(const BoneTree& tree);
    void bind_bones();
    void deinit();

    bool is_loaded() const { return loaded != 0; }
    bool is_animated() const { return animated != 0; }
    bool is_rigid() const { return rigid != 0; }
    const char* get_name() const { return name; }
    Plane* get_mesh() const { return mesh; }
    Skin* get_skin() const { return skin; }
    BoneTree* get_bones() const { return bones; }
    bool are_bones_bound() const { return bones_bound != 0; }
    const Vector3& get_centre() const { return centre; }
    float get_radius() const { return radius; }

  private:
    uint8_t loaded = 0;
    int16_t animated = 0;
    char name[name_size] = {};
    Plane* mesh = nullptr;
    Skin* skin = nullptr;
    int32_t rigid = 0;
    Vector3 centre{0, 0, 0};
    float radius = 0;
    BoneTree* bones = nullptr;
    int32_t bones_bound = 0;
};

class ActorDef {
  public:
    ActorDef() = default;
    ~ActorDef();
    ActorDef(const ActorDef&) = delete;
    ActorDef& operator=(const ActorDef&) = delete;

    // folder + name + ".AM1" animated by the named set, or + ".SMO" static
    // without a set name. A missing file ends the program; one whose mesh
    // does not read leaves the definition not loaded, without a model.
    void load(const char* folder, const char* name, const char* set_name);
    void load_animated(const char* folder, const char* name, int set);
    // Wraps a mesh as a static model and takes it over; bounds is a centre
    // and a radius, or null to compute them.
    void create_from_plane(Plane* mesh, const float* bounds);
    int load_bones(const char* folder, const char* name);
    void bake_poses();
    void deinit();

    bool is_loaded() const { return loaded != 0; }
    ModelData* get_model() const { return model; }
    Plane* get_main_mesh() const;
    int get_anim_set() const { return anim_set; }
    // The set's main definition, through the animation table.
    AnimDef* get_anim_def() const;

    // Entry i is the mesh frame that animation track i drives, or -999;
    // empty when tracks and frames correspond one to one.
    void set_bone_map(std::vector<int32_t> map) { bone_map = std::move(map); }
    const int32_t* get_bone_map() const { return bone_map.empty() ? nullptr : bone_map.data(); }
    int get_bone_map_size() const { return int(bone_map.size()); }

    // The baked copies of a clip (1-based), 0 when it has none.
    int get_baked_count(int clip) const;
    Plane* get_baked(int clip, int k) const;

  private:
    void finish_load(const char* folder, const char* name, const char* path);
    void free_baked();

    uint8_t loaded = 0;
    ModelData* model = nullptr;
    int16_t anim_set = 0;
    std::vector<int32_t> bone_map;
    std::vector<std::vector<std::unique_ptr<Plane>>> baked;
};
