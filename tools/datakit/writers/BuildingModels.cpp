#include "writers/BuildingModels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "writers/ImageWriters.h"
#include "writers/ModelWriters.h"

namespace writers {

namespace {

constexpr float cell = 256, storey = 160;
constexpr uint32_t glass = 0xFF3C5A7Au, door_wood = 0xFF4A2E1Eu;

struct V3 {
    float x, y, z;
};

V3 operator-(V3 a, V3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

V3 cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

V3 unit(V3 a) {
    const float l = std::sqrt(dot(a, a));
    return l > 0 ? V3{a.x / l, a.y / l, a.z / l} : V3{0, 0, 1};
}

// The faces of one model by material, a material per colour.
class Shape {
  public:
    // A flat polygon of three or four corners in a loop, seen from the side
    // `outward` points to.
    void face(uint32_t colour, std::initializer_list<V3> corners, V3 outward) {
        const V3* p = corners.begin();
        V3 normal = unit(cross(p[1] - p[0], p[2] - p[0]));
        if (dot(normal, outward) < 0) normal = {-normal.x, -normal.y, -normal.z};
        StreamMaterial& m = material(colour);
        const auto first = uint16_t(m.vertices.size());
        for (size_t i = 0; i < corners.size(); ++i) {
            StreamVertex v;
            v.position[0] = p[i].x, v.position[1] = p[i].y, v.position[2] = p[i].z;
            v.normal[0] = normal.x, v.normal[1] = normal.y, v.normal[2] = normal.z;
            v.u = i == 1 || i == 2 ? 1.0f : 0.0f;
            v.v = i >= 2 ? 1.0f : 0.0f;
            m.vertices.push_back(v);
        }
        for (size_t i = 2; i < corners.size(); ++i) {
            const uint16_t a = first, b = uint16_t(first + i - 1), c = uint16_t(first + i);
            // Drawn faces wind so that (b - a) x (c - a) points outward.
            const bool front = dot(cross(p[i - 1] - p[0], p[i] - p[0]), normal) > 0;
            m.triangles.push_back(front ? StreamTriangle{a, b, c} : StreamTriangle{a, c, b});
        }
    }

    void box(uint32_t colour, V3 lo, V3 hi) {
        const float x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
        face(colour, {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, {0, 0, 1});
        face(colour, {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}}, {0, 0, -1});
        face(colour, {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, {0, -1, 0});
        face(colour, {{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}, {0, 1, 0});
        face(colour, {{x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}}, {-1, 0, 0});
        face(colour, {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, {1, 0, 0});
    }

    ModelBytes bytes() const {
        MeshStream s;
        s.version = 50;
        s.materials = materials;
        for (size_t n = 0; n < colours.size(); ++n) {
            s.materials[n].texture = int32_t(n);
            char name[20];
            std::snprintf(name, sizeof name, "KB%08X.TGA", unsigned(colours[n]));
            s.textures.push_back({name, plat::make_tga(4, 4, std::vector<uint32_t>(16, colours[n]), false)});
        }
        return make_plain_stream(s);
    }

  private:
    StreamMaterial& material(uint32_t colour) {
        const auto at = std::find(colours.begin(), colours.end(), colour);
        if (at != colours.end()) return materials[size_t(at - colours.begin())];
        colours.push_back(colour);
        StreamMaterial m;
        m.ambient = {1, 0.45f, 0.45f, 0.45f};
        m.diffuse = {1, 1, 1, 1};
        materials.push_back(m);
        return materials.back();
    }

    std::vector<uint32_t> colours;
    std::vector<StreamMaterial> materials;
};

// One side of a box-shaped body: its faces are drawn at `offset` from the
// middle, `along` is the half length of the side. Sides 0 front (y - 1),
// 1 right (x + 1), 2 back, 3 left, each seen from outside with s running
// left to right.
struct Side {
    int side;
    float offset, along;

    V3 at(float s, float z, float out) const {
        const float o = offset + out;
        switch (side) {
            case 0:
                return {s, -o, z};
            case 1:
                return {o, s, z};
            case 2:
                return {-s, o, z};
            default:
                return {-o, -s, z};
        }
    }
    V3 outward() const {
        static constexpr V3 normals[4] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
        return normals[side & 3];
    }
    // A rectangle on the side, `out` units in front of it.
    void patch(Shape& shape, uint32_t colour, float s0, float s1, float z0, float z1, float out) const {
        shape.face(colour, {at(s0, z0, out), at(s1, z0, out), at(s1, z1, out), at(s0, z1, out)}, outward());
    }
    // A window with its frame.
    void window(Shape& shape, uint32_t frame, float s, float half, float z0, float z1) const {
        patch(shape, frame, s - half - 5, s + half + 5, z0 - 6, z1 + 5, 1);
        patch(shape, glass, s - half, s + half, z0, z1, 2);
    }
    // Windows spread evenly along the side, leaving out the middle ones
    // within `keep_clear` of its centre.
    void window_row(Shape& shape, uint32_t frame, float spacing, float half, float z0, float z1,
                    float keep_clear = 0) const {
        const int count = std::max(1, int(2 * along / spacing));
        const float step = 2 * along / float(count);
        for (int n = 0; n < count; ++n) {
            const float s = -along + step * (float(n) + 0.5f);
            if (std::fabs(s) < keep_clear) continue;
            window(shape, frame, s, std::min(half, step / 2 - 16), z0, z1);
        }
    }
};

Side side_of(int n, float half_x, float half_y) {
    return n % 2 == 0 ? Side{n, half_y, half_x} : Side{n, half_x, half_y};
}

// Four walls round (-hx, -hy) .. (hx, hy), `thickness` inward, z0 to z1.
void walls(Shape& shape, uint32_t colour, float hx, float hy, float thickness, float z0, float z1) {
    shape.box(colour, {-hx, -hy, z0}, {hx, -hy + thickness, z1});
    shape.box(colour, {-hx, hy - thickness, z0}, {hx, hy, z1});
    shape.box(colour, {-hx, -hy + thickness, z0}, {-hx + thickness, hy - thickness, z1});
    shape.box(colour, {hx - thickness, -hy + thickness, z0}, {hx, hy - thickness, z1});
}

// A base course round the walls' foot.
void plinth(Shape& shape, uint32_t colour, float hx, float hy, float z0, float z1) {
    for (int n = 0; n < 4; ++n) {
        const Side s = side_of(n, hx, hy);
        s.patch(shape, colour, -s.along - 1, s.along + 1, z0, z1, 1);
    }
}

// A door of half width `half` and height `height` in the front's middle,
// standing on z.
void front_door(Shape& shape, const Side& front, uint32_t frame, float half, float height, float z = 0) {
    front.patch(shape, frame, -half - 10, half + 10, z, z + height + 10, 2);
    front.patch(shape, door_wood, -half, half, z, z + height, 3);
    front.patch(shape, frame, -2, 2, z, z + height, 4);
}

// A sign board standing out of the front between z0 and z1 with a line of
// blocks for its lettering.
void sign(Shape& shape, const Side& front, const BuildingColours& c, float half, float z0, float z1) {
    const V3 lo = front.at(-half, z0, 12), hi = front.at(half, z1, 0);
    shape.box(c.sign, {std::min(lo.x, hi.x), std::min(lo.y, hi.y), z0},
              {std::max(lo.x, hi.x), std::max(lo.y, hi.y), z1});
    const float letter = (z1 - z0) * 0.45f, gap = letter * 0.35f, zl0 = z0 + (z1 - z0) * 0.28f;
    const int count = std::max(3, int((2 * half - 2 * gap) / (letter + gap)));
    const float start = -(float(count) * (letter + gap) - gap) / 2;
    for (int n = 0; n < count; ++n) {
        const float s0 = start + float(n) * (letter + gap);
        front.patch(shape, c.lettering, s0, s0 + letter, zl0, zl0 + letter, 13);
    }
}

// A roof sloping down to the front and back from a ridge along x, over a
// body of half sizes (bx, by) whose walls end at z = top.
void pitched_roof(Shape& shape, const BuildingColours& c, float bx, float by, float top, float rise) {
    const float overhang = 16, slope = rise / by;
    const float ex = bx + overhang, ey = by + overhang, eave = top - overhang * slope, ridge = top + rise;
    shape.face(c.roof, {{-ex, -ey, eave}, {ex, -ey, eave}, {ex, 0, ridge}, {-ex, 0, ridge}}, {0, -1, 1});
    shape.face(c.roof, {{-ex, ey, eave}, {ex, ey, eave}, {ex, 0, ridge}, {-ex, 0, ridge}}, {0, 1, 1});
    for (float x : {-bx, bx}) shape.face(c.wall, {{x, -by, top}, {x, by, top}, {x, 0, ridge}}, {x, 0, 0});
    shape.box(c.trim, {bx * 0.35f, by * 0.1f, top}, {bx * 0.35f + 28, by * 0.1f + 28, ridge + 20});
}

// A flat roof slab over (-hx, -hy) .. (hx, hy) at z0 with its rim.
void roof_slab(Shape& shape, const BuildingColours& c, float hx, float hy, float z0) {
    shape.box(c.roof, {-hx, -hy, z0}, {hx, hy, z0 + 16});
    walls(shape, c.trim, hx, hy, 10, z0 + 16, z0 + 32);
}

}  // namespace

ModelBytes restaurant_smo(int width, int depth, const RestaurantParts& parts, const BuildingColours& c) {
    Shape shape;
    // Just outside the footprint, so that the storeys' own walls inside stay
    // clear; the lowest a little under the ground where the land slopes.
    const float hx = cell * float(width) / 2 + 2, hy = cell * float(depth) / 2 + 2;
    const float bottom = parts.base - (parts.door ? 24 : 0);
    const float top = parts.base + storey * float(parts.storeys) - 2;
    walls(shape, c.wall, hx, hy, 14, bottom, top);
    for (int s = 0; s < parts.storeys; ++s) {
        const float z = parts.base + storey * float(s);
        for (int n = 0; n < 4; ++n) {
            const Side side = side_of(n, hx, hy);
            const bool entrance = s == 0 && n == 0 && parts.door;
            side.window_row(shape, c.trim, 128, 34, z + 48, z + 112, entrance ? 100 : 0);
        }
    }
    if (parts.door) {
        plinth(shape, c.trim, hx, hy, bottom, parts.base + 12);
        const Side front = side_of(0, hx, hy);
        front_door(shape, front, c.trim, 40, 110, parts.base);
        sign(shape, front, c, std::min(hx - 40, 150.0f), parts.base + 124, parts.base + 154);
    }
    if (parts.roof) {
        roof_slab(shape, c, hx + 6, hy + 6, top - 2);
        // A vent box on the roof.
        shape.box(c.trim, {hx * 0.3f, hy * 0.2f, top + 12}, {hx * 0.3f + 48, hy * 0.2f + 36, top + 44});
    }
    return shape.bytes();
}

ModelBytes house_smo(int width, int depth, int storeys, const BuildingColours& c) {
    Shape shape;
    const float bx = cell * float(width) / 2 - 36, by = cell * float(depth) / 2 - 36;
    const float level = 130, top = level * float(std::max(1, storeys));
    shape.box(c.wall, {-bx, -by, -24}, {bx, by, top});
    plinth(shape, c.trim, bx, by, -24, 10);
    const Side front = side_of(0, bx, by);
    front_door(shape, front, c.trim, 22, 84);
    for (int s = 0; s < std::max(1, storeys); ++s) {
        const float z0 = level * float(s) + 40, z1 = z0 + 60;
        front.window_row(shape, c.trim, 60, 16, z0, z1, s == 0 ? 40 : 0);
        for (int n = 1; n < 4; ++n) side_of(n, bx, by).window_row(shape, c.trim, 60, 16, z0, z1);
    }
    pitched_roof(shape, c, bx, by, top, 90);
    return shape.bytes();
}

ModelBytes hall_smo(int width, int depth, const BuildingColours& c) {
    Shape shape;
    const float bx = cell * float(width) / 2 - 40, by = cell * float(depth) / 2 - 40, top = 280;
    shape.box(c.wall, {-bx, -by, -24}, {bx, by, top});
    plinth(shape, c.trim, bx, by, -24, 16);
    const Side front = side_of(0, bx, by);
    front_door(shape, front, c.trim, 72, 150);
    sign(shape, front, c, std::min(bx * 0.6f, 420.0f), 178, 236);
    front.window_row(shape, c.trim, 180, 50, 60, 160, 170);
    for (int n = 1; n < 4; ++n) side_of(n, bx, by).window_row(shape, c.trim, 180, 50, 60, 200);
    roof_slab(shape, c, bx + 6, by + 6, top - 2);
    return shape.bytes();
}

}  // namespace writers
