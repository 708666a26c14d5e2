#include "engine/mesh/Plane.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

#include "core/memory/Mem.h"
#include "engine/device/DeviceManager.h"
#include "engine/device/VertexKind.h"
#include "engine/math/Intersect.h"
#include "engine/model/Actor.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"
#include "platform/gfx/Resource.h"

namespace {

void frame_changed(void*) {}

bool is_identity(const Matrix* m) {
    Matrix id;
    matrix_identity(&id);
    return std::memcmp(m, &id, sizeof id) == 0;
}

int stride_of(int kind) {
    const VertexKindInfo* info = kind >= 1 && kind <= 6 ? vertex_kind_info(kind) : nullptr;
    return info ? info->stride : 0;
}

Vector3* vec_at(uint8_t* vertex, int offset) {
    return reinterpret_cast<Vector3*>(vertex + offset);
}

template <class T>
void free_block(T*& p) {
    if (p) mem_del(p);
    p = nullptr;
}

}  // namespace

// ---- life --------------------------------------------------------------------

Plane::Plane(int kind, int mode) : vertex_kind(int8_t(kind)), buffer_mode(int8_t(mode)) {
    reset_hook.init(nullptr, this, 0);
}

Plane::Plane(const Plane* template_mesh) : Plane(template_mesh->vertex_kind, template_mesh->buffer_mode) {}

Plane::~Plane() {
    deinit();
    drop_pick_index();
}

void Plane::deinit() {
    free_arrays();
    delete_lods();
    set_lod_parent(nullptr, level);
}

int Plane::create(int vertices, int primitives, int material_number, int frame_number) {
    free_arrays();
    if (frame_number > 0) {
        frames = new TransformNode[size_t(frame_number)];
        for (int i = 0; i < frame_number; ++i) frames[i].set_callback(frame_changed, this);
        frame_count = uint8_t(frame_number);
        owns_frames = 1;
    } else {
        frames = owner_mesh ? owner_mesh->frames : nullptr;
        frame_count = owner_mesh ? owner_mesh->frame_count : 0;
        owns_frames = 0;
    }
    reset_hook.init(on_reset, this, 0);
    add_vertices(vertices);
    add_triangles(primitives);
    return add_materials(material_number);
}

void Plane::free_arrays() {
    drop_pick_index();
    for (Plane* lod : lods)
        if (lod) lod->free_arrays();
    free_block(heap_records);
    free_block(group_ends);
    free_block(group_ranges);
    release_device_buffers();
    for (int i = 0; i < material_count; ++i) materials[i].release_textures();
    free_block(materials);
    for (uint8_t*& a : vertex_arrays) free_block(a);
    free_block(indices);
    free_block(primitive_materials);
    if (reset_hook.is_registered()) device_manager.remove_reset_hook(&reset_hook);
    if (owns_frames) delete[] frames;
    frames = nullptr;
    owns_frames = 0;
    frame_count = 0;
    free_block(shadow_welds);
    vertex_count = vertex_capacity = 0;
    primitive_count = primitive_capacity = 0;
    material_count = material_capacity = 0;
    records_valid = 0;
}

void Plane::clear() {
    primitive_count = 0;
    lines_or_points = 0;
    vertex_count = 0;
    for (int i = 0; i < material_count; ++i) materials[i].release_textures();
    material_count = 0;
    records_valid = 0;
    set_changed(all_changed);
}

