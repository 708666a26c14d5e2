// Shadow sprites on the real GL device: laid by ShadowRes::draw_shadow into
// a scene's shadow plane over a grey floor and drawn by the scene (directly
// and with the floor through the view's render order), sprites at three
// camera distances darken the floor by three alphas, a sprite past the
// fading range leaves it as it was, and emptying the plane after the frame
// leaves the next frame without shadows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "city/scenery/ShadowRes.h"
#include "engine/EngineGlFixture.h"
#include "engine/mesh/MeshFixture.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "support/ScratchFolder.h"
#include "writers/ImageWriters.h"

namespace {

using enginegl::height;
using enginegl::width;

constexpr float half_pi = 1.5707963f;
constexpr int floor_grey = 0xC0;

// An unlit square in the z = 0 plane, coloured by its vertices, facing up.
Plane* make_floor(float half) {
    Plane* p = new Plane(1, 0);
    p->create(4, 2, 1, 1);
    meshtest::Vertex1* v = meshtest::vertices1(*p);
    const uint32_t colour = 0xFF000000u | floor_grey * 0x10101u;
    for (int i = 0; i < 4; ++i)
        v[i] = meshtest::Vertex1{i & 1 ? half : -half, i & 2 ? half : -half, 0, 0, 0, 1, colour, 0, 0};
    // Wound to face the camera above.
    p->set_triangle(0, 0, 0, 1, 3);
    p->set_triangle(1, 0, 0, 3, 2);
    Material* m = p->get_material(0);
    m->render_mode = 5;
    m->texture_mode = 0x10011;
    return p;
}

class ShadowGlTest : public enginegl::EngineGlTest {
  protected:
    void SetUp() override {
        EngineGlTest::SetUp();
        if (HasFatalFailure()) return;
        use_device_buffers();
        if (HasFatalFailure()) return;
        // The shadow texture: black, fully opaque, so that a sprite's alpha
        // is its vertex alpha alone.
        folder.write("TEXTUREL/SHADOW.TGA",
                     plat::make_tga(8, 8, std::vector<uint32_t>(64, 0xFF000000u), true));
        shadow_res.set_parameters(600, 100, 0);
        scene.init();
        SceneSector* sector = scene.add_sector();
        BoundBox box;
        box.min = Vector3{-100, -100, -1};
        box.max = Vector3{100, 100, 1};
        sector->init(box);
        sector->set_plane(make_floor(100));
        view.set_scene(&scene);
        CameraSetting c;
        c.target = Vector3{0, 0, 0};
        c.pitch = half_pi;  // straight down
        c.distance = 160;
        view.set_camera(c);
        view.update_matrices();
        view.set_clear(1, 1, Color().set(0, 0, 0, 255));
    }
    void TearDown() override {
        view.set_scene(nullptr);
        scene.deinit();
        shadow_res.forget_parameters();
        EngineGlTest::TearDown();
    }
    // A 20 x 20 sprite centred on (x, y), given by its north-east and
    // south-west corners.
    void lay(float x, float y, float distance) {
        Vector3 a{x + 10, y - 10, 0}, b{x - 10, y + 10, 0};
        shadow_res.draw_shadow(&scene, distance, 1, a, b, Color().set(255, 255, 255, 255),
                               ShadowRes::shadow_stage_mode);
    }
    int grey_at(const std::vector<uint32_t>& px, float x, float y) {
        int sx = -1, sy = -1;
        EXPECT_TRUE(view.world_to_screen(Vector3{x, y, 0}, &sx, &sy));
        if (sx < 0 || sy < 0 || sx >= width || sy >= height) return -1;
        const uint32_t p = px[size_t(sy) * width + size_t(sx)];
        const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        EXPECT_TRUE(std::abs(r - g) <= 1 && std::abs(g - b) <= 1) << std::hex << p;
        return g;
    }

    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    Scene scene;
};

TEST_F(ShadowGlTest, SpritesAtThreeDistancesShowThreeAlphas) {
    const struct {
        float x, y, distance;
        int alpha;
    } sprites[] = {
        {-45, -20, 100, 255},  // up to minDist: full alpha
        {-15, -20, 350, 127},  // half way: 127.5 truncated
        {15, -20, 500, 51},
        {45, -20, 700, 0},  // past maxDist: drawn with alpha 0 (minAlpha is 0)
    };
    // Drawn directly and, as the city view draws, with the floor through the
    // view's render order.
    for (int order : {0, 1}) {
        SCOPED_TRACE(order ? "render order" : "direct");
        view.enable_render_order(order);
        for (const auto& s : sprites) lay(s.x, s.y, s.distance);
        Plane* plane = scene.get_temp_plane2();
        ASSERT_NE(plane, nullptr);
        EXPECT_EQ(plane->get_vertex_count(), 16);
        ASSERT_EQ(plane->get_material_count(), 1);
        ASSERT_NE(plane->get_material(0)->textures[0], nullptr) << "the \"Shadow\" texture is found";

        view.update_render_order();
        ASSERT_EQ(view.render(), gfx::OK);
        std::vector<uint32_t> px = frame();
        for (const auto& s : sprites) {
            SCOPED_TRACE(s.distance);
            // Black texels blended by the vertex alpha over the floor.
            const int want = int(std::lround(floor_grey * (255 - s.alpha) / 255.0));
            EXPECT_NEAR(grey_at(px, s.x, s.y), want, 2);
            // Beside the sprite the floor keeps its colour.
            EXPECT_EQ(grey_at(px, s.x, s.y + 20), floor_grey);
        }

        // The views empty the plane after the frame: the next frame is
        // clear, and its first sprite makes the material again.
        plane->clear();
        view.update_render_order();
        ASSERT_EQ(view.render(), gfx::OK);
        px = frame();
        for (const auto& s : sprites) EXPECT_EQ(grey_at(px, s.x, s.y), floor_grey) << s.distance;
        lay(-15, -20, 350);
        ASSERT_EQ(scene.get_temp_plane2(), plane);
        EXPECT_EQ(plane->get_material_count(), 1);
        view.update_render_order();
        ASSERT_EQ(view.render(), gfx::OK);
        px = frame();
        EXPECT_NEAR(grey_at(px, -15, -20), int(std::lround(floor_grey * 128 / 255.0)), 2);
        EXPECT_EQ(grey_at(px, -45, -20), floor_grey);
        plane->clear();
    }
    view.enable_render_order(0);
}

}  // namespace
