// The scene on the recording device: content ownership, the sector tree, the
// nearest-first sort, the order of passes and the sectors' actor lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "support/RecordingManager.h"
#include "engine/device/Light.h"
#include "engine/mesh/MeshFixture.h"
#include "engine/mesh/Plane.h"
#include "engine/mesh/SkyBox.h"
#include "engine/display/VgaBuf.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/scene/Portal.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "platform/gfx/RecordingDevice.h"

using namespace test_support;
using namespace meshtest;

namespace {

BoundBox box_at(float x, float y, float z, float half = 1.0f) {
    BoundBox b;
    b.min = Vector3{x - half, y - half, z - half};
    b.max = Vector3{x + half, y + half, z + half};
    return b;
}

// A mesh of n vertices around a point, one triangle of material 0 in the pass.
Plane* marker_mesh(int n, const Vector3& at, int pass) {
    Plane* p = new Plane(1, 0);
    p->create(n, 1, 1, 1);
    Vertex1* v = vertices1(*p);
    for (int i = 0; i < n; ++i) v[i] = Vertex1{at.x + float(i % 2), at.y + float(i / 2 % 2), at.z, 0, 0, -1, 0xFFFFFFFFu, 0, 0};
    p->set_triangle(0, 0, 0, 1, 2);
    p->get_material(0)->pass = pass;
    return p;
}

int leaves(const SectorTreeNode* n) {
    if (!n) return 0;
    if (n->sector) {
        EXPECT_EQ(n->sector->tree_node, n);
        return 1;
    }
    EXPECT_EQ(n->left->parent, n);
    EXPECT_EQ(n->right->parent, n);
    return leaves(n->left) + leaves(n->right);
}

TEST(SceneContentTest, TreeSplitsCoincidentCentresAndIsDroppedOnChange) {
    struct Case {
        const char* name;
        std::vector<Vector3> centres;
    };
    const Case cases[] = {
        {"one sector", {{0, 0, 0}}},
        {"coincident centres", {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}}},
        {"a line", {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}},
        {"two equal and one apart", {{0, 0, 0}, {0, 0, 0}, {0, 0, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.init();
        for (const Vector3& v : c.centres) scene.add_sector()->init(box_at(v.x, v.y, v.z));
        scene.build_sector_tree();
        ASSERT_NE(scene.get_sector_tree(), nullptr);
        EXPECT_EQ(leaves(scene.get_sector_tree()), int(c.centres.size()));
        SceneSector* extra = scene.add_sector();
        EXPECT_EQ(scene.get_sector_tree(), nullptr);
        scene.build_sector_tree();
        EXPECT_EQ(leaves(scene.get_sector_tree()), int(c.centres.size()) + 1);
        scene.remove_sector(extra);
        EXPECT_EQ(scene.get_sector_tree(), nullptr);
        EXPECT_EQ(scene.get_sector_count(), int(c.centres.size()));
    }
}

TEST(SceneContentTest, ActorsAreListedOnceAndSectorsKeepTheirListsInOrder) {
    Scene scene;
    scene.init();
    Actor a, b, c;
    EXPECT_EQ(scene.add_actor(&a), &a);
    EXPECT_EQ(scene.add_actor(&a), &a);
    scene.add_actor(&b);
    EXPECT_EQ(scene.get_actor_count(), 2);
    EXPECT_EQ(scene.get_actor(1), &a);
    EXPECT_EQ(scene.get_actor(0), nullptr);
    EXPECT_EQ(scene.get_actor(3), nullptr);
    EXPECT_EQ(a.get_scene(), &scene);
    scene.remove_actor(&a);
    EXPECT_EQ(a.get_scene(), nullptr);
    EXPECT_EQ(scene.get_actor(1), &b);
    scene.remove_all_actors();

    SceneSector* s1 = scene.add_sector();
    SceneSector* s2 = scene.add_sector();
    s1->add_actor(&a);
    s1->add_actor(&b);
    s1->add_actor(&c);
    s2->add_actor(&b);  // moved: s1 keeps a, c in order; s2 gets b at its tail
    EXPECT_EQ(s1->get_first_actor(), &a);
    EXPECT_EQ(a.get_next_in_sector(), &c);
    EXPECT_EQ(c.get_prev_in_sector(), &a);
    EXPECT_EQ(s1->get_last_actor(), &c);
    EXPECT_EQ(s2->get_first_actor(), &b);
    EXPECT_EQ(b.get_sector(), s2);
    EXPECT_EQ(b.get_scene(), &scene);
    s2->add_actor(&c);
    EXPECT_EQ(s2->get_last_actor(), &c);
    EXPECT_EQ(c.get_prev_in_sector(), &b);
    EXPECT_EQ(s1->get_last_actor(), &a);
    s2->remove_actor(&a);  // in another sector: unlinked from it all the same
    EXPECT_EQ(s1->get_first_actor(), nullptr);
    EXPECT_EQ(a.get_sector(), nullptr);
    scene.remove_sector(s2);
    EXPECT_EQ(b.get_sector(), nullptr);
    EXPECT_EQ(c.get_sector(), nullptr);
    EXPECT_EQ(c.get_prev_in_sector(), nullptr);
}

TEST(SceneContentTest, RemovingASectorDeletesItsPortalsOnBothSides) {
    Scene scene;
    scene.init();
    SceneSector* s1 = scene.add_sector();
    SceneSector* s2 = scene.add_sector();
    s1->init(box_at(0, 0, -1));
    s2->init(box_at(0, 0, 1));
    Portal* p = new Portal;
    p->set_quad({-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0});
    ASSERT_TRUE(p->link(s1, 1, s2, 1));
    EXPECT_FALSE(Portal().link(s1, 1, nullptr, 1));
    EXPECT_EQ(p->other_side(s1), s2);
    EXPECT_EQ(p->other_side(s2), s1);
    scene.remove_sector(s1);
    EXPECT_EQ(s2->get_portal_count(), 0);
}

class SceneRenderTest : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        view.init();
        view.x2 = view.width = 640;
        view.y2 = view.height = 480;
        view.set_scene(&scene);
        scene.init();
        dev->clear_log();
    }
    void TearDown() override {
        scene.deinit();
        view.deinit();
        ManagerTest::TearDown();
    }
    // The vertex counts of the draws, in order.
    std::vector<int> drawn() const {
        std::vector<int> out;
        for (auto& l : dev->log) {
            unsigned type, min, count;
            if (sscanf(l.c_str(), "draw_indexed_primitive %u %u %u", &type, &min, &count) == 3)
                out.push_back(int(count));
        }
        return out;
    }
    // A point `depth` ahead of the camera at the origin.
    Vector3 ahead(float depth) {
        const Matrix* m = view.get_camera_matrix();
        return Vector3{m->_31 * depth, m->_32 * depth, m->_33 * depth};
    }
    SceneSector* sector_at(float depth, Plane* mesh) {
        SceneSector* s = scene.add_sector();
        Vector3 c = ahead(depth);
        s->init(box_at(c.x, c.y, c.z, 2));
        s->set_plane(mesh);
        return s;
    }
    View3D view;
    Scene scene;
};

TEST_F(SceneRenderTest, VisibleSectorsAreSortedNearestFirstAndBehindIsSkipped) {
    place_camera(view, 0, 0, 0);
    const float dz = 1;
    SceneSector* far = sector_at(60 * dz, nullptr);
    SceneSector* behind = sector_at(-30 * dz, nullptr);
    SceneSector* near = sector_at(10 * dz, nullptr);
    SceneSector* middle = sector_at(30 * dz, nullptr);
    SceneSector* hidden = sector_at(20 * dz, nullptr);
    hidden->set_visible(0);
    scene.find_visible_sectors(&view);
    ASSERT_EQ(scene.get_visible_count(), 3);
    EXPECT_EQ(scene.get_visible(0), near);
    EXPECT_EQ(scene.get_visible(1), middle);
    EXPECT_EQ(scene.get_visible(2), far);
    (void)behind;
}

TEST_F(SceneRenderTest, PassTwoDrawsRoadsFirstThenTheRestFarthestFirst) {
    place_camera(view, 0, 0, 0);
    const float dz = 1;
    Plane* road = marker_mesh(6, ahead(20), 2);
    road->owner_flag = 1;
    sector_at(20 * dz, road);
    sector_at(10 * dz, marker_mesh(3, ahead(10), 2));
    sector_at(40 * dz, marker_mesh(4, ahead(40), 2));
    sector_at(30 * dz, marker_mesh(5, ahead(30), 1));  // opaque: pass 1
    scene.render(&view);
    EXPECT_EQ(drawn(), (std::vector<int>{5, 6, 4, 3}));
}

TEST_F(SceneRenderTest, SkyBoxOnlyForAPerspectiveCamera) {
    struct Case {
        const char* name;
        int projection;
        size_t draws;
    };
    const Case cases[] = {{"perspective", 0, 1}, {"orthographic", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraSetting cam;
        cam.projection_kind = c.projection;
        view.set_camera(cam);
        scene.set_sky_box(nullptr);
        SkyBox* sky = new SkyBox(1, 0);
        sky->build(10, 0, 0x3F);
        scene.set_sky_box(sky);
        dev->clear_log();
        scene.render(&view);
        size_t n = dev->count("draw_indexed_primitive") + dev->count("draw_primitive ");
        EXPECT_EQ(n > 0, c.draws > 0);
    }
}

TEST_F(SceneRenderTest, SceneLightsAreLeftOffWhateverTheLastGroup) {
    place_camera(view, 0, 0, 0);
    const float dz = 1;
    Light* sun = scene.add_light();
    sun->create(Light::DIRECTIONAL);
    sun->settings.enabled = 1;
    sun->update();
    for (int group : {0, 1}) {
        SCOPED_TRACE(group);
        scene.drop_sector_tree();
        while (scene.get_sector_count() > 0) scene.remove_sector(scene.get_sector(1));
        sector_at(10 * dz, nullptr)->set_light_group(uint8_t(group));
        dev->clear_log();
        scene.render(&view);
        auto lines = lines_with("light_enable");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().substr(lines.back().size() - 2), " 0");
        EXPECT_EQ(scene.get_light_group(), group);
    }
}

}  // namespace

