#include "engine/mesh/RenderOrder.h"

#include <cstring>

#include "core/memory/Mem.h"
#include "engine/device/DeviceManager.h"
#include "engine/device/Light.h"
#include "engine/device/VertexKind.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/texture/Texture.h"
#include "engine/view/View3D.h"
#include "platform/gfx/Device.h"

const int32_t* RenderOrder::frame_counter = nullptr;

namespace {

// The chunk pools every render order shares.
struct Pools {
    RenderOrder::VertexChunk* vertex_free = nullptr;
    int vertex_count = 0;
    RenderOrder::IndexedChunk* indexed_free = nullptr;
    int indexed_count = 0;
    int users = 0;
} pools;

template <class Chunk>
void give_back(Chunk* chain, Chunk*& free_list, int& free_count) {
    while (chain) {
        Chunk* next = chain->next;
        if (free_count < RenderOrder::max_pooled_chunks) {
            chain->next = free_list;
            free_list = chain;
            ++free_count;
        } else {
            mem_del(chain);
        }
        chain = next;
    }
}

template <class Chunk>
void free_all(Chunk*& free_list, int& free_count) {
    while (free_list) {
        Chunk* next = free_list->next;
        mem_del(free_list);
        free_list = next;
    }
    free_count = 0;
}

template <class Chunk>
Chunk* take(Chunk*& free_list, int& free_count) {
    Chunk* c = free_list;
    if (c) {
        free_list = c->next;
        --free_count;
        std::memset(static_cast<void*>(c), 0, sizeof *c);
        return c;
    }
    return static_cast<Chunk*>(mem_add_zeroed(sizeof(Chunk)));
}

// The next chunk of an entry's chain, linking a new one at its end when the
// chain is used up.
template <class Chunk>
Chunk* next_chunk(Chunk*& first, Chunk*& current, Chunk*& free_list, int& free_count) {
    Chunk* c = current ? current->next : first;
    if (!c) {
        c = take(free_list, free_count);
        if (current)
            current->next = c;
        else
            first = c;
    }
    current = c;
    return c;
}

int compare_keys(const RenderOrder::Key& a, const RenderOrder::Key& b) {
    return std::memcmp(&a, &b, sizeof a);
}

void set_world(gfx::Device* device, const Matrix& m) {
    device->set_transform(gfx::TS_WORLD, &m);
}

constexpr int record_step = 30;
const uint8_t zero_record[sizeof(RenderOrder::LightSetRecord) + sizeof(RenderOrder::MaterialRecord)] = {};

}  // namespace

RenderOrder::RenderOrder()
    : lights(sizeof(LightRecord), record_step, 0),
      light_sets(sizeof(LightSetRecord), record_step, 0),
      materials(sizeof(MaterialRecord), record_step, 0) {}

RenderOrder::~RenderOrder() {
    clear();
}

void RenderOrder::use_pools() {
    if (pool_user) return;
    pool_user = true;
    ++pools.users;
}

int RenderOrder::pooled_vertex_chunks() {
    return pools.vertex_count;
}

int RenderOrder::pooled_indexed_chunks() {
    return pools.indexed_count;
}

void RenderOrder::free_entry_chunks(Entry* e) {
    give_back(e->first_vertex_chunk, pools.vertex_free, pools.vertex_count);
    give_back(e->first_indexed_chunk, pools.indexed_free, pools.indexed_count);
    e->first_vertex_chunk = e->vertex_chunk = nullptr;
    e->first_indexed_chunk = e->indexed_chunk = nullptr;
}

