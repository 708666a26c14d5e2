// The engine system object on the real GL device, on a window of its own:
// start-up on the sample data, a few frames, the screen dump, shutdown.
// Also run on an X window (tests/system/CMakeLists.txt), where the frame is
// drawn into the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/device/DeviceManager.h"
#include "engine/display/VgaBuf.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "gfx/GlFixture.h"
#include "platform/gfx/GlDevice.h"
#include "platform/window/Window.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/Settings.h"
#include "support/RecordingManager.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/SysGx.h"
#include "ui/View2D.h"
#include "writers/ImageWriters.h"

namespace {

class WindowedSys : public SysGx {
  public:
    int create_window() override { return open_window("ZM", "Zelmora", 800, 600); }
};

uint32_t u32(const std::vector<uint8_t>& v, size_t at) {
    return uint32_t(v[at]) | uint32_t(v[at + 1]) << 8 | uint32_t(v[at + 2]) << 16 | uint32_t(v[at + 3]) << 24;
}

TEST(SysGxGlTest, RendersFramesAndDumpsTheScreen) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.copy_from(sample);
    ASSERT_TRUE(plat::init_video());
    device_manager.set_direct3d_factory(gfx::create_gl_direct3d);
    device_manager.set_mode_dialog(nullptr);
    device_manager.set_display_mode_setter(nullptr);

    WindowedSys sys;
    ASSERT_EQ(sys.init(nullptr), 1);
    gfxtest::pin_loaded_libraries();
    EXPECT_EQ(target_buf.get_width(), 800);
    EXPECT_EQ(mouse_cursor.initialised, 1);
    // Pictures reach the GL textures: a DXT1 chain and a 32-bit picture with its chain.
    std::vector<std::vector<uint8_t>> blocks;
    for (int level = 0; level < 4; ++level) blocks.push_back(plat::dxt1_block(0xF800, 0x001F, 0));
    blocks[0].resize(4 * 8);
    for (int i = 1; i < 4; ++i) std::copy_n(blocks[1].begin(), 8, blocks[0].begin() + 8 * i);
    dir.write("TEXTURE/STONE.DDS", plat::make_dds(8, 8, 4, plat::dds_four_cc("DXT1"), false, blocks));
    dir.write("TEXTURE/GLASS.TGA", plat::make_tga(6, 3, std::vector<uint32_t>(18, 0x80FF8040), true));
    settings.texture_level = 1;
    settings.texture_format_level = 2;
    for (const char* name : {"STONE", "GLASS"}) {
        Texture* t = texture_array.get_texture(name, 1);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(t->is_ready());
        t->release();
    }
    main_view.set_clear(1, 1, Color().set(255, 0, 0, 255));
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(main_view.can_render());
        EXPECT_EQ(main_view.render(), gfx::OK);
        EXPECT_EQ(view_2d.render(), gfx::OK);
        sys.present();
        EXPECT_EQ(sys.restore_device(), 0);
    }
    // On an X window of the mode's size the frame is drawn into the window,
    // whose front buffer cannot be read back.
    if (std::string(SDL_GetCurrentVideoDriver()) == "x11") {
        EXPECT_TRUE(gfx::gl_draws_into_window(device_manager.get_device()));
    }
    // A still view: once its frames repeat, presents swap nothing.
    main_view.set_clear(1, 1, Color().set(0, 255, 0, 255));
    auto still_frame = [&] {
        EXPECT_EQ(main_view.render(), gfx::OK);
        EXPECT_EQ(view_2d.render(), gfx::OK);
    };
    for (int frame = 0; frame < 4; ++frame) {
        still_frame();
        sys.present();
    }
    const auto before = gfx::gl_present_counts(device_manager.get_device());
    still_frame();
    sys.present();
    const auto after = gfx::gl_present_counts(device_manager.get_device());
    EXPECT_EQ(after.presents, before.presents + 1);
    EXPECT_EQ(after.swaps, before.swaps);
    // As Alt+S comes in the frame step: the next frame is drawn already, and
    // the dump is written from it when it is presented (the same still frame).
    still_frame();
    testing::internal::CaptureStderr();
    sys.dump_screen();
    EXPECT_FALSE(std::filesystem::exists("ZM00.BMP"));
    sys.present();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("captured to file ZM00.BMP."), std::string::npos) << said;
    // The frames after it are not dumped.
    main_view.set_clear(1, 1, Color().set(0, 0, 255, 255));
    EXPECT_EQ(main_view.render(), gfx::OK);
    sys.present();
    EXPECT_FALSE(std::filesystem::exists("ZM01.BMP"));

    std::ifstream f("ZM00.BMP", std::ios::binary);
    std::vector<uint8_t> bmp{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    ASSERT_EQ(bmp.size(), 54u + 800u * 600u * 3u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(u32(bmp, 2), bmp.size());
    EXPECT_EQ(u32(bmp, 10), 54u);
    EXPECT_EQ(u32(bmp, 18), 800u);
    EXPECT_EQ(u32(bmp, 22), 600u);
    EXPECT_EQ(bmp[28], 24);
    // The green clear, stored blue, green, red; the cursor is not in the dump.
    for (size_t at : {size_t(54), bmp.size() - 3, size_t(54 + 3 * (300 * 800 + 400))}) {
        EXPECT_EQ(bmp[at], 0) << at;
        EXPECT_EQ(bmp[at + 1], 255) << at;
        EXPECT_EQ(bmp[at + 2], 0) << at;
    }
    // A monitor power-save command leaves the display on and minimises.
    sys.window->send(SysGx::msg_sys_command, SysGx::sc_monitor_power, 2);

    sys.deinit();
    EXPECT_EQ(sys.quit, 1);
    EXPECT_EQ(device_manager.get_device(), nullptr);
    EXPECT_FALSE(target_buf.is_initialized());
}

}  // namespace
