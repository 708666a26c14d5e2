// Reading mesh streams into a Plane (and a Skin for the skinned kind). The
// stream is taken into memory whole and every count is checked against the
// bytes left before anything is allocated; a damaged stream stops with a
// warning and keeps only complete, valid primitives.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "engine/device/DeviceManager.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Skin.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/Resource.h"
#include "platform/image/Image.h"

namespace {

// On-disk record sizes.
constexpr size_t rgb_size = 3 * 4;
constexpr size_t argb_size = 4 * 4;
constexpr size_t pair_size = 2 * 4;
constexpr size_t indexed_triangle_size = 6 * 2;
constexpr size_t triangle_size = 3 * 2;
constexpr size_t plain_vertex0_size = 6 * 4;
constexpr size_t plain_vertex_size = 8 * 4;
constexpr size_t influence0_size = 4 + 3 * 4 + 4;
constexpr size_t influence500_size = 4 + 4 + 3 * 4 + 3 * 4;
constexpr size_t texture_name_size = 20;
constexpr size_t texture_head_size = texture_name_size + 4;
static_assert(indexed_triangle_size == 12 && triangle_size == 6 && plain_vertex0_size == 24);
static_assert(plain_vertex_size == 32 && influence0_size == 20 && influence500_size == 32);
static_assert(texture_head_size == 24);

// Offsets in a kind-1 vertex.
constexpr int at_position = 0, at_normal = 12, at_colour = 24, at_uv = 28;
constexpr size_t vertex1_size = 36;
// Indices are 16-bit and 0xFFFF marks a missing corner.
constexpr int max_mesh_vertices = 0xFFFF;
constexpr uint32_t opaque_bit = 0x80000000u;

// (x * 255) truncated toward zero, kept as its low byte as an integer
// conversion keeps it; a value no int holds (NaN among them) gives 0.
uint8_t channel(float x) {
    float v = x * 255.0f;
    if (!(v > -2147483648.0f && v < 2147483648.0f)) return 0;
    return uint8_t(int32_t(v));
}

struct Tri {
    int a, b, c;
};

class StreamReader {
  public:
    StreamReader(Plane& mesh, Skin* skin, const uint8_t* data, size_t size, const char* name)
        : mesh(mesh), skin(skin), data(data), size(size), file_name(name ? name : "") {}

    int read_skinned();
    int read_plain();

  private:
    enum Kind { skinned0, skinned50, skinned500, plain0, plain50, plain500 };

