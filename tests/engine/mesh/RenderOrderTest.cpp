// The render order on the recording device: records, keys, buckets, ages,
// chunk pools and the order and states of drawing.
#include <gtest/gtest.h>

#include "MeshFixture.h"
#include "engine/device/Light.h"
#include "engine/mesh/RenderOrder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "platform/gfx/RecordingDevice.h"
#include "support/RecordingManager.h"

using namespace test_support;
using namespace meshtest;

namespace {

class RenderOrderTest : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        frame = 100;
        RenderOrder::set_frame_counter(&frame);
        order = new RenderOrder;
        order->use_pools();
        view.init();
        mesh_a = new Plane(1, 1);
        mesh_b = new Plane(1, 1);
        make_quad(*mesh_a);
        make_quad(*mesh_b);
        dev->clear_log();
    }
    void TearDown() override {
        delete mesh_a;
        delete mesh_b;
        delete order;
        view.deinit();
        RenderOrder::set_frame_counter(nullptr);
        ManagerTest::TearDown();
    }
    // Queues one indexed group of mesh_a under the given key fields.
    void queue(int bucket, int light_set, const Material& m, int triangles = 2, bool separate = false) {
        order->select_bucket(bucket);
        RenderOrder::Key* k = order->get_key();
        k->light_set = light_set;
        k->vertex_kind = 1;
        k->state_flags = 0;
        k->material = order->add_material(0, m);
        k->primitive_code = 4;
        order->set_key(separate);
        order->add_indexed(mesh_a->get_vertices(), 4, 0, 4, mesh_a->get_indices(), 0, 3 * triangles,
                           triangles, nullptr);
    }
    std::vector<std::string> draws() const { return lines_with("draw_indexed_primitive"); }

    int32_t frame = 0;
    RenderOrder* order = nullptr;
    View3D view;
    Scene scene;
    Plane* mesh_a = nullptr;
    Plane* mesh_b = nullptr;
};

TEST_F(RenderOrderTest, EntryLeavesAtAgeFour) {
    Material m;
    order->begin_frame();
    queue(0, 0, m);
    order->end_frame();
    order->render(&scene, &view, 1);
    EXPECT_EQ(draws().size(), 1u);
    for (int f = 1; f <= 4; ++f) {
        ++frame;
        dev->clear_log();
        order->begin_frame();
        order->end_frame();
        order->render(&scene, &view, 1);
        EXPECT_TRUE(draws().empty()) << f;
        EXPECT_EQ(order->get_bucket(0)->count, f < 4 ? 1 : 0) << f;
        EXPECT_EQ(order->get_material_record_count(), f < 4 ? 1 : 0) << f;
    }
    EXPECT_EQ(RenderOrder::pooled_indexed_chunks(), 1);
}

TEST_F(RenderOrderTest, OneKeyTwoMeshesOneStateSetup) {
    view.set_fog_on(0);
    order->begin_frame();
    order->get_key()->light_set = 0;
    mesh_a->add_to_render_order(order, &view, 1);
    mesh_b->add_to_render_order(order, &view, 1);
    order->end_frame();
    ASSERT_EQ(order->get_bucket_count(), 1);
    const RenderOrder::Bucket* b = order->get_bucket(0);
    ASSERT_EQ(b->count, 1);
    ASSERT_NE(b->entries[0].first_indexed_chunk, nullptr);
    EXPECT_NE(b->entries[0].first_indexed_chunk->next, nullptr);
    EXPECT_EQ(order->get_material_record_count(), 1);
    // The mesh caches its record number.
    EXPECT_EQ(mesh_a->get_material_record(0), b->entries[0].key.material);

    dev->clear_log();
    order->render(&scene, &view, 1);
    EXPECT_EQ(dev->count("set_material"), 1u);
    EXPECT_EQ(dev->count("set_texture "), 4u);
    EXPECT_EQ(draws().size(), 2u);

    // The same frame again: the chains are refilled, nothing is allocated
    // and no state call is sent for the repeated key.
    ++frame;
    order->begin_frame();
    mesh_a->add_to_render_order(order, &view, 1);
    mesh_b->add_to_render_order(order, &view, 1);
    order->end_frame();
    order->render(&scene, &view, 1);
    dev->clear_log();
    ++frame;
    order->begin_frame();
    mesh_a->add_to_render_order(order, &view, 1);
    mesh_b->add_to_render_order(order, &view, 1);
    order->end_frame();
    order->render(&scene, &view, 1);
    EXPECT_EQ(draws().size(), 2u);
    EXPECT_EQ(dev->count("set_material"), 1u);
    EXPECT_EQ(dev->count("set_render_state"), 0u);
}

