// Lens flares drawn into the global 2D layer's mesh on the recording device.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Layer2DFixture.h"
#include "core/data/GameSet.h"
#include "engine/mesh/Material.h"
#include "ui/ImageSet.h"
#include "ui/LensFlare.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"

using namespace layertest;

namespace {

class LensFlareTest : public Layer2DTest {
  protected:
    void SetUp() override {
        Layer2DTest::SetUp();
        dir.write(
            "RESOURCE/INTERFAC.SET",
            writers::make_data_set(
                "INTERFAC", "Interface",
                {{"LFLARE", writers::make_image_table({{"GLOW", "LFlare", 0, 0, 31, 31, 0, 32, 32}})}}));
        game_set.init();
        lens_flare_images.load("LFLARE");
        texture = make_texture("LFlare", 64, 64);
        view_2d.init();
    }
    void TearDown() override {
        flare.deinit();
        view_2d.deinit();
        lens_flare_images.free();
        game_set.deinit();
        texture->release();
        Layer2DTest::TearDown();
    }
    Plane& flare_mesh() { return *view_2d.get_mesh(); }
    const Vertex2D* flare_vertex(int i) {
        return static_cast<const Vertex2D*>(flare_mesh().get_vertices()) + i;
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    Texture2D* texture = nullptr;
    LensFlare flare;
};

TEST_F(LensFlareTest, FadeGrowsWithTheDistanceOffTheScreen) {
    struct Case {
        int16_t range;
        int16_t outside;
        float fade;
    } cases[] = {
        {100, 0, 0.2f},
        {100, 50, 0.6f},
        {100, 100, 1.0f},
        {100, 200, 1.0f},
        // A range of 0 does not divide: base on the screen, full off it.
        {0, 0, 0.2f},
        {0, 1, 1.0f},
        {0, 500, 1.0f},
    };
    for (const Case& c : cases) {
        LensFlare f;
        f.init(c.range, 0.2f, 1.0f, 320, 240);
        EXPECT_NEAR(f.fade_for(c.outside), c.fade, 1e-6) << c.range << " " << c.outside;
        f.deinit();
    }
}

TEST_F(LensFlareTest, ElementsLieOnTheLineThroughTheCentre) {
    flare.init(100, 0.2f, 1.0f, 320, 240);
    flare.add_element(Color().set(10, 20, 30, 200), 10, 1.0f, "glow");
    flare.add_element(Color().set(10, 20, 30, 200), 20, -1.0f, "GLOW");
    flare.add_element(Color().set(10, 20, 30, 200), 4, 0.5f, "NOSUCH");
    ASSERT_EQ(flare.get_count(), 3);
    EXPECT_STREQ(flare.get_element(1)->image, "GLOW");
    flare.draw(420, 300, 1.0f);
    ASSERT_EQ(flare_mesh().get_vertex_count(), 8);  // the unknown picture draws nothing
    struct Want {
        float left, top, right, bottom;
    } want[] = {{415, 295, 424, 304}, {210, 170, 229, 189}};
    for (int q = 0; q < 2; ++q) {
        EXPECT_FLOAT_EQ(flare_vertex(4 * q)->x, want[q].left - 0.5f - 320) << q;
        EXPECT_FLOAT_EQ(flare_vertex(4 * q)->y, want[q].top - 0.5f - 240) << q;
        EXPECT_FLOAT_EQ(flare_vertex(4 * q + 2)->x, want[q].right + 0.5f - 320) << q;
        EXPECT_FLOAT_EQ(flare_vertex(4 * q + 2)->y, want[q].bottom + 0.5f - 240) << q;
        // On the screen the base fade: 200 x 0.8.
        EXPECT_EQ(flare_vertex(4 * q)->colour, 0xA00A141Eu) << q;
    }
    const Material* m = flare_mesh().get_material(0);
    EXPECT_EQ(m->texture_mode, 0x10033);
    EXPECT_EQ(m->filter_mode, 0);
    EXPECT_EQ(m->textures[0], texture);
    EXPECT_EQ(flare.get_element(0)->colour.alpha, 200);
}

TEST_F(LensFlareTest, OpacityFollowsFadeAndIntensity) {
    flare.init(100, 0.2f, 1.0f, 320, 240);
    flare.add_element(Color().set(0, 0, 0, 200), 2, 0.0f, "GLOW");  // always on the centre
    struct Case {
        int16_t x, y;
        float intensity;
        uint32_t alpha;
    } cases[] = {
        {320, 240, 1.0f, 160}, {640, 480, 1.0f, 160},  // x = W is on the screen
        {641, 240, 1.0f, 158}, {-50, 240, 1.0f, 79},   // 200 x 0.39999 in floats, truncated
        {-200, 240, 1.0f, 0},  {320, -200, 1.0f, 0},
        {320, 240, 0.5f, 80},  {320, 240, 2.0f, 64},  // 320 kept in the low byte
    };
    for (const Case& c : cases) {
        view_2d.reset_quads();
        flare.draw(c.x, c.y, c.intensity);
        ASSERT_EQ(flare_mesh().get_vertex_count(), 4) << c.x << "," << c.y;
        EXPECT_EQ(flare_vertex(0)->colour >> 24, c.alpha) << c.x << "," << c.y << " x " << c.intensity;
    }
}

TEST_F(LensFlareTest, SquaresOffTheScreenAreSkipped) {
    flare.init(100, 0.0f, 1.0f, 320, 240);
    flare.add_element(Color().set(0, 0, 0, 255), 10, 1.0f, "GLOW");
    struct Case {
        int16_t x, y;
        bool drawn;
    } cases[] = {
        {-4, 240, true}, {-5, 240, false}, {644, 240, true}, {645, 240, false},
        {320, -4, true}, {320, -5, false}, {320, 484, true}, {320, 485, false},
    };
    for (const Case& c : cases) {
        view_2d.reset_quads();
        flare.draw(c.x, c.y, 1.0f);
        EXPECT_EQ(flare_mesh().get_vertex_count(), c.drawn ? 4 : 0) << c.x << "," << c.y;
    }
}

TEST_F(LensFlareTest, FlaresShareOneTextureReference) {
    int refs = texture->ref_count;
    LensFlare a, b;
    a.init(10, 0, 1, 0, 0);
    EXPECT_EQ(texture->ref_count, refs + 1);
    b.init(10, 0, 1, 0, 0);
    EXPECT_EQ(texture->ref_count, refs + 1);
    a.deinit();
    EXPECT_EQ(texture->ref_count, refs + 1);
    b.deinit();
    EXPECT_EQ(texture->ref_count, refs);
    b.deinit();  // once more: nothing
    EXPECT_EQ(texture->ref_count, refs);
}

}  // namespace

namespace {

// The kit's interface set holds the flare pictures, and their texture is
// where the texture cache looks.
TEST_F(Layer2DTest, KitFlarePicturesAndTextureLoad) {
    const char* sample = std::getenv("ZM_SAMPLE_DATA");
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    test_support::ScratchFolder dir(test_support::ScratchFolder::entered);
    dir.copy_from(sample);
    game_set.init();
    ImageSet set;
    set.load("LFLARE");
    EXPECT_GE(set.get_count(), 4);
    Texture* t = texture_array.get_texture("LFlare", Texture::kind_2d);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, 64);
    for (int i = 1; i <= set.get_count(); ++i) {
        EXPECT_STREQ(set.get_entry(i)->texture_file, "LFlare");
        EXPECT_EQ(layer.draw_image(0, 0, set.get_entry(i)->name, &set, Color().set(255, 255, 255, 255)), 1);
    }
    t->release();
    set.free();
    game_set.deinit();
}

}  // namespace
