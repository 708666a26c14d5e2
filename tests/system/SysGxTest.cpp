#include "system/SysGx.h"

#include "core/data/ResourceIdx.h"
#include "core/memory/SharedBuffer.h"
#include "writers/DataWriters.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include "engine/device/DeviceManager.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/scene/Scene.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "platform/gfx/RecordingDevice.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/DisplayMode.h"
#include "support/RecordingManager.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "ui/View2D.h"

#include <filesystem>

// The system object's buffer is the one shared archive reads land in.
TEST(SysGxTest, OwnsTheSharedReadBuffer) {
    std::string path =
        std::filesystem::temp_directory_path() / ("zm-sysgx-" + std::to_string(::getpid()) + ".res");
    writers::save(path, writers::make_resx({{"A", {1, 2, 3}}}));
    {
        SysGx sys;
        ASSERT_NE(sys.get_shared_buffer(), nullptr);
        EXPECT_EQ(SharedBuffer::get(), sys.get_shared_buffer());
        ResourceIdx archive(path.c_str(), 0, 1);
        EXPECT_EQ(archive.read_by_name("A"), sys.get_shared_buffer());
        EXPECT_EQ(sys.get_shared_buffer()[2], 3);
    }
    EXPECT_EQ(SharedBuffer::get(), nullptr);
    std::filesystem::remove(path);
}

// ---- the engine system object on the recording device ------------------------

namespace {

using namespace test_support;

TEST(SysGxDumpTest, FirstFreeNumberIsTaken) {
    const struct {
        std::set<int> present;
        const char* expected;
    } cases[] = {
        {{}, "ZM00.BMP"},
        {{0, 1, 2, 3, 4}, "ZM05.BMP"},
        {{0, 1, 2, 4}, "ZM03.BMP"},
        {{1, 2}, "ZM00.BMP"},
    };
    for (const auto& c : cases) {
        ScratchFolder dir{ScratchFolder::entered};
        for (int n : c.present) {
            char name[16];
            std::snprintf(name, sizeof name, n == 4 ? "zm%02d.bmp" : "ZM%02d.BMP", n);  // any case counts
            dir.write(name, {0});
        }
        char out[16];
        ASSERT_TRUE(SysGx::find_dump_name(out));
        EXPECT_STREQ(out, c.expected);
    }
    ScratchFolder full{ScratchFolder::entered};
    for (int n = 0; n < 100; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "ZM%02d.BMP", n);
        full.write(name, {0});
    }
    char out[16];
    EXPECT_FALSE(SysGx::find_dump_name(out));
}

class SysGxEngineTest : public ManagerTest {
  protected:
    void SetUp() override {
        const char* sample = sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        ManagerTest::SetUp();
        dir.copy_from(sample);
    }
    void TearDown() override {
        sys.deinit_engine();
        ManagerTest::TearDown();
    }
    ScratchFolder dir{ScratchFolder::entered};
    SysGx sys;
};

TEST_F(SysGxEngineTest, StartsTheDisplaySideAndStopsIt) {
    ASSERT_EQ(sys.init_engine(), 1);
    dev = d3d->last_device;
    EXPECT_TRUE(vga.is_initialized());
    EXPECT_EQ(target_buf.get_surface(), device_manager.get_back_buffer());
    EXPECT_EQ(depth_buf.get_surface(), device_manager.get_depth_surface());
    EXPECT_EQ(target_buf.get_width(), 800);
    EXPECT_TRUE(texture_array.is_keeping_unused());
    EXPECT_EQ(main_view.x2, 799);
    EXPECT_EQ(main_view.y2, 599);
    EXPECT_EQ(main_view.get_scene(), &main_scene);
    EXPECT_TRUE(main_view.can_render());
    EXPECT_EQ(view_2d.camera.projection_kind, 1);
    EXPECT_EQ(view_2d.width, 800);
    EXPECT_EQ(mouse_cursor.initialised, 1);
    EXPECT_EQ(mouse_cursor.current_shape, 1);
    EXPECT_EQ(dev->count("set_cursor_properties"), 1u);
    sys.deinit_engine();
    EXPECT_FALSE(vga.is_initialized());
    EXPECT_FALSE(target_buf.is_initialized());
    EXPECT_EQ(mouse_cursor.initialised, 0);
    EXPECT_EQ(device_manager.get_device(), nullptr);
}

