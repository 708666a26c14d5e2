// The picture of a saved game on the real GL device: the view rendered into
// the back buffer's top-left 128 x 96 pixels, written as a 128 x 128 BMP,
// and the back buffer put back as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/EngineGlFixture.h"
#include "engine/display/Vga.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "platform/gfx/Device.h"
#include "platform/system/ByteOrder.h"
#include "save/GameFile.h"
#include "support/ScratchFolder.h"

namespace {

class GameFileGlTest : public enginegl::EngineGlTest {
  protected:
    void SetUp() override {
        EngineGlTest::SetUp();
        if (HasFatalFailure()) return;
        vga.init(device_manager.get_device());
        target_buf.attach_surface(device_manager.get_back_buffer());
        depth_buf.attach_surface(device_manager.get_depth_surface());
        std::filesystem::create_directories(folder.root() / "SAVE");
        scene.init();
        SceneSector* sector = scene.add_sector();
        BoundBox box;
        box.min = Vector3{-100, -100, -1};
        box.max = Vector3{100, 100, 1};
        sector->init(box);
        view.set_scene(&scene);
        CameraSetting c;
        c.distance = 160;
        view.set_camera(c);
        view.set_viewport(&target_buf, &depth_buf, 200, 100, 599, 399);
        view.set_clear(0, 0, Color().set(255, 0, 0, 255));
    }
    void TearDown() override {
        view.set_scene(nullptr);
        scene.deinit();
        target_buf.release();
        depth_buf.release();
        vga.deinit();
        EngineGlTest::TearDown();
    }

    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    Scene scene;
};

TEST_F(GameFileGlTest, PictureHoldsTheViewAndTheBackBufferStays) {
    gfx::Device* device = device_manager.get_device();
    ASSERT_EQ(device->clear(0, nullptr, gfx::CLEAR_TARGET, 0xFF0000FFu, 1.0f, 0), gfx::OK);
    const std::vector<uint32_t> before = frame();
    GameFile g("SAVE\\ZM0001.SAV");
    ASSERT_EQ(g.save_screenshot(&view), 1);
    EXPECT_EQ(frame(), before) << "the back buffer's pixels are put back";
    EXPECT_EQ(view.x1, 200) << "the view's viewport and clear settings come back";
    EXPECT_EQ(view.y2, 399);
    EXPECT_EQ(view.clear_target, 0);

    const test_support::Bytes bmp = test_support::read_file("SAVE/ZM0001.BMP");
    ASSERT_EQ(bmp.size(), 54u + 128 * 128 * 3);
    EXPECT_EQ(le::get_i32(&bmp[18]), 128);
    EXPECT_EQ(le::get_i32(&bmp[22]), 128);
    // Bottom-up rows of blue, green, red.
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &bmp[54 + size_t(127 - y) * 128 * 3 + size_t(x) * 3];
        return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    };
    for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {64, 50}, {127, 95}})
        EXPECT_EQ(pixel(x, y), 0xFF0000u) << x << "," << y;
    for (auto [x, y] : {std::pair{0, 96}, {127, 127}}) EXPECT_EQ(pixel(x, y), 0u) << x << "," << y;
}

TEST_F(GameFileGlTest, ViewThatCannotRenderWritesNoPicture) {
    view.set_scene(nullptr);
    GameFile g("SAVE\\ZM0001.SAV");
    EXPECT_EQ(g.save_screenshot(&view), 0);
    EXPECT_FALSE(std::filesystem::exists("SAVE/ZM0001.BMP"));
    EXPECT_EQ(view.x1, 200);
}

}  // namespace