void Plane::copy(const Plane& other) {
    if (&other == this) return;
    deinit();
    vertex_kind = other.vertex_kind;
    buffer_mode = other.buffer_mode;
    alpha_state = -1;
    if (!other.frames) return;
    create(other.vertex_count, other.primitive_count, other.material_count, other.frame_count);
    if (other.vertex_count > 0 && other.get_vertices() && get_vertices())
        std::memcpy(get_vertices(), other.get_vertices(), size_t(other.vertex_count) * size_t(stride()));
    if (other.primitive_count > 0) {
        std::memcpy(indices, other.indices, size_t(other.primitive_count) * 3 * sizeof(uint16_t));
        std::memcpy(primitive_materials, other.primitive_materials,
                    size_t(other.primitive_count) * sizeof(uint16_t));
    }
    lines_or_points = other.lines_or_points;
    for (int i = 0; i < material_count; ++i) materials[i].copy(other.materials[i]);
    if (owns_frames) {
        for (int i = 0; i < frame_count; ++i) {
            frames[i].local = other.frames[i].local;
            frames[i].set_changed();
            frames[i].update();
        }
        for (int i = 0; i < frame_count; ++i) {
            TransformNode* parent = other.frames[i].get_parent();
            if (!parent) continue;
            std::ptrdiff_t at = parent - other.frames;
            frames[i].set_parent(at >= 0 && at < other.frame_count ? frames + at : parent);
            frames[i].set_changed();
            frames[i].update();
        }
    }
    render_category = other.render_category;
    actor = other.actor;
    set_changed(all_changed);
    if (other.group_ends && other.group_ranges && material_capacity > 0) {
        group_ends = static_cast<uint16_t*>(mem_add_zeroed(uint32_t(material_capacity) * 2));
        group_ranges = static_cast<uint16_t*>(mem_add_zeroed(uint32_t(material_capacity) * 4));
        int n = other.material_count < material_capacity ? other.material_count : material_capacity;
        std::memcpy(group_ends, other.group_ends, size_t(n) * 2);
        std::memcpy(group_ranges, other.group_ranges, size_t(n) * 4);
    }
    records_valid = 0;
    for (int l = 1; l <= max_levels; ++l) {
        const Plane* source = other.lods[l - 1];
        if (!source) continue;
        Plane* lod = new Plane(source);
        lod->copy(*source);
        set_lod(l, lod);
        lod->share_frames(this);
    }
    level_distance = other.level_distance;
    level_count = other.level_count;
}

// ---- building ----------------------------------------------------------------

int Plane::stride() const {
    return stride_of(vertex_kind);
}

void Plane::grow_vertices(int needed) {
    int s = stride();
    if (s == 0) {
        if (needed > vertex_capacity) vertex_capacity = needed + vertex_growth;
        return;
    }
    uint8_t*& a = vertex_arrays[vertex_kind - 1];
    // A kind switched without conversion has no array yet.
    if (needed <= vertex_capacity && (a || vertex_capacity == 0)) return;
    if (needed > vertex_capacity) vertex_capacity = needed + vertex_growth;
    a = static_cast<uint8_t*>(mem.resize(a, uint32_t(vertex_capacity) * uint32_t(s), __FILE__, __LINE__));
}

void Plane::grow_primitives(int needed) {
    if (needed <= primitive_capacity) return;
    primitive_capacity = needed + primitive_growth;
    indices =
        static_cast<uint16_t*>(mem.resize(indices, uint32_t(primitive_capacity) * 6, __FILE__, __LINE__));
    primitive_materials = static_cast<uint16_t*>(
        mem.resize(primitive_materials, uint32_t(primitive_capacity) * 2, __FILE__, __LINE__));
}

void Plane::grow_materials(int needed) {
    if (needed <= material_capacity) return;
    material_capacity = needed + primitive_growth;
    materials = static_cast<Material*>(
        mem.resize(materials, uint32_t(material_capacity) * uint32_t(sizeof(Material)), __FILE__, __LINE__));
    if (heap_records) {
        heap_records = static_cast<int32_t*>(
            mem.resize(heap_records, uint32_t(material_capacity) * 4, __FILE__, __LINE__));
    }
}

int Plane::add_vertices(int n) {
    int first = vertex_count;
    if (n <= 0) return first;
    drop_pick_index();
    grow_vertices(vertex_count + n);
    vertex_count += n;
    return first;
}