namespace {

// A receiver in a sector with an actor: stamps the stencil buffer, counts the
// actor's volume up and down and darkens through a quad.
TEST_F(SceneRenderTest, ShadowReceiverCountsVolumesAndDarkens) {
    place_camera(view, 0, 0, 0);
    gfx::Surface* depth = new gfx::Surface(640, 480, gfx::FMT_D24S8, gfx::USAGE_DEPTHSTENCIL, gfx::POOL_DEFAULT);
    VgaBuf depth_buffer;
    depth_buffer.attach_surface(depth);
    depth->release();
    view.depth_buffer = &depth_buffer;

    Light* sun = scene.add_light();
    sun->create(Light::DIRECTIONAL);
    sun->settings.enabled = 1;
    sun->set_casts_shadows(1);
    sun->update();
    Plane* ground = marker_mesh(3, ahead(20), 1);
    ground->set_shadow_mode(1);
    SceneSector* s = sector_at(20, ground);
    // The actor: a triangle facing the light.
    Matrix o;
    matrix_orientation(&o, sun->settings.angle1, sun->settings.angle2, 0, sun->settings.distance);
    Vector3 u{o._11, o._12, o._13}, v{o._21, o._22, o._23}, c = ahead(20);
    auto* caster = new Plane(1, 0);
    caster->create(3, 1, 1, 1);
    Vertex1* vx = vertices1(*caster);
    vx[0] = Vertex1{c.x, c.y, c.z, 0, 0, 1, 0, 0, 0};
    vx[1] = Vertex1{c.x + v.x, c.y + v.y, c.z + v.z, 0, 0, 1, 0, 0, 0};
    vx[2] = Vertex1{c.x + u.x, c.y + u.y, c.z + u.z, 0, 0, 1, 0, 0, 0};
    caster->set_triangle(0, 0, 0, 1, 2);
    ActorDef def;
    const float bounds[4] = {c.x, c.y, c.z, 2};
    def.create_from_plane(caster, bounds);
    Actor actor;
    actor.set_def(&def);
    actor.create(true);
    s->add_actor(&actor);

    for (bool shadows : {false, true}) {
        SCOPED_TRACE(shadows);
        scene.set_shadows(shadows);
        dev->clear_log();
        s->render(&view, 1, 0);
        auto states = lines_with("set_render_state");
        auto has = [&](const std::string& l) { return std::find(states.begin(), states.end(), l) != states.end(); };
        EXPECT_EQ(has("set_render_state 52 1"), shadows);  // STENCILENABLE on
        EXPECT_EQ(has("set_render_state 55 4"), shadows);  // STENCILPASS INCRSAT
        EXPECT_EQ(has("set_render_state 55 5"), shadows);  // STENCILPASS DECRSAT
        EXPECT_EQ(has("set_render_state 56 2"), shadows);  // STENCILFUNC LESS for the quad
        EXPECT_EQ(dev->count("clear "), shadows ? 1u : 0u);
        if (shadows) {  // switched off again after the pass
            auto on = std::find(states.rbegin(), states.rend(), "set_render_state 52 1");
            EXPECT_NE(std::find(states.rbegin(), on, "set_render_state 52 0"), on);
        }
    }
    s->remove_actor(&actor);
    view.depth_buffer = nullptr;
}

}  // namespace
