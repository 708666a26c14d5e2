// Writing a mesh as a plain version-50 stream: per used material its
// triangles and the vertices they name, renumbered from 0; textures by name.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/memory/File.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/TransformNode.h"
#include "engine/texture/Texture.h"

namespace {

constexpr uint32_t opaque_bit = 0x80000000u;
constexpr size_t texture_name_size = 20;

class StreamWriter {
  public:
    explicit StreamWriter(File& file) : file(file) {}

    void put(int32_t v) { ok = ok && file.put_long(v) != 0; }
    void put_word(uint16_t v) { ok = ok && file.put_word(v) != 0; }
    void put_float(float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        put(int32_t(u));
    }
    void put_vec(const Vector3& v) {
        put_float(v.x);
        put_float(v.y);
        put_float(v.z);
    }
    void put_rgb(uint32_t colour) {
        put_float(float((colour >> 16) & 0xFF) / 255.0f);
        put_float(float((colour >> 8) & 0xFF) / 255.0f);
        put_float(float(colour & 0xFF) / 255.0f);
    }
    void put_name(const char* name) {
        char field[texture_name_size] = {};
        for (size_t i = 0; i + 1 < texture_name_size && name[i]; ++i) field[i] = name[i];
        ok = ok && file.write(field, texture_name_size) != 0;
    }

    File& file;
    bool ok = true;
};

template <class T>
int position_of(const std::vector<T>& list, T value) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == value) return int(i);
    return -1;
}

}  // namespace

int Plane::write_plain(File* file) {
    if (!vertex_arrays[0] || vertex_kind != 1) return 0;
    create_device_buffers();

    // Only whole triangles whose corners exist can be written.
    auto writable = [&](int p) {
        const uint16_t* t = indices + 3 * p;
        return t[0] < vertex_count && t[1] < vertex_count && t[2] < vertex_count &&
               primitive_materials[p] < material_count;
    };
    std::vector<int> used;
    std::vector<Texture*> textures;
    for (int p = 0; p < primitive_count; ++p) {
        if (!writable(p)) continue;
        int m = primitive_materials[p];
        if (position_of(used, m) >= 0) continue;
        used.push_back(m);
        Texture* t = materials[m].textures[0];
        if (t && position_of(textures, t) < 0) textures.push_back(t);
    }

    Matrix world;
    bool transform = false;
    if (!baked && frames) {
        world = *frames[0].get_world_matrix();
        Matrix id;
        matrix_identity(&id);
        transform = std::memcmp(&world, &id, sizeof id) != 0;
    }

    StreamWriter out(*file);
    out.put(50);
    out.put(int32_t(used.size()));
    out.put(int32_t(textures.size()));
    out.put(0);
    const uint8_t* base = vertex_arrays[0];
    std::vector<int> renumbered(static_cast<size_t>(vertex_count));
    for (int m : used) {
        std::vector<int> order;  // old vertex numbers in order of first use
        std::fill(renumbered.begin(), renumbered.end(), -1);
        std::vector<int> prims;
        for (int p = 0; p < primitive_count; ++p) {
            if (!writable(p) || primitive_materials[p] != m) continue;
            prims.push_back(p);
            for (int k = 0; k < 3; ++k) {
                int v = indices[3 * p + k];
                if (renumbered[size_t(v)] < 0) {
                    renumbered[size_t(v)] = int(order.size());
                    order.push_back(v);
                }
            }
        }
        const Material& mat = materials[m];
        out.put(int32_t(prims.size()));
        out.put(int32_t(order.size()));
        out.put_rgb(mat.ambient);
        out.put_rgb(mat.diffuse);
        out.put_rgb(mat.specular);
        int texture = mat.textures[0] ? position_of(textures, mat.textures[0]) : int(textures.size());
        out.put(int32_t(uint32_t(texture) | (mat.pass == 1 ? opaque_bit : 0)));
        for (int p : prims)
            for (int k = 0; k < 3; ++k) out.put_word(uint16_t(renumbered[indices[3 * p + k]]));
        for (int v : order) {
            const uint8_t* vertex = base + size_t(v) * 36;
            Vector3 position, normal;
            float uv[2];
            std::memcpy(&position, vertex, 12);
            std::memcpy(&normal, vertex + 12, 12);
            std::memcpy(uv, vertex + 28, 8);
            if (transform) {
                point_transform(position, world);
                vector_transform(normal, world);
            }
            out.put_vec(normal);
            out.put_vec(position);
            out.put_float(uv[0]);
            out.put_float(uv[1]);
        }
    }
    for (Texture* t : textures) {
        out.put_name(t->name);
        out.put(0);
    }
    return out.ok ? 1 : 0;
}