TEST_F(SysGxEngineTest, LostDeviceGetsNewSurfacesAndRendersAgain) {
    ASSERT_EQ(sys.init_engine(), 1);
    dev = d3d->last_device;
    target_buf.lock();
    dev->script.cooperative_level = gfx::ERR_DEVICE_LOST;
    EXPECT_EQ(sys.restore_device(), -1);  // not yet: nothing happens
    EXPECT_EQ(target_buf.get_surface(), device_manager.get_back_buffer());
    dev->script.cooperative_level = gfx::ERR_DEVICE_NOT_RESET;
    gfx::Surface* old = target_buf.get_surface();
    old->add_ref();
    EXPECT_EQ(sys.restore_device(), 1);
    dev->script.cooperative_level = gfx::OK;
    EXPECT_NE(target_buf.get_surface(), old);
    old->release();
    EXPECT_EQ(target_buf.get_surface(), device_manager.get_back_buffer());
    EXPECT_EQ(depth_buf.get_surface(), device_manager.get_depth_surface());
    EXPECT_TRUE(target_buf.is_locked());
    EXPECT_TRUE(target_buf.get_surface()->is_locked());
    target_buf.unlock();
    EXPECT_TRUE(main_view.can_render());
    EXPECT_EQ(main_view.render(), gfx::OK);
}

// A dump is asked for in the frame step and written from the frame that the
// next present shows, which the device keeps for that one present.
TEST_F(SysGxEngineTest, ScreenDumpWritesTheNextFileAndTellsSo) {
    ASSERT_EQ(sys.init_engine(), 1);
    dev = d3d->last_device;
    for (int n : {0, 1, 2, 4}) {
        char name[16];
        std::snprintf(name, sizeof name, "ZM%02d.BMP", n);
        dir.write(name, {0});
    }
    dev->clear_log();
    testing::internal::CaptureStderr();
    sys.dump_screen();
    EXPECT_FALSE(std::filesystem::exists("ZM03.BMP"));
    sys.present();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("The current screen has been captured to file ZM03.BMP."), std::string::npos) << said;
    std::ifstream f("ZM03.BMP", std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes.size(), 54u + 800u * 600u * 3u);
    std::vector<std::string> calls;
    for (const std::string& l : dev->log)
        if (l == "present" || l.rfind("keep_front_buffer", 0) == 0 || l == "get_front_buffer")
            calls.push_back(l);
    calls.resize(std::min<size_t>(calls.size(), 4));  // the message box may flip the chain after
    EXPECT_EQ(calls, (std::vector<std::string>{"keep_front_buffer 1", "present", "keep_front_buffer 0",
                                               "get_front_buffer"}));
    // One dump a request: the next present writes nothing.
    sys.present();
    EXPECT_FALSE(std::filesystem::exists("ZM05.BMP"));
    // A device that cannot be used writes nothing, whether it is lost at the
    // request or before the present.
    dev->script.cooperative_level = gfx::ERR_DEVICE_LOST;
    sys.dump_screen();
    dev->script.cooperative_level = gfx::OK;
    sys.present();
    EXPECT_FALSE(std::filesystem::exists("ZM05.BMP"));
    sys.dump_screen();
    dev->script.cooperative_level = gfx::ERR_DEVICE_LOST;
    sys.present();
    dev->script.cooperative_level = gfx::OK;
    sys.present();
    EXPECT_FALSE(std::filesystem::exists("ZM05.BMP"));
}

TEST_F(SysGxEngineTest, FailedDeviceStopsTheStart) {
    d3d->create_result = gfx::ERR_NOT_AVAILABLE;
    testing::internal::CaptureStderr();
    EXPECT_EQ(sys.init_engine(), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(vga.is_initialized());
}

}  // namespace
