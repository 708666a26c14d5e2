// Mesh drawing on the recording device: device buffers and their reset hook,
// buffer modes, groups, the default material, passes, buckets and mirrors.
#include <gtest/gtest.h>

#include "MeshFixture.h"
#include "engine/RenderedScene.h"
#include "engine/mesh/RenderOrder.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/RecordingDevice.h"
#include "support/RecordingManager.h"

using namespace test_support;
using namespace meshtest;

namespace {

class PlaneDrawTest : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        view.init();
        dev->clear_log();
    }
    void TearDown() override {
        view.deinit();
        ManagerTest::TearDown();
    }
    std::vector<std::string> draws() const {
        std::vector<std::string> out = lines_with("draw_indexed_primitive");
        for (auto& l : lines_with("draw_primitive ")) out.push_back(l);
        return out;
    }
    View3D view;
};

TEST_F(PlaneDrawTest, BufferModeZeroKeepsDeviceBuffersAcrossAReset) {
    Plane p(1, 0);
    make_quad(p);
    p.render(&view, 1);
    EXPECT_EQ(dev->count("create_vertex_buffer 144 "), 1u);
    EXPECT_EQ(dev->count("create_index_buffer 12 "), 1u);
    EXPECT_EQ(dev->count("set_stream_source 0 36"), 1u);
    EXPECT_EQ(draws(), (std::vector<std::string>{"draw_indexed_primitive 4 0 4 0 2"}));
    EXPECT_TRUE(p.is_hook_registered());
    EXPECT_EQ(p.get_alpha_state(), 1);

    // Unchanged: no new buffers and no refill.
    dev->clear_log();
    p.render(&view, 1);
    EXPECT_EQ(dev->count("create_"), 0u);
    EXPECT_EQ(dev->count("vb_lock"), 0u);
    EXPECT_EQ(dev->count("ib_lock"), 0u);
    // Changed: refilled in place.
    p.set_changed(1);
    p.render(&view, 1);
    EXPECT_EQ(dev->count("create_"), 0u);
    EXPECT_EQ(dev->count("vb_lock 0 144 10240"), 1u);

    // A lost device: released before the reset, rebuilt and refilled after.
    gfx::VertexBuffer* before = p.get_vertex_buffer();
    EXPECT_NE(before, nullptr);
    dev->clear_log();
    dev->script.cooperative_level = gfx::ERR_DEVICE_NOT_RESET;
    device_manager.restore_device();
    EXPECT_EQ(dev->count("create_vertex_buffer 144 "), 1u);
    EXPECT_EQ(dev->count("create_index_buffer 12 "), 1u);
    ASSERT_NE(p.get_vertex_buffer(), nullptr);
    dev->clear_log();
    p.render(&view, 1);
    EXPECT_EQ(draws().size(), 1u);
    EXPECT_EQ(dev->count("create_"), 0u);

    p.free_arrays();
    EXPECT_FALSE(p.is_hook_registered());
    EXPECT_EQ(p.get_vertex_buffer(), nullptr);
}

TEST_F(PlaneDrawTest, BufferModesOneAndTwo) {
    Plane p(1, 1);
    fill_kind1(p, 6, 3, 2);
    p.set_triangle(0, 0, 0, 1, 2);
    p.set_triangle(1, 1, 3, 4, 5);
    p.set_triangle(2, 1, 3, 4, 5);
    p.get_material(1)->render_mode = 1;
    p.render(&view, 1);
    EXPECT_EQ(dev->count("create_vertex_buffer"), 0u);
    std::vector<std::string> d = draws();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].substr(d[0].size() - 4), " 0 1");
    EXPECT_EQ(d[1].substr(d[1].size() - 4), " 3 2");
    EXPECT_EQ(dev->count("set_material"), 2u);

    // Buffer mode 2 sets the materials' states and draws nothing.
    Plane q(1, 2);
    fill_kind1(q, 3, 1, 1);
    q.set_triangle(0, 0, 0, 1, 2);
    dev->clear_log();
    q.render(&view, 1);
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(dev->count("set_material"), 1u);
    EXPECT_EQ(dev->count("create_"), 0u);
}

