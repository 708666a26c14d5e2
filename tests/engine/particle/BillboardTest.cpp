#include <gtest/gtest.h>

#include <cmath>

#include "engine/mesh/Plane.h"
#include "engine/particle/Billboard.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"

namespace {

Vector3 transform(const Matrix& m, float x, float y, float z) {
    return Vector3{x * m.m[0][0] + y * m.m[1][0] + z * m.m[2][0] + m.m[3][0],
                   x * m.m[0][1] + y * m.m[1][1] + z * m.m[2][1] + m.m[3][1],
                   x * m.m[0][2] + y * m.m[1][2] + z * m.m[2][2] + m.m[3][2]};
}

struct Corners {
    Vector3 v[4];
    Vector3 centre;
};

// The quad's corners in the world after orienting it.
Corners oriented(Billboard& b, View3D& view) {
    b.orient_to_camera(&view);
    const Matrix& m = b.get_plane()->get_root_frame()->local;
    struct V {
        float x, y, z;
        uint32_t c;
        float u, v;
    };
    const V* q = static_cast<const V*>(b.get_plane()->get_vertices());
    Corners c;
    for (int i = 0; i < 4; ++i) c.v[i] = transform(m, q[i].x, q[i].y, q[i].z);
    c.centre = transform(m, (q[0].x + q[3].x) / 2, (q[0].y + q[3].y) / 2, (q[0].z + q[3].z) / 2);
    return c;
}

Vector3 sub(Vector3 a, Vector3 b) {
    return Vector3{a.x - b.x, a.y - b.y, a.z - b.z};
}

void expect_near(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

class BillboardTest : public ::testing::Test {
  protected:
    void SetUp() override { view.init(); }
    void TearDown() override { view.deinit(); }
    void camera(float heading, float pitch, float roll, Vector3 target, float distance = 0) {
        CameraSetting c;
        c.heading = heading;
        c.pitch = pitch;
        c.roll = roll;
        c.target = target;
        c.distance = distance;
        view.set_camera(c);
        view.update_matrices();
    }
    Vector3 camera_axis(int row) {
        const Matrix* w = view.get_camera_node()->get_world_matrix();
        return Vector3{w->m[row][0], w->m[row][1], w->m[row][2]};
    }
    Vector3 camera_position() { return camera_axis(3); }
    View3D view;
};

Color white() {
    Color c;
    return c.set(255, 255, 255, 255);
}

}  // namespace

TEST_F(BillboardTest, CreateBuildsOneQuad) {
    Billboard b;
    Color c;
    c.set(1, 2, 3, 4);
    b.create(Vector3{0, 0, 0}, 2, 3, "", 0, c, 0, 0, 0, 0, 6, 0x20001, 2);
    Plane* p = b.get_plane();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->render_category, Plane::billboard);
    EXPECT_EQ(p->get_vertex_count(), 4);
    EXPECT_EQ(p->get_primitive_count(), 2);
    EXPECT_EQ(p->get_material(0)->render_mode, 6);
    EXPECT_EQ(p->get_material(0)->texture_mode, 0x20001);
    EXPECT_EQ(p->get_material(0)->pass, 2);
    EXPECT_EQ(b.get_color(), 0x04010203u);
    b.create(Vector3{0, 0, 0}, 9, 9, "", 0, c, 0, 0, 0, 0, 6, 0x20001, 2);  // ignored
    EXPECT_EQ(b.get_plane(), p);
    EXPECT_EQ(b.get_width(), 2);
    c.set(9, 8, 7, 6);
    b.set_colors(c);
    const uint32_t* words = static_cast<const uint32_t*>(p->get_vertices());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(words[i * 6 + 3], 0x06090807u) << i;
    b.deinit(1);
    EXPECT_EQ(b.get_plane(), nullptr);
    p->free_arrays();
    delete p;
}

