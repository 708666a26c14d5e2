// The engine's polygon mesh: vertices of one kind, triangles, lines and
// points with material numbers, materials, transform frames, up to four
// lower-detail meshes, and drawing directly or through a render order.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/device/DeviceResetHook.h"
#include "engine/math/BoundBox.h"
#include "engine/mesh/Material.h"
#include "engine/scene/TransformNode.h"

namespace gfx {
class VertexBuffer;
class IndexBuffer;
}  // namespace gfx
class Actor;
class File;
struct PickIndex;
class Light;
class Skin;
class RenderOrder;
class View3D;

class Plane {
  public:
    static constexpr int max_levels = 4;
    static constexpr uint16_t no_index = 0xFFFF;
    static constexpr uint32_t all_changed = 0xFFFFFFFFu;
    static constexpr uint32_t order_changed = 0x10;
    static constexpr int vertex_growth = 31;
    static constexpr int primitive_growth = 7;
    // Render categories.
    enum : int { wall = 1, road = 2, water = 3, actor_mesh = 4, billboard = 5, particles = 6, flat_2d = 7 };

    Plane(int vertex_kind, int buffer_mode);
    explicit Plane(const Plane* template_mesh);
    virtual ~Plane();
    Plane(const Plane&) = delete;
    Plane& operator=(const Plane&) = delete;

    void copy(const Plane& other);
    int create(int vertices, int primitives, int materials, int frames);
    void free_arrays();
    void deinit();
    void clear();

    // Building.
    int add_vertices(int n);
    int add_triangles(int n);
    int add_materials(int n);
    // Room for that many more vertices and primitives, adding none.
    void reserve(int vertices, int primitives) {
        grow_vertices(vertex_count + vertices);
        grow_primitives(primitive_count + primitives);
    }
    void set_triangle(int i, int material, int a, int b, int c);
    void set_line(int i, int material, int a, int b);
    void set_point(int i, int material, int a);
    void* get_vertices(int* stride = nullptr) const;
    void set_vertex_kind(int kind);
    void sort_triangles_by_material(bool reorder);
    void set_changed(uint32_t flags);
    void compute_tangent_space();
    void bake_transform();
    TransformNode* get_root_frame() const { return frames; }
    TransformNode* get_frame(int i) const { return frames ? frames + i : nullptr; }
    void set_actor(Actor* actor);
    // Takes the other mesh's frame array, with this mesh's own levels; the
    // frame count stays, but never above the other's.
    void share_frames(Plane* other);
    // Replaces the frame array by one identity frame of the mesh's own, which
    // every lower-detail mesh then shares (a baked pose is drawn through it).
    void use_single_frame();
    void copy_materials(const Plane& other);

    // Mesh streams: skinned (".AM1", filling `skin`) and plain (".SMO"), in
    // versions 0, 50 and 500, read from the file's position to its end.
    // 1 on success; 0 for another version (100 included) or a short or
    // damaged stream, each warned about once with the file's name and what is
    // wrong; what was read so far stays in the mesh.
    int read(File* file, Skin* skin);
    int read(File& file, Skin* skin) { return read(&file, skin); }
    int read_plain(File* file);
    int read_plain(File& file) { return read_plain(&file); }
    int read_bytes(const uint8_t* data, size_t size, Skin* skin, const char* file_name);
    int read_plain_bytes(const uint8_t* data, size_t size, const char* file_name);
    // A plain version-50 stream of the triangles; 0 without kind-1 vertices
    // or when a write fails.
    int write_plain(File* file);
    int write_plain(File& file) { return write_plain(&file); }

    // Levels of detail (1 to 4).
    Plane* set_lod(int level, Plane* mesh);
    void delete_lod(int level);
    void delete_lods();
    Plane* get_lod(int* level, bool fallback) const;
    void set_lod_info(int count, float distance) {
        level_count = int8_t(count);
        level_distance = distance;
    }
    int select_lod(View3D* view) const;
    void set_lod_parent(Plane* owner, int at_level);

    // Drawing.
    int create_device_buffers();
    void set_device_buffers(int phase);
    void update_alpha_state();
    bool has_pass(int pass) const;
    bool textures_ready();
    void render(View3D* view, int pass);
    void add_to_render_order(RenderOrder* order, View3D* view, int pass);
    bool has_reflection() const;
    void render_reflection(View3D* view);
    void set_per_pixel_lighting(int flag) { per_pixel_lighting = flag; }
    int get_per_pixel_lighting() const { return per_pixel_lighting; }
    int uses_per_pixel_lighting() const { return per_pixel_lighting != 0 ? 1 : 0; }
    void set_shadow_mode(int mode) { shadow_mode = mode; }
    int get_shadow_mode() const { return shadow_mode; }
    // The side walls of the volume the mesh's silhouette sweeps away from the
    // light, in scratch arrays the next build overwrites (vertices of kind 1).
    // Returns the triangle count; the pointers stay null when nothing is built.
    int build_shadow_volume(View3D* view, const Light& light, uint8_t** vertices, int* vertex_count,
                            uint16_t** out_indices, int* triangle_count, uint8_t* camera_inside,
                            Matrix* transform);
    const uint16_t* get_shadow_weld() const { return shadow_welds; }

