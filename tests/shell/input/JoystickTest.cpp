#include "shell/input/Joystick.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "MouseTestEvents.h"
#include "platform/input/Input.h"
#include "shell/input/Mouse.h"

namespace {

using plat::JoyAxisType;
using plat::JoyObjectKind;

// A gamepad as the platform lists it: seven axes, a hat and twelve buttons.
JoystickDevice gamepad() {
    JoystickDevice d;
    const JoyAxisType axes[] = {JoyAxisType::x,  JoyAxisType::y,  JoyAxisType::z,     JoyAxisType::rx,
                                JoyAxisType::ry, JoyAxisType::rz, JoyAxisType::slider};
    for (int i = 0; i < 7; ++i) d.on_object({JoyObjectKind::axis, axes[i], i});
    d.on_object({JoyObjectKind::pov, JoyAxisType::x, 0});
    for (int i = 0; i < 12; ++i) d.on_object({JoyObjectKind::button, JoyAxisType::x, i});
    return d;
}

TEST(JoystickDevice, MapsAxesHatAndTheFirstTenButtons) {
    JoystickDevice d = gamepad();
    EXPECT_EQ(d.axis_count, 8);
    EXPECT_EQ(d.button_count, 10);
    // Logical axes X, Y, Z rotation, Z, hat, hat: 1-based device axes.
    const int8_t axes[6] = {1, 2, 6, 3, 8, 8};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(d.control_map[k], axes[k]) << "logical axis " << k;
    // Logical buttons 0..13: device buttons 6 and 7 become 8 and 9, 8 and 9 become 7 and 6.
    const int8_t buttons[14] = {-1, -2, -3, -4, -5, -6, -10, -9, -7, -8, 0, 0, 0, 0};
    for (int k = 0; k < 14; ++k) EXPECT_EQ(d.control_map[6 + k], buttons[k]) << "logical button " << k;
    EXPECT_EQ(d.axis_offsets[5], 20);
    EXPECT_EQ(d.axis_offsets[7], 32);
    EXPECT_EQ(d.button_offsets[9], 57);
    EXPECT_EQ(d.axis_min[7], 2147483647);
    EXPECT_EQ(d.axis_max[7], 36000);
    EXPECT_EQ(d.axis_min[0], -1) << "no range from the device";
}

TEST(JoystickDevice, StopsAtTenAxesAndMapsOnlyTheFirstHat) {
    JoystickDevice d;
    for (int i = 0; i < 4; ++i) d.on_object({JoyObjectKind::pov, JoyAxisType::x, i});
    for (int i = 0; i < 8; ++i) d.on_object({JoyObjectKind::axis, JoyAxisType::slider, i});
    d.on_object({JoyObjectKind::axis, JoyAxisType::x, 7});
    EXPECT_EQ(d.axis_count, 10);
    EXPECT_EQ(d.control_map[4], 1);
    EXPECT_EQ(d.control_map[0], 0) << "the eleventh axis was not taken";
    EXPECT_EQ(d.axis_offsets[3], 44);
}

TEST(JoystickState, HatGivesTwoAxesOfPlusMinus127) {
    JoystickDevice d = gamepad();
    JoystickState s;
    s.device = &d;
    struct Case {
        int32_t hat, horizontal, vertical;
    } cases[] = {
        {0, 0, -127},     {4500, 127, -127},  {9000, 127, 0},   {13500, 127, 127},
        {18000, 0, 127},  {22500, -127, 127}, {27000, -127, 0}, {31500, -127, -127},
        {36000, 0, -127}, {-1, 0, 0},         {4501, 0, 0},
    };
    for (const Case& c : cases) {
        s.axes[7] = c.hat;
        EXPECT_EQ(s.axis(4), c.horizontal) << c.hat;
        EXPECT_EQ(s.axis(5), c.vertical) << c.hat;
    }
}

TEST(JoystickState, AxesRangesAndButtonsFollowTheMap) {
    JoystickDevice d = gamepad();
    d.axis_min[5] = -32767;
    d.axis_max[5] = 32767;
    d.control_map[6 + 12] = 6;  // logical button 12 from the Z rotation axis
    d.control_map[3] = -2;      // logical axis Z from button 1
    JoystickState s;
    s.device = &d;
    s.axes[5] = 1000;
    s.buttons[1] = 1;
    s.buttons[6] = 1;
    EXPECT_EQ(s.axis(2), 1000);
    EXPECT_EQ(s.axis(3), 1);
    EXPECT_EQ(s.button(8), 1);  // device button 6
    EXPECT_EQ(s.button(6), 0);
    EXPECT_EQ(s.button(12), 1);
    s.axes[5] = 0;
    EXPECT_EQ(s.button(12), 0) << "a centred axis is up";
    EXPECT_EQ(s.button(13), 0);
    EXPECT_EQ(s.button(14), 0);

    int32_t min = 5, max = 5;
    EXPECT_EQ(s.axis_range(2, &min, &max), 1);
    EXPECT_EQ(min, -32767);
    EXPECT_EQ(max, 32767);
    EXPECT_EQ(s.axis_range(4, &min, &max), 1);
    EXPECT_EQ(min, -127);
    EXPECT_EQ(s.axis_range(3, &min, &max), 1);
    EXPECT_EQ(max, 1);
    d.control_map[1] = 0;
    min = max = 5;
    EXPECT_EQ(s.axis_range(1, &min, &max), 0);
    EXPECT_EQ(min, 5);
    EXPECT_EQ(s.axis(1), 0);

    JoystickState empty;
    EXPECT_EQ(empty.axis(0), 0);
    EXPECT_EQ(empty.button(0), 0);
}

class MouseJoysticks : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
        for (int& i : indices) i = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 12, 1);
        m.init();
        pad = SDL_JoystickOpen(indices[1]);
    }
    void TearDown() override {
        SDL_JoystickClose(pad);
        m.deinit();
        for (int i : indices) SDL_JoystickDetachVirtual(i);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    int indices[5];
    Mouse m;
    SDL_Joystick* pad = nullptr;
};

TEST_F(MouseJoysticks, FourSlotsAndLogicalButtonEvents) {
    for (int i = 0; i < 4; ++i) EXPECT_GE(m.joystick_devices[i].device, 0) << i;
    EXPECT_EQ(m.poll(), 0);

    test_input::FakeClock clock(7000);
    SDL_JoystickSetVirtualButton(pad, 6, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, 0, -20000);
    SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_LEFT);
    EXPECT_EQ(m.poll(), 1);
    ASSERT_EQ(m.next_event(), 1);
    EXPECT_EQ(m.event_type, int32_t(InputEventType::JoyPress));
    EXPECT_EQ(m.is_joystick_event, 1);
    EXPECT_EQ(m.event_joystick, 1);
    EXPECT_EQ(m.event_button, 8);
    EXPECT_EQ(m.event_time, 7000);
    EXPECT_EQ(m.event_joystick_state.axis(0), -20000);
    EXPECT_EQ(m.joystick_states[1].axis(4), -127);
    EXPECT_EQ(m.joystick_states[1].button(8), 1);
    EXPECT_EQ(m.next_event(), 0);

    SDL_JoystickSetVirtualButton(pad, 6, SDL_RELEASED);
    m.poll();
    ASSERT_EQ(m.next_event(), 1);
    EXPECT_EQ(m.event_type, int32_t(InputEventType::JoyRelease));
    EXPECT_EQ(m.event_button, 8);
}

}  // namespace
