// The development test scene of view mode 2 on the real GL device: the
// system object started on the sample data, the scene built and drawn once,
// read back from the back buffer and dumped to ZM00.BMP as it is presented.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/device/DeviceManager.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "game/Game.h"
#include "gfx/GlFixture.h"
#include "platform/system/Path.h"
#include "shell/window/Settings.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"

namespace {

// The back buffer's pixels as 0xRRGGBB, rows top to bottom.
std::vector<uint32_t> back_buffer(int* width, int* height) {
    gfx::Surface* bb = device_manager.get_back_buffer();
    gfx::SurfaceDesc desc{};
    bb->get_desc(&desc);
    *width = int(desc.width);
    *height = int(desc.height);
    gfx::LockedRect lr;
    EXPECT_EQ(bb->lock_rect(&lr, nullptr, gfx::LOCK_READONLY), gfx::OK);
    std::vector<uint32_t> px(size_t(*width) * size_t(*height));
    for (int y = 0; y < *height; ++y)
        std::memcpy(&px[size_t(y) * size_t(*width)], static_cast<uint8_t*>(lr.bits) + y * lr.pitch,
                    size_t(*width) * 4);
    bb->unlock_rect();
    for (uint32_t& p : px) p &= 0xFFFFFF;
    return px;
}

TEST(TestSceneGl, ShowsTheSkyBoxTheTableAndTheQuad) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.copy_from(sample);
    plat::forget_path_cache();
    if (!display_options.read(option_file_name)) display_options.set_defaults();
    if (!settings.read(config_file_name)) settings.set_defaults();
    // A failed start takes its window down here, not at exit after the hooks are gone.
    const int started = sys.init(nullptr);
    if (!started) sys.deinit();
    ASSERT_EQ(started, 1);
    gfxtest::pin_loaded_libraries();

    sys.view_mode = view_modes::test_scene;
    game.load_test_scene();
    EXPECT_NE(main_scene.get_sky_box(), nullptr);
    EXPECT_EQ(main_scene.get_light_count(), 3);
    ASSERT_TRUE(main_view.can_render());
    main_view.update_render_order();
    EXPECT_EQ(main_view.render(), gfx::OK);

    int w = 0, h = 0;
    const std::vector<uint32_t> px = back_buffer(&w, &h);
    ASSERT_GT(w, 0);
    auto at = [&](int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; };
    // The camera looks along +y: the sky's face there is its third, a flat
    // colour; the table stands on the middle, its leg up from the origin,
    // the quad to its right.
    const uint32_t sky = 0x4040C0;
    EXPECT_EQ(at(2, 2), sky);
    EXPECT_EQ(at(w - 3, h - 3), sky);
    int lx = 0, ly = 0;
    ASSERT_TRUE(main_view.world_to_screen(Vector3{0, 0, 16}, &lx, &ly));
    EXPECT_EQ(lx, w / 2);
    EXPECT_LT(ly, h / 2) << "above the origin";
    const uint32_t table = at(lx, ly);
    EXPECT_NE(table, sky);
    EXPECT_GT(table >> 16 & 0xFF, table & 0xFF) << std::hex << table << ": the table's wood is red-brown";
    const uint32_t quad = at(w * 4 / 5, h / 2);
    EXPECT_NE(quad, sky) << std::hex << quad;
    EXPECT_NE(quad, table) << std::hex << quad;

    // The dump is written from the frame as it is presented.
    sys.dump_screen();
    sys.present_frame();
    EXPECT_TRUE(std::filesystem::exists("ZM00.BMP"));

    game.free_scene_actors();
    main_scene.clear();
    sys.view_mode = view_modes::none;
    sys.deinit();
}

}  // namespace