    // Queries.
    int primitive_type(int i) const;
    bool intersect_segment(const Segment& segment, float* t) const;
    int data_size();

    int get_vertex_kind() const { return vertex_kind; }
    int get_buffer_mode() const { return buffer_mode; }
    int get_vertex_count() const { return vertex_count; }
    int get_vertex_capacity() const { return vertex_capacity; }
    int get_primitive_count() const { return primitive_count; }
    int get_primitive_capacity() const { return primitive_capacity; }
    int get_material_count() const { return material_count; }
    int get_material_capacity() const { return material_capacity; }
    int get_frame_count() const { return frame_count; }
    bool owns_frame_array() const { return owns_frames != 0; }
    Material* get_material(int i) const { return i >= 0 && i < material_count ? materials + i : nullptr; }
    const uint16_t* get_indices() const { return indices; }
    const uint16_t* get_primitive_materials() const { return primitive_materials; }
    const uint16_t* get_group_ends() const { return group_ends; }
    const uint16_t* get_group_ranges() const { return group_ranges; }
    int get_alpha_state() const { return alpha_state; }
    bool is_baked() const { return baked != 0; }
    bool has_lines_or_points() const { return lines_or_points != 0; }
    uint32_t get_changed() const { return changed; }
    Actor* get_actor() const { return actor; }
    Plane* get_owner_mesh() const { return owner_mesh; }
    int get_level() const { return level; }
    int get_level_count() const { return level_count; }
    float get_level_distance() const { return level_distance; }
    gfx::VertexBuffer* get_vertex_buffer() const { return vertex_buffer; }
    gfx::IndexBuffer* get_index_buffer() const { return index_buffer; }
    bool is_hook_registered() const { return reset_hook.is_registered(); }
    int get_material_record(int i) const;

    // Set by their owners.
    uint8_t owner_flag = 0;
    uint8_t separate_groups = 0;
    int32_t render_category = 0;
    // Set when a skin has written posed vertices into the mesh: they are in
    // world space already and drawn, hit and shadowed without the root frame.
    uint8_t vertices_changed = 0;

  protected:
    static void on_reset(void* mesh, int phase, int argument);
    int stride() const;
    void grow_vertices(int needed);
    void grow_primitives(int needed);
    void grow_materials(int needed);
    int* material_records();
    void group_of(int s, int* e) const;
    void apply_material(View3D* view, const Material& m);
    void release_device_buffers();
    Plane* lod_to_draw(View3D* view);
    const PickIndex* pick_index_for_hits() const;
    void drop_pick_index() const;

    TransformNode* frames = nullptr;
    int8_t vertex_kind = 0;
    int8_t buffer_mode = 0;
    uint8_t frame_count = 0;
    uint8_t owns_frames = 0;
    uint8_t lines_or_points = 0;
    int8_t alpha_state = -1;  // 255 as a byte: not computed yet
    int32_t vertex_count = 0, vertex_capacity = 0;
    int32_t baked = 0;
    uint8_t* vertex_arrays[6] = {};
    int32_t primitive_count = 0, primitive_capacity = 0;
    uint16_t* indices = nullptr;
    uint16_t* primitive_materials = nullptr;
    int32_t material_count = 0, material_capacity = 0;
    Material* materials = nullptr;
    Actor* actor = nullptr;
    uint32_t changed = 0;
    gfx::VertexBuffer* vertex_buffer = nullptr;
    gfx::IndexBuffer* index_buffer = nullptr;
    DeviceResetHook reset_hook;
    uint16_t* group_ends = nullptr;
    uint16_t* group_ranges = nullptr;
    int32_t records_valid = 0;
    int32_t inline_records[4] = {};
    int32_t* heap_records = nullptr;
    Plane* lods[max_levels] = {};
    float level_distance = 0;
    int8_t level_count = 0;
    int8_t level = 0;
    Plane* owner_mesh = nullptr;
    int32_t per_pixel_lighting = 0;
    uint16_t* shadow_welds = nullptr;
    int32_t shadow_mode = 0;
    int32_t cached_size = 0;
    // Built by the second segment test of a device-buffer mesh since its last
    // change (a mesh changed every frame and tested once is never indexed),
    // dropped by any change of its vertices or triangles.
    mutable PickIndex* pick_index = nullptr;
    mutable uint8_t tests_since_change = 0;
};
