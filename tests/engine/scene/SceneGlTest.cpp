// Scenes on the real GL device: a lit box casts a stencil shadow onto its
// receiver, darkened by the share of the light's colour, and a mirror floor
// shows a box at its mirrored place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/EngineGlFixture.h"
#include "engine/device/Light.h"
#include "engine/mesh/MeshFixture.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"

using namespace meshtest;

namespace {

using enginegl::height;
using enginegl::width;

constexpr float half_pi = 1.5707963f;

// Unlit, coloured by the vertices: lighting off, the diffuse colour only.
void unlit(Material* m) {
    m->render_mode = 5;
    m->texture_mode = 0x10011;
}

// Appends triangle (a, b, c) wound so that its normal (b - a) x (c - b)
// points away from `inside`.
void outward(Plane& p, int t, int a, int b, int c, const Vector3& inside) {
    const Vertex1* v = vertices1(p);
    Vector3 pa{v[a].x, v[a].y, v[a].z}, pb{v[b].x, v[b].y, v[b].z}, pc{v[c].x, v[c].y, v[c].z};
    Vector3 e1, e2, n, out;
    vec3_subtract(&e1, &pb, &pa);
    vec3_subtract(&e2, &pc, &pb);
    vec3_cross(&n, &e1, &e2);
    vec3_subtract(&out, &pa, &inside);
    if (vec3_dot(&n, &out) < 0) std::swap(b, c);
    p.set_triangle(t, 0, a, b, c);
}

// A closed box of 8 vertices and 12 outward triangles.
Plane* make_box(const Vector3& lo, const Vector3& hi, uint32_t colour) {
    Plane* p = new Plane(1, 0);
    p->create(8, 12, 1, 1);
    Vertex1* v = vertices1(*p);
    for (int i = 0; i < 8; ++i)
        v[i] = Vertex1{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 0, 0, 1, colour, 0, 0};
    Vector3 centre{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
    // Each face by its four corners around it.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (int f = 0; f < 6; ++f) {
        outward(*p, 2 * f, faces[f][0], faces[f][1], faces[f][2], centre);
        outward(*p, 2 * f + 1, faces[f][0], faces[f][2], faces[f][3], centre);
    }
    unlit(p->get_material(0));
    return p;
}

// A square in the z = 0 plane facing up.
Plane* make_floor(float half, uint32_t colour) {
    Plane* p = new Plane(1, 0);
    p->create(4, 2, 1, 1);
    Vertex1* v = vertices1(*p);
    for (int i = 0; i < 4; ++i)
        v[i] = Vertex1{i & 1 ? half : -half, i & 2 ? half : -half, 0, 0, 0, 1, colour, 0, 0};
    const Vector3 below{0, 0, -1};
    outward(*p, 0, 0, 1, 3, below);
    outward(*p, 1, 0, 3, 2, below);
    unlit(p->get_material(0));
    return p;
}

BoundBox box_of(const Vector3& lo, const Vector3& hi) {
    BoundBox b;
    b.min = lo;
    b.max = hi;
    return b;
}

int channel(uint32_t rgb, int c) {
    return int((rgb >> (8 * c)) & 0xFF);
}

class SceneGlTest : public enginegl::EngineGlTest {
  protected:
    void SetUp() override {
        EngineGlTest::SetUp();
        if (HasFatalFailure()) return;
        use_device_buffers();
        if (HasFatalFailure()) return;
        scene.init();
        view.set_scene(&scene);
    }
    void TearDown() override {
        scene.deinit();
        EngineGlTest::TearDown();
    }
    // A camera `distance` back from the target, looking down by `pitch`.
    void look_at(const Vector3& target, float heading, float pitch, float distance) {
        CameraSetting c;
        c.target = target;
        c.heading = heading;
        c.pitch = pitch;
        c.distance = distance;
        view.set_camera(c);
        view.update_matrices();
    }
    uint32_t pixel_at(const std::vector<uint32_t>& px, const Vector3& world) {
        int x = -1, y = -1;
        EXPECT_TRUE(view.world_to_screen(world, &x, &y));
        if (x < 0 || y < 0 || x >= width || y >= height) return 0xDEADBEEF;
        return px[size_t(y) * width + x];
    }

