// The overlays on the real GL device: the brightness overlay darkening at 0
// and lightening at 10 by 80 of alpha and drawing nothing at 5; an overlay
// quad of the scene's temporary mesh drawn over the pixels its corners
// project to, and freed with the frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../ViewFixture.h"
#include "city/CityGlScene.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Plane.h"
#include "shell/window/Settings.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "ui/View2D.h"
#include "view/BaseView.h"

namespace {

uint32_t at(const std::vector<uint32_t>& px, int x, int y) {
    return px[size_t(y) * citygl::width + size_t(x)] & 0xFFFFFF;
}
bool near(uint32_t p, int r, int g, int b) {
    const int c[3] = {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    return std::abs(c[0] - r) <= 2 && std::abs(c[1] - g) <= 2 && std::abs(c[2] - b) <= 2;
}

TEST(EditorOverlayGl, BrightnessAndAnOverlayQuadAtTheirPixels) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    folder.copy_from(sample);  // the device's shader files
    citygl::WindowedSys sys;
    ASSERT_TRUE(citygl::open_device(sys));
    const int saved_w = settings.screen_width, saved_h = settings.screen_height;
    settings.screen_width = citygl::width, settings.screen_height = citygl::height;
    {
        // Each brightness over a grey ground: the screen's pixels darkened
        // or lightened by 80 of alpha.
        struct Case {
            int brightness;
            int expected;
        } cases[] = {{5, 128},
                     {0, 128 - 128 * 80 / 255},
                     {10, 128 + (255 - 128) * 80 / 255},
                     {4, 128 - 128 * 16 / 255}};
        for (const Case& c : cases) {
            device_manager.get_device()->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER,
                                               0xFF808080u, 1.0f, 0);
            BaseView::draw_brightness_overlay(c.brightness);
            view_2d.render();
            const std::vector<uint32_t> px = citygl::back_buffer();
            for (const auto& p : {std::pair{0, 0}, std::pair{400, 300}, std::pair{799, 599}})
                EXPECT_TRUE(near(at(px, p.first, p.second), c.expected, c.expected, c.expected))
                    << "brightness " << c.brightness << " at " << p.first << "," << p.second << ": "
                    << std::hex << at(px, p.first, p.second);
            sys.present();
        }

        // A red quad on the ground seen from above.
        Scene scene;
        scene.init();
        viewtest::SceneView base;
        base.scene = &scene;
        base.view = &main_view;
        CameraSetting camera;
        camera.target = Vector3{0, 0, 0};
        camera.pitch = 1.5707964f;
        camera.distance = 600;
        main_view.set_camera(camera);
        main_view.update_matrices();
        main_view.set_scene(&scene);
        main_view.set_clear(1, 1, Color().set(0, 0, 0, 255));
        const Vector3 low{-50, -30, 0}, high{70, 40, 0};
        base.add_overlay_quad(low.x, low.y, high.x, high.y, Color().set(255, 0, 0, 255), 0, nullptr, -1, -1,
                              -1, -1);
        ASSERT_NE(scene.get_temp_plane(), nullptr);
        ASSERT_TRUE(main_view.can_render());
        ASSERT_EQ(main_view.render(), gfx::OK);
        const std::vector<uint32_t> px = citygl::back_buffer();
        sys.present();
        int ax = 0, ay = 0, bx = 0, by = 0;
        ASSERT_TRUE(main_view.world_to_screen(low, &ax, &ay));
        ASSERT_TRUE(main_view.world_to_screen(high, &bx, &by));
        const int x1 = std::min(ax, bx), x2 = std::max(ax, bx), y1 = std::min(ay, by), y2 = std::max(ay, by);
        EXPECT_TRUE(near(at(px, (x1 + x2) / 2, (y1 + y2) / 2), 255, 0, 0))
            << std::hex << at(px, (x1 + x2) / 2, (y1 + y2) / 2);
        EXPECT_TRUE(near(at(px, x1 + 2, y1 + 2), 255, 0, 0));
        EXPECT_TRUE(near(at(px, x2 - 2, y2 - 2), 255, 0, 0));
        EXPECT_EQ(at(px, x1 - 3, (y1 + y2) / 2), 0u) << "nothing beside it";
        EXPECT_EQ(at(px, (x1 + x2) / 2, y2 + 3), 0u);
        EXPECT_EQ(at(px, 5, 5), 0u);
        scene.free_temp_plane();

        // Texel bounds of -1 map the whole texture, texel centres at the edges.
        base.add_overlay_quad(0, 0, 10, 10, Color().set(255, 255, 255, 255), 0, "GRID_EXT", -1, -1, -1, -1);
        const Plane* p = scene.get_temp_plane();
        ASSERT_NE(p, nullptr);
        const auto* v = static_cast<const Vertex24*>(p->get_vertices());
        EXPECT_FLOAT_EQ(v[0].uv[0], 0.5f / 16);
        EXPECT_FLOAT_EQ(v[0].uv[1], 0.5f / 16);
        EXPECT_FLOAT_EQ(v[3].uv[0], 15.5f / 16);
        EXPECT_FLOAT_EQ(v[3].uv[1], 15.5f / 16);
        base.add_overlay_quad(0, 0, 10, 10, Color().set(255, 255, 255, 255), 0, "GRID_EXT", 2, 3, 5, 7);
        EXPECT_FLOAT_EQ(v[4].uv[0], 2.5f / 16);
        EXPECT_FLOAT_EQ(v[5].uv[1], 7.5f / 16);
        EXPECT_FLOAT_EQ(v[6].uv[0], 5.5f / 16);
        scene.free_temp_plane();
        main_view.set_scene(nullptr);
        scene.deinit();
    }
    settings.screen_width = saved_w, settings.screen_height = saved_h;
    sys.deinit();
}

}  // namespace
