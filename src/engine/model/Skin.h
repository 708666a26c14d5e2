// The skinned-vertex data of one animated mesh: one SkinVertex per mesh
// vertex (up to four bone influences, bone = mesh frame), the skin's bounds,
// and the skins of the mesh's lower-detail levels.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/math/Math3D.h"
#include "vecmath/SkinVertex.h"

class Plane;

class Skin {
  public:
    static constexpr int max_levels = 4;

    Skin() = default;
    ~Skin() { deinit(); }
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    int add_vertices(int n);
    void add_bone(int vertex, int bone, Vector3 offset, Vector3 normal, float weight);
    void normalize(int vertex);
    void compute_bounds();
    // Writes the posed positions (and normals, when the mesh's vertex kind
    // has them) into the mesh from its frames' world matrices.
    void deform(Plane* mesh);
    Skin* set_lod(int level, Skin* skin);
    Skin* get_lod(int level) const;
    void delete_lod(int level);
    void set_lod_count(int n) { level_count = uint8_t(n); }
    int get_lod_count() const { return level_count; }
    void free_vertices();
    void deinit();

    int get_vertex_count() const { return vertex_count; }
    int get_capacity() const { return capacity; }
    SkinVertex* get_vertex(int i) const { return i >= 0 && i < vertex_count ? vertices + i : nullptr; }
    Skin* get_parent() const { return parent; }
    const Vector3& get_centre() const { return centre; }
    float get_radius() const { return radius; }
    void set_bounds(const Vector3& c, float r) {
        centre = c;
        radius = r;
        bounds_given = 1;
    }
    bool has_given_bounds() const { return bounds_given != 0; }

  private:
    int32_t vertex_count = 0;
    int32_t capacity = 0;
    SkinVertex* vertices = nullptr;
    int32_t bounds_given = 0;
    Vector3 centre{};
    float radius = 0;
    std::unique_ptr<Skin> levels[max_levels];
    uint8_t level_count = 0;
    Skin* parent = nullptr;
};
