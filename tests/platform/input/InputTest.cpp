#include "platform/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/FakeClock.h"
#include "support/SdlEvents.h"

namespace {

using namespace sdl_events;

std::vector<plat::InputRecord> read_all(plat::InputDevice d, plat::InputResult* result = nullptr) {
    plat::InputRecord out[256];
    int n = 0;
    plat::InputResult r = plat::read_input_device(d, out, 256, &n);
    if (result) *result = r;
    return {out, out + n};
}

class InputDevices : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(plat::open_input());
        ASSERT_TRUE(plat::open_input_device(plat::InputDevice::mouse, 200));
        ASSERT_TRUE(plat::open_input_device(plat::InputDevice::keyboard, 16));
        ASSERT_EQ(plat::acquire_input_device(plat::InputDevice::mouse), plat::InputResult::ok);
        ASSERT_EQ(plat::acquire_input_device(plat::InputDevice::keyboard), plat::InputResult::ok);
    }
    void TearDown() override { plat::close_input(); }
    test_support::FakeClock clock{1000};
    uint32_t& fake_now = clock.now;
};

TEST_F(InputDevices, MouseRecordsCarryDeltasButtonsAndWheelNotches) {
    fake_now = 5000;
    plat::handle_input_event(motion(3, -2));
    plat::handle_input_event(motion(0, 4));  // no X record for a zero delta
    plat::handle_input_event(button(SDL_BUTTON_LEFT, true));
    plat::handle_input_event(button(SDL_BUTTON_RIGHT, false));
    plat::handle_input_event(wheel(2));
    plat::handle_input_event(wheel(1, true));

    auto r = read_all(plat::InputDevice::mouse);
    struct Want {
        uint32_t offset;
        int32_t data;
    };
    const Want want[] = {{plat::mouse_x, 3},          {plat::mouse_y, -2},      {plat::mouse_y, 4},
                         {plat::mouse_button0, 0x80}, {plat::mouse_button1, 0}, {plat::mouse_z, 240},
                         {plat::mouse_z, -120}};
    ASSERT_EQ(r.size(), std::size(want));
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].offset, want[i].offset) << i;
        EXPECT_EQ(int32_t(r[i].data), want[i].data) << i;
        EXPECT_EQ(r[i].time, 5000u);
        if (i) {
            EXPECT_GT(r[i].sequence, r[i - 1].sequence);
        }
    }
    EXPECT_TRUE(read_all(plat::InputDevice::mouse).empty());
}

TEST_F(InputDevices, KeyboardDropsSdlRepeatsAndKeysWithoutACode) {
    plat::handle_input_event(key(SDL_SCANCODE_A, true));
    plat::handle_input_event(key(SDL_SCANCODE_A, true, 1));
    plat::handle_input_event(key(SDL_SCANCODE_A, true, 1));
    plat::handle_input_event(key(SDL_SCANCODE_AC_BOOKMARKS, true));
    plat::handle_input_event(key(SDL_SCANCODE_A, false));
    auto r = read_all(plat::InputDevice::keyboard);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].offset, 0x1Eu);
    EXPECT_EQ(r[0].data, 0x80u);
    EXPECT_EQ(r[1].offset, 0x1Eu);
    EXPECT_EQ(r[1].data, 0u);
}

TEST_F(InputDevices, SequenceOrdersMouseAgainstKeyboard) {
    plat::handle_input_event(key(SDL_SCANCODE_B, true));
    plat::handle_input_event(button(SDL_BUTTON_LEFT, true));
    plat::handle_input_event(key(SDL_SCANCODE_B, false));
    auto keys = read_all(plat::InputDevice::keyboard);
    auto buttons = read_all(plat::InputDevice::mouse);
    ASSERT_EQ(keys.size(), 2u);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_LT(keys[0].sequence, buttons[0].sequence);
    EXPECT_LT(buttons[0].sequence, keys[1].sequence);
}

TEST_F(InputDevices, FullBufferKeepsTheOldestAndReportsTheOverflowOnce) {
    for (int i = 0; i < 20; ++i) {
        plat::handle_input_event(key(SDL_SCANCODE_1, i % 2 == 0));
    }
    plat::InputResult result;
    auto r = read_all(plat::InputDevice::keyboard, &result);
    EXPECT_EQ(result, plat::InputResult::buffer_overflow);
    ASSERT_EQ(r.size(), 16u);
    EXPECT_EQ(r[0].data, 0x80u);
    read_all(plat::InputDevice::keyboard, &result);
    EXPECT_EQ(result, plat::InputResult::ok);
}

