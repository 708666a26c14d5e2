#include "writers/PageModels.h"

#include <cmath>

#include "writers/ImageWriters.h"
#include "writers/ModelWriters.h"

namespace writers {

namespace {

constexpr float width = 272, height = 360;
// The two faces lie half a unit apart, so that the one nearer the camera
// shows whatever the culling.
constexpr float face_gap = 0.5f;
constexpr float pi = 3.14159265f;

// A corner bound to the one bone at the origin; v runs from -1 at the top
// to 0 at the bottom.
StreamVertex corner(float x, float y, float z, float u, float v, float normal_y) {
    StreamVertex c;
    c.u = u;
    c.v = v;
    StreamInfluence in;
    in.bone = 0;
    in.weight = 1;
    in.offset[0] = x;
    in.offset[1] = y;
    in.offset[2] = z;
    in.normal[1] = normal_y;
    c.influences = {in};
    return c;
}

// The face towards the camera (-y) and the back, each wound to face out.
StreamMaterial face(bool front) {
    const float y = front ? -face_gap : face_gap;
    StreamMaterial m;
    m.diffuse = {1, 1, 1, 1};
    m.ambient = {1, 1, 1, 1};
    // Spine top, outer top, spine bottom, outer bottom; the back is seen
    // mirrored, so its u runs the other way.
    const float u_spine = front ? 0.0f : 1.0f, u_outer = front ? 1.0f : 0.0f;
    m.vertices = {corner(0, y, 0, u_spine, -1, front ? -1.0f : 1.0f),
                  corner(width, y, 0, u_outer, -1, front ? -1.0f : 1.0f),
                  corner(0, y, -height, u_spine, 0, front ? -1.0f : 1.0f),
                  corner(width, y, -height, u_outer, 0, front ? -1.0f : 1.0f)};
    // Wound counter-clockwise as the camera sees the face: the page view's
    // mirrored axes make that the side the culling keeps.
    const std::vector<StreamTriangle> triangles =
        front ? std::vector<StreamTriangle>{{0, 3, 1, 0, 0, 0}, {0, 2, 3, 0, 0, 0}}
              : std::vector<StreamTriangle>{{0, 1, 3, 0, 0, 0}, {0, 3, 2, 0, 0, 0}};
    m.strip = strip_of_triangles(triangles);
    return m;
}

std::vector<uint8_t> sheet(bool with_pages) {
    MeshStream s;
    s.version = 500;
    s.frames = 1;
    s.materials = {face(true), face(false)};
    if (with_pages) {
        s.materials[0].texture = 0;
        s.materials[1].texture = 1;
        s.textures = {{"Page1.TGA", plat::make_tga(4, 4, std::vector<uint32_t>(16, page1_colour), false)},
                      {"Page2.TGA", plat::make_tga(4, 4, std::vector<uint32_t>(16, page2_colour), false)}};
    }
    s.bounds[0] = 0;
    s.bounds[2] = -height / 2;
    s.bounds[3] = 460;
    return make_skinned_stream(s);
}

}  // namespace

std::vector<uint8_t> page_am1() {
    return sheet(true);
}

std::vector<uint8_t> page_am1_without_pages() {
    return sheet(false);
}

std::vector<uint8_t> page_am3() {
    return make_am3({{0, "page", {}}});
}

std::vector<uint8_t> page_am2() {
    std::vector<Am2Key> keys{am2_key(0, 0, 0, 0, 0), am2_key(page_idle_ms, 0, 0, 0, 0)};
    // Right to left: 0 to -pi in quarter turns; left to right back again.
    for (int q = 0; q <= 4; ++q)
        keys.push_back(
            am2_key(page_turn_start_rl + page_turn_ms * float(q) / 4, -pi * float(q) / 4, 0, 0, 0));
    for (int q = 0; q <= 4; ++q)
        keys.push_back(
            am2_key(page_turn_start_lr + page_turn_ms * float(q) / 4, -pi * float(4 - q) / 4, 0, 0, 0));
    const std::vector<Am2Clip> clips = {
        {"idle", 0, 0, page_idle_ms},
        {"pturnRL", 0, page_turn_start_rl, page_turn_start_rl + page_turn_ms},
        {"pturnLR", 0, page_turn_start_lr, page_turn_start_lr + page_turn_ms}};
    return make_am2(clips, {keys});
}

}  // namespace writers
