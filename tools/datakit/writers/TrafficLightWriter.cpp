#include "writers/TrafficLightWriter.h"

#include <string>

#include "writers/ImageWriters.h"
#include "writers/ModelWriters.h"

namespace writers {

namespace {

// An upright quad in the plane y, its front to -y (clockwise seen from
// there), u from u0 to u1 across it.
StreamMaterial upright(float x0, float z0, float x1, float z1, float y, float u0, float u1, int32_t texture) {
    StreamMaterial m;
    m.texture = texture;
    m.ambient = {1, 1, 1, 1};
    m.diffuse = {1, 1, 1, 1};
    const float corners[4][2] = {{x0, z0}, {x0, z1}, {x1, z0}, {x1, z1}};
    for (const auto& c : corners) {
        StreamVertex v;
        v.position[0] = c[0];
        v.position[1] = y;
        v.position[2] = c[1];
        v.normal[1] = -1;
        v.u = c[0] == x0 ? u0 : u1;
        v.v = c[1] == z0 ? 1.0f : 0.0f;
        m.vertices.push_back(v);
    }
    m.triangles = {{0, 2, 1}, {2, 3, 1}};
    return m;
}

}  // namespace

std::vector<uint8_t> traffic_light_smo() {
    using S = TrafficLightShape;
    MeshStream s;
    s.version = 50;
    for (int i = 0; i < 3; ++i)
        s.materials.push_back(upright(S::lamp_x0, S::lamp_z0[i], S::lamp_x1, S::lamp_z0[i] + S::lamp_height,
                                      -5, 0.6f, 0.9f, i));
    StreamMaterial housing = upright(0, S::housing_z0, S::housing_x1, S::housing_z1, 0, 0.05f, 0.45f, 3);
    const StreamMaterial pole = upright(0, 0, 8, S::housing_z0, 0, 0.05f, 0.45f, 3);
    const uint16_t base = uint16_t(housing.vertices.size());
    for (const StreamVertex& v : pole.vertices) housing.vertices.push_back(v);
    for (StreamTriangle t : pole.triangles) {
        t.a = uint16_t(t.a + base), t.b = uint16_t(t.b + base), t.c = uint16_t(t.c + base);
        housing.triangles.push_back(t);
    }
    s.materials.push_back(housing);
    const std::vector<uint8_t> dummy =
        plat::make_tga(4, 4, std::vector<uint32_t>(16, traffic_light_dummy_argb), false);
    s.textures = {
        {"dummy01.tga", dummy}, {"dummy02.tga", dummy}, {"dummy03.tga", dummy}, {"Ttrafficlight01", {}}};
    return make_plain_stream(s);
}

std::vector<uint32_t> traffic_light_texels() {
    std::vector<uint32_t> px(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            px[size_t(y * 8 + x)] = x < 4 ? traffic_light_housing_argb : traffic_light_lamp_argb;
    return px;
}

}  // namespace writers
