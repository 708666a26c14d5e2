// Sector work that needs no drawing: light baking into vertex colours, the
// runs shadow geometry is cut into, and the darkening quad's alpha.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/values/Cpu.h"

#include "engine/device/Light.h"
#include "engine/mesh/MeshFixture.h"
#include "engine/mesh/RenderOrder.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"

using namespace meshtest;

namespace {

Light* baked(SceneSector& s, int kind, uint8_t grey, float intensity) {
    Light* l = s.add_light();
    l->create(kind);
    l->settings.enabled = 1;
    l->settings.baked = 1;
    l->settings.intensity = intensity;
    l->settings.colour.set(grey, grey, grey, 255);
    l->set_changed();
    return l;
}

TEST(SceneSectorTest, BakingSumsLightsOntoTheBaseColourCappedAt255) {
    struct Case {
        const char* name;
        std::vector<std::pair<uint8_t, float>> ambients;  // grey, intensity
        bool unbaked_light;
        uint32_t expected;  // 0xAARRGGBB with the vertex's alpha kept
    };
    // Base colour: red 100, green 50, blue 10 (red in the lowest byte).
    const uint32_t base = 100 | 50 << 8 | 10 << 16;
    const Case cases[] = {
        {"no light: the base colour", {}, false, 0x7F64320Au},
        {"a switched-on light is not baked", {}, true, 0x7F64320Au},
        {"one ambient light adds", {{100, 0.5f}}, false, 0x7F96643Cu},
        {"sums stay at 255", {{200, 1.0f}, {200, 1.0f}}, false, 0x7FFFFFFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSector sector;
        for (auto& [grey, intensity] : c.ambients) baked(sector, Light::AMBIENT, grey, intensity);
        if (c.unbaked_light) baked(sector, Light::AMBIENT, 200, 1)->settings.baked = 0;
        Plane p(1, 0);
        fill_kind1(p, 3, 1, 1);
        for (int i = 0; i < 3; ++i) vertices1(p)[i].colour = 0x7F000000u;
        p.set_changed(0);
        sector.bake_lights(&p, base);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(vertices1(p)[i].colour, c.expected) << i;
        EXPECT_TRUE(p.get_changed() & 4);
    }
}

TEST(SceneSectorTest, DirectionalBakingNeedsNormalsFacingTheLight) {
    SceneSector sector;
    Light* l = baked(sector, Light::DIRECTIONAL, 100, 1);
    l->update();
    Matrix o;
    matrix_orientation(&o, l->settings.angle1, l->settings.angle2, 0, l->settings.distance);
    Plane p(1, 0);
    fill_kind1(p, 2, 0, 1);
    vertices1(p)[0].nx = o._31, vertices1(p)[0].ny = o._32, vertices1(p)[0].nz = o._33;
    vertices1(p)[1].nx = -o._31, vertices1(p)[1].ny = -o._32, vertices1(p)[1].nz = -o._33;
    sector.bake_lights(&p, 0);
    EXPECT_EQ(vertices1(p)[0].colour & 0xFFFFFF, 0x646464u);  // dot 1: the full colour
    EXPECT_EQ(vertices1(p)[1].colour & 0xFFFFFF, 0u);         // facing away adds nothing
}

int chunks(const RenderOrder& order, int* largest_range, int* most_indices) {
    int n = 0;
    *largest_range = 0;
    *most_indices = 0;
    const RenderOrder::Bucket* b = order.get_bucket(0);
    for (int e = 0; e < b->count; ++e)
        for (const RenderOrder::IndexedChunk* c = b->entries[e].first_indexed_chunk; c; c = c->next) {
            ++n;
            *largest_range = std::max(*largest_range, c->vertex_count);
            *most_indices = std::max(*most_indices, c->index_count);
            for (int i = 0; i < c->index_count; ++i) {
                EXPECT_GE(c->indices[i], c->lowest);
                EXPECT_LT(c->indices[i], c->lowest + c->vertex_count);
            }
            if (c == b->entries[e].indexed_chunk) break;
        }
    return n;
}

TEST(SceneSectorTest, ShadowGeometryIsCutIntoRunsTheBatchesHold) {
    struct Case {
        const char* name;
        int vertices;
        int triangles;
        int runs;
    };
    const Case cases[] = {
        {"fits one batch", 16383, 5000, 1},
        {"above 16383 vertices", 40000, 13000, 3},
        {"few vertices, many indices", 300, 20000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> vertices(size_t(c.vertices) * 36);
        std::vector<uint16_t> indices;
        // Strips across the whole vertex range.
        for (int t = 0; t < c.triangles; ++t) {
            int a = int(int64_t(t) * (c.vertices - 3) / std::max(1, c.triangles - 1));
            indices.insert(indices.end(), {uint16_t(a), uint16_t(a + 1), uint16_t(a + 2)});
        }
        RenderOrder order;
        order.begin_frame();
        order.select_bucket(0);
        order.set_key(false);
        SceneSector::add_shadow_geometry(&order, nullptr, vertices.data(), indices.data(), c.vertices,
                                         int(indices.size()));
        int range = 0, most = 0;
        EXPECT_EQ(chunks(order, &range, &most), c.runs);
        EXPECT_LT(range, 16384 + 1);
        EXPECT_LE(most, 32766);
        order.end_frame();
    }
    RenderOrder order;
    order.begin_frame();
    order.select_bucket(0);
    order.set_key(false);
    SceneSector::add_shadow_geometry(&order, nullptr, nullptr, nullptr, 3, 3);  // nothing to add
    int range, most;
    EXPECT_EQ(chunks(order, &range, &most), 0);
    order.end_frame();
}

TEST(SceneSectorTest, DarkeningAlphaSharesTheLightsColour) {
    struct Case {
        float m, D, A;
        int alpha;
    };
    const Case cases[] = {
        {100, 100, 0, 255},  // one light, no ambient: full black
        {100, 200, 0, 128},  // half of the light: half as dark (127.5 rounds up)
        {100, 100, 100, 128},
        {100, 0, 0, 0},  // no directional light at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(SceneSector::shadow_alpha(c.m, c.D, c.A), c.alpha) << c.m << " " << c.D;
}

}  // namespace

namespace {

int queued_chunks(const RenderOrder& order) {
    int n = 0;
    for (int b = 0; b < order.get_bucket_count(); ++b) {
        const RenderOrder::Bucket* bucket = order.get_bucket(b);
        for (int e = 0; e < bucket->count; ++e)
            for (const RenderOrder::IndexedChunk* c = bucket->entries[e].first_indexed_chunk; c;
                 c = c->next) {
                ++n;
                if (c == bucket->entries[e].indexed_chunk) break;
            }
    }
    return n;
}

int32_t clock_200() {
    return 200;
}
int32_t clock_1000() {
    return 1000;
}
int32_t no_clock() {
    return 0;
}

Actor* head_of_first = nullptr;
Actor* first_body = nullptr;
Actor* head_hook(View3D*, Actor* body) {
    return body == first_body ? head_of_first : nullptr;
}

class WalkerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        view.init();
        view.width = 640;
        view.height = 480;
        place_camera(view, 0, 0, 0);
        const Matrix* m = view.get_camera_matrix();
        forward = Vector3{m->_31, m->_32, m->_33};
        auto* mesh = new Plane(1, 0);
        make_quad(*mesh);
        const float bounds[4] = {0, 0, 0, 1};
        def.create_from_plane(mesh, bounds);
        scene.init();
        sector = scene.add_sector();
        BoundBox b;
        b.min = Vector3{-1000, -1000, -1000};
        b.max = Vector3{1000, 1000, 1000};
        sector->init(b);
    }
    void TearDown() override {
        SceneSector::set_clock_source(cpu_clock_mhz);
        SceneSector::walker_head_hook = nullptr;
        scene.deinit();
        view.deinit();
    }
    Actor* actor(int kind, float depth) {
        actors.push_back(std::make_unique<Actor>());
        Actor* a = actors.back().get();
        a->set_owner(kind, nullptr);
        a->set_def(&def);
        a->create(true);
        a->set_position_xyz(forward.x * depth, forward.y * depth, forward.z * depth);
        sector->add_actor(a);
        return a;
    }
    int collect() {
        RenderOrder order;
        order.begin_frame();
        view.frame_actor_counter = 0;
        sector->collect(&order, &view, 1);
        int n = queued_chunks(order);
        order.end_frame();
        return n;
    }
    View3D view;
    Vector3 forward{};
    ActorDef def;  // the actors share its mesh
    Scene scene;
    SceneSector* sector = nullptr;
    std::vector<std::unique_ptr<Actor>> actors;
};

TEST_F(WalkerTest, WalkersPerViewAndFrameFollowTheClock) {
    struct Case {
        const char* name;
        SceneSector::ClockSource clock;
        int limit;
    };
    const Case cases[] = {
        {"no clock measured", no_clock, 5}, {"200 MHz", clock_200, 5}, {"1000 MHz", clock_1000, 20}};
    for (int i = 0; i < 30; ++i) actor(SceneSector::walker_body_kind, 10.0f + float(i));
    actor(0, 50);  // not a walker: always queued
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSector::set_clock_source(c.clock);
        EXPECT_EQ(SceneSector::walker_limit(), c.limit);
        EXPECT_EQ(collect(), c.limit + 1);
    }
}

TEST_F(WalkerTest, AHeadIsQueuedOnlyAfterItsBody) {
    SceneSector::set_clock_source(clock_200);
    first_body = actor(SceneSector::walker_body_kind, 10);
    head_of_first = actor(SceneSector::walker_head_kind, 10);
    EXPECT_EQ(collect(), 1);  // the head on its own is skipped
    SceneSector::walker_head_hook = head_hook;
    EXPECT_EQ(collect(), 2);
}

}  // namespace