TEST_F(RenderOrderTest, LightSetsOrderDrawingAcrossBuckets) {
    Material m0, m1;
    m1.diffuse = 0xFF102030u;
    order->begin_frame();
    queue(0, 2, m0, 2);
    queue(7, 1, m1, 1);
    order->end_frame();
    order->render(&scene, &view, 1);
    std::vector<std::string> d = draws();
    ASSERT_EQ(d.size(), 2u);
    // The draw of one triangle (bucket 7, set 1) comes first.
    EXPECT_EQ(d[0].substr(d[0].size() - 2), " 1");
    EXPECT_EQ(d[1].substr(d[1].size() - 2), " 2");
}

TEST_F(RenderOrderTest, OtherPassIsSkippedWithoutStateCalls) {
    Material blended;
    blended.pass = 2;
    order->begin_frame();
    queue(3, 0, blended);
    order->end_frame();
    dev->clear_log();
    order->render(&scene, &view, 1);
    EXPECT_EQ(dev->state_calls(), 0u);
    EXPECT_TRUE(draws().empty());
    order->render(&scene, &view, 2);
    EXPECT_EQ(draws().size(), 1u);
}

TEST_F(RenderOrderTest, SelectBucketClampsAndGrows) {
    order->select_bucket(-3);
    EXPECT_EQ(order->get_current_bucket(), 0);
    EXPECT_EQ(order->get_bucket_count(), 1);
    order->select_bucket(2);
    EXPECT_EQ(order->get_bucket_count(), 3);
    order->select_bucket(20);
    EXPECT_EQ(order->get_bucket_count(), 21);
    for (int b = 3; b <= 20; ++b) EXPECT_EQ(order->get_bucket(b)->count, 0);
    EXPECT_EQ(order->get_current_entry(), nullptr);
}

TEST_F(RenderOrderTest, KeysSortBytewiseAndSeparateMakesNewEntries) {
    Material m;
    order->begin_frame();
    queue(0, 3, m);
    queue(0, 1, m);
    queue(0, 2, m);
    queue(0, 1, m);
    queue(0, 1, m, 2, true);
    const RenderOrder::Bucket* b = order->get_bucket(0);
    ASSERT_EQ(b->count, 4);
    EXPECT_EQ(b->entries[0].key.light_set, 1);
    EXPECT_EQ(b->entries[1].key.light_set, 1);
    EXPECT_EQ(b->entries[2].key.light_set, 2);
    EXPECT_EQ(b->entries[3].key.light_set, 3);
}

TEST_F(RenderOrderTest, IndexedRangeFromItsIndices) {
    static const uint16_t lines[6] = {7, 3, 0xFFFF, 5, 9, 0xFFFF};
    static uint8_t vertices[36 * 12];
    order->select_bucket(0);
    order->get_key()->vertex_kind = 1;
    order->set_key(false);
    order->add_indexed(vertices, 12, 12, 0, lines, 0, 2, 1, nullptr);
    order->add_indexed(vertices, 12, 12, 0, lines, 3, 5, 1, nullptr);
    const RenderOrder::IndexedChunk* c = order->get_bucket(0)->entries[0].first_indexed_chunk;
    EXPECT_EQ(c->lowest, 3);
    EXPECT_EQ(c->vertex_count, 5);
    EXPECT_EQ(c->next->lowest, 5);
    EXPECT_EQ(c->next->vertex_count, 5);
}