TEST_F(PlaneDrawTest, LinesAndPointsInRuns) {
    Plane p(1, 1);
    fill_kind1(p, 8, 6, 1);
    p.set_triangle(0, 0, 0, 1, 2);
    p.set_triangle(1, 0, 1, 2, 3);
    p.set_line(2, 0, 4, 5);
    p.set_point(3, 0, 5);
    p.set_point(4, 0, 6);
    p.set_point(5, 0, 2);
    p.render(&view, 1);
    EXPECT_EQ(lines_with("draw_indexed_primitive").size(), 2u);
    EXPECT_EQ(dev->count("draw_indexed_primitive 2 "), 1u);
    EXPECT_EQ(lines_with("draw_primitive ").size(), 2u);
}

TEST_F(PlaneDrawTest, OneMaterialIsOneGroupAndNumbersPastTheCountGetTheDefault) {
    Plane p(1, 1);
    fill_kind1(p, 4, 2, 1);
    p.set_triangle(0, 0, 0, 1, 2);
    p.set_triangle(1, 3, 1, 2, 3);  // one material: still one group
    p.render(&view, 1);
    EXPECT_EQ(draws().size(), 1u);

    Plane q(1, 1);
    fill_kind1(q, 4, 2, 2);
    q.get_material(0)->diffuse = 0xFF000000u;
    q.get_material(1)->diffuse = 0xFF000000u;
    q.set_triangle(0, 0, 0, 1, 2);
    q.set_triangle(1, 2, 1, 2, 3);  // equal to the count
    dev->clear_log();
    q.render(&view, 1);
    EXPECT_EQ(draws().size(), 2u);
    gfx::Material m;
    dev->get_material(&m);
    EXPECT_FLOAT_EQ(m.diffuse.r, 240 / 255.0f);
}

TEST_F(PlaneDrawTest, PassTwoAndTheAlphaState) {
    Plane p(1, 0);
    make_quad(p);
    EXPECT_EQ(p.get_alpha_state(), -1);  // 255: not computed
    // Never built: pass 2 still checks the materials (and builds the buffers).
    p.render(&view, 2);
    EXPECT_EQ(dev->count("create_vertex_buffer"), 1u);
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(p.get_alpha_state(), 1);
    dev->clear_log();
    p.render(&view, 2);
    EXPECT_TRUE(dev->log.empty());

    Plane q(1, 0);
    make_quad(q);
    q.get_material(0)->pass = 2;
    q.render(&view, 2);
    EXPECT_EQ(q.get_alpha_state(), 0);
    EXPECT_EQ(draws().size(), 1u);
}

TEST_F(PlaneDrawTest, TexturesReadyAndHasPass) {
    Plane empty(1, 1);
    empty.create(0, 0, 0, 1);
    EXPECT_FALSE(empty.textures_ready());
    EXPECT_FALSE(empty.has_pass(1));
    Plane p(1, 1);
    make_quad(p);
    EXPECT_TRUE(p.textures_ready());
    // A texture without its device texture yet is not ready.
    texture_array.init();
    Texture* waiting = texture_array.new_texture_2d();
    p.get_material(0)->set_texture(1, waiting);
    EXPECT_FALSE(p.textures_ready());
    p.get_material(0)->release_textures();
    waiting->release();
    texture_array.deinit();
    Plane bare(1, 1);
    fill_kind1(bare, 3, 1, 0);
    EXPECT_TRUE(bare.has_pass(1));
    EXPECT_FALSE(bare.has_pass(2));
}

TEST_F(PlaneDrawTest, StateFlagsOfTheViewAndThePerPixelFlag) {
    Plane p(1, 1);
    make_quad(p);
    p.set_per_pixel_lighting(5);
    // The mirror bit reaches the device for mirror surfaces (mode 14).
    p.get_material(0)->render_mode = 14;
    view.mirror = 1;
    p.render(&view, 1);
    EXPECT_EQ(view.get_state_flags(), 0x1000);
    EXPECT_EQ(device_manager.get_flags() & 0x1000, 0x1000);
    view.mirror = 0;
    view.set_fog_on(1);
    view.set_fog_mode(32);
    EXPECT_EQ(view.get_state_flags(), 32);
}

