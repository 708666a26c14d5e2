// The first loading-screen frame on the real GL device with the kit's
// pictures: the load picture, the caption and the empty bar at their pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/device/DeviceManager.h"
#include "game/GameInterface.h"
#include "platform/gfx/Device.h"
#include "screens/frontend/Progress.h"
#include "ui/ImageSet.h"
#include "ui/KitGl2DFixture.h"
#include "writers/ProgressImages.h"

namespace {

class ProgressGlTest : public enginegl::KitGl2DTest {
  protected:
    void SetUp() override {
        KitGl2DTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        progress_res.load("PROGRESS");
        ASSERT_TRUE(progress_res.is_loaded());
    }
    void TearDown() override {
        if (IsSkipped()) return;
        progress.deinit();
        progress.start(0);
        progress_res.free();
        KitGl2DTest::TearDown();
    }
    // The sheet's colour of an image, as the frame holds it.
    static uint32_t sheet_colour(const char* name) {
        const ImageEntry* e = progress_res.find(name);
        return writers::progress_sheet()[size_t(e->y1) * writers::progress_sheet_width + size_t(e->x1)] &
               0xFFFFFF;
    }

    // The frame the last present showed, as 0xRRGGBB, rows top to bottom.
    std::vector<uint32_t> shown_frame() {
        gfx::Device* device = device_manager.get_device();
        gfx::SurfaceDesc desc;
        device_manager.get_back_buffer()->get_desc(&desc);
        gfx::Surface* s = nullptr;
        EXPECT_EQ(device->create_image_surface(desc.width, desc.height, desc.format, &s), gfx::OK);
        std::vector<uint32_t> px(size_t(desc.width) * desc.height);
        if (!s) return px;
        EXPECT_EQ(device->get_front_buffer(s), gfx::OK);
        gfx::LockedRect lr;
        EXPECT_EQ(s->lock_rect(&lr, nullptr, gfx::LOCK_READONLY), gfx::OK);
        for (uint32_t y = 0; y < desc.height; ++y)
            std::memcpy(&px[size_t(y) * desc.width], static_cast<uint8_t*>(lr.bits) + y * lr.pitch,
                        desc.width * 4);
        s->unlock_rect();
        s->release();
        device->keep_front_buffer(false);
        for (uint32_t& p : px) p &= 0xFFFFFF;
        return px;
    }
};

TEST_F(ProgressGlTest, FirstStartUpFrameAt800x600) {
    gfx::Device* device = device_manager.get_device();
    device->keep_front_buffer(true);
    progress.init();
    progress.step("Loading");
    const std::vector<uint32_t> px = shown_frame();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
    const uint32_t background = writers::progress_picture_colour("load8x6") & 0xFFFFFF;
    EXPECT_EQ(at(10, 10), background);
    EXPECT_EQ(at(799, 599), background);
    EXPECT_EQ(at(304 + 40, 581 + 5), sheet_colour("lre8x6"));
    EXPECT_EQ(at(643 + 70, 582 + 5), sheet_colour("barbg8x6")) << "the bar is empty";
    EXPECT_EQ(at(303, 586), background);
}

}  // namespace
