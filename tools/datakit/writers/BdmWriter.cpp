#include "writers/BdmWriter.h"

#include <cstring>

#include "writers/ModelWriters.h"

namespace writers {

namespace {

void put16(std::vector<uint8_t>& out, int16_t v) {
    out.push_back(uint8_t(uint16_t(v)));
    out.push_back(uint8_t(uint16_t(v) >> 8));
}

void put_float(std::vector<uint8_t>& out, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

BdmFace bdm_wall(float x0, float x1, float y, float z0, float z1, uint8_t kind, uint8_t style,
                 int16_t columns, int16_t rows) {
    BdmFace f;
    const float c[4][3] = {{x0, y, z1}, {x0, y, z0}, {x1, y, z1}, {x1, y, z0}};
    std::memcpy(f.corner, c, sizeof c);
    f.kind = kind;
    f.style = style;
    f.columns = columns;
    f.rows = rows;
    return f;
}

std::vector<uint8_t> make_bdm(int16_t version, const std::vector<BdmFace>& faces, int count) {
    std::vector<uint8_t> out = {'B', 'D', 'M', '_'};
    put16(out, version);
    put16(out, int16_t(count < 0 ? int(faces.size()) : count));
    for (const BdmFace& f : faces) {
        for (int c = 0; c < 4; ++c) {
            for (float v : f.corner[c]) put_float(out, v);
            if (version == 3)
                for (uint8_t b : f.colour[c]) out.push_back(b);
        }
        out.push_back(f.kind);
        out.push_back(f.style);
        put16(out, f.columns);
        put16(out, f.rows);
        char name[261] = {};
        std::strncpy(name, f.texture.c_str(), sizeof name - 1);
        out.insert(out.end(), name, name + sizeof name);
        if (version >= 2) out.push_back(f.variant);
    }
    return out;
}

std::vector<BdmFace> bdm_facade(int16_t columns, uint8_t variant, float width) {
    // 256 units a band: the bottom strip one band, the middle and top three thirds each.
    std::vector<BdmFace> faces = {bdm_wall(0, width, 0, 0, 256, 1, 1, columns, 3),
                                  bdm_wall(0, width, 0, 256, 512, 2, 1, columns, 3),
                                  bdm_wall(0, width, 0, 512, 768, 3, 1, columns, 3)};
    for (BdmFace& f : faces) f.variant = variant;
    return faces;
}

std::vector<uint8_t> kit_facade_bdm() {
    return make_bdm(3, bdm_facade(3, 2, 300));
}

std::vector<uint8_t> decor_smo(const std::vector<std::string>& textures) {
    MeshStream s;
    s.version = 50;
    for (size_t i = 0; i < textures.size(); ++i) {
        StreamMaterial m;
        m.texture = int32_t(i);
        const float x = 100.0f * float(i);
        const float corners[4][2] = {{x, 0}, {x, 100}, {x + 100, 0}, {x + 100, 100}};
        for (const auto& c : corners) {
            StreamVertex v;
            v.position[0] = c[0];
            v.position[2] = c[1];
            v.normal[1] = -1;
            v.u = c[0] > x ? 1.0f : 0.0f;
            v.v = c[1] > 0 ? 0.0f : 1.0f;
            m.vertices.push_back(v);
        }
        m.triangles = {StreamTriangle{0, 1, 2, 0, 0, 0}, StreamTriangle{2, 1, 3, 0, 0, 0}};
        s.materials.push_back(m);
        s.textures.push_back({textures[i], {}});
    }
    return make_plain_stream(s);
}

}  // namespace writers