void RenderOrder::clear() {
    for (int b = 0; b < bucket_count; ++b) {
        Bucket& bucket = buckets[b];
        for (int i = 0; i < bucket.count; ++i) free_entry_chunks(bucket.entries + i);
        if (bucket.entries) mem_del(bucket.entries);
    }
    if (buckets) mem_del(buckets);
    buckets = nullptr;
    bucket_count = bucket_capacity = current_bucket = 0;
    current = nullptr;
    if (pool_user) {
        pool_user = false;
        if (--pools.users == 0) {
            free_all(pools.vertex_free, pools.vertex_count);
            free_all(pools.indexed_free, pools.indexed_count);
        }
    }
    for (int n = 1; n <= materials.size(); ++n) {
        auto* r = static_cast<MaterialRecord*>(materials.get(n));
        if (r->number) r->material.release_textures();
    }
    for (int n = 1; n <= lights.size(); ++n) {
        auto* r = static_cast<LightRecord*>(lights.get(n));
        if (r->number) delete r->light;
    }
    lights.clear();
    light_sets.clear();
    materials.clear();
    key = Key{};
}

// ---- frames --------------------------------------------------------------------

void RenderOrder::begin_frame() {
    current = nullptr;
    for (int b = 0; b < bucket_count; ++b) {
        Bucket& bucket = buckets[b];
        for (int i = 0; i < bucket.count; ++i) {
            Entry& e = bucket.entries[i];
            for (VertexChunk* c = e.first_vertex_chunk; c; c = c->next)
                c->vertex_count = c->primitive_count = 0;
            for (IndexedChunk* c = e.first_indexed_chunk; c; c = c->next)
                c->vertex_count = c->index_count = c->primitive_count = 0;
            e.vertex_chunk = nullptr;
            e.indexed_chunk = nullptr;
        }
    }
}

void RenderOrder::end_frame() {
    uint32_t frame = frame_number();
    for (int b = 0; b < bucket_count; ++b) {
        Bucket& bucket = buckets[b];
        int kept = 0;
        for (int i = 0; i < bucket.count; ++i) {
            Entry& e = bucket.entries[i];
            if (frame - e.stamp >= entry_age_limit) {
                free_entry_chunks(&e);
                continue;
            }
            if (kept != i) bucket.entries[kept] = e;
            ++kept;
        }
        bucket.count = kept;
    }
    for (int n = 1; n <= materials.size(); ++n) {
        auto* r = static_cast<MaterialRecord*>(materials.get(n));
        if (!r->number || frame - r->stamp <= record_age_limit) continue;
        r->number = 0;
        r->material.release_textures();
        materials.remove(n);
    }
    for (int n = 1; n <= light_sets.size(); ++n) {
        auto* r = static_cast<LightSetRecord*>(light_sets.get(n));
        if (!r->number || frame - r->stamp <= record_age_limit) continue;
        r->number = 0;
        light_sets.remove(n);
    }
    for (int n = 1; n <= lights.size(); ++n) {
        auto* r = static_cast<LightRecord*>(lights.get(n));
        if (!r->number || frame - r->stamp <= record_age_limit) continue;
        r->number = 0;
        delete r->light;
        lights.remove(n);
    }
    current = nullptr;
}

// ---- records -------------------------------------------------------------------

const RenderOrder::MaterialRecord* RenderOrder::get_material_record(int n) const {
    if (n < 1 || n > materials.size()) return nullptr;
    auto* r = static_cast<const MaterialRecord*>(materials.get(n));
    return r->number ? r : nullptr;
}

const RenderOrder::LightSetRecord* RenderOrder::get_light_set(int n) const {
    if (n < 1 || n > light_sets.size()) return nullptr;
    auto* r = static_cast<const LightSetRecord*>(light_sets.get(n));
    return r->number ? r : nullptr;
}

const RenderOrder::LightRecord* RenderOrder::get_light_record(int n) const {
    if (n < 1 || n > lights.size()) return nullptr;
    auto* r = static_cast<const LightRecord*>(lights.get(n));
    return r->number ? r : nullptr;
}