TEST_F(RenderOrderTest, RecordsFoundByHintThenFromTheTop) {
    Material a, b;
    b.pass = 2;
    int ra = order->add_material(0, a);
    int rb = order->add_material(0, b);
    EXPECT_EQ(ra, 1);
    EXPECT_EQ(rb, 2);
    EXPECT_EQ(order->add_material(rb, a), ra);  // a wrong hint is checked
    EXPECT_EQ(order->add_material(0, b), rb);

    Light l1, l2;
    l1.create(Light::DIRECTIONAL);
    l2.create(Light::DIRECTIONAL);
    l2.settings.intensity = 0.5f;
    int n1 = order->add_light(0, l1);
    int n2 = order->add_light(0, l2);
    EXPECT_NE(n1, n2);
    EXPECT_EQ(order->add_light(n2, l1), n1);
    l1.render_order_hint = n1;
    l2.render_order_hint = n2;
    SceneSector sector;
    sector.add_light(&l1);
    sector.add_light(&l2);
    int s1 = order->add_light_set(0, &sector);
    EXPECT_EQ(order->add_light_set(0, &sector), s1);
    sector.set_light_group(1);
    EXPECT_NE(order->add_light_set(s1, &sector), s1);
    EXPECT_EQ(order->get_light_set(s1)->count, 2);
}

TEST_F(RenderOrderTest, PoolsKeepAtMostFortyChunks) {
    Material m;
    order->begin_frame();
    for (int i = 0; i < 60; ++i) queue(0, 0, m, 2, true);
    order->end_frame();
    frame += 10;
    order->begin_frame();
    order->end_frame();
    EXPECT_EQ(order->get_bucket(0)->count, 0);
    EXPECT_EQ(RenderOrder::pooled_indexed_chunks(), 40);
    order->clear();
    EXPECT_EQ(RenderOrder::pooled_indexed_chunks(), 0);
}

TEST_F(RenderOrderTest, ViewCollectsAFrameBetweenBeginAndEnd) {
    View3D v;
    v.init();
    EXPECT_EQ(v.get_render_order(), nullptr);
    v.enable_render_order(1);
    RenderOrder* kept = v.get_render_order();
    ASSERT_NE(kept, nullptr);
    v.enable_render_order(1);
    EXPECT_EQ(v.get_render_order(), kept);
    // A group queued earlier leaves at the end of the view's collecting four
    // frames later.
    Material m;
    kept->select_bucket(0);
    kept->get_key()->vertex_kind = 1;
    kept->get_key()->material = kept->add_material(0, m);
    kept->set_key(false);
    frame += 4;
    v.set_scene(&scene);
    v.update_render_order();
    EXPECT_EQ(kept->get_bucket(0)->count, 0);
    EXPECT_EQ(kept->get_material_record_count(), 0);
    v.enable_render_order(0);
    EXPECT_EQ(v.get_render_order(), nullptr);
    // State flags: the fog kind while fog is on, 0x1000 for a mirror view.
    v.set_fog_mode(64);
    EXPECT_EQ(v.get_state_flags(), 0);
    v.set_fog_on(1);
    EXPECT_EQ(v.get_state_flags(), 64);
    v.mirror = 1;
    EXPECT_EQ(v.get_state_flags(), 0x1040);
    const float params[6] = {1, 2, 3, 4, 5, 6};
    v.set_view_params(params);
    float back[6];
    v.get_view_params(back);
    EXPECT_EQ(back[5], 6);
    v.enable_render_order(1);
    v.deinit();  // frees the order
    EXPECT_EQ(v.get_render_order(), nullptr);
}

}  // namespace
