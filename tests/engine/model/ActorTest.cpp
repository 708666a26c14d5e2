// Actors of static models on the recording device: actor lists, shared and
// copied meshes, placement and rotation, bounding spheres with attachments,
// clocks by owner kind, visibility, owner work, heads that follow their
// body's visibility, drawing a shared mesh, morphs by name.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FakeActorHooks.h"
#include "engine/mesh/MeshFixture.h"
#include "engine/mesh/RenderOrder.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorList.h"
#include "engine/model/Morph.h"
#include "engine/particle/Billboard.h"
#include "engine/particle/ParticleEmitter.h"
#include "platform/gfx/RecordingDevice.h"
#include "support/RecordingManager.h"
#include "support/ScratchFolder.h"
#include "writers/MorphWriter.h"

using namespace meshtest;

namespace {

class ActorTest : public test_support::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        view.init();
        view.width = 640;
        view.height = 480;
        place_camera(view, 0, 0, 0);
        const Matrix* m = view.get_camera_matrix();
        forward = Vector3{m->_31, m->_32, m->_33};
        auto* quad = new Plane(1, 0);
        make_quad(*quad);
        const float bounds[4] = {0.5f, 0.5f, 0, 1};
        def.create_from_plane(quad, bounds);
        dev->clear_log();
    }
    void TearDown() override {
        list.deinit();
        view.deinit();
        ManagerTest::TearDown();
    }
    Actor* add(int kind, bool shared, float depth = 20) {
        Actor* a = list.get(list.add(&def, shared));
        a->set_owner(kind, nullptr);
        a->set_position_xyz(forward.x * depth, forward.y * depth, forward.z * depth);
        return a;
    }
    size_t draws() const { return dev->count("draw_indexed_primitive"); }

    FakeActorHooks hooks;
    View3D view;
    Vector3 forward{};
    ActorDef def;
    ActorList list;
};

TEST_F(ActorTest, ListNumbersStayAndEmptiedRecordsAreReused) {
    EXPECT_EQ(list.add(&def, true), 1);
    EXPECT_EQ(list.add(&def, true), 2);
    EXPECT_EQ(list.add(&def, false), 3);
    list.del(2);
    EXPECT_EQ(list.get(2), nullptr);
    EXPECT_EQ(list.get(3)->get_list_number(), 3);
    EXPECT_EQ(list.add(&def, true), 2);
    EXPECT_EQ(list.get(2)->get_list_number(), 2);
    EXPECT_EQ(list.get_used_count(), 3);
    list.del(7);  // nothing there
    list.deinit();
    EXPECT_EQ(list.size(), 0);
}

TEST_F(ActorTest, SharedOrCopiedMesh) {
    hooks.game = 777;
    Actor* shared = add(0, true);
    Actor* copied = add(0, false);
    Plane* main = def.get_main_mesh();
    EXPECT_EQ(shared->get_mesh(), main);
    EXPECT_EQ(main->get_root_frame()->get_parent(), nullptr);
    ASSERT_NE(copied->get_mesh(), main);
    EXPECT_EQ(copied->get_mesh()->get_actor(), copied);
    EXPECT_EQ(copied->get_mesh()->get_root_frame()->get_parent(), copied->get_node());
    EXPECT_EQ(copied->get_mesh()->get_vertex_count(), 4);
    for (Actor* a : {shared, copied}) {
        EXPECT_EQ(a->get_mesh()->render_category, Plane::actor_mesh);
        EXPECT_EQ(a->get_clip(), 1);
        EXPECT_EQ(a->get_start_time(), 777u);
    }
    // Without an animation an action changes nothing.
    copied->set_action(10, 5);
    EXPECT_EQ(copied->get_action(), 0);
    EXPECT_EQ(copied->get_start_time(), 777u);
}

