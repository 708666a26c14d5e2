// A morph: named target shapes for part of a skinned mesh (a face), read
// from ".MDA", blended at once or over time on the game clock and written
// into the mesh through each morphed vertex's first skin bone.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math3D.h"

class Plane;
class Skin;

// A vertex that a target moves: its shape there and its change from the
// base shape.
struct MorphEntry {
    int32_t morphed;  // place among the morph's morphed vertices
    Vector3 position, normal, position_delta, normal_delta;
};

// A target keeps only the vertices its file entries name, in morphed-vertex
// order and each once; every other vertex has the base shape and no delta.
struct MorphTarget {
    char name[51];
    std::vector<MorphEntry> entries;
};

class Morph {
  public:
    static constexpr int name_chars = 50;
    static constexpr int group_entry_bytes = 28;
    static constexpr int target_entry_bytes = 52;

    Morph() = default;
    ~Morph() { deinit(); }
    Morph(const Morph&) = delete;
    Morph& operator=(const Morph&) = delete;

    // folder + file name + ".MDA"; a missing or damaged file ends the program.
    void load(const char* morph_name, const char* folder, const char* file_name);
    // Parses an ".MDA" image; 0 for a damaged one, leaving nothing loaded.
    // Warnings name `file_name`.
    int read_bytes(const uint8_t* data, size_t size, const char* morph_name, const char* file_name);
    void deinit();

    int find_target(const char* target_name) const;
    void select_target(const char* target_name);
    // One weight per target in target order; missing ones count as 0.
    void set_weights(const float* weights, int count);
    void set_weights_timed(const float* weights, int count, int32_t start, int32_t duration);
    void apply(Plane* mesh, Skin* skin);

    bool is_loaded() const { return loaded != 0; }
    const char* get_name() const { return name; }
    int get_target_count() const { return int(targets.size()); }
    const MorphTarget& get_target(int n) const { return targets[size_t(n - 1)]; }
    int get_current_target() const { return current_target; }
    int get_vertex_total() const { return vertex_total; }
    int get_morphed_count() const { return int(indices.size()); }
    int get_vertex_index(int i) const { return indices[size_t(i)]; }
    const Vector3& get_current_position(int i) const { return current_positions[size_t(i)]; }
    const Vector3& get_current_normal(int i) const { return current_normals[size_t(i)]; }
    const Vector3& get_base_position(int i) const { return base_positions[size_t(i)]; }

  private:
    void set_mix(const float* weights, int count, std::vector<Vector3>* positions,
                 std::vector<Vector3>* normals) const;
    void take_target(int n);

    uint8_t loaded = 0;
    char name[name_chars + 1] = {};
    std::vector<MorphTarget> targets;
    int32_t vertex_total = 0;
    std::vector<int32_t> indices;
    int32_t blend_start = 0, blend_end = 0, blend_duration = 0, last_update = 0;
    std::vector<Vector3> current_positions, current_normals;
    std::vector<Vector3> position_steps, normal_steps;
    std::vector<Vector3> base_positions, base_normals;
    int32_t current_target = 0;
    int32_t blend_target = 0;
};