TEST_F(BillboardTest, ModeZeroFacesTheCamera) {
    struct Case {
        float heading, pitch, roll;
    } cases[] = {{0, 0, 0}, {0.7f, 0.3f, 0}, {2.0f, 1.2f, 0.4f}};
    for (const Case& k : cases) {
        camera(k.heading, k.pitch, k.roll, Vector3{10, 0, 0});
        Billboard b;
        b.create(Vector3{1, 2, 3}, 2, 4, "", 0, white(), 0, 0, 0, 0, 6, 0x20001, 2);
        Corners c = oriented(b, view);
        Vector3 x = camera_axis(0), y = camera_axis(1);
        expect_near(sub(c.v[2], c.v[0]), Vector3{x.x * 2, x.y * 2, x.z * 2}, "width along the camera's x");
        expect_near(sub(c.v[1], c.v[0]), Vector3{y.x * 4, y.y * 4, y.z * 4}, "height along the camera's y");
        expect_near(c.centre, Vector3{1, 2, 3}, "centre");
    }
}

TEST_F(BillboardTest, ModeTwoStandsUprightAtAnyPitch) {
    for (float pitch : {0.0f, 0.4f, 1.3f, -0.8f}) {
        camera(0.9f, pitch, 0, Vector3{0, 0, 0});
        Billboard b;
        b.create(Vector3{0, 0, 0}, 2, 5, "", 2, white(), 0, 0, 0, 0, 6, 0x20001, 2);
        Corners c = oriented(b, view);
        Vector3 h = sub(c.v[1], c.v[0]);
        EXPECT_NEAR(h.x, 0, 1e-4) << pitch;
        EXPECT_NEAR(h.y, 0, 1e-4) << pitch;
        EXPECT_NEAR(std::fabs(h.z), 5, 1e-4) << pitch;
        Vector3 w = sub(c.v[2], c.v[0]);
        EXPECT_NEAR(w.z, 0, 1e-4) << pitch;
        EXPECT_NEAR(std::hypot(w.x, w.y), 2, 1e-4) << pitch;
    }
}

TEST_F(BillboardTest, ModeOneLiesFlat) {
    camera(0.5f, 0.7f, 0, Vector3{0, 0, 0});
    Billboard b;
    b.create(Vector3{0, 0, 0}, 2, 3, "", 1, white(), 0, 0, 0, 0, 6, 0x20001, 2);
    Corners c = oriented(b, view);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.v[i].z, 0, 1e-4) << i;
}

TEST_F(BillboardTest, ModeThreeIsAnUnscaledQuadInTheXyPlane) {
    camera(1.1f, 0.5f, 0.2f, Vector3{5, 5, 5});
    Billboard b;
    b.create(Vector3{1, 1, 1}, 7, 9, "", 3, white(), 0, 0, 0, 0, 6, 0x20001, 2);
    Corners c = oriented(b, view);
    expect_near(sub(c.v[2], c.v[0]), Vector3{1, 0, 0}, "x");
    expect_near(sub(c.v[1], c.v[0]), Vector3{0, 1, 0}, "y");
    expect_near(c.centre, Vector3{1, 1, 1}, "centre");
}

TEST_F(BillboardTest, CameraPullAndFollow) {
    camera(0.3f, 0.2f, 0, Vector3{0, 10, 0}, 20);
    Vector3 cam = camera_position();
    Billboard pulled;
    pulled.create(Vector3{0, 0, 0}, 1, 1, "", 0, white(), 2, 0, 0, 0, 6, 0x20001, 2);
    Vector3 at = oriented(pulled, view).centre;
    float len = std::sqrt(cam.x * cam.x + cam.y * cam.y + cam.z * cam.z);
    expect_near(at, Vector3{cam.x * 2 / len, cam.y * 2 / len, cam.z * 2 / len}, "pulled 2 units");

    Billboard follows;
    follows.create(Vector3{1, 2, 3}, 1, 1, "", 0, white(), 0, 1, 1, 1, 6, 0x20001, 2);
    for (float heading : {0.0f, 1.5f}) {
        camera(heading, 0.2f, 0, Vector3{heading * 10, 4, 0}, 20);
        Vector3 c = camera_position();
        expect_near(sub(oriented(follows, view).centre, c), Vector3{1, 2, 3}, "same offset from the camera");
        expect_near(follows.get_world_position(&view), Vector3{c.x + 1, c.y + 2, c.z + 3}, "world position");
    }
}