TEST_F(ActorTest, PlacementAndRotation) {
    Actor* a = add(0, false);
    a->set_position_xyz(1, 2, 3);
    EXPECT_FLOAT_EQ(a->get_position().y, 2);
    const float half = std::numbers::pi_v<float> / 2;
    struct Case {
        float z, x, y;
        Vector3 x_axis, z_axis;  // rows 0 and 2 of the rotation
    } cases[] = {
        {0, 0, 0, {1, 0, 0}, {0, 0, 1}},
        {half, 0, 0, {0, 1, 0}, {0, 0, 1}},
        // About z, then about the new x axis (now y): z turns towards x.
        {half, half, 0, {0, 1, 0}, {1, 0, 0}},
        // Then about the new y axis: x turns away from z.
        {0, 0, half, {0, 0, -1}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        a->set_rotation(c.z, c.x, c.y);
        Matrix m = a->get_rotation_matrix();
        EXPECT_NEAR(m.m[0][0], c.x_axis.x, 1e-6);
        EXPECT_NEAR(m.m[0][1], c.x_axis.y, 1e-6);
        EXPECT_NEAR(m.m[0][2], c.x_axis.z, 1e-6);
        EXPECT_NEAR(m.m[2][0], c.z_axis.x, 1e-6);
        EXPECT_NEAR(m.m[2][1], c.z_axis.y, 1e-6);
        EXPECT_NEAR(m.m[2][2], c.z_axis.z, 1e-6);
        EXPECT_FLOAT_EQ(m.m[3][1], 0);
        EXPECT_FLOAT_EQ(a->get_world_matrix().m[3][1], 2);  // the translation stays
    }
    a->set_rotation(0.1f, 0.2f, 0.3f);
    a->set_rotation_x(0.5f);
    float z, x, y;
    a->get_rotation(&z, &x, &y);
    EXPECT_FLOAT_EQ(z, 0.1f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.3f);
    Matrix turned = a->get_world_matrix();
    turned.m[3][0] = 50;
    a->set_matrix(turned);  // the rotation part only
    EXPECT_FLOAT_EQ(a->get_position().x, 1);
}

TEST_F(ActorTest, BoundingSphereWithAndWithoutAttachment) {
    Actor* a = add(0, false);
    a->set_position_xyz(100, 0, 0);
    a->set_radius_scale(2);
    Sphere s;
    a->get_bounding_sphere(&s, false);  // model space, unscaled
    EXPECT_FLOAT_EQ(s.centre.x, 0.5f);
    EXPECT_FLOAT_EQ(s.radius, 1);
    a->get_bounding_sphere(&s, true);  // placed by the node
    EXPECT_FLOAT_EQ(s.centre.x, 100.5f);
    EXPECT_FLOAT_EQ(s.radius, 2);

    // A billboard's actor is placed by the billboard, not by its node; the
    // actor owns the billboard and the definition made from its plane.
    auto* own = new ActorDef;
    auto* plane = new Plane(1, 0);
    make_quad(*plane);
    const float bounds[4] = {1, 2, 3, 4};
    own->create_from_plane(plane, bounds);
    Actor* glow = list.get(list.add(own, true));
    glow->set_position_xyz(1000, 1000, 1000);
    auto* b = new Billboard;
    b->set_position(Vector3{5, 0, 0});
    glow->set_attachment(b);
    glow->get_bounding_sphere(&s, true);
    EXPECT_FLOAT_EQ(s.centre.x, 6);
    EXPECT_FLOAT_EQ(s.centre.y, 2);
    EXPECT_FLOAT_EQ(s.radius, 4);

    auto* smoke_def = new ActorDef;
    auto* smoke_plane = new Plane(1, 0);
    make_quad(*smoke_plane);
    smoke_def->create_from_plane(smoke_plane, bounds);
    Actor* smoke = list.get(list.add(smoke_def, true));
    auto* e = new ParticleEmitter;
    smoke->set_attachment(e);
    EXPECT_EQ(smoke->get_attachment_kind(), Actor::attach_emitter);
    smoke->get_bounding_sphere(&s, true);
    EXPECT_FLOAT_EQ(s.centre.z, 3);
    list.del(glow->get_list_number());  // frees its definition and billboard
    list.del(smoke->get_list_number());
}

TEST_F(ActorTest, ScreenPreviewsRunOnRealTimeAndTheRestOnTheGameClock) {
    hooks.game = 100;
    hooks.real = 900;
    Actor* a = add(0, true);
    for (int kind = 1; kind <= 35; ++kind) {
        a->set_owner(kind, nullptr);
        bool real = kind == 1 || kind == 5 || kind == 10 || kind == 11;
        EXPECT_EQ(a->get_clock(), real ? 900u : 100u) << kind;
    }
}

TEST_F(ActorTest, Visibility) {
    Actor* near = add(0, true, 20);
    Actor* behind = add(0, true, -20);
    Actor* off = add(0, true, 20);
    off->set_enabled(false);
    Actor* hidden = add(0, true, 20);
    hooks.hidden = hidden;
    EXPECT_TRUE(near->update_visibility(&view, 1));
    Sphere s;
    near->get_bounding_sphere(&s, true);
    EXPECT_NEAR(near->get_view_distance(), view.distance_to(s.centre), 1e-4);
    EXPECT_GT(near->get_view_distance(), 15);
    EXPECT_FALSE(behind->update_visibility(&view, 1));
    EXPECT_FALSE(off->update_visibility(&view, 1));
    EXPECT_FALSE(hidden->update_visibility(&view, 1));
    // Other passes keep the answer of pass 1.
    near->set_position_xyz(0, 0, -5000);
    EXPECT_TRUE(near->update_visibility(&view, 2));
    EXPECT_FALSE(near->update_visibility(&view, 1));
}

TEST_F(ActorTest, OwnerWorkRunsInPassOneOnly) {
    Actor* a = add(2, true);
    Plane* out = nullptr;
    a->update(&view, 2, &out);
    EXPECT_EQ(hooks.owner_work, 0);
    EXPECT_EQ(out, def.get_main_mesh());
    a->update(&view, 1, &out);
    EXPECT_EQ(hooks.owner_work, 1);
    EXPECT_EQ(a->get_drawn_mesh(), def.get_main_mesh());
    // An owner that puts its actor away leaves nothing to draw.
    hooks.put_away = a;
    a->update(&view, 1, &out);
    EXPECT_EQ(out, nullptr);
}

TEST_F(ActorTest, HeadsAndHeldItemsDrawOnlyWhileTheirBodyIsVisible) {
    Actor* body = add(6, false, 20);
    hooks.body = body;
    for (int kind : {7, 8, 9}) {
        SCOPED_TRACE(kind);
        Actor* head = add(kind, false, 20);
        body->set_position_xyz(0, 0, -5000);
        body->update_visibility(&view, 1);
        dev->clear_log();
        head->render(&view, 1);
        EXPECT_EQ(draws(), 0u);
        body->set_position_xyz(forward.x * 20, forward.y * 20, forward.z * 20);
        ASSERT_TRUE(body->update_visibility(&view, 1));
        head->render(&view, 1);
        EXPECT_EQ(draws(), 1u);
        list.del(head->get_list_number());
    }
    hooks.body = nullptr;  // no body at all
    Actor* head = add(7, false, 20);
    dev->clear_log();
    head->render(&view, 1);
    EXPECT_EQ(draws(), 0u);
}

TEST_F(ActorTest, ASharedMeshHangsFromEachActorOnlyWhileItIsDrawn) {
    Actor* a = add(0, true, 20);
    Actor* b = add(0, true, 30);
    Plane* main = def.get_main_mesh();
    RenderOrder order;
    order.begin_frame();
    for (Actor* x : {a, b}) {
        x->render(&view, 1);
        EXPECT_EQ(main->get_root_frame()->get_parent(), nullptr);
        EXPECT_EQ(main->get_actor(), nullptr);
        x->queue_render(&order, &view, 1);
        EXPECT_EQ(main->get_root_frame()->get_parent(), nullptr);
    }
    order.end_frame();
    // Each was drawn at its own place: the world transform followed the node.
    Matrix world;
    dev->get_transform(gfx::TS_WORLD, &world);
    EXPECT_NEAR(world.m[3][0], forward.x * 30, 1e-4);
    EXPECT_NEAR(world.m[3][2], forward.z * 30, 1e-4);
    EXPECT_EQ(draws(), 2u);
}

TEST_F(ActorTest, MorphsByName) {
    test_support::ScratchFolder dir(test_support::ScratchFolder::entered);
    dir.write("ANIM/FACE.MDA", writers::character_mda());
    Actor* a = add(6, false);
    const float smile[2] = {1, 0};
    a->set_morph_weights("face", smile, 2);  // loaded from ANIM\ on first use
    ASSERT_EQ(a->get_morph_count(), 1);
    EXPECT_EQ(a->find_morph("FACE"), a->get_morph(0));
    EXPECT_FLOAT_EQ(a->get_morph(0)->get_current_position(0).z, 1);
    hooks.game = 1000;
    const float frown[2] = {0, 1};
    a->set_morph_weights_timed("Face", frown, 2, 900, 200);
    EXPECT_EQ(a->get_morph_count(), 1);
    EXPECT_FLOAT_EQ(a->get_morph(0)->get_current_position(0).z, 0.0f);
    a->add_morph("other", "ANIM\\", "FACE");
    a->add_morph("third", "ANIM\\", "FACE");
    EXPECT_EQ(a->get_morph_count(), 3);
    EXPECT_EQ(a->find_morph("third"), a->get_morph(2));
}

TEST_F(ActorTest, KindVisibilityTable) {
    EXPECT_TRUE(actor_kind_visible(26));
    set_actor_kind_visible(26, false);
    EXPECT_FALSE(actor_kind_visible(26));
    EXPECT_TRUE(actor_kind_visible(27));
    set_actor_kind_visible(26, true);
    EXPECT_TRUE(actor_kind_visible(26));
    EXPECT_TRUE(actor_kind_visible(99));
}

TEST_F(ActorTest, PoseIntervalByDistanceFromTheCameraPlane) {
    Actor* a = add(26, true);
    // Distances from the camera plane; the near plane lies a little ahead.
    const float near_plane = 1 - view.distance_to(forward);
    struct Case {
        float depth;
        int interval;
    } cases[] = {{0, 1}, {1500, 1}, {1611.2f, 2}, {2000, 5}, {2400, 9}, {2500, 10}, {9000, 10}};
    for (const Case& c : cases) {
        float d = c.depth + near_plane;
        a->set_position_xyz(forward.x * d, forward.y * d, forward.z * d);
        EXPECT_EQ(a->pose_interval(&view), c.interval) << c.depth;
    }
    EXPECT_EQ(a->pose_interval(nullptr), 1);
}

}  // namespace