int Plane::add_triangles(int n) {
    int first = primitive_count;
    if (n <= 0) return first;
    drop_pick_index();
    grow_primitives(primitive_count + n);
    primitive_count += n;
    return first;
}

int Plane::add_materials(int n) {
    int first = material_count;
    if (n <= 0) return first;
    grow_materials(material_count + n);
    for (int i = 0; i < n; ++i) new (materials + first + i) Material();
    if (records_valid) {
        if (first <= 4 && first + n > 4) {
            if (!heap_records)
                heap_records = static_cast<int32_t*>(mem_add_zeroed(uint32_t(material_capacity) * 4));
            std::memcpy(heap_records, inline_records, sizeof inline_records);
        }
        material_count = first + n;
        int* records = material_records();
        for (int i = first; i < first + n; ++i) records[i] = 0;
        return first;
    }
    material_count = first + n;
    return first;
}

int* Plane::material_records() {
    return material_count > 4 ? heap_records : inline_records;
}

int Plane::get_material_record(int i) const {
    if (!records_valid || i < 0 || i >= material_count) return 0;
    return material_count > 4 ? heap_records[i] : inline_records[i];
}

void Plane::set_triangle(int i, int material, int a, int b, int c) {
    if (i < 0 || i >= primitive_count) return;
    drop_pick_index();
    indices[3 * i] = uint16_t(a);
    indices[3 * i + 1] = uint16_t(b);
    indices[3 * i + 2] = uint16_t(c);
    primitive_materials[i] = uint16_t(material);
}

void Plane::set_line(int i, int material, int a, int b) {
    set_triangle(i, material, a, b, no_index);
    lines_or_points = 1;
}

void Plane::set_point(int i, int material, int a) {
    set_triangle(i, material, a, no_index, no_index);
    lines_or_points = 1;
}

void* Plane::get_vertices(int* out_stride) const {
    if (out_stride) *out_stride = stride_of(vertex_kind);
    return vertex_kind >= 1 && vertex_kind <= 6 ? vertex_arrays[vertex_kind - 1] : nullptr;
}

int Plane::primitive_type(int i) const {
    if (indices[3 * i + 2] != no_index) return 4;
    return indices[3 * i + 1] == no_index ? 1 : 2;
}

void Plane::set_changed(uint32_t flags) {
    changed |= flags;
    drop_pick_index();
    if (flags & order_changed) {
        free_block(group_ends);
        free_block(group_ranges);
    }
}

void Plane::set_vertex_kind(int kind) {
    if (kind == vertex_kind) return;
    drop_pick_index();
    int old = vertex_kind;
    int target = kind;
    bool make = true;
    bool from_source = false;
    switch (kind) {
        case 1:
            from_source = old == 2 || old == 5;
            break;
        case 2:
            from_source = old == 1 || old == 5;
            break;
        case 4:
            from_source = old == 1;
            break;
        case 5:
            if (device_manager.uses_vertex_shaders()) {
                from_source = old == 1 || old == 2;
            } else if (old == 1) {
                target = 2;
                from_source = true;
            } else {
                make = false;
                if (old == 2) target = 2;
            }
            break;
        default:
            make = false;
            break;
    }
    if (make) {
        int new_stride = stride_of(target);
        int old_stride = stride_of(old);
        uint8_t* array =
            static_cast<uint8_t*>(mem_add_zeroed(uint32_t(vertex_capacity) * uint32_t(new_stride)));
        uint8_t* source = old >= 1 && old <= 6 ? vertex_arrays[old - 1] : nullptr;
        if (from_source && source) {
            for (int i = 0; i < vertex_count; ++i) {
                const uint8_t* s = source + size_t(i) * old_stride;
                uint8_t* d = array + size_t(i) * new_stride;
                if (target == 2) {
                    std::memcpy(d, s, 28);
                    for (int p = 0; p < 4; ++p) std::memcpy(d + 28 + 8 * p, s + 28, 8);
                } else if (target == 4) {
                    std::memcpy(d, s, 12);
                    std::memcpy(d + 12, s + 24, 12);
                } else {
                    std::memcpy(d, s, 36);
                }
            }
            free_block(vertex_arrays[old - 1]);
        }
        if (vertex_arrays[target - 1]) mem_del(vertex_arrays[target - 1]);
        vertex_arrays[target - 1] = array;
    }
    vertex_kind = int8_t(target);
    if (make && target == 5) compute_tangent_space();
    for (Plane* lod : lods)
        if (lod) lod->set_vertex_kind(kind);
}

