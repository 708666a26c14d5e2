// The 2D layer on the real GL device over a copy of the kit's sample data,
// its data sets scanned: what the screens' pixel tests stand on. A test
// without sample data is skipped. Subclasses call SetUp first and TearDown
// last; what they take from the helpers below is given back in TearDown.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/data/GameSet.h"
#include "engine/device/DeviceManager.h"
#include "platform/gfx/Device.h"
#include "platform/system/Path.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "ui/Font.h"
#include "ui/Gl2DFixture.h"
#include "ui/View2D.h"

namespace enginegl {

class KitGl2DTest : public Gl2DTest {
  protected:
    void SetUp() override {
        const char* sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        EngineGlTest::SetUp();
        if (HasFatalFailure()) return;
        dir.copy_from(sample);
        plat::forget_path_cache();
        start_2d_layer();
        if (HasFatalFailure()) return;
        game_set.init();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        if (mouse_started) mouse.deinit();
        if (verdana_loaded) font_verdana.deinit();
        game_set.deinit();
        if (mode_saved) display_mode = saved_mode;
        stop_2d_layer();
        EngineGlTest::TearDown();
        plat::forget_path_cache();
    }

    // The display mode the window's size until TearDown.
    void use_window_mode() {
        if (!mode_saved) saved_mode = display_mode;
        mode_saved = true;
        display_mode.width = width;
        display_mode.height = height;
    }
    // The kit's "font_verdana_10" as the system object loads it.
    void load_verdana() {
        verdana_loaded = true;
        ASSERT_EQ(font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0), 1);
    }
    // The mouse at the screen's corner.
    void start_mouse() {
        mouse_started = true;
        mouse.init();
        mouse.set_position(0, 0, 50);
    }

    // The back buffer and its depth cleared, as a frame starts.
    static void clear_frame(uint32_t argb = 0xFF000000) {
        device_manager.get_device()->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, argb, 1.0f, 0);
    }
    // The 2D passes as the views draw them: pictures, then lines, then
    // texts, each handed to `draw`, and the layer rendered.
    template <class Draw>
    static void draw_2d(Draw draw) {
        for (uint8_t layer : {1, 2, 4}) draw(layer);
        view_2d.render();
    }
    // A pixel of a frame (0xRRGGBB).
    static uint32_t at(const std::vector<uint32_t>& px, int x, int y) {
        return px[size_t(y) * width + size_t(x)] & 0xFFFFFF;
    }
    // The pixels of the rectangle (x1, y1) to (x2, y2) that differ between
    // two frames.
    static int changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int x1, int y1, int x2,
                       int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += at(a, x, y) != at(b, x, y);
        return n;
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};

  private:
    DisplayMode saved_mode{};
    bool mode_saved = false, verdana_loaded = false, mouse_started = false;
};

}  // namespace enginegl
