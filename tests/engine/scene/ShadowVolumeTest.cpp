// Shadow volumes: the weld table, the silhouette by edge toggles, the side
// walls and the camera-inside flag.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "engine/device/Light.h"
#include "engine/mesh/MeshFixture.h"
#include "engine/mesh/Plane.h"
#include "engine/view/View3D.h"

using namespace meshtest;

namespace {

struct Built {
    uint8_t* vertices = nullptr;
    uint16_t* indices = nullptr;
    int vertex_count = -1;
    int triangles = -1;
    uint8_t inside = 0;
    Matrix transform{};
};

class ShadowVolumeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        view.init();
        view.width = 640;
        view.height = 480;
        light.create(Light::DIRECTIONAL);
        // The light's axes: it shines along the third.
        Matrix o;
        matrix_orientation(&o, light.settings.angle1, light.settings.angle2, 0, light.settings.distance);
        u = Vector3{o._11, o._12, o._13};
        v = Vector3{o._21, o._22, o._23};
        d = Vector3{o._31, o._32, o._33};
        Vector3 n;
        vec3_cross(&n, &u, &v);
        if (vec3_dot(&n, &d) < 0) v = Vector3{-v.x, -v.y, -v.z};  // keep the mapping right-handed
        camera_at(0, 0, -50);
    }
    // A point in the light's axes: z along the light.
    Vector3 at(const Vector3& p) const {
        return Vector3{u.x * p.x + v.x * p.y + d.x * p.z, u.y * p.x + v.y * p.y + d.y * p.z,
                       u.z * p.x + v.z * p.y + d.z * p.z};
    }
    void camera_at(float x, float y, float z) {
        Vector3 c = at(Vector3{x, y, z});
        place_camera(view, c.x, c.y, c.z);
    }
    Vector3 u{}, v{}, d{};
    void TearDown() override { view.deinit(); }
    Built build(Plane& p) {
        Built b;
        p.build_shadow_volume(&view, light, &b.vertices, &b.vertex_count, &b.indices, &b.triangles, &b.inside,
                              &b.transform);
        return b;
    }
    // Mesh of the given positions and triangles.
    void mesh(Plane& p, std::initializer_list<Vector3> points,
              std::initializer_list<std::array<int, 3>> tris) {
        p.create(int(points.size()), int(tris.size()), 1, 1);
        Vertex1* vx = vertices1(p);
        int i = 0;
        for (const Vector3& q0 : points) {
            Vector3 q = at(q0);
            vx[i] = Vertex1{q.x, q.y, q.z, 0, 0, -1, 0, float(i), 0};
            ++i;
        }
        i = 0;
        for (auto& t : tris) p.set_triangle(i++, 0, t[0], t[1], t[2]);
    }
    View3D view;
    Light light;
};

TEST_F(ShadowVolumeTest, LitTrianglesGiveTheirSilhouetteWalls) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        std::vector<std::array<int, 3>> tris;
        int triangles;
        int vertices;
    };
    const Case cases[] = {
        // Facing the light (normal -z against a light along +z).
        {"one lit triangle", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 1, 2}}, 6, 6},
        {"facing away", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}, 0, 0},
        {"edge-on counts as lit", {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, 1, 2}}, 6, 6},
        // A quad whose diagonal is split by texture coordinates only: welded,
        // so its four outer edges give walls and the seam none.
        {"welded seam",
         {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
         {{0, 1, 2}, {3, 4, 5}},
         8,
         8},
        {"degenerate by welding", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {{0, 1, 2}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plane p(1, 0);
        p.create(int(c.points.size()), int(c.tris.size()), 1, 1);
        Vertex1* vx = vertices1(p);
        for (size_t i = 0; i < c.points.size(); ++i) {
            Vector3 q = at(c.points[i]);
            vx[i] = Vertex1{q.x, q.y, q.z, 0, 0, -1, 0, float(i), 0};
        }
        for (size_t i = 0; i < c.tris.size(); ++i)
            p.set_triangle(int(i), 0, c.tris[i][0], c.tris[i][1], c.tris[i][2]);
        Built b = build(p);
        ASSERT_NE(b.vertices, nullptr);
        ASSERT_NE(b.indices, nullptr);
        EXPECT_EQ(b.triangles, c.triangles);
        EXPECT_EQ(b.vertex_count, c.vertices);
        for (int i = 0; i < b.triangles * 3; ++i) EXPECT_LT(b.indices[i], b.vertex_count);
        if (b.vertex_count > 0) {
            uint32_t colour;
            std::memcpy(&colour, b.vertices + 24, 4);
            EXPECT_EQ(colour, 0xFF000000u);
        }
    }
}

TEST_F(ShadowVolumeTest, ExtrudedCopiesArePushedByTheFarDistance) {
    Plane p(1, 0);
    mesh(p, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 1, 2}});
    Built b = build(p);
    ASSERT_EQ(b.triangles, 6);
    float zmax = -1;
    for (int i = 0; i < b.vertex_count; ++i) {
        Vector3 q;
        std::memcpy(&q, b.vertices + i * 36, 12);
        float z = vec3_dot(&q, &d);  // along the light
        zmax = std::max(zmax, z);
        EXPECT_TRUE(std::fabs(z) < 1e-3f || std::fabs(z - view.far_distance) < 1e-2f) << z;
    }
    EXPECT_NEAR(zmax, view.far_distance, 1e-2f);
}

TEST_F(ShadowVolumeTest, NothingForAmbientLightsOrMeshesThatCannotCast) {
    {
        SCOPED_TRACE("ambient light");
        Light ambient;
        ambient.create(Light::AMBIENT);
        Plane p(1, 0);
        mesh(p, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 1, 2}});
        Built b;
        p.build_shadow_volume(&view, ambient, &b.vertices, &b.vertex_count, &b.indices, &b.triangles,
                              &b.inside, &b.transform);
        EXPECT_EQ(b.triangles, 0);
        EXPECT_NE(b.vertices, nullptr);
    }
    {
        SCOPED_TRACE("vertex kind 4");
        Plane p(4, 0);
        p.create(3, 1, 1, 1);
        p.set_triangle(0, 0, 0, 1, 2);
        Built b = build(p);
        EXPECT_EQ(b.vertices, nullptr);
        EXPECT_EQ(b.indices, nullptr);
    }
    {
        SCOPED_TRACE("two vertices");
        Plane p(1, 0);
        p.create(2, 1, 1, 1);
        p.set_line(0, 0, 0, 1);
        Built b = build(p);
        EXPECT_EQ(b.vertices, nullptr);
    }
}

TEST_F(ShadowVolumeTest, CameraInsideTheSweptPrismIsFlagged) {
    struct Case {
        const char* name;
        Vector3 camera;
        uint8_t inside;
    };
    // The lit triangle at z = 0 sweeps towards +z.
    const Case cases[] = {{"behind it in the shadow", {0.2f, 0.2f, 10}, 1},
                          {"beside the prism", {5, 5, 10}, 0},
                          {"on the light's side", {0.2f, 0.2f, -10}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera_at(c.camera.x, c.camera.y, c.camera.z);
        Plane p(1, 0);
        mesh(p, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {{0, 1, 2}});
        EXPECT_EQ(build(p).inside, c.inside);
    }
}

}  // namespace