void Plane::sort_triangles_by_material(bool reorder) {
    drop_pick_index();
    free_block(group_ends);
    free_block(group_ranges);
    if (primitive_count <= 1 || material_count <= 1) return;
    for (int i = 0; i < primitive_count; ++i)
        if (primitive_materials[i] >= material_count) return;  // cannot be grouped
    uint32_t table = uint32_t(material_capacity);
    group_ends = static_cast<uint16_t*>(mem_add_zeroed(table * 2));
    group_ranges = static_cast<uint16_t*>(mem_add_zeroed(table * 4));
    if (reorder) {
        int* next = static_cast<int*>(mem_add_zeroed(table * 4));
        for (int i = 0; i < primitive_count; ++i) ++next[primitive_materials[i]];
        int start = 0;
        for (int m = 0; m < material_count; ++m) {
            int n = next[m];
            next[m] = start;
            start += n;
            group_ends[m] = uint16_t(start);
        }
        uint16_t* new_indices = static_cast<uint16_t*>(mem_add(uint32_t(primitive_count) * 6));
        uint16_t* new_materials = static_cast<uint16_t*>(mem_add(uint32_t(primitive_count) * 2));
        for (int i = 0; i < primitive_count; ++i) {
            int at = next[primitive_materials[i]]++;
            std::memcpy(new_indices + 3 * at, indices + 3 * i, 6);
            new_materials[at] = primitive_materials[i];
        }
        mem_del(next);
        mem_del(indices);
        mem_del(primitive_materials);
        indices = new_indices;
        primitive_materials = new_materials;
        primitive_capacity = primitive_count;
    } else {
        for (int i = 0; i < primitive_count; ++i) group_ends[primitive_materials[i]] = uint16_t(i + 1);
    }
    for (int m = 0; m < material_count; ++m) {
        group_ranges[2 * m] = uint16_t(vertex_count - 1);
        group_ranges[2 * m + 1] = 0;
    }
    for (int i = 0; i < primitive_count; ++i) {
        uint16_t* range = group_ranges + 2 * primitive_materials[i];
        for (int k = 0; k < 3; ++k) {
            uint16_t v = indices[3 * i + k];
            if (v == no_index) continue;
            if (v < range[0]) range[0] = v;
            if (v > range[1]) range[1] = v;
        }
    }
}

