#include "engine/model/Morph.h"

#include <cstring>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorHooks.h"
#include "engine/model/NameCompare.h"
#include "engine/model/Skin.h"

namespace {

class Reader {
  public:
    Reader(const uint8_t* d, size_t n) : data(d), size(n) {}
    size_t left() const { return size - at; }
    bool int32(int32_t* out) {
        if (left() < 4) return false;
        const uint8_t* p = data + at;
        *out = int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
        at += 4;
        return true;
    }
    bool vec3(Vector3* out) {
        int32_t v[3];
        if (!int32(&v[0]) || !int32(&v[1]) || !int32(&v[2])) return false;
        std::memcpy(&out->x, &v[0], 4);
        std::memcpy(&out->y, &v[1], 4);
        std::memcpy(&out->z, &v[2], 4);
        return true;
    }
    bool bytes(void* out, size_t n) {
        if (left() < n) return false;
        std::memcpy(out, data + at, n);
        at += n;
        return true;
    }
    // A count of records of `record_bytes` each that must fit what is left.
    bool count(int32_t* out, size_t record_bytes) {
        return int32(out) && *out >= 0 && uint64_t(*out) * record_bytes <= left();
    }

  private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

int32_t now() {
    return int32_t(actor_hooks->game_clock());
}

void add_scaled(Vector3* v, const Vector3& d, float s) {
    v->x += s * d.x;
    v->y += s * d.y;
    v->z += s * d.z;
}

}  // namespace

void Morph::load(const char* morph_name, const char* folder, const char* file_name) {
    if (loaded) return;
    std::string path = std::string(folder ? folder : "") + (file_name ? file_name : "") + ".MDA";
    if (!Misc::file_exists(path.c_str())) err.run("Error loading Morph Data : %1s", path.c_str());
    std::vector<uint8_t> bytes = File::read_whole(path.c_str());
    // A damaged file is refused as a missing one is.
    if (!read_bytes(bytes.data(), bytes.size(), morph_name, path.c_str()))
        err.run("Error loading Morph Data : %1s", path.c_str());
}

int Morph::read_bytes(const uint8_t* data, size_t size, const char* morph_name, const char* file_name) {
    deinit();
    Reader r(data, size);
    int32_t groups = 0;
    if (!r.count(&groups, 8)) return 0;
    std::vector<int32_t> group_start(size_t(groups) + 1, 0), group_size(size_t(groups), 0);
    std::vector<size_t> first_morphed(size_t(groups) + 1, 0);
    int64_t total = 0;
    for (int g = 0; g < groups; ++g) {
        int32_t v = 0, m = 0;
        if (!r.int32(&v) || v < 0 || !r.count(&m, group_entry_bytes)) return 0;
        group_start[size_t(g)] = int32_t(total);
        group_size[size_t(g)] = v;
        first_morphed[size_t(g)] = indices.size();
        for (int e = 0; e < m; ++e) {
            int32_t index = 0;
            Vector3 p, n;
            r.int32(&index);
            r.vec3(&p);
            r.vec3(&n);
            if (index < 0 || index >= v) return (deinit(), 0);
            indices.push_back(int32_t(total + index));
            base_positions.push_back(p);
            base_normals.push_back(n);
        }
        total += v;
        if (total > INT32_MAX) return (deinit(), 0);
    }
    first_morphed[size_t(groups)] = indices.size();
    vertex_total = int32_t(total);

    int32_t target_count = 0;
    if (!r.count(&target_count, name_chars + 4 * size_t(groups))) return (deinit(), 0);
    const size_t morphed = indices.size();
    int unlisted = 0;
    targets.resize(size_t(target_count));
    for (MorphTarget& t : targets) {
        if (!r.bytes(t.name, name_chars)) return (deinit(), 0);
        t.name[name_chars] = 0;
        for (int g = 0; g < groups; ++g) {
            int32_t n = 0;
            if (!r.count(&n, target_entry_bytes)) return (deinit(), 0);
            size_t cursor = first_morphed[size_t(g)];
            const size_t end = first_morphed[size_t(g) + 1];
            for (int e = 0; e < n; ++e) {
                int32_t index = 0;
                Vector3 p{}, nn{}, dp{}, dn{};
                r.int32(&index);
                r.vec3(&p);
                r.vec3(&nn);
                r.vec3(&dp);
                r.vec3(&dn);
                if (index < 0 || index >= group_size[size_t(g)]) return (deinit(), 0);
                const int32_t vertex = group_start[size_t(g)] + index;
                size_t at = cursor;
                while (at < end && indices[at] != vertex) ++at;
                if (at == end) {
                    ++unlisted;
                    continue;
                }
                cursor = at;
                // The cursor only moves forward, so a vertex named again is
                // the last entry so far; the later entry wins.
                const MorphEntry entry{int32_t(at), p, nn, dp, dn};
                if (!t.entries.empty() && t.entries.back().morphed == int32_t(at))
                    t.entries.back() = entry;
                else
                    t.entries.push_back(entry);
            }
        }
    }
    if (unlisted)
        err.msg("Morph Data %s: %d target entries name vertices that no group lists",
                file_name ? file_name : "", unlisted);

    std::snprintf(name, sizeof name, "%s", morph_name ? morph_name : "");
    current_positions = base_positions;
    current_normals = base_normals;
    position_steps.assign(morphed, Vector3{0, 0, 0});
    normal_steps.assign(morphed, Vector3{0, 0, 0});
    loaded = 1;
    current_target = 0;
    if (!targets.empty()) select_target(targets[0].name);
    return 1;
}

void Morph::deinit() {
    targets.clear();
    indices.clear();
    current_positions.clear();
    current_normals.clear();
    position_steps.clear();
    normal_steps.clear();
    base_positions.clear();
    base_normals.clear();
    vertex_total = 0;
    current_target = blend_target = 0;
    blend_start = blend_end = blend_duration = last_update = 0;
    loaded = 0;
}

int Morph::find_target(const char* target_name) const {
    if (!target_name) return 0;
    for (size_t j = 0; j < targets.size(); ++j)
        if (compare_names_no_case(targets[j].name, target_name) == 0) return int(j) + 1;
    return 0;
}

void Morph::take_target(int n) {
    if (n < 1 || n > int(targets.size())) return;
    current_positions = base_positions;
    current_normals = base_normals;
    for (const MorphEntry& e : targets[size_t(n - 1)].entries) {
        current_positions[size_t(e.morphed)] = e.position;
        current_normals[size_t(e.morphed)] = e.normal;
    }
}

void Morph::select_target(const char* target_name) {
    int n = find_target(target_name);
    if (n == current_target) return;
    current_target = n;
    take_target(n);
}

void Morph::set_mix(const float* weights, int count, std::vector<Vector3>* positions,
                    std::vector<Vector3>* normals) const {
    for (size_t j = 0; j < targets.size() && int(j) < count; ++j) {
        float w = weights ? weights[j] : 0.0f;
        if (w == 0.0f) continue;
        for (const MorphEntry& e : targets[j].entries) {
            add_scaled(&(*positions)[size_t(e.morphed)], e.position_delta, w);
            add_scaled(&(*normals)[size_t(e.morphed)], e.normal_delta, w);
        }
    }
}

void Morph::set_weights(const float* weights, int count) {
    current_target = 0;
    current_positions = base_positions;
    current_normals = base_normals;
    set_mix(weights, count, &current_positions, &current_normals);
    blend_start = blend_end = now() - 1;
    blend_duration = 0;
}

void Morph::set_weights_timed(const float* weights, int count, int32_t start, int32_t duration) {
    const int32_t t = now();
    if (duration == 0 || t >= start + duration) {
        set_weights(weights, count);
        return;
    }
    // The step is the whole change from the current shape to the mix.
    position_steps = base_positions;
    normal_steps = base_normals;
    set_mix(weights, count, &position_steps, &normal_steps);
    for (size_t i = 0; i < indices.size(); ++i) {
        vec3_subtract_from(&position_steps[i], &current_positions[i]);
        vec3_subtract_from(&normal_steps[i], &current_normals[i]);
    }
    float x = float(t - start) / float(duration);
    if (x != 0.0f)
        for (size_t i = 0; i < indices.size(); ++i) {
            add_scaled(&current_positions[i], position_steps[i], x);
            add_scaled(&current_normals[i], normal_steps[i], x);
        }
    last_update = t;
    current_target = 0;
    blend_target = 0;
    blend_start = start;
    blend_end = start + duration;
    blend_duration = duration;
}

void Morph::apply(Plane* mesh, Skin* skin) {
    if (!loaded) return;
    const int32_t t = now();
    if (current_target == 0) {
        if (t < blend_end && blend_duration != 0) {
            float x = float(t - last_update) / float(blend_duration);
            for (size_t i = 0; i < indices.size(); ++i) {
                add_scaled(&current_positions[i], position_steps[i], x);
                add_scaled(&current_normals[i], normal_steps[i], x);
            }
        } else {
            current_target = blend_target;
            take_target(current_target);
        }
    }
    if (mesh && skin) {
        int stride = 0;
        auto* bytes = static_cast<uint8_t*>(mesh->get_vertices(&stride));
        const int vertices = std::min(mesh->get_vertex_count(), skin->get_vertex_count());
        // A morph made for another mesh writes nothing out of range.
        for (size_t i = 0; bytes && i < indices.size(); ++i) {
            int v = indices[i];
            if (v < 0 || v >= vertices) continue;
            const SkinVertex* sv = skin->get_vertex(v);
            int bone = sv->count > 0 ? sv->influence[0].bone : 0;
            if (bone < 0 || bone >= mesh->get_frame_count()) continue;
            Vector3 p = current_positions[i];
            Vector3 out;
            point_transform(out, p, *const_cast<Matrix*>(mesh->get_frame(bone)->get_world_matrix()));
            std::memcpy(bytes + size_t(v) * size_t(stride), &out, sizeof out);
        }
    }
    last_update = t;
    if (mesh) {
        mesh->vertices_changed = 1;
        mesh->set_changed(2);
    }
}