int RenderOrder::add_light(int hint, const Light& light) {
    uint32_t frame = frame_number();
    auto matches = [&](int n) {
        auto* r = static_cast<LightRecord*>(lights.get(n));
        return r->number && r->light->equals(light);
    };
    int found = hint >= 1 && hint <= lights.size() && matches(hint) ? hint : 0;
    for (int n = lights.size(); !found && n >= 1; --n)
        if (matches(n)) found = n;
    if (!found) {
        lights.add(zero_record);
        found = lights.get_cur_pos();
        auto* r = static_cast<LightRecord*>(lights.get(found));
        r->number = found;
        r->light = new Light;
        r->light->copy_from(light);
    }
    static_cast<LightRecord*>(lights.get(found))->stamp = frame;
    return found;
}

int RenderOrder::add_light_set(int hint, const int32_t* numbers, int count, uint8_t group) {
    if (count < 0) count = 0;
    if (count > max_set_lights) count = max_set_lights;
    uint32_t frame = frame_number();
    auto matches = [&](int n) {
        auto* r = static_cast<LightSetRecord*>(light_sets.get(n));
        return r->number && r->count == count && r->group == group &&
               std::memcmp(r->lights, numbers, size_t(count) * sizeof(int32_t)) == 0;
    };
    int found = hint >= 1 && hint <= light_sets.size() && matches(hint) ? hint : 0;
    for (int n = light_sets.size(); !found && n >= 1; --n)
        if (matches(n)) found = n;
    if (!found) {
        light_sets.add(zero_record);
        found = light_sets.get_cur_pos();
        auto* r = static_cast<LightSetRecord*>(light_sets.get(found));
        r->number = found;
        r->count = count;
        std::memcpy(r->lights, numbers, size_t(count) * sizeof(int32_t));
        r->group = group;
    }
    static_cast<LightSetRecord*>(light_sets.get(found))->stamp = frame;
    return found;
}

int RenderOrder::add_light_set(int hint, SceneSector* sector) {
    int32_t numbers[max_set_lights];
    int count = sector->get_light_count();
    if (count > max_set_lights) count = max_set_lights;
    for (int i = 0; i < count; ++i) numbers[i] = sector->get_light(i)->render_order_hint;
    return add_light_set(hint, numbers, count, sector->get_light_group());
}

int RenderOrder::add_material(int hint, const Material& material) {
    uint32_t frame = frame_number();
    auto matches = [&](int n) {
        auto* r = static_cast<MaterialRecord*>(materials.get(n));
        return r->number && r->material.equals(material);
    };
    int found = hint >= 1 && hint <= materials.size() && matches(hint) ? hint : 0;
    for (int n = materials.size(); !found && n >= 1; --n)
        if (matches(n)) found = n;
    if (!found) {
        materials.add(zero_record);
        found = materials.get_cur_pos();
        auto* r = static_cast<MaterialRecord*>(materials.get(found));
        r->number = found;
        // Zero-filled, so that equals sees the same bytes as in the mesh.
        std::memset(static_cast<void*>(&r->material), 0, sizeof r->material);
        r->material.copy(material);
    }
    static_cast<MaterialRecord*>(materials.get(found))->stamp = frame;
    return found;
}

// ---- queueing ------------------------------------------------------------------

void RenderOrder::select_bucket(int n) {
    if (n < 0) n = 0;
    if (n >= bucket_count) {
        if (n + 1 > bucket_capacity) {
            int capacity = n + bucket_growth;
            buckets = static_cast<Bucket*>(
                mem.resize(buckets, uint32_t(capacity) * uint32_t(sizeof(Bucket)), __FILE__, __LINE__));
            bucket_capacity = capacity;
        }
        std::memset(static_cast<void*>(buckets + bucket_count), 0,
                    size_t(n + 1 - bucket_count) * sizeof(Bucket));
        bucket_count = n + 1;
    }
    current_bucket = n;
    current = nullptr;
}

