// The global device manager on the recording back end.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/device/DeviceManager.h"
#include "platform/gfx/GlDevice.h"
#include "platform/gfx/RecordingDevice.h"

namespace test_support {

// The adapter object the next init gets; tests may change it before init.
inline gfx::RecordingDirect3D* pending_d3d = nullptr;
inline gfx::Direct3D* take_pending() {
    gfx::Direct3D* d = pending_d3d;
    pending_d3d = nullptr;
    return d;
}

class ManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        device_manager.deinit();
        device_manager.set_direct3d_factory(take_pending);
        device_manager.set_mode_dialog(nullptr);
        device_manager.set_display_mode_setter(nullptr);
        device_manager.set_linear_mip_filter(0);
        if (pending_d3d) pending_d3d->release();
        pending_d3d = new gfx::RecordingDirect3D();
        d3d = pending_d3d;
    }
    // The manager goes back to its own back end and choices, so that a later
    // test in the same process starts the real device.
    void TearDown() override {
        device_manager.deinit();
        device_manager.set_direct3d_factory(gfx::create_gl_direct3d);
        device_manager.set_linear_mip_filter(-1);
        if (pending_d3d) {
            pending_d3d->release();
            pending_d3d = nullptr;
        }
    }
    // Creates the device; the log starts empty afterwards.
    void start() {
        ASSERT_EQ(device_manager.init(), 1);
        dev = d3d->last_device;
        ASSERT_NE(dev, nullptr);
        dev->clear_log();
    }
    std::vector<std::string> lines_with(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& l : dev->log)
            if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
        return out;
    }

    gfx::RecordingDirect3D* d3d = nullptr;
    gfx::RecordingDevice* dev = nullptr;
};

}  // namespace test_support