    size_t left() const { return size - at; }
    // A damaged stream: warned about once, refused.
    int refuse(const char* why) {
        err.msg("Damaged mesh file %s (%s)", file_name, why);
        return 0;
    }
    // A field past the end reads 0 and marks the stream short, which
    // refuses it once the reading is done.
    int32_t i32() {
        if (left() < 4) {
            at = size;
            ended = true;
            return 0;
        }
        uint32_t v = uint32_t(data[at]) | uint32_t(data[at + 1]) << 8 | uint32_t(data[at + 2]) << 16 |
                     uint32_t(data[at + 3]) << 24;
        at += 4;
        return int32_t(v);
    }
    uint16_t u16() {
        if (left() < 2) {
            at = size;
            ended = true;
            return 0;
        }
        uint16_t v = uint16_t(data[at] | data[at + 1] << 8);
        at += 2;
        return v;
    }
    float f32() {
        uint32_t u = uint32_t(i32());
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    Vector3 vec3() {
        Vector3 v;
        v.x = f32();
        v.y = f32();
        v.z = f32();
        return v;
    }
    bool has(uint64_t n) const { return n <= left(); }
    // A count whose records take at least `each` bytes must fit what is left.
    bool count_fits(int32_t n, uint64_t each) const { return n >= 0 && uint64_t(n) * each <= left(); }

    bool read_rgb(uint32_t* colour);
    bool read_argb(uint32_t* colour);
    int read_material_head(Kind kind, int m, int32_t* tris, int32_t* verts);
    int read_triangles(int32_t n, int vertex_limit, std::vector<Tri>& tris);
    int read_strip(int32_t n, int vertex_limit, std::vector<Tri>& tris);
    void store(const std::vector<Tri>& tris, int vertex_base, int material, Plane& into);
    int new_vertices(Plane& into, int32_t n);
    int add_plain_vertices(Plane& into, int32_t v, bool version0);
    int add_skinned_vertices(Kind kind, int32_t v);
    int read_influences(Kind kind, int vertex, int32_t count);
    bool skip_unused(int32_t extra);
    int read_material(Kind kind, int m, Plane& into);
    int read_textures(Kind kind, int32_t t);
    void apply_texture(Kind kind, int j, Texture* texture);
    int read_body(Kind kind, int32_t m, int32_t t);
    int read_version0(Kind kind, int32_t m, int32_t t, int32_t p, int32_t v);
    int read_levels(int32_t levels, float radius);
    void finish(Plane& p);
    void override_ambient();

    Plane& mesh;
    Skin* skin;
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool ended = false;
    const char* file_name;
    int m0 = 0;
    std::vector<int32_t> texture_index;  // per stream material
};

bool StreamReader::read_rgb(uint32_t* colour) {
    if (!has(rgb_size)) return false;
    float r = f32(), g = f32(), b = f32();
    *colour = 0xFF000000u | uint32_t(channel(r)) << 16 | uint32_t(channel(g)) << 8 | channel(b);
    return true;
}

bool StreamReader::read_argb(uint32_t* colour) {
    if (!has(argb_size)) return false;
    float a = f32(), r = f32(), g = f32(), b = f32();
    *colour =
        uint32_t(channel(a)) << 24 | uint32_t(channel(r)) << 16 | uint32_t(channel(g)) << 8 | channel(b);
    return true;
}

// Counts, colours and texture index of stream material m; 0 on a short or
// damaged record.
int StreamReader::read_material_head(Kind kind, int m, int32_t* tris, int32_t* verts) {
    *tris = i32();
    *verts = kind == skinned0 || kind == plain0 ? 0 : i32();
    if (*tris < 0 || *verts < 0) return refuse("negative count");
    Material* material = mesh.get_material(m0 + m);
    uint32_t ambient, diffuse, specular, emissive;
    bool wide = kind == skinned500 || kind == plain500;
    if (wide) {
        if (!read_argb(&ambient) || !read_argb(&diffuse) || !read_argb(&specular))
            return refuse("colour record beyond the file");
        if (kind == plain500) {
            if (!read_argb(&emissive)) return refuse("colour record beyond the file");
            material->set_emissive(emissive);
        }
        if (!has(16)) return refuse("material record beyond the file");
        at += 16;
    } else if (!read_rgb(&ambient) || !read_rgb(&diffuse) || !read_rgb(&specular)) {
        return refuse("colour record beyond the file");
    }
    material->set_ambient(ambient);
    material->set_diffuse(diffuse);
    material->set_specular(specular, 0);
    texture_index[size_t(m)] = i32();
    return 1;
}

void StreamReader::store(const std::vector<Tri>& tris, int vertex_base, int material, Plane& into) {
    int first = into.add_triangles(int(tris.size()));
    for (size_t k = 0; k < tris.size(); ++k)
        into.set_triangle(first + int(k), material, vertex_base + tris[k].a, vertex_base + tris[k].b,
                          vertex_base + tris[k].c);
}

// n version-50 triangles whose corners count from the material's first vertex.
int StreamReader::read_triangles(int32_t n, int vertex_limit, std::vector<Tri>& tris) {
    if (!count_fits(n, triangle_size)) return refuse("triangle count beyond the file");
    tris.resize(size_t(n));
    for (Tri& t : tris) {
        t.a = u16();
        t.b = u16();
        t.c = u16();
        if (t.a >= vertex_limit || t.b >= vertex_limit || t.c >= vertex_limit)
            return refuse("triangle corner beyond its vertices");
    }
    return 1;
}

// A strip of n: each index after the first two makes a triangle with the two
// before it, winding alternately; equal corners skip a triangle but still
// count for the alternation.
int StreamReader::read_strip(int32_t n, int vertex_limit, std::vector<Tri>& tris) {
    tris.clear();
    if (n == 0) return 1;
    if (!count_fits(n, 2) || !has(uint64_t(n) * 2 + 4)) return refuse("strip length beyond the file");
    int a = u16(), b = u16();
    if (a >= vertex_limit || b >= vertex_limit) return refuse("strip index beyond its vertices");
    tris.reserve(size_t(n));
    for (int32_t k = 0; k < n; ++k) {
        int c = u16();
        if (c >= vertex_limit) return refuse("strip index beyond its vertices");
        if (a != b && b != c && a != c) tris.push_back(k % 2 == 0 ? Tri{a, b, c} : Tri{b, a, c});
        a = b;
        b = c;
    }
    return 1;
}

// n new vertices: zero position and normal, the default colour, (0, 0);
// returns the first, or -1 when the mesh would outgrow 16-bit indices.
int StreamReader::new_vertices(Plane& into, int32_t n) {
    if (into.get_vertex_count() + int64_t(n) > max_mesh_vertices) return refuse("too many vertices"), -1;
    int first = into.add_vertices(n);
    auto* base = static_cast<uint8_t*>(into.get_vertices());
    for (int i = 0; i < n; ++i) {
        uint8_t* vertex = base + size_t(first + i) * vertex1_size;
        std::memset(vertex, 0, vertex1_size);
        std::memcpy(vertex + at_colour, &Material::default_colour, 4);
    }
    return first;
}

// v plain vertices of 32 bytes (24 in version 0) appended to `into`;
// returns the first, or -1.
int StreamReader::add_plain_vertices(Plane& into, int32_t v, bool version0) {
    if (!count_fits(v, version0 ? plain_vertex0_size : plain_vertex_size))
        return refuse("vertex count beyond the file"), -1;
    int first = new_vertices(into, v);
    if (first < 0) return -1;
    auto* base = static_cast<uint8_t*>(into.get_vertices());
    for (int i = 0; i < v; ++i) {
        uint8_t* vertex = base + size_t(first + i) * vertex1_size;
        Vector3 normal, position;
        float uv[2] = {0, 0};
        if (version0) {
            position = vec3();
            normal = vec3();
        } else {
            normal = vec3();
            position = vec3();
            uv[0] = f32();
            uv[1] = f32();
        }
        std::memcpy(vertex + at_position, &position, 12);
        std::memcpy(vertex + at_normal, &normal, 12);
        std::memcpy(vertex + at_uv, uv, 8);
    }
    return first;
}

int StreamReader::read_influences(Kind kind, int vertex, int32_t count) {
    const size_t each = kind == skinned500 ? influence500_size : influence0_size;
    if (!count_fits(count, each)) return refuse("influence count beyond the file");
    for (int32_t k = 0; k < count; ++k) {
        int32_t bone = i32();
        Vector3 offset, normal;
        float weight;
        if (kind == skinned0) {
            offset = vec3();
            weight = f32();
            normal = offset;
        } else {
            weight = f32();
            offset = vec3();
            normal = kind == skinned500 ? vec3() : offset;
        }
        if (bone < 0 || bone >= mesh.get_frame_count()) return refuse("influence bone beyond the frames");
        skin->add_bone(vertex, bone, offset, normal, weight);
    }
    skin->normalize(vertex);
    return 1;
}

bool StreamReader::skip_unused(int32_t extra) {
    if (!count_fits(extra, 4)) return refuse("record beyond the file"), false;
    at += size_t(extra) * 4;
    return true;
}

// v skinned records (pair, unused words, influences) appended to the mesh
// and the skin; returns the first mesh vertex, or -1.
int StreamReader::add_skinned_vertices(Kind kind, int32_t v) {
    if (!count_fits(v, pair_size + 8)) return refuse("vertex count beyond the file"), -1;
    int first = new_vertices(mesh, v);
    if (first < 0) return -1;
    int skin_first = skin->add_vertices(v);
    auto* base = static_cast<uint8_t*>(mesh.get_vertices());
    for (int i = 0; i < v; ++i) {
        float uv[2] = {f32(), f32()};
        std::memcpy(base + size_t(first + i) * vertex1_size + at_uv, uv, 8);
        int32_t extra = i32();
        int32_t influences = i32();
        if (!skip_unused(extra) || !read_influences(kind, skin_first + i, influences)) return -1;
    }
    return first;
}

void StreamReader::apply_texture(Kind kind, int j, Texture* texture) {
    std::string upper = texture->name;
    for (char& ch : upper) ch = char(std::toupper(uint8_t(ch)));
    const bool hard = upper.find("-HAR") != std::string::npos || upper.find("PLANT0") != std::string::npos;
    for (size_t i = 0; i < texture_index.size(); ++i) {
        uint32_t index = uint32_t(texture_index[i]);
        bool opaque = false;
        if (kind == plain50) {
            opaque = (index & opaque_bit) != 0;
            index &= ~opaque_bit;
        }
        if (index != uint32_t(j)) continue;
        Material* m = mesh.get_material(m0 + int(i));
        m->set_texture(0, texture);
        if (!opaque && texture->get_alpha_kind() == Texture::alpha_blended) {
            m->render_mode = hard ? 2 : 1;
            m->pass = 2;
            m->texture_mode = 0x20000;
        }
    }
}

// The texture records: a name already cached skips its bytes; otherwise
// the embedded picture or the named file.
int StreamReader::read_textures(Kind kind, int32_t t) {
    if (!count_fits(t, texture_head_size)) return refuse("texture count beyond the file");
    for (int j = 0; j < t; ++j) {
        if (!has(texture_head_size)) return refuse("texture record beyond the file");
        char full[texture_name_size + 1] = {};
        std::memcpy(full, data + at, texture_name_size);
        at += texture_name_size;
        int32_t bytes = i32();
        if (bytes > 0 && !has(uint64_t(bytes))) return refuse("embedded picture beyond the file");
        char name[texture_name_size + 1];
        std::memcpy(name, full, sizeof name);
        if (char* dot = std::strrchr(name, '.')) *dot = 0;
        const uint8_t* picture = bytes > 0 ? data + at : nullptr;
        if (bytes > 0) at += size_t(bytes);
        Texture* texture = texture_array.find_texture(name);
        if (texture) {
            texture_array.add_ref(texture);
        } else if (!picture) {
            texture = texture_array.get_texture(name, Texture::kind_2d);
        } else {
            plat::DecodedImage image;
            gfx::Texture* device_texture = nullptr;
            if (plat::decode_image(full, picture, size_t(bytes), &image) &&
                !gfx::failed(
                    plat::create_texture_from_image(device_manager.get_device(), image, &device_texture))) {
                Texture2D* made = texture_array.new_texture_2d();
                made->read_desc(device_texture, Texture::kind_2d);
                made->set_name(name);
                device_texture->release();
                texture = made;
            }
        }
        if (!texture) continue;
        apply_texture(kind, j, texture);
        texture_array.release_texture(texture);
    }
    return 1;
}

// One material record of versions 50 and 500: its primitives are stored
// only once the vertices they name are in.
int StreamReader::read_material(Kind kind, int m, Plane& into) {
    int32_t n, v;
    if (!read_material_head(kind, m, &n, &v)) return 0;
    std::vector<Tri> tris;
    bool strip = kind == skinned500 || kind == plain500;
    if (!(strip ? read_strip(n, v, tris) : read_triangles(n, v, tris))) return 0;
    int first = kind == skinned50 || kind == skinned500 ? add_skinned_vertices(kind, v)
                                                        : add_plain_vertices(into, v, false);
    if (first < 0) return 0;
    store(tris, first, m0 + m, into);
    return 1;
}

// The smallest material record of each kind.
size_t material_min(int kind) {
    static constexpr size_t sizes[] = {44, 48, 76, 44, 48, 92};
    return sizes[kind];
}

int StreamReader::read_body(Kind kind, int32_t m, int32_t t) {
    if (!count_fits(m, material_min(kind))) return refuse("material count beyond the file");
    m0 = mesh.add_materials(m);
    texture_index.assign(size_t(m), -1);
    for (int i = 0; i < m; ++i)
        if (!read_material(kind, i, mesh)) return 0;
    return read_textures(kind, t);
}

// Version 0: triangles name stream-wide vertices and texture-coordinate
// pairs, and are stored after the vertices; a corner sets its vertex's
// (u, v), so the last triangle naming a vertex wins.
int StreamReader::read_version0(Kind kind, int32_t m, int32_t t, int32_t p, int32_t v) {
    struct Corner {
        int vertex, pair;
    };
    if (p < 0 || v < 0) return refuse("negative count");
    if (!count_fits(m, material_min(kind))) return refuse("material count beyond the file");
    m0 = mesh.add_materials(m);
    texture_index.assign(size_t(m), -1);
    std::vector<std::vector<Corner>> corners(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i) {
        int32_t n, unused;
        if (!read_material_head(kind, i, &n, &unused)) return 0;
        if (!count_fits(n, indexed_triangle_size)) return refuse("triangle count beyond the file");
        std::vector<Corner>& list = corners[size_t(i)];
        list.resize(size_t(n) * 3);
        for (Corner& c : list) {
            c.vertex = u16();
            c.pair = u16();
            if (c.vertex >= v) return refuse("triangle corner beyond the vertices");
            if (c.pair >= p) return refuse("texture-coordinate pair beyond its table");
        }
    }
    if (!read_textures(kind, t)) return 0;
    if (!count_fits(p, pair_size)) return refuse("pair count beyond the file");
    std::vector<float> pairs(size_t(p) * 2);
    for (float& f : pairs) f = f32();
    int first;
    if (kind == plain0) {
        first = add_plain_vertices(mesh, v, true);
        if (first < 0) return 0;
    } else {
        if (!count_fits(v, 8)) return refuse("vertex count beyond the file");
        first = new_vertices(mesh, v);
        if (first < 0) return 0;
        int skin_first = skin->add_vertices(v);
        for (int i = 0; i < v; ++i) {
            int32_t influences = i32();
            int32_t extra = i32();
            if (!read_influences(kind, skin_first + i, influences) || !skip_unused(extra)) return 0;
        }
    }
    auto* base = static_cast<uint8_t*>(mesh.get_vertices());
    for (int i = 0; i < m; ++i) {
        const std::vector<Corner>& list = corners[size_t(i)];
        int n = int(list.size() / 3);
        int at_tri = mesh.add_triangles(n);
        for (int k = 0; k < n; ++k) {
            const Corner* c = &list[size_t(k) * 3];
            mesh.set_triangle(at_tri + k, m0 + i, first + c[0].vertex, first + c[1].vertex,
                              first + c[2].vertex);
            for (int q = 0; q < 3; ++q)
                std::memcpy(base + size_t(first + c[q].vertex) * vertex1_size + at_uv,
                            &pairs[size_t(c[q].pair) * 2], 8);
        }
    }
    return 1;
}

// Plain version 500's lower-detail meshes: the main mesh's frames and
// materials, each material's strip and vertices.
int StreamReader::read_levels(int32_t levels, float radius) {
    const int m = int(texture_index.size());
    for (int k = 1; k <= levels; ++k) {
        Plane* lod = mesh.set_lod(k, nullptr);
        lod->create(0, 0, 0, 0);
        lod->share_frames(&mesh);
        lod->copy_materials(mesh);
        for (int i = 0; i < m; ++i) {
            int32_t n = i32(), v = i32();
            if (n < 0 || v < 0) return refuse("negative count");
            std::vector<Tri> tris;
            if (!read_strip(n, v, tris)) return 0;
            int first = add_plain_vertices(*lod, v, false);
            if (first < 0) return 0;
            store(tris, first, m0 + i, *lod);
        }
        finish(*lod);
    }
    if (levels > 0) mesh.set_lod_info(levels, 2 * radius);
    return 1;
}

int StreamReader::read_skinned() {
    int32_t version = i32();
    int32_t frames = i32();
    // A level mesh poses through its owner's frames, so a frame count of its
    // own must be the owner's.
    const Plane* owner = mesh.get_owner_mesh();
    bool frames_ok = owner ? frames == 0 || frames == owner->get_frame_count() : frames >= 1 && frames <= 255;
    mesh.create(0, 0, 0, frames_ok ? frames : 0);
    mesh.set_vertex_kind(1);
    skin->free_vertices();
    mesh.render_category = Plane::actor_mesh;
    if (ended) return refuse("file ends early");
    if (version == 100) return refuse("version 100 is not read");
    if (version != 0 && version != 50 && version != 500) return refuse("unknown version");
    if (!frames_ok)
        return refuse(owner ? "frame count differs from the main model's" : "frame count out of range");
    int32_t m = i32(), t = i32();
    if (m < 0 || t < 0) return refuse("negative count");
    if (version == 0) {
        int32_t v = i32(), p = i32();
        i32();
        if (!read_version0(skinned0, m, t, p, v)) return 0;
        skin->compute_bounds();
    } else if (version == 50) {
        i32();
        if (!read_body(skinned50, m, t)) return 0;
        skin->compute_bounds();
    } else {
        i32();
        if (!has(16)) return refuse("bounds beyond the file");
        Vector3 centre = vec3();
        float r = f32();
        if (!read_body(skinned500, m, t)) return 0;
        skin->set_bounds(centre, r / 2);
    }
    if (ended) return refuse("file ends early");
    finish(mesh);
    override_ambient();
    return 1;
}

int StreamReader::read_plain() {
    mesh.create(0, 0, 0, 1);
    mesh.set_vertex_kind(1);
    int32_t version = i32();
    mesh.render_category = Plane::actor_mesh;
    if (ended) return refuse("file ends early");
    if (version == 100) return refuse("version 100 is not read");
    if (version != 0 && version != 50 && version != 500) return refuse("unknown version");
    int32_t m = i32(), t = i32();
    if (m < 0 || t < 0) return refuse("negative count");
    if (version == 0) {
        int32_t p = i32(), v = i32();
        i32();  // trailing blocks, not used
        if (!read_version0(plain0, m, t, p, v)) return 0;
        if (ended) return refuse("file ends early");
        finish(mesh);
    } else if (version == 50) {
        i32();  // trailing blocks, not used
        if (!read_body(plain50, m, t)) return 0;
        if (ended) return refuse("file ends early");
        finish(mesh);
    } else {
        int32_t levels = i32();
        if (levels < 0 || levels > Plane::max_levels) return refuse("level count out of range");
        if (!has(16)) return refuse("bounds beyond the file");
        vec3();
        float r = f32();
        if (!read_body(plain500, m, t)) return 0;
        if (ended) return refuse("file ends early");
        finish(mesh);
        if (!read_levels(levels, r)) return 0;
        if (ended) return refuse("file ends early");
    }
    override_ambient();
    return 1;
}

void StreamReader::finish(Plane& p) {
    p.set_changed(Plane::all_changed);
    p.sort_triangles_by_material(false);
}

void StreamReader::override_ambient() {
    for (int i = 0; i < mesh.get_material_count(); ++i)
        mesh.get_material(i)->set_ambient(Material::default_colour);
}

}  // namespace

// ---- entry points -------------------------------------------------------------

namespace {

std::vector<uint8_t> rest_of(File* file) {
    int32_t left = file->size() - file->tell();
    std::vector<uint8_t> bytes(size_t(std::max(left, 0)));
    if (!bytes.empty() && !file->read(bytes.data(), uint32_t(bytes.size()))) bytes.clear();
    return bytes;
}

}  // namespace

int Plane::read(File* file, Skin* skin) {
    std::vector<uint8_t> bytes = rest_of(file);
    return read_bytes(bytes.data(), bytes.size(), skin, file->get_name());
}

int Plane::read_plain(File* file) {
    std::vector<uint8_t> bytes = rest_of(file);
    return read_plain_bytes(bytes.data(), bytes.size(), file->get_name());
}

int Plane::read_bytes(const uint8_t* data, size_t size, Skin* skin, const char* file_name) {
    Skin scratch;
    StreamReader reader(*this, skin ? skin : &scratch, data, size, file_name);
    return reader.read_skinned();
}

int Plane::read_plain_bytes(const uint8_t* data, size_t size, const char* file_name) {
    StreamReader reader(*this, nullptr, data, size, file_name);
    return reader.read_plain();
}
