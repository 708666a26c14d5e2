// Batched drawing of one view: lights, sector light sets and materials are
// kept as de-duplicated records that live a few frames; every material group
// queued by a mesh is filed under a 20-byte state key in its bucket, and the
// whole frame is drawn grouped by light set, flags and material so that state
// changes happen only at key boundaries. Geometry is not copied: chunks point
// into the meshes' arrays until the frame is drawn.
#pragma once
#include <cstdint>

#include "core/memory/DynArrayB.h"
#include "engine/math/Math3D.h"
#include "engine/mesh/Material.h"

class Light;
class Scene;
class SceneSector;
class View3D;

class RenderOrder {
  public:
    static constexpr int max_set_lights = 32;
    static constexpr int max_pooled_chunks = 40;
    static constexpr int entry_growth = 128;
    static constexpr int bucket_growth = 16;
    static constexpr uint32_t entry_age_limit = 4;   // entries of this age go
    static constexpr uint32_t record_age_limit = 3;  // records older than this go

    // Field order is the bytewise sort order.
    struct Key {
        int32_t light_set;
        int32_t vertex_kind;
        int32_t state_flags;
        int32_t material;
        int32_t primitive_code;
    };
    static_assert(sizeof(Key) == 20);

    struct VertexChunk {
        int32_t vertex_count;
        const uint8_t* vertices;
        int32_t primitive_count;
        Matrix world;
        VertexChunk* next;
    };
    struct IndexedChunk {
        int32_t vertex_count;
        int32_t lowest;
        const uint8_t* vertices;
        int32_t index_count;
        const uint16_t* indices;
        int32_t primitive_count;
        Matrix world;
        IndexedChunk* next;
    };
    struct Entry {
        Key key;
        uint32_t stamp;
        VertexChunk* first_vertex_chunk;
        VertexChunk* vertex_chunk;
        IndexedChunk* first_indexed_chunk;
        IndexedChunk* indexed_chunk;
    };
    struct Bucket {
        int32_t count;
        int32_t capacity;
        int32_t read;
        Entry* entries;
    };
    struct LightRecord {
        int32_t number;
        uint32_t stamp;
        Light* light;  // a copy the record owns
    };
    struct LightSetRecord {
        int32_t number;
        uint32_t stamp;
        int32_t count;
        int32_t lights[max_set_lights];
        uint8_t group;
        uint8_t pad[3];
    };
    struct MaterialRecord {
        int32_t number;
        uint32_t stamp;
        Material material;
    };

    RenderOrder();
    ~RenderOrder();
    RenderOrder(const RenderOrder&) = delete;
    RenderOrder& operator=(const RenderOrder&) = delete;

    void use_pools();
    void clear();

    void begin_frame();
    void end_frame();
    void render(Scene* scene, View3D* view, int pass);

    int add_light(int hint, const Light& light);
    // A set of up to 32 light record numbers and a light group.
    int add_light_set(int hint, const int32_t* light_numbers, int count, uint8_t group);
    int add_light_set(int hint, SceneSector* sector);
    int add_material(int hint, const Material& material);

    void select_bucket(int n);
    Key* get_key() { return &key; }
    void set_key(bool separate);
    void add_vertices(const void* vertices, int vertex_count, int first, int end, int primitive_count,
                      const Matrix* world);
    void add_indexed(const void* vertices, int vertex_count, int lowest, int end, const uint16_t* index_array,
                     int first_index, int end_index, int primitive_count, const Matrix* world);

    // Where the frame number comes from: the system object's frame count,
    // installed at start-up. Without one every frame is frame 0.
    static void set_frame_counter(const int32_t* counter) { frame_counter = counter; }
    static uint32_t frame_number() { return frame_counter ? uint32_t(*frame_counter) : 0; }

    int get_bucket_count() const { return bucket_count; }
    const Bucket* get_bucket(int n) const { return n >= 0 && n < bucket_count ? buckets + n : nullptr; }
    int get_current_bucket() const { return current_bucket; }
    const Entry* get_current_entry() const { return current; }
    const MaterialRecord* get_material_record(int n) const;
    const LightSetRecord* get_light_set(int n) const;
    const LightRecord* get_light_record(int n) const;
    int get_material_record_count() const { return materials.get_used_count(); }
    int get_light_set_count() const { return light_sets.get_used_count(); }
    int get_light_record_count() const { return lights.get_used_count(); }
    // Idle chunks in the shared pools.
    static int pooled_vertex_chunks();
    static int pooled_indexed_chunks();

  private:
    void free_entry_chunks(Entry* e);
    void apply_light_set(Scene* scene, int set, int previous);
    void draw_entry(Scene* scene, View3D* view, Entry* e, Key* previous, bool* has_previous);

    DynArrayB lights;
    DynArrayB light_sets;
    DynArrayB materials;
    int bucket_count = 0;
    int bucket_capacity = 0;
    int current_bucket = 0;
    Bucket* buckets = nullptr;
    Entry* current = nullptr;
    Key key{};
    bool pool_user = false;

    static const int32_t* frame_counter;
};
