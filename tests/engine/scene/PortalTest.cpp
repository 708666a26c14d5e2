// Portals: which way they can be seen through, the clip planes they hand on,
// and the flood that settles the visible sectors.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/mesh/MeshFixture.h"
#include "engine/scene/Portal.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/view/View3D.h"

using namespace meshtest;

namespace {

class PortalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        view.init();
        view.width = 640;
        view.height = 480;
        place_camera(view, 0, 0, 0);
        const Matrix* m = view.get_camera_matrix();
        right = Vector3{m->_11, m->_12, m->_13};
        up = Vector3{m->_21, m->_22, m->_23};
        forward = Vector3{m->_31, m->_32, m->_33};
        scene.init();
    }
    void TearDown() override {
        scene.deinit();
        view.deinit();
    }
    // Points in the camera's axes: x right, y up, z forward.
    Vector3 at(float x, float y, float z) const {
        return Vector3{right.x * x + up.x * y + forward.x * z, right.y * x + up.y * y + forward.y * z,
                       right.z * x + up.z * y + forward.z * z};
    }
    SceneSector* sector(float x0, float x1, float z0, float z1) {
        SceneSector* s = scene.add_sector();
        BoundBox b;
        Vector3 near = at(x0, -10, z0), far = at(x1, 10, z1);
        b.set_point(&near);
        b.add_point(&far);
        s->init(b);
        return s;
    }
    // A portal across z in x0..x1, y -2..2, linking a (nearer) and b.
    Portal* portal(SceneSector* a, SceneSector* b, float x0, float x1, float z, float y0 = -2, float y1 = 2) {
        Portal* p = new Portal;
        p->set_quad(at(x0, y0, z), at(x1, y0, z), at(x1, y1, z), at(x0, y1, z));
        EXPECT_TRUE(p->link(a, 1, b, 1));
        return p;
    }
    std::vector<SceneSector*> visible() const {
        std::vector<SceneSector*> out;
        for (int i = 0; i < scene.get_visible_count(); ++i) out.push_back(scene.get_visible(i));
        return out;
    }
    View3D view;
    Scene scene;
    Vector3 right{}, up{}, forward{};
};

TEST_F(PortalTest, SeenThroughOnlyFromTheCamerasSide) {
    SceneSector* a = sector(-10, 10, -10, 20);
    SceneSector* b = sector(-10, 10, 20, 40);
    Portal* p = portal(a, b, -2, 2, 20);
    struct Case {
        const char* name;
        float camera_z;
        bool from_a, from_b;
    };
    const Case cases[] = {{"in the near sector", 0, true, false},
                          {"on the plane", 20, false, false},
                          {"in the far sector", 30, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the far side the camera looks back towards the portal.
        CameraSetting cam;
        cam.target = at(0, 0, c.camera_z);
        if (c.camera_z > 20) cam.pitch = 3.14159265f;
        view.set_camera(cam);
        view.update_matrices();
        EXPECT_EQ(p->can_see_through(a, &view), c.from_a);
        EXPECT_EQ(p->can_see_through(b, &view), c.from_b);
    }
    SceneSector stranger;
    EXPECT_EQ(p->other_side(&stranger), nullptr);
}

TEST_F(PortalTest, ClipKeepsSharedPlanesAndDropsPastSix) {
    SceneSector* a = sector(-10, 10, -10, 20);
    SceneSector* b = sector(-10, 10, 20, 40);
    Portal* p = portal(a, b, -1, 1, 20, -1, 1);
    // Planes the x = -1 side of the portal lies behind, the x = 1 side not.
    std::vector<PlaneEq> left;
    for (float d : {0.5f, 0.6f, 0.7f, 0.8f}) left.push_back(PlaneEq{right.x, right.y, right.z, d});
    const PlaneEq roomy{right.x, right.y, right.z, 100};  // nothing behind it

    struct Case {
        const char* name;
        int projection;
        std::vector<PlaneEq> planes;
        int count;
        int kept;  // how many of the last written are the given planes
    };
    const Case cases[] = {
        {"perspective, nothing shared: four edge planes", 0, {roomy}, 4, 0},
        {"perspective, one side shared: three edges and four kept, one dropped", 0, left, 6, 3},
        {"orthographic: kept planes only", 1, left, 4, 4},
        {"orthographic, nothing shared: nothing", 1, {roomy}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraSetting cam;
        cam.projection_kind = c.projection;
        view.set_camera(cam);
        view.update_matrices();
        PlaneEq out[8];
        const PlaneEq guard{7, 7, 7, 7};
        std::fill(out, out + 8, guard);
        int count = -1;
        ASSERT_TRUE(p->clip(a, &view, c.planes.data(), int(c.planes.size()), out, &count, 6));
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(out[6].a, 7.0f);  // nothing written past the room
        for (int i = c.count - c.kept; i < c.count; ++i) {
            EXPECT_EQ(out[i].a, right.x);
            EXPECT_EQ(out[i].b, right.y);
            EXPECT_EQ(out[i].c, right.z);
        }
    }
    PlaneEq out[6];
    int count = 0;
    EXPECT_FALSE(p->clip(b, &view, nullptr, 0, out, &count, 6));  // the camera is on a's side
}

TEST_F(PortalTest, FloodResolvesASectorSeenTwiceUnclippedAfterAQuietSweep) {
    SceneSector* a = sector(-10, 10, -10, 20);
    SceneSector* b = sector(-10, 0, 20, 40);
    SceneSector* c = sector(0, 10, 20, 40);
    SceneSector* d = sector(-10, 10, 40, 60);
    portal(a, b, -4, -1, 20);
    portal(a, c, 1, 4, 20);
    portal(b, d, -4, -1, 40);
    portal(c, d, 1, 4, 40);
    view.portal_mode = 1;
    scene.flood_portals(&view, scene.find_camera_sector(&view));
    std::vector<SceneSector*> v = visible();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], a);
    EXPECT_EQ(d->reach_count, 2);
    for (SceneSector* s : v) EXPECT_TRUE(s->resolved);
    EXPECT_GT(b->clip_plane_count, 0);
    EXPECT_GT(c->clip_plane_count, 0);
    EXPECT_EQ(d->clip_plane_count, 0);
}

