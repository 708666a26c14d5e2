#include "city/buildings/BuildingMesh.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "platform/system/Path.h"

static_assert(BuildingMesh::record_bytes_v3 == 4 * 16 + 1 + 1 + 2 + 2 + BuildingMeshFace::texture_size + 1);
static_assert(BuildingMesh::record_bytes_v2 == 4 * 12 + 1 + 1 + 2 + 2 + BuildingMeshFace::texture_size + 1);
static_assert(BuildingMesh::record_bytes_v1 == BuildingMesh::record_bytes_v2 - 1);

namespace {

float get_float(const uint8_t* p) {
    uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

int16_t get_int16(const uint8_t* p) {
    return int16_t(uint16_t(p[0] | p[1] << 8));
}

void put_float(uint8_t* p, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

void put_int16(uint8_t* p, int16_t v) {
    p[0] = uint8_t(uint16_t(v));
    p[1] = uint8_t(uint16_t(v) >> 8);
}

// A face record decoded into the values add_face takes.
struct FaceRecord {
    Vector3 corner[4];
    Color color[4];
    uint8_t kind, style, variant;
    int16_t columns, rows;
    char texture[BuildingMeshFace::texture_size];
};

void decode_tail(const uint8_t* p, FaceRecord& r, bool has_variant) {
    r.kind = p[0];
    r.style = p[1];
    r.columns = get_int16(p + 2);
    r.rows = get_int16(p + 4);
    std::memcpy(r.texture, p + 6, sizeof r.texture);
    r.texture[sizeof r.texture - 1] = 0;  // the name ends within its field
    r.variant = has_variant ? p[6 + BuildingMeshFace::texture_size] : 1;
}

void decode(const uint8_t* p, int version, FaceRecord& r) {
    const int corner_bytes = version == 3 ? 16 : 12;
    for (int c = 0; c < 4; ++c) {
        const uint8_t* q = p + c * corner_bytes;
        r.corner[c] = {get_float(q), get_float(q + 4), get_float(q + 8)};
        if (version == 3)
            r.color[c].set(q[12], q[13], q[14], q[15]);
        else
            r.color[c].set(255, 255, 255, 255);
    }
    decode_tail(p + 4 * corner_bytes, r, version >= 2);
    if (version == 1 && strncasecmp(r.texture, "WALL_", 5) == 0) {
        r.variant = uint8_t(std::atoi(r.texture + 5));
        std::strcpy(r.texture, "BDM01");
    }
}

}  // namespace

void BuildingMesh::deinit() {
    for (int n = faces.size(); n >= 1; --n)
        if (get_face(int16_t(n))) remove_face(int16_t(n));
    faces.clear();
}

BuildingMeshFace* BuildingMesh::add_face(const Vector3 corners[4], uint8_t kind, uint8_t style,
                                         int16_t columns, int16_t rows, const char* texture, uint8_t variant,
                                         uint8_t selected) {
    void* block = mem.add_zeroed(sizeof(BuildingMeshFace), "BldgMesh", __LINE__);
    auto* f = new (block) BuildingMeshFace{};
    for (int c = 0; c < 4; ++c) {
        f->vertex[c] = corners[c];
        f->color[c].set(255, 255, 255, 255);
    }
    f->kind = kind;
    f->style = style;
    f->columns = columns;
    f->rows = rows;
    std::snprintf(f->texture, sizeof f->texture, "%s", texture ? texture : "");
    f->variant = variant;
    f->selected = selected;
    faces.add(&f);
    return f;
}

BuildingMeshFace* BuildingMesh::get_face(int16_t n) const {
    return static_cast<BuildingMeshFace*>(faces.get_ptr(n));
}

void BuildingMesh::remove_face(int16_t n) {
    BuildingMeshFace* f = get_face(n);
    if (!f) return;
    f->~BuildingMeshFace();
    mem.del(f, "BldgMesh", __LINE__);
    faces.remove(n);
}

void BuildingMesh::remove_face_ptr(const BuildingMeshFace* face) {
    for (int n = faces.size(); n >= 1; --n)
        if (get_face(int16_t(n)) == face) {
            remove_face(int16_t(n));
            return;
        }
}

void BuildingMesh::remove_selected() {
    for (int n = faces.size(); n >= 1; --n) {
        BuildingMeshFace* f = get_face(int16_t(n));
        if (f && f->selected) remove_face(int16_t(n));
    }
}

int BuildingMesh::read(File& file) {
    char magic[4] = {};
    int32_t left = file.size() - file.tell();
    if (left < 4 || !file.read(magic, 4) || std::memcmp(magic, "BDM_", 4) != 0) {
        err.msg("Error: The input file, \"%s\", is not a valid Building Mesh file.", file.get_name());
        return 0;
    }
    int16_t version = left >= 6 ? file.get_short() : 0;
    if (version < 1 || version > 3) {
        err.msg("Error: invalid version number \"%d\" (file name: \"%s\").", version, file.get_name());
        return 0;
    }
    return read_faces(file, version);
}

int BuildingMesh::read_faces(File& file, int version) {
    const int record = version == 3 ? record_bytes_v3 : version == 2 ? record_bytes_v2 : record_bytes_v1;
    int32_t left = file.size() - file.tell();
    int16_t count = left >= 2 ? file.get_short() : 0;
    // A file shorter than its count is refused like a wrong magic.
    if (left < 2 || int64_t(count) * record > left - 2) {
        err.msg("Error: The input file, \"%s\", is not a valid Building Mesh file.", file.get_name());
        return 0;
    }
    uint8_t bytes[record_bytes_v3];
    for (int i = 0; i < count; ++i) {
        if (!file.read(bytes, uint32_t(record))) return 0;
        FaceRecord r;
        decode(bytes, version, r);
        BuildingMeshFace* f = add_face(r.corner, r.kind, r.style, r.columns, r.rows, r.texture, r.variant, 0);
        if (version == 3)
            for (int c = 0; c < 4; ++c) f->color[c] = r.color[c];
    }
    return 1;
}

int BuildingMesh::write(File& file, const Vector3& origin) const {
    file.write("BDM_", 4);
    file.put_short(3);
    file.put_short(int16_t(faces.get_used_count()));
    uint8_t bytes[record_bytes_v3];
    for (int n = faces.size(); n >= 1; --n) {
        const BuildingMeshFace* f = get_face(int16_t(n));
        if (!f) continue;
        uint8_t* p = bytes;
        for (int c = 0; c < 4; ++c, p += 16) {
            put_float(p, f->vertex[c].x - origin.x);
            put_float(p + 4, f->vertex[c].y - origin.y);
            put_float(p + 8, f->vertex[c].z - origin.z);
            p[12] = f->color[c].red;
            p[13] = f->color[c].green;
            p[14] = f->color[c].blue;
            p[15] = f->color[c].alpha;
        }
        p[0] = f->kind;
        p[1] = f->style;
        put_int16(p + 2, f->columns);
        put_int16(p + 4, f->rows);
        std::memcpy(p + 6, f->texture, BuildingMeshFace::texture_size);
        p[6 + BuildingMeshFace::texture_size] = f->variant;
        file.write(bytes, sizeof bytes);
    }
    return 1;
}

int BuildingMesh::write(const char* file_name, const Vector3& origin) const {
    const std::string temp = std::string(file_name) + ".TMP";
    {
        File file;
        file.create(temp.c_str(), 1, 0);
        write(file, origin);
        file.close();
    }
    File::replace(temp.c_str(), file_name);
    return 1;
}
