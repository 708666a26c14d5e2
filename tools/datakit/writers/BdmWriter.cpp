#include "writers/BdmWriter.h"

#include <cstring>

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

}  // namespace writers