    Scene scene;
};

TEST_F(SceneGlTest, ShadowOfALitBoxDarkensItsReceiverByTheLightsShare) {
    look_at({0, 0, 0}, 0, half_pi, 100);
    const Matrix* cam = view.get_camera_matrix();
    ASSERT_LT(cam->_33, -0.99f) << "the camera looks straight down";

    Light* sun = scene.add_light();
    sun->create(Light::DIRECTIONAL);
    sun->settings.angle1 = 0.5f;
    sun->settings.angle2 = 0.9f;
    sun->settings.colour.set(128, 128, 128, 255);
    sun->settings.enabled = 1;
    sun->set_casts_shadows(1);
    sun->update();
    const Vector3 d = sun->get_record().direction;
    ASSERT_LT(d.z, -0.5f) << "the sun shines down at a slant";
    Light* sky = scene.add_light();
    sky->create(Light::AMBIENT);
    sky->settings.colour.set(64, 64, 64, 255);
    sky->settings.enabled = 1;
    sky->update();
    // D = 3 x 128^2 and A = 3 x 64^2: alpha = 255 x D / (A + D) = 204.
    const int alpha = 204;
    ASSERT_EQ(SceneSector::shadow_alpha(3 * 128.0f * 128, 3 * 128.0f * 128, 3 * 64.0f * 64), alpha);

    const uint32_t grey = 0xC0C0C0;
    Plane* ground = make_floor(60, 0xFF000000u | grey);
    ground->set_shadow_mode(1);
    SceneSector* sector = scene.add_sector();
    sector->init(box_of({-60, -60, -1}, {60, 60, 30}));
    sector->set_plane(ground);
    const Vector3 lo{-5, -5, 10}, hi{5, 5, 20}, centre{0, 0, 15};
    Plane* box = make_box(lo, hi, 0xFF2040E0u);
    ActorDef def;
    const float bounds[4] = {centre.x, centre.y, centre.z, 9};
    def.create_from_plane(box, bounds);
    Actor actor;
    actor.set_def(&def);
    actor.create(true);
    sector->add_actor(&actor);

    // Where the box's centre throws its shadow, and the mirror place on the
    // lit side.
    const float t = -centre.z / d.z;
    const Vector3 shadowed{centre.x + d.x * t, centre.y + d.y * t, 0};
    const Vector3 lit{-shadowed.x, -shadowed.y, 0};
    ASSERT_GT(std::hypot(shadowed.x, shadowed.y), 9.0f) << "the shadow lies beside the box";

    for (bool shadows : {false, true}) {
        SCOPED_TRACE(shadows ? "shadows on" : "shadows off");
        scene.set_shadows(shadows);
        ASSERT_EQ(view.render(), gfx::OK);
        std::vector<uint32_t> px = frame();
        EXPECT_EQ(pixel_at(px, {0, 0, 20}), 0x2040E0u) << "the box itself";
        EXPECT_EQ(pixel_at(px, lit), grey);
        uint32_t got = pixel_at(px, shadowed);
        int want = shadows ? int(std::lround(0xC0 * (255 - alpha) / 255.0)) : 0xC0;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(channel(got, c), want, 2) << "channel " << c;
        // Far from the box the ground keeps its colour either way.
        EXPECT_EQ(pixel_at(px, {-40, 30, 0}), grey);
    }
    sector->remove_actor(&actor);
}

TEST_F(SceneGlTest, MirrorFloorShowsTheBoxAtItsMirroredPlace) {
    // Looking along +x, down at the floor from above.
    look_at({0, 0, 0}, 0, 0.6f, 40);
    ASSERT_LT(view.get_camera_matrix()->_33, -0.5f) << "looking down";
    ASSERT_GT(view.get_camera_matrix()->_43, 5.0f) << "the camera stands above the floor";

    const uint32_t floor_colour = 0x404040, red = 0xE02020;
    Plane* floor = make_floor(30, 0xFF000000u | floor_colour);
    Material* mirror = floor->get_material(0);
    mirror->render_mode = 14;
    mirror->set_emissive(0xFF000000u | floor_colour);
    mirror->set_reflection(0xFFFFFFFFu, 0.5f);
    SceneSector* floor_sector = scene.add_sector();
    floor_sector->init(box_of({-30, -30, -0.5f}, {30, 30, 0.5f}));
    floor_sector->set_plane(floor);
    const Vector3 lo{-2, -2, 2}, hi{2, 2, 6};
    SceneSector* box_sector = scene.add_sector();
    box_sector->init(box_of(lo, hi));
    box_sector->set_plane(make_box(lo, hi, 0xFF000000u | red));

    const Vector3 box_centre{0, 0, 4}, mirrored{0, 0, -4};
    for (int option : {0, 1}) {
        SCOPED_TRACE(option ? "reflections on" : "reflections off");
        view.set_reflection_option(option);
        ASSERT_EQ(view.render(), gfx::OK);
        std::vector<uint32_t> px = frame();
        EXPECT_EQ(pixel_at(px, box_centre), red) << "the box itself";
        EXPECT_EQ(pixel_at(px, mirrored), option ? red : floor_colour);
        // Beside the reflection the mirror shows the floor's own colour.
        EXPECT_EQ(pixel_at(px, {0, 12, -4}), floor_colour);
    }
}

}  // namespace