void Plane::compute_tangent_space() {
    if (vertex_kind != 5 || !vertex_arrays[4]) return;
    uint8_t* base = vertex_arrays[4];
    const int s = 72;
    for (int i = 0; i < vertex_count; ++i) std::memset(base + size_t(i) * s + 36, 0, 24);
    for (int p = 0; p < primitive_count; ++p) {
        const uint16_t* tri = indices + 3 * p;
        if (tri[2] == no_index || tri[1] == no_index) continue;
        if (tri[0] >= vertex_count || tri[1] >= vertex_count || tri[2] >= vertex_count) continue;
        uint8_t* v[3] = {base + size_t(tri[0]) * s, base + size_t(tri[1]) * s, base + size_t(tri[2]) * s};
        auto f = [](uint8_t* vertex, int offset) { return *reinterpret_cast<float*>(vertex + offset); };
        for (int k = 0; k < 3; ++k) {
            Vector3 e1{f(v[1], 4 * k) - f(v[0], 4 * k), f(v[1], 28) - f(v[0], 28), f(v[1], 32) - f(v[0], 32)};
            Vector3 e2{f(v[2], 4 * k) - f(v[0], 4 * k), f(v[2], 28) - f(v[0], 28), f(v[2], 32) - f(v[0], 32)};
            Vector3 q;
            vec3_cross(&q, &e1, &e2);
            if (std::fabs(q.x) <= 1e-12f) continue;
            for (uint8_t* vertex : v) {
                reinterpret_cast<float*>(vertex + 36)[k] += -q.y / q.x;
                reinterpret_cast<float*>(vertex + 48)[k] += -q.z / q.x;
            }
        }
    }
    for (int i = 0; i < vertex_count; ++i) {
        uint8_t* vertex = base + size_t(i) * s;
        Vector3* n = vec_at(vertex, 12);
        Vector3* sv = vec_at(vertex, 36);
        Vector3* tv = vec_at(vertex, 48);
        Vector3* st = vec_at(vertex, 60);
        vec3_normalize_copy(sv, sv);
        vec3_normalize_copy(tv, tv);
        vec3_cross(st, sv, tv);
        vec3_normalize_copy(n, n);
        if (vec3_dot(st, n) < 0) vec3_negate(st, st);
    }
}

void Plane::bake_transform() {
    if (baked) return;
    drop_pick_index();
    if (level > 0 && owner_mesh) {
        owner_mesh->bake_transform();
        return;
    }
    auto bake = [](Plane* p) {
        p->drop_pick_index();
        p->baked = 1;
        TransformNode* root = p->get_root_frame();
        if (!root) return;
        Matrix m = *root->get_world_matrix();
        if (is_identity(&m)) return;
        uint8_t* base = static_cast<uint8_t*>(p->get_vertices());
        int s = p->stride();
        if (!base) return;
        bool normals = p->vertex_kind == 1 || p->vertex_kind == 2 || p->vertex_kind == 5;
        for (int i = 0; i < p->vertex_count; ++i) {
            uint8_t* vertex = base + size_t(i) * s;
            point_transform(*vec_at(vertex, 0), m);
            if (normals) vector_transform(*vec_at(vertex, 12), m);
        }
    };
    bake(this);
    for (Plane* lod : lods)
        if (lod && !lod->baked) bake(lod);
}

void Plane::set_actor(Actor* a) {
    actor = a;
    if (level_count > 0)
        for (Plane* lod : lods)
            if (lod) lod->actor = a;
}

void Plane::share_frames(Plane* other) {
    TransformNode* old = frames;
    if (owns_frames) delete[] frames;
    owns_frames = 0;
    frames = other->frames;
    // The count stays unless it would reach past the shared array.
    if (frame_count > other->frame_count) frame_count = other->frame_count;
    // Levels of this mesh on its old frames move with it.
    for (Plane* lod : lods)
        if (lod && !lod->owns_frames && lod->frames == old) lod->share_frames(other);
}

void Plane::use_single_frame() {
    if (owns_frames) delete[] frames;
    frames = new TransformNode[1];
    frames[0].set_callback(frame_changed, this);
    frames[0].set_changed();
    frame_count = 1;
    owns_frames = 1;
    for (Plane* lod : lods)
        if (lod) {
            lod->share_frames(this);
            lod->frame_count = 1;
        }
}

void Plane::copy_materials(const Plane& other) {
    for (int i = 0; i < material_count; ++i) materials[i].release_textures();
    material_count = 0;
    int first = add_materials(other.material_count);
    for (int i = 0; i < other.material_count; ++i) materials[first + i].copy(other.materials[i]);
}

// ---- levels of detail -----------------------------------------------------------

Plane* Plane::set_lod(int at_level, Plane* mesh) {
    if (at_level < 1 || at_level > max_levels) return nullptr;
    delete_lod(at_level);
    if (!mesh) mesh = new Plane(this);
    mesh->set_lod_parent(this, at_level);
    return mesh;
}