TEST_F(InputDevices, PartialReadsContinueWhereTheyStopped) {
    for (int i = 1; i <= 5; ++i) plat::handle_input_event(motion(i, 0));
    plat::InputRecord out[3];
    int n = 0;
    plat::read_input_device(plat::InputDevice::mouse, out, 3, &n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(int32_t(out[2].data), 3);
    plat::read_input_device(plat::InputDevice::mouse, out, 3, &n);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(int32_t(out[0].data), 4);
    EXPECT_EQ(int32_t(out[1].data), 5);
}

TEST_F(InputDevices, UnacquiredDevicesDropEventsAndFocusLossRefusesAcquire) {
    plat::handle_input_event(key(SDL_SCANCODE_C, true));
    plat::unacquire_input_device(plat::InputDevice::keyboard);
    plat::handle_input_event(key(SDL_SCANCODE_C, false));
    plat::InputResult result;
    EXPECT_TRUE(read_all(plat::InputDevice::keyboard, &result).empty());
    EXPECT_EQ(result, plat::InputResult::not_acquired);

    EXPECT_FALSE(plat::handle_input_event(focus(false)));  // left to the window's pump
    EXPECT_EQ(plat::acquire_input_device(plat::InputDevice::keyboard), plat::InputResult::failed);
    EXPECT_EQ(plat::acquire_input_device(plat::InputDevice::mouse), plat::InputResult::failed);
    plat::handle_input_event(focus(true));
    EXPECT_EQ(plat::acquire_input_device(plat::InputDevice::keyboard), plat::InputResult::ok);
    plat::handle_input_event(key(SDL_SCANCODE_C, true));
    EXPECT_EQ(read_all(plat::InputDevice::keyboard).size(), 1u);
}

// The codes that differ from a plain position lookup: the extended keys.
TEST(InputScanCode, ExtendedKeysCarryTheHighBit) {
    const std::pair<SDL_Scancode, uint8_t> cases[] = {
        {SDL_SCANCODE_RCTRL, 0x9D},
        {SDL_SCANCODE_RALT, 0xB8},
        {SDL_SCANCODE_UP, 0xC8},
        {SDL_SCANCODE_LEFT, 0xCB},
        {SDL_SCANCODE_RIGHT, 0xCD},
        {SDL_SCANCODE_DOWN, 0xD0},
        {SDL_SCANCODE_INSERT, 0xD2},
        {SDL_SCANCODE_DELETE, 0xD3},
        {SDL_SCANCODE_HOME, 0xC7},
        {SDL_SCANCODE_END, 0xCF},
        {SDL_SCANCODE_PAGEUP, 0xC9},
        {SDL_SCANCODE_PAGEDOWN, 0xD1},
        {SDL_SCANCODE_KP_ENTER, 0x9C},
        {SDL_SCANCODE_KP_DIVIDE, 0xB5},
        {SDL_SCANCODE_LGUI, 0xDB},
        {SDL_SCANCODE_RGUI, 0xDC},
        {SDL_SCANCODE_APPLICATION, 0xDD},
        // Their keypad twins stay plain.
        {SDL_SCANCODE_KP_8, 0x48},
        {SDL_SCANCODE_KP_0, 0x52},
        {SDL_SCANCODE_KP_PERIOD, 0x53},
        {SDL_SCANCODE_RETURN, 0x1C},
        {SDL_SCANCODE_LCTRL, 0x1D},
        {SDL_SCANCODE_LALT, 0x38},
    };
    for (auto [sdl, code] : cases) EXPECT_EQ(plat::scan_code_of(sdl), code) << SDL_GetScancodeName(sdl);
    EXPECT_EQ(plat::scan_code_of(-1), 0);
    EXPECT_EQ(plat::scan_code_of(SDL_NUM_SCANCODES), 0);
    EXPECT_EQ(plat::scan_code_of(SDL_SCANCODE_UNKNOWN), 0);
}

}  // namespace
