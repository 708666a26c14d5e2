// Animation definitions: the clips of one family of models (time ranges of
// one timeline) and one key track per bone, read from ".AM2" files; which
// clip plays an action, and the pose of a mesh's frames at a time of a clip.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math3D.h"

class Actor;
class ActorDef;
class BoneTree;
class Plane;

struct AnimClip {
    char name[51];
    uint8_t bake_frames;
    int32_t bake_mode;
    float start;
    float end;
    uint8_t keys_loaded;
    float get_length() const { return end - start; }
};

struct AnimKey {
    float time;
    Quaternion rotation;
    Vector3 translation;
    void get_matrix(Matrix* out) const;
};

// What the definitions ask of the game about the owner of an animation,
// filled by the program entry.
struct AnimDefHooks {
    // The first two values of the item record of an owner of kind 2 or 5.
    bool (*item_values)(int kind, void* owner, int16_t out[2]) = nullptr;
    // The story character (1 to 13) of the unit of a body actor, or 0.
    int (*story_character)(const Actor* actor) = nullptr;
    const char* (*story_character_name)(int character) = nullptr;
    // How many times an automatic save was loaded.
    int (*reload_counter)() = nullptr;
};
extern AnimDefHooks anim_def_hooks;

class AnimDef {
  public:
    static constexpr int max_linked = 25;
    static constexpr int name_size = 20;
    static constexpr int clip_record_bytes = 62;
    static constexpr int key_record_bytes = 52;

    enum State : uint8_t { state_none = 0, state_header = 1, state_loaded = 2 };

    AnimDef();
    ~AnimDef();
    AnimDef(const AnimDef&) = delete;
    AnimDef& operator=(const AnimDef&) = delete;

    void load(const char* folder, const char* name, bool header_only);
    void ensure_loaded();
    void deinit(bool keep_header);
    int add_linked_def(const char* folder, const char* name, bool header_only);
    AnimDef* get_linked_def(int n) const;
    int get_linked_count() const { return linked_count; }

    int find_clip(const char* name) const;
    const AnimClip* get_animation(int clip, int linked = 0) const;
    void set_clip_params(int clip, int bake_mode, int bake_frames);
    int find_action(int* out_clip, int* out_linked, int action, int owner_kind, const Actor* actor);
    int get_action_clip(int action, int owner_kind, const Actor* actor);
    void apply_clip(Plane* mesh, int clip, int linked, float time, bool looping, const ActorDef* def);

    // Samples a track: 0 with no keys, 1 with one key (in a), 2 for a pair
    // a, b with the fraction f.
    int sample(int track, float t, const AnimKey** a, const AnimKey** b, float* f) const;
    static void interpolate(AnimKey* out, const AnimKey& a, const AnimKey& b, float f);

    // Parses an ".AM2" image; 0 for a damaged one, the definition unchanged.
    int read_bytes(const uint8_t* data, size_t size, bool header_only);
    void make_parent_relative();

    uint8_t get_state() const { return state; }
    const char* get_name() const { return name; }
    int get_track_count() const { return track_count; }
    int get_clip_count() const { return clip_count; }
    int get_key_count(int track) const { return int(tracks[size_t(track)].size()); }
    const AnimKey& get_key(int track, int k) const { return tracks[size_t(track)][size_t(k)]; }
    const BoneTree* get_bones() const { return bones.get(); }
    bool is_parent_relative() const { return parent_relative != 0; }
    const uint8_t* get_header_extra() const { return header_extra; }

    int16_t kind = 0;
    int16_t set_number = 0;
    int16_t partner_set = 0;

  private:
    void sort_clip_order();
    void convert_bone(int bone, int parent);
    int search_linked(const char* clip_name, bool last_first, int* out_linked) const;

    uint8_t state = state_none;
    char name[name_size] = {};
    int32_t track_count = 0;
    int32_t clip_count = 0;
    uint8_t header_extra[8] = {};
    std::vector<AnimClip> clips;
    std::vector<int32_t> clip_order;
    std::vector<std::vector<AnimKey>> tracks;
    std::unique_ptr<BoneTree> bones;
    int32_t parent_relative = 0;
    int16_t linked_count = 0;
    uint8_t is_linked = 0;
    std::unique_ptr<AnimDef> linked[max_linked];
};