void RenderOrder::set_key(bool separate) {
    if (bucket_count == 0) select_bucket(0);
    Bucket& b = buckets[current_bucket];
    // Lower bound of the key; with separate, past the equal ones.
    int low = 0, high = b.count;
    while (low < high) {
        int middle = (low + high) / 2;
        int c = compare_keys(b.entries[middle].key, key);
        if (c < 0 || (separate && c == 0))
            low = middle + 1;
        else
            high = middle;
    }
    if (!separate && low < b.count && compare_keys(b.entries[low].key, key) == 0) {
        current = b.entries + low;
    } else {
        if (b.count == b.capacity) {
            b.capacity += entry_growth;
            b.entries = static_cast<Entry*>(
                mem.resize(b.entries, uint32_t(b.capacity) * uint32_t(sizeof(Entry)), __FILE__, __LINE__));
        }
        std::memmove(static_cast<void*>(b.entries + low + 1), b.entries + low,
                     size_t(b.count - low) * sizeof(Entry));
        std::memset(static_cast<void*>(b.entries + low), 0, sizeof(Entry));
        b.entries[low].key = key;
        ++b.count;
        current = b.entries + low;
    }
    current->stamp = frame_number();
}

void RenderOrder::add_vertices(const void* vertices, int vertex_count, int first, int end,
                               int primitive_count, const Matrix* world) {
    (void)vertex_count;
    if (!current || end <= first) return;
    const VertexKindInfo* info = vertex_kind_info(key.vertex_kind);
    int stride = info ? info->stride : 0;
    VertexChunk* c =
        next_chunk(current->first_vertex_chunk, current->vertex_chunk, pools.vertex_free, pools.vertex_count);
    c->vertex_count = end - first;
    c->vertices = static_cast<const uint8_t*>(vertices) + size_t(first) * size_t(stride);
    c->primitive_count = primitive_count;
    if (world)
        c->world = *world;
    else
        matrix_identity(&c->world);
}

void RenderOrder::add_indexed(const void* vertices, int vertex_count, int lowest, int end,
                              const uint16_t* index_array, int first_index, int end_index,
                              int primitive_count, const Matrix* world) {
    if (!current || end_index <= first_index) return;
    uint16_t low = uint16_t(lowest), high = uint16_t(end);
    if (high < low) {
        low = uint16_t(vertex_count);
        int largest = -1;
        for (int i = first_index; i < end_index; ++i) {
            uint16_t v = index_array[i];
            if (v == 0xFFFF) continue;
            if (v < low) low = v;
            if (v > largest) largest = v;
        }
        high = uint16_t(largest + 1);
        if (high < low) return;  // no usable index
    }
    IndexedChunk* c = next_chunk(current->first_indexed_chunk, current->indexed_chunk, pools.indexed_free,
                                 pools.indexed_count);
    c->vertex_count = high - low;
    c->lowest = low;
    c->vertices = static_cast<const uint8_t*>(vertices);
    c->index_count = end_index - first_index;
    c->indices = index_array + first_index;
    c->primitive_count = primitive_count;
    if (world)
        c->world = *world;
    else
        matrix_identity(&c->world);
}

// ---- drawing -------------------------------------------------------------------

void RenderOrder::apply_light_set(Scene* scene, int set, int previous) {
    if (const LightSetRecord* old = get_light_set(previous))
        for (int i = 0; i < old->count; ++i)
            if (const LightRecord* r = get_light_record(old->lights[i]))
                if (r->light->is_active()) r->light->disable();
    const LightSetRecord* s = get_light_set(set);
    if (!s) return;
    for (int i = 0; i < s->count; ++i)
        if (const LightRecord* r = get_light_record(s->lights[i]))
            if (r->light->is_active()) r->light->enable();
    if (scene && s->group != scene->get_light_group()) {
        if (s->group != 0)
            scene->disable_lights();
        else
            scene->enable_lights();
        scene->set_light_group(s->group);
    }
}

