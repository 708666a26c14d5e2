// A game controller mapped onto fixed logical controls: axes 0 X, 1 Y,
// 2 Z rotation, 3 Z, 4 hat horizontal, 5 hat vertical, and buttons 0 to 13.
#pragma once
#include <cstdint>

namespace plat {
struct JoyObject;
}

struct JoystickDevice {
    static constexpr int max_axes = 10;
    static constexpr int max_buttons = 10;
    static constexpr int map_size = 20;  // 6 logical axes, then 14 logical buttons
    static constexpr int logical_buttons = 14;

    int device = -1;  // platform joystick handle, -1 for an empty slot
    int8_t axis_count = 0;
    int8_t button_count = 0;
    int32_t axis_offsets[max_axes] = {};
    int32_t button_offsets[max_buttons] = {};
    int32_t axis_min[max_axes] = {};
    int32_t axis_max[max_axes] = {};
    // > 0: 1-based axis index; < 0: button -m - 1; 0: nothing.
    int8_t control_map[map_size] = {};

    // Takes the device and maps its objects (axes, buttons) in the order it
    // lists them.
    void attach(int handle, int axes, int buttons);
    void on_object(const plat::JoyObject& object);
};

struct JoystickState {
    const JoystickDevice* device = nullptr;
    int32_t axes[JoystickDevice::max_axes] = {};
    uint8_t buttons[JoystickDevice::max_buttons] = {};

    int axis(int k) const;
    // 1 with the range in min/max, or 0 (outputs untouched) when axis k is not mapped.
    int axis_range(int k, int32_t* min, int32_t* max) const;
    int button(int k) const;

  private:
    int mapped(int entry) const;
};
