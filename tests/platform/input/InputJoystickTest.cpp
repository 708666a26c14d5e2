#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace {

int32_t int32_at(const uint8_t* p) {
    return int32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24);
}

class VirtualJoystick : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(plat::open_input());
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 7, 12, 2);
        ASSERT_GE(index, 0) << SDL_GetError();
        handle = plat::open_joystick(index);
        ASSERT_GE(handle, 0);
        sdl = SDL_JoystickOpen(index);  // a second reference, to drive the values
        ASSERT_NE(sdl, nullptr);
    }
    void TearDown() override {
        SDL_JoystickClose(sdl);
        plat::close_input();
        SDL_JoystickDetachVirtual(index);
    }
    int index = -1;
    int handle = -1;
    SDL_Joystick* sdl = nullptr;
};

TEST_F(VirtualJoystick, ObjectsListAxesThenHatsThenButtons) {
    plat::JoyObject objects[64];
    int n = plat::list_joystick_objects(handle, objects, 64);
    ASSERT_EQ(n, 7 + 2 + 12);
    using plat::JoyAxisType;
    const JoyAxisType types[7] = {JoyAxisType::x,  JoyAxisType::y,  JoyAxisType::z,     JoyAxisType::rx,
                                  JoyAxisType::ry, JoyAxisType::rz, JoyAxisType::slider};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(objects[i].kind, plat::JoyObjectKind::axis);
        EXPECT_EQ(objects[i].axis, types[i]);
        EXPECT_EQ(objects[i].instance, i);
    }
    EXPECT_EQ(objects[7].kind, plat::JoyObjectKind::pov);
    EXPECT_EQ(objects[8].instance, 1);
    EXPECT_EQ(objects[9].kind, plat::JoyObjectKind::button);
    EXPECT_EQ(objects[20].instance, 11);
    EXPECT_EQ(plat::list_joystick_objects(handle, objects, 5), 5);

    int32_t min = 0, max = 0;
    EXPECT_TRUE(plat::read_joystick_range(handle, 6, &min, &max));
    EXPECT_EQ(min, -32767);
    EXPECT_EQ(max, 32767);
    EXPECT_FALSE(plat::read_joystick_range(handle, 7, &min, &max));
}

TEST_F(VirtualJoystick, StateImageHoldsAxesHatsAndButtonsAtTheirOffsets) {
    uint8_t state[plat::joystick_state_size];
    EXPECT_EQ(plat::poll_joystick(handle), plat::InputResult::not_acquired);
    EXPECT_EQ(plat::read_joystick_state(handle, state), plat::InputResult::not_acquired);
    ASSERT_EQ(plat::acquire_joystick(handle), plat::InputResult::ok);
    EXPECT_EQ(plat::acquire_joystick(handle), plat::InputResult::already_acquired);

    SDL_JoystickSetVirtualAxis(sdl, 0, -32768);
    SDL_JoystickSetVirtualAxis(sdl, 5, 1000);
    SDL_JoystickSetVirtualHat(sdl, 0, SDL_HAT_RIGHTUP);
    SDL_JoystickSetVirtualButton(sdl, 11, SDL_PRESSED);
    ASSERT_EQ(plat::poll_joystick(handle), plat::InputResult::ok);
    ASSERT_EQ(plat::read_joystick_state(handle, state), plat::InputResult::ok);

    EXPECT_EQ(int32_at(state + 0), -32767);  // clamped into the symmetric range
    EXPECT_EQ(int32_at(state + 20), 1000);
    EXPECT_EQ(int32_at(state + 32), 4500);
    EXPECT_EQ(int32_at(state + 36), -1);  // centred hat
    EXPECT_EQ(int32_at(state + 40), -1);  // no third hat
    EXPECT_EQ(state[48 + 11], 0x80);
    EXPECT_EQ(state[48 + 10], 0);

    const std::pair<Uint8, int32_t> hats[] = {
        {SDL_HAT_UP, 0},           {SDL_HAT_RIGHT, 9000}, {SDL_HAT_RIGHTDOWN, 13500}, {SDL_HAT_DOWN, 18000},
        {SDL_HAT_LEFTDOWN, 22500}, {SDL_HAT_LEFT, 27000}, {SDL_HAT_LEFTUP, 31500},    {SDL_HAT_CENTERED, -1}};
    for (auto [hat, angle] : hats) {
        SDL_JoystickSetVirtualHat(sdl, 0, hat);
        plat::poll_joystick(handle);
        plat::read_joystick_state(handle, state);
        EXPECT_EQ(int32_at(state + 32), angle) << int(hat);
    }
}

TEST(InputJoystickSlots, AtMostFourOpenAtOnce) {
    ASSERT_TRUE(plat::open_input());
    int indices[5];
    for (int& i : indices) i = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 2, 0);
    int handles[5];
    for (int i = 0; i < 5; ++i) handles[i] = plat::open_joystick(indices[i]);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(handles[i], i);
    EXPECT_EQ(handles[4], -1);
    EXPECT_EQ(plat::open_joystick(99), -1);
    plat::close_input();
    for (int i : indices) SDL_JoystickDetachVirtual(i);
}

}  // namespace
