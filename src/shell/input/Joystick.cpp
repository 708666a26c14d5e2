#include "shell/input/Joystick.h"

#include <cstring>

#include "platform/input/Input.h"

namespace {

// Device button n becomes this logical button (6 and 7 swap places with 8 and 9).
constexpr int8_t logical_of_button[JoystickDevice::max_buttons] = {0, 1, 2, 3, 4, 5, 8, 9, 7, 6};

int32_t hat_horizontal(int32_t v) {
    if (v == 4500 || v == 9000 || v == 13500) return 127;
    if (v == 22500 || v == 27000 || v == 31500) return -127;
    return 0;
}

int32_t hat_vertical(int32_t v) {
    if (v == 0 || v == 4500 || v == 31500 || v == 36000) return -127;
    if (v == 13500 || v == 18000 || v == 22500) return 127;
    return 0;
}

}  // namespace

void JoystickDevice::attach(int handle, int, int) {
    device = handle;
    axis_count = 0;
    button_count = 0;
    std::memset(control_map, 0, sizeof control_map);
    plat::JoyObject objects[160];
    int n = plat::list_joystick_objects(handle, objects, 160);
    for (int i = 0; i < n; ++i) on_object(objects[i]);
}

void JoystickDevice::on_object(const plat::JoyObject& object) {
    using plat::JoyAxisType;
    switch (object.kind) {
        case plat::JoyObjectKind::axis: {
            if (axis_count >= max_axes) return;
            int n = axis_count++;
            axis_offsets[n] = plat::joystick_axis_offset + 4 * object.instance;
            if (!plat::read_joystick_range(device, object.instance, &axis_min[n], &axis_max[n])) {
                axis_min[n] = -1;
                axis_max[n] = 1;
            }
            int8_t index = int8_t(n + 1);
            if (object.axis == JoyAxisType::x) control_map[0] = index;
            if (object.axis == JoyAxisType::y) control_map[1] = index;
            if (object.axis == JoyAxisType::rz) control_map[2] = index;
            if (object.axis == JoyAxisType::z) control_map[3] = index;
            return;
        }
        case plat::JoyObjectKind::button: {
            if (button_count >= max_buttons) return;
            int n = button_count++;
            button_offsets[n] = plat::joystick_button_offset + object.instance;
            control_map[6 + logical_of_button[n]] = int8_t(-(n + 1));
            return;
        }
        case plat::JoyObjectKind::pov: {
            if (axis_count >= max_axes) return;
            int n = axis_count++;
            axis_offsets[n] = plat::joystick_pov_offset + 4 * object.instance;
            axis_min[n] = 2147483647;
            axis_max[n] = 36000;
            if (object.instance == 0) control_map[4] = control_map[5] = int8_t(n + 1);
            return;
        }
    }
}

int JoystickState::mapped(int entry) const {
    if (!device || entry < 0 || entry >= JoystickDevice::map_size) return 0;
    int m = device->control_map[entry];
    if (m > JoystickDevice::max_axes || m < -JoystickDevice::max_buttons) return 0;
    return m;
}

int JoystickState::axis(int k) const {
    if (k < 0 || k > 5) return 0;
    int m = mapped(k);
    if (m > 0) {
        int32_t v = axes[m - 1];
        if (k == 4) return hat_horizontal(v);
        if (k == 5) return hat_vertical(v);
        return v;
    }
    if (m < 0) return buttons[-m - 1];
    return 0;
}

int JoystickState::axis_range(int k, int32_t* min, int32_t* max) const {
    if (k < 0 || k > 5) return 0;
    int m = mapped(k);
    if (m == 0) return 0;
    if (m < 0) {
        *min = 0;
        *max = 1;
    } else if (k == 4 || k == 5) {
        *min = -127;
        *max = 127;
    } else {
        *min = device->axis_min[m - 1];
        *max = device->axis_max[m - 1];
    }
    return 1;
}

int JoystickState::button(int k) const {
    if (k < 0 || k >= JoystickDevice::logical_buttons) return 0;
    int m = mapped(6 + k);
    if (m > 0) {
        int64_t twice = 2 * int64_t(axes[m - 1]);
        return twice > int64_t(device->axis_min[m - 1]) + device->axis_max[m - 1] ? 1 : 0;
    }
    if (m < 0) return buttons[-m - 1] ? 1 : 0;
    return 0;
}
