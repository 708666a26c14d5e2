// The error boxes' display hooks on the recording device: the render target
// is unlocked around a box and its lock comes back afterwards.
#include <gtest/gtest.h>

#include "app/ProgramEntry.h"
#include "engine/device/DeviceManager.h"
#include "engine/display/VgaBuf.h"
#include "platform/gfx/RecordingDevice.h"
#include "support/RecordingManager.h"

namespace {

class ErrorBoxDisplay : public test_support::ManagerTest {
  protected:
    void TearDown() override {
        target_buf.release();
        ManagerTest::TearDown();
    }
};

TEST_F(ErrorBoxDisplay, RenderTargetLetsGoOfItsLockAroundABox) {
    ASSERT_EQ(device_manager.init(), 1);
    ASSERT_GE(device_manager.get_state(), 3);
    target_buf.attach_surface(device_manager.get_back_buffer());
    ASSERT_TRUE(target_buf.is_initialized());

    target_buf.lock();
    suspend_display();
    EXPECT_FALSE(target_buf.is_locked());
    resume_display();
    EXPECT_TRUE(target_buf.is_locked());
    EXPECT_EQ(target_buf.get_lock_depth(), 0);

    // An unlocked target stays unlocked.
    target_buf.unlock();
    suspend_display();
    resume_display();
    EXPECT_FALSE(target_buf.is_locked());
}

TEST_F(ErrorBoxDisplay, BeforeTheDeviceNothingIsTouched) {
    suspend_display();
    resume_display();
    EXPECT_EQ(target_buf.get_lock_depth(), 0);
    EXPECT_FALSE(target_buf.is_initialized());
}

}  // namespace