void Plane::delete_lod(int at_level) {
    if (at_level < 1 || at_level > max_levels) return;
    Plane* lod = lods[at_level - 1];
    lods[at_level - 1] = nullptr;
    delete lod;
}

void Plane::delete_lods() {
    for (int l = max_levels; l >= 1; --l) delete_lod(l);
    level_count = 0;
}

Plane* Plane::get_lod(int* at_level, bool fallback) const {
    int l = *at_level;
    if (l > max_levels) l = fallback ? max_levels : 0;
    for (; l >= 1; --l) {
        if (lods[l - 1]) {
            *at_level = l;
            return lods[l - 1];
        }
        if (!fallback) break;
    }
    *at_level = 0;
    return nullptr;
}

void Plane::set_lod_parent(Plane* owner, int at_level) {
    if (owner == owner_mesh) return;
    if (owner_mesh && level >= 1 && level <= max_levels && owner_mesh->lods[level - 1] == this)
        owner_mesh->lods[level - 1] = nullptr;
    owner_mesh = nullptr;
    if (!owner || at_level < 1 || at_level > max_levels) return;
    if (owner->lods[at_level - 1] && owner->lods[at_level - 1] != this) owner->delete_lod(at_level);
    owner->lods[at_level - 1] = this;
    owner_mesh = owner;
    level = int8_t(at_level);
}

int Plane::select_lod(View3D* view) const {
    if (level_count == 0 || view->full_detail) return 0;
    Vector3 camera;
    matrix_get_translation(&camera, view->get_camera_node()->get_world_matrix());
    if (render_category != actor_mesh || !actor) return 0;
    Sphere sphere;
    actor->get_bounding_sphere(&sphere, true);
    Vector3 d;
    vec3_subtract(&d, &sphere.centre, &camera);
    float distance = vec3_length(&d);
    float threshold = level_distance * 16 * 0.5f;
    for (int l = max_levels; l >= 1; --l) {
        if (distance >= threshold) return l;
        threshold *= 0.5f;
    }
    return 0;
}

// ---- queries -------------------------------------------------------------------

// A tree of boxes over the triangles, in the vertices' own space. Boxes are
// widened by a margin far above the rounding of the triangle test, so a
// segment the test would let hit a triangle always enters its boxes.
struct PickIndex {
    struct Node {
        float lo[3], hi[3];
        int32_t first, count;  // a leaf's triangles; else count 0 and first the right child
    };
    std::vector<Node> nodes;
    std::vector<int32_t> triangles;
    const void* vertices = nullptr;
    const uint16_t* indices = nullptr;
    int32_t vertex_count = 0, primitive_count = 0;
    float extent = 0;  // the largest coordinate
};

namespace {

constexpr int pick_leaf_size = 6;
// Meshes with fewer triangles are tested one by one.
constexpr int pick_index_least = 64;

struct TriangleBox {
    float lo[3], hi[3], centre[3];
};

int build_pick_node(PickIndex& index, std::vector<TriangleBox>& boxes, std::vector<int32_t>& order, int first,
                    int count, float margin) {
    const int at = int(index.nodes.size());
    index.nodes.push_back({});
    float lo[3] = {INFINITY, INFINITY, INFINITY}, hi[3] = {-INFINITY, -INFINITY, -INFINITY};
    float clo[3] = {INFINITY, INFINITY, INFINITY}, chi[3] = {-INFINITY, -INFINITY, -INFINITY};
    for (int i = first; i < first + count; ++i) {
        const TriangleBox& b = boxes[order[i]];
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::fmin(lo[k], b.lo[k]);
            hi[k] = std::fmax(hi[k], b.hi[k]);
            clo[k] = std::fmin(clo[k], b.centre[k]);
            chi[k] = std::fmax(chi[k], b.centre[k]);
        }
    }
    PickIndex::Node node;
    for (int k = 0; k < 3; ++k) {
        node.lo[k] = lo[k] - margin;
        node.hi[k] = hi[k] + margin;
    }
    int axis = 0;
    for (int k = 1; k < 3; ++k)
        if (chi[k] - clo[k] > chi[axis] - clo[axis]) axis = k;
    if (count <= pick_leaf_size || !(chi[axis] > clo[axis])) {
        node.first = first;
        node.count = count;
        index.nodes[size_t(at)] = node;
        return at;
    }
    const int half = count / 2;
    std::nth_element(order.begin() + first, order.begin() + first + half, order.begin() + first + count,
                     [&](int32_t a, int32_t b) { return boxes[a].centre[axis] < boxes[b].centre[axis]; });
    build_pick_node(index, boxes, order, first, half, margin);
    node.first = build_pick_node(index, boxes, order, first + half, count - half, margin);
    node.count = 0;
    index.nodes[size_t(at)] = node;
    return at;
}