TEST_F(PlaneDrawTest, QueueingUsesTheCategoryOrTheActorKindAsBucket) {
    RenderOrder order;
    order.use_pools();
    Actor actor;
    actor.set_owner(5, nullptr);
    struct Case {
        int category;
        Actor* owner;
        int bucket;
    } cases[] = {{3, nullptr, 3}, {4, nullptr, 4}, {4, &actor, 13}, {2, &actor, 2}};
    for (const Case& c : cases) {
        Plane p(1, 1);
        make_quad(p);
        p.render_category = c.category;
        p.set_actor(c.owner);
        p.add_to_render_order(&order, &view, 1);
        EXPECT_EQ(order.get_current_bucket(), c.bucket);
        EXPECT_EQ(order.get_bucket(c.bucket)->count, 1);
        order.clear();
        order.use_pools();
    }
}

TEST_F(PlaneDrawTest, GroupsWithoutARangeTableAreRangedByTheOrder) {
    RenderOrder order;
    order.use_pools();
    Plane p(1, 1);
    fill_kind1(p, 8, 2, 2);
    p.set_triangle(0, 0, 4, 5, 6);
    p.set_triangle(1, 1, 1, 2, 3);
    p.get_material(1)->diffuse = 0xFF112233u;
    p.add_to_render_order(&order, &view, 1);
    ASSERT_EQ(order.get_bucket(0)->count, 2);
    const RenderOrder::Entry* e = order.get_bucket(0)->entries;
    int first = e[0].key.material == p.get_material_record(0) ? 0 : 1;
    EXPECT_EQ(e[first].first_indexed_chunk->lowest, 4);
    EXPECT_EQ(e[first].first_indexed_chunk->vertex_count, 3);
    EXPECT_EQ(e[1 - first].first_indexed_chunk->lowest, 1);
}

TEST_F(PlaneDrawTest, MirrorReflectionStencilSequence) {
    RenderedScene scene;
    view.set_scene(&scene);
    Plane p(1, 1);
    make_quad(p);
    p.get_material(0)->render_mode = 14;
    p.get_material(0)->set_reflection(0, 1.0f);
    EXPECT_TRUE(p.has_reflection());
    place_camera(view, 0.5f, 0.5f, 5);
    dev->clear_log();
    int before = scene.renders;
    p.render_reflection(&view);
    EXPECT_EQ(scene.renders, before + 1);
    std::vector<std::string> states = lines_with("set_render_state");
    std::vector<std::string> expected = {
        "set_render_state 52 1", "set_render_state 57 1", "set_render_state 53 1", "set_render_state 54 1",
        "set_render_state 56 8", "set_render_state 55 3", "set_render_state 168 0"};
    ASSERT_GE(states.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 7), expected);
    std::vector<std::string> tail = {"set_render_state 168 15", "set_render_state 56 3",
                                     "set_render_state 55 1"};
    auto at = std::find(states.begin(), states.end(), tail[0]);
    ASSERT_NE(at, states.end());
    EXPECT_EQ(std::vector<std::string>(at, at + 3), tail);
    EXPECT_EQ(states.back(), "set_render_state 52 0");
    EXPECT_EQ(dev->count("clear 0 4 "), 1u);
    EXPECT_EQ(dev->count("clear 0 2 "), 1u);
    EXPECT_EQ(dev->count("begin_scene"), 1u);
    EXPECT_EQ(dev->count("end_scene"), 1u);
    EXPECT_EQ(draws().size(), 1u);
}

TEST_F(PlaneDrawTest, DeviceBufferFailureIsFatal) {
    Plane p(1, 0);
    make_quad(p);
    dev->script.create_buffer_result = gfx::ERR_OUT_OF_VIDEO_MEMORY;
    EXPECT_EXIT(p.render(&view, 1), ::testing::ExitedWithCode(254), "Cannot create vertex buffer");
}

}  // namespace