void RenderOrder::draw_entry(Scene* scene, View3D* view, Entry* e, Key* previous, bool* has_previous) {
    gfx::Device* device = device_manager.get_device();
    const Key& k = e->key;
    if (!*has_previous || previous->light_set != k.light_set)
        apply_light_set(scene, k.light_set, *has_previous ? previous->light_set : 0);
    if (!*has_previous || previous->state_flags != k.state_flags)
        device_manager.set_flags(k.state_flags | (view ? view->get_state_flags() : 0));
    if (!*has_previous || previous->material != k.material) {
        const Material& m = get_material_record(k.material)->material;
        gfx::Material d3d;
        m.to_d3d_material(&d3d);
        device->set_material(&d3d);
        for (int s = 0; s < Material::stage_count; ++s)
            device->set_texture(uint32_t(s), m.textures[s] ? m.textures[s]->base : nullptr);
        device_manager.set_render_mode(m.render_mode);
        device_manager.set_texture_mode(m.texture_mode);
        device_manager.set_filter_mode(m.filter_mode);
        device_manager.flush_state_cache();
        if (view && (device_manager.get_flags() & 0xF0)) view->apply_fog(device_manager.get_extra_stage());
    }
    bool flushed = false;
    for (VertexChunk* c = e->first_vertex_chunk; c; c = c->next) {
        if (c->vertex_count <= 0) continue;
        set_world(device, c->world);
        device_manager.write_vertices(k.vertex_kind, c->vertices, uint32_t(c->vertex_count));
        if (!flushed) device_manager.flush_state_cache();
        flushed = true;
        device_manager.draw_primitive(k.primitive_code, 0, uint32_t(c->primitive_count));
    }
    const VertexKindInfo* info = vertex_kind_info(k.vertex_kind);
    size_t stride = info ? size_t(info->stride) : 0;
    for (IndexedChunk* c = e->first_indexed_chunk; c; c = c->next) {
        if (c->index_count <= 0) continue;
        set_world(device, c->world);
        device_manager.write_vertices(k.vertex_kind, c->vertices + size_t(c->lowest) * stride,
                                      uint32_t(c->vertex_count));
        device_manager.write_indices(c->indices, uint32_t(c->index_count), -c->lowest);
        if (!flushed) device_manager.flush_state_cache();
        flushed = true;
        device_manager.draw_indexed_primitive(k.primitive_code, 0, uint32_t(c->primitive_count));
    }
    *previous = k;
    *has_previous = true;
}

void RenderOrder::render(Scene* scene, View3D* view, int pass) {
    gfx::Device* device = device_manager.get_device();
    if (!device) return;
    uint32_t frame = frame_number();
    for (int b = 0; b < bucket_count; ++b) buckets[b].read = 0;
    Matrix identity;
    matrix_identity(&identity);
    set_world(device, identity);
    Key previous{};
    bool has_previous = false;
    for (;;) {
        int first = -1, last = -1;
        int32_t lowest = 0;
        for (int b = 0; b < bucket_count; ++b) {
            const Bucket& bucket = buckets[b];
            if (bucket.read >= bucket.count) continue;
            int32_t set = bucket.entries[bucket.read].key.light_set;
            if (first < 0 || set < lowest) {
                lowest = set;
                first = last = b;
            } else if (set == lowest) {
                last = b;
            }
        }
        if (first < 0) break;
        for (int b = first; b <= last; ++b) {
            Bucket& bucket = buckets[b];
            while (bucket.read < bucket.count && bucket.entries[bucket.read].key.light_set <= lowest) {
                Entry* e = bucket.entries + bucket.read++;
                if (e->stamp != frame) continue;
                const MaterialRecord* m = get_material_record(e->key.material);
                if (!m || m->material.pass != pass) continue;
                draw_entry(scene, view, e, &previous, &has_previous);
            }
        }
    }
    if (has_previous) apply_light_set(nullptr, 0, previous.light_set);
}