TEST_F(PortalTest, FloodRemovesSectorsLeftWithoutReach) {
    SceneSector* a = sector(-10, 10, -10, 20);
    SceneSector* b = sector(-10, 0, 20, 40);
    SceneSector* e = sector(-10, 0, 40, 60);
    SceneSector* f = sector(-10, 0, 60, 80);
    portal(a, b, -4, -1, 20);
    // Outside what the first portal lets through, inside the view.
    Portal* p5 = portal(b, e, -1.5f, -0.5f, 40, -0.5f, 0.5f);
    Portal* p6 = portal(e, f, -1.5f, -0.5f, 60, -0.5f, 0.5f);
    view.portal_mode = 1;
    scene.flood_portals(&view, scene.find_camera_sector(&view));
    EXPECT_EQ(visible(), (std::vector<SceneSector*>{a, b}));
    EXPECT_EQ(p5->open, 0);
    EXPECT_EQ(p6->open, 0);
    EXPECT_EQ(e->reach_count, 0);
    EXPECT_EQ(f->reach_count, 0);
}

TEST_F(PortalTest, ScenePortalModeDrawsTheFloodAndResetsClipPlanes) {
    SceneSector* a = sector(-10, 10, -10, 20);
    SceneSector* b = sector(-10, 0, 20, 40);
    SceneSector* hidden = sector(0, 10, 20, 40);  // no portal leads there
    portal(a, b, -4, -1, 20);
    view.portal_mode = 1;
    scene.render(&view);
    EXPECT_EQ(view.start_sector, a);
    EXPECT_EQ(visible(), (std::vector<SceneSector*>{a, b}));
    EXPECT_EQ(b->clip_plane_count, 0);
    EXPECT_EQ(view.get_clip_plane_count(), 0);
    view.portal_mode = 0;
    scene.render(&view);
    std::vector<SceneSector*> all = visible();
    EXPECT_NE(std::find(all.begin(), all.end(), hidden), all.end());
}

TEST_F(PortalTest, PortalViewSeesOnlyThroughTheOpening) {
    SceneSector* a = sector(-10, 10, -10, 20);
    SceneSector* b = sector(-10, 10, 20, 40);
    Portal* p = portal(a, b, -2, 2, 20);
    view.set_fog_on(1);
    view.set_fog_mode(32);
    view.set_distance_cull(1);
    view.set_near_far(2, 900, 1800);
    view.set_viewport(nullptr, nullptr, 0, 0, 639, 479);
    CameraSetting cam;
    cam.target = at(0, 0, 0);
    cam.lens = 0.7f;
    view.set_camera(cam);
    view.add_clip_plane(PlaneEq{0, 0, 1, 5});

    View3D portal_view;
    portal_view.add_clip_plane(PlaneEq{1, 0, 0, 0});  // left from before: cleared
    ASSERT_TRUE(p->setup_view(a, &view, &portal_view));
    EXPECT_EQ(portal_view.camera.lens, 0.7f);
    EXPECT_EQ(portal_view.near_distance, 2.0f);
    EXPECT_EQ(portal_view.far_distance, 900.0f);
    EXPECT_EQ(portal_view.get_fog_state(), 32);
    EXPECT_EQ(portal_view.distance_cull, 1);
    EXPECT_EQ(portal_view.width, view.width);
    ASSERT_EQ(portal_view.get_clip_plane_count(), 4);
    // Points seen through the opening lie in front of all four planes;
    // points beside it behind one.
    struct Case {
        const char* name;
        Vector3 point;
        bool inside;
    };
    const Case cases[] = {{"through the middle", at(0, 0, 30), true},
                          {"through a corner", at(2.5f, 2.5f, 30), true},
                          {"beside it", at(5, 0, 30), false},
                          {"above it", at(0, 5, 30), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool inside = true;
        for (int i = 0; i < 4; ++i) {
            PlaneEq e;
            portal_view.get_clip_plane(i, &e);
            if (plane_dot_coord(&e, &c.point) < 0) inside = false;
        }
        EXPECT_EQ(inside, c.inside);
    }
    // From the far sector the camera is on the wrong side: nothing changes.
    EXPECT_FALSE(p->setup_view(b, &view, &portal_view));
    SceneSector stranger;
    EXPECT_FALSE(p->setup_view(&stranger, &view, &portal_view));
    EXPECT_EQ(portal_view.get_clip_plane_count(), 4);
}

}  // namespace