// The segment start + t * dir for t in [0, 1] meets the box; the range is
// widened for the rounding of t in the triangle test.
bool segment_meets_box(const PickIndex::Node& n, const float start[3], const float dir[3]) {
    float enter = -0.01f, leave = 1.01f;
    for (int k = 0; k < 3; ++k) {
        if (dir[k] == 0) {
            if (start[k] < n.lo[k] || start[k] > n.hi[k]) return false;
            continue;
        }
        float a = (n.lo[k] - start[k]) / dir[k], b = (n.hi[k] - start[k]) / dir[k];
        if (a > b) std::swap(a, b);
        enter = std::fmax(enter, a);
        leave = std::fmin(leave, b);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

void Plane::drop_pick_index() const {
    delete pick_index;
    pick_index = nullptr;
    tests_since_change = 0;
}

// Only meshes whose changes reach the screen through set_changed are
// indexed; the others may have their vertices written at any time.
const PickIndex* Plane::pick_index_for_hits() const {
    if (buffer_mode != 0 || vertices_changed || primitive_count < pick_index_least) return nullptr;
    const uint8_t* base = static_cast<const uint8_t*>(get_vertices());
    if (pick_index &&
        (pick_index->vertices != base || pick_index->indices != indices ||
         pick_index->vertex_count != vertex_count || pick_index->primitive_count != primitive_count))
        drop_pick_index();
    if (pick_index) return pick_index;
    if (tests_since_change < 1) {
        ++tests_since_change;
        return nullptr;
    }
    const int s = stride();
    std::vector<TriangleBox> boxes;
    std::vector<int32_t> order;
    boxes.resize(size_t(primitive_count));
    float extent = 0;
    for (int i = 0; i < primitive_count; ++i) {
        const uint16_t* tri = indices + 3 * i;
        if (tri[1] == no_index || tri[2] == no_index) continue;
        if (tri[0] >= vertex_count || tri[1] >= vertex_count || tri[2] >= vertex_count) continue;
        TriangleBox b;
        for (int k = 0; k < 3; ++k) {
            b.lo[k] = INFINITY;
            b.hi[k] = -INFINITY;
        }
        for (int c = 0; c < 3; ++c) {
            float v[3];
            std::memcpy(v, base + size_t(tri[c]) * s, sizeof v);
            for (int k = 0; k < 3; ++k) {
                // Not finite: left to the exact test through the plain loop.
                if (!std::isfinite(v[k])) return nullptr;
                b.lo[k] = std::fmin(b.lo[k], v[k]);
                b.hi[k] = std::fmax(b.hi[k], v[k]);
                extent = std::fmax(extent, std::fabs(v[k]));
            }
        }
        for (int k = 0; k < 3; ++k) b.centre[k] = (b.lo[k] + b.hi[k]) * 0.5f;
        order.push_back(i);
        boxes[size_t(i)] = b;
    }
    auto* index = new PickIndex;
    index->vertices = base;
    index->indices = indices;
    index->vertex_count = vertex_count;
    index->primitive_count = primitive_count;
    index->extent = extent;
    if (!order.empty()) {
        index->nodes.reserve(order.size() / 2 + 1);
        build_pick_node(*index, boxes, order, 0, int(order.size()), extent * 1e-4f + 1e-4f);
    }
    index->triangles = std::move(order);
    pick_index = index;
    return index;
}

bool Plane::intersect_segment(const Segment& segment, float* t) const {
    if (primitive_count == 0 || vertex_kind < 1 || vertex_kind > 5) return false;
    const uint8_t* base = static_cast<const uint8_t*>(get_vertices());
    if (!base) return false;
    Matrix m;
    bool transform = false;
    if (frames && !baked && !vertices_changed) {
        m = *frames[0].get_world_matrix();
        transform = !is_identity(&m);
    }
    // A hung mesh is tested in its own space, where its pick index holds: a
    // point's place along the segment does not change under the frame's
    // transform. A frame that squashes the mesh flat keeps the world test.
    Segment local = segment;
    if (transform) {
        const float det = m._11 * (m._22 * m._33 - m._23 * m._32) - m._12 * (m._21 * m._33 - m._23 * m._31) +
                          m._13 * (m._21 * m._32 - m._22 * m._31);
        if (std::isfinite(det) && std::fabs(det) > 1e-12f) {
            Matrix inverse = m;
            matrix_inverse(inverse);
            point_transform(local.start, inverse);
            point_transform(local.end, inverse);
            transform = false;
        }
    }
    int s = stride();
    bool hit = false;
    float best = 0;
    const Vector3 dir{local.end.x - local.start.x, local.end.y - local.start.y, local.end.z - local.start.z};
    auto test = [&](int i) {
        const uint16_t* tri = indices + 3 * i;
        if (tri[1] == no_index || tri[2] == no_index) return;
        if (tri[0] >= vertex_count || tri[1] >= vertex_count || tri[2] >= vertex_count) return;
        Vector3 corners[3];
        for (int k = 0; k < 3; ++k) {
            std::memcpy(&corners[k], base + size_t(tri[k]) * s, sizeof(Vector3));
            if (transform) point_transform(corners[k], m);
        }
        float u, v, det, at;
        if (!ray_triangle_hit(local.start, dir, corners[0], corners[1], corners[2], &at, &u, &v, &det))
            return;
        if (at < 0 || at > 1) return;
        if (!hit || at < best) best = at;
        hit = true;
    };
    const float start[3] = {local.start.x, local.start.y, local.start.z}, d[3] = {dir.x, dir.y, dir.z};
    const PickIndex* index = transform ? nullptr : pick_index_for_hits();
    // A segment far outside the mesh's scale (or not finite) would round
    // beyond the boxes' margin.
    for (int k = 0; k < 3 && index; ++k) {
        const float limit = 100 * (index->extent + 1);
        if (!(std::fabs(start[k]) <= limit && std::fabs(start[k] + d[k]) <= limit)) index = nullptr;
    }
    if (!index) {
        for (int i = 0; i < primitive_count; ++i) test(i);
    } else if (!index->nodes.empty()) {
        int stack[64];
        int depth = 0;
        stack[depth++] = 0;
        while (depth > 0) {
            const PickIndex::Node& n = index->nodes[size_t(stack[--depth])];
            if (!segment_meets_box(n, start, d)) continue;
            if (n.count > 0) {
                for (int i = n.first; i < n.first + n.count; ++i) test(index->triangles[size_t(i)]);
            } else {
                stack[depth++] = n.first;
                stack[depth++] = int(&n - index->nodes.data()) + 1;
            }
        }
    }
    if (hit) *t = best;
    return hit;
}

int Plane::data_size() {
    if (cached_size == 0) {
        for (int k = 1; k <= 6; ++k)
            if (vertex_arrays[k - 1]) {
                cached_size = vertex_count * stride_of(k);
                break;
            }
        cached_size += primitive_count * 8;
    }
    return cached_size;
}
