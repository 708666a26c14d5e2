#include "shell/input/Mouse.h"

#include "core/memory/Err.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Clock.h"
#include "shell/input/MouseCursor.h"

Mouse mouse;

namespace {

constexpr int double_click_ms = 300;
constexpr int double_click_distance = 5;

bool acquired(plat::InputResult r) {
    return r == plat::InputResult::ok || r == plat::InputResult::already_acquired;
}

int read_device(plat::InputDevice device, plat::InputRecord* out, int max) {
    int n = 0;
    plat::InputResult r = plat::read_input_device(device, out, max, &n);
    if (r != plat::InputResult::ok && r != plat::InputResult::buffer_overflow) return 0;
    return n;
}

int32_t abs32(int32_t v) {
    return v < 0 ? -v : v;
}

}  // namespace

Mouse::Mouse() {
    for (int i = 0; i < joystick_slots; ++i) joystick_states[i].device = &joystick_devices[i];
}

Mouse::~Mouse() {
    deinit();
}

void Mouse::init() {
    plat::read_cursor_position(&x, &y);
    CursorBounds mode = read_mode_bounds();
    z = (mode.z_min + mode.z_max) / 2;

    if (!plat::open_input()) err.run("Failed creating DirectInput");
    devices_open = true;
    if (!plat::open_input_device(plat::InputDevice::mouse, mouse_buffer))
        err.run("Failed creating mouse interface from DirectInput");
    plat::acquire_input_device(plat::InputDevice::mouse);
    if (!plat::open_input_device(plat::InputDevice::keyboard, key_buffer))
        err.run("Failed creating keyboard interface from DirectInput");
    plat::acquire_input_device(plat::InputDevice::keyboard);

    update_modifiers();

    for (int i = 0; i < joystick_slots; ++i) joystick_devices[i] = JoystickDevice();
    int attached = plat::count_joysticks();
    for (int i = 0; i < attached; ++i)
        if (!enum_joystick(i)) break;
    for (int i = 0; i < joystick_slots; ++i) {
        joystick_states[i] = JoystickState();
        joystick_states[i].device = &joystick_devices[i];
    }

    reset_bounds();
    origin_x = origin_y = 0;
    write_index = read_index = 0;
    wheel_granularity = plat::wheel_granularity > 0 ? plat::wheel_granularity : 120;
    suspended = 0;
    initialised = 1;
}

bool Mouse::enum_joystick(int index) {
    JoystickDevice* slot = nullptr;
    for (JoystickDevice& d : joystick_devices)
        if (d.device < 0) {
            slot = &d;
            break;
        }
    if (!slot) return false;
    int handle = plat::open_joystick(index);
    if (handle >= 0) slot->attach(handle, 0, 0);
    return true;
}

void Mouse::deinit() {
    initialised = 0;
    for (JoystickDevice& d : joystick_devices) {
        if (d.device < 0) continue;
        plat::unacquire_joystick(d.device);
        plat::close_joystick(d.device);
        d.device = -1;
    }
    if (devices_open) {
        plat::close_input_device(plat::InputDevice::keyboard);
        plat::close_input_device(plat::InputDevice::mouse);
        plat::close_input();
        devices_open = false;
    }
}

void Mouse::unacquire() {
    if (suspended) return;
    suspended = 1;
    if (!initialised) return;
    for (JoystickDevice& d : joystick_devices)
        if (d.device >= 0) plat::unacquire_joystick(d.device);
    plat::unacquire_input_device(plat::InputDevice::mouse);
    plat::unacquire_input_device(plat::InputDevice::keyboard);
}

void Mouse::acquire() {
    if (!suspended) return;
    suspended = 0;
    if (!initialised) return;
    plat::acquire_input_device(plat::InputDevice::mouse);
    plat::acquire_input_device(plat::InputDevice::keyboard);
    for (JoystickDevice& d : joystick_devices)
        if (d.device >= 0) plat::acquire_joystick(d.device);
    lock_keys_stale = 1;
}

void Mouse::update_modifiers() {
    uint32_t locks = plat::read_lock_keys();
    modifiers = mod_insert;
    if (locks & plat::lock_num) modifiers |= mod_num_lock;
    if (locks & plat::lock_caps) modifiers |= mod_caps_lock;
    if (locks & plat::lock_scroll) modifiers |= mod_scroll_lock;
    arrows = 0;
}

int Mouse::poll() {
    if (!initialised || suspended) return 0;
    int queued = read_records();
    queued |= poll_joysticks(-1);
    return queued ? 1 : 0;
}

// Both devices, merged in sequence order, at most two rounds.
int Mouse::read_records() {
    bool mouse_ok = acquired(plat::acquire_input_device(plat::InputDevice::mouse));
    bool keys_ok = acquired(plat::acquire_input_device(plat::InputDevice::keyboard));
    if (lock_keys_stale) {
        update_modifiers();
        lock_keys_stale = 0;
    }
    int queued = 0;
    bool moved = false;
    for (int round = 0; round < 2; ++round) {
        int nm = mouse_ok ? read_device(plat::InputDevice::mouse, mouse_records, mouse_buffer) : 0;
        int nk = keys_ok ? read_device(plat::InputDevice::keyboard, key_records, key_buffer) : 0;
        if (nm == 0 && nk == 0) break;
        int i = 0, k = 0;
        while (i < nm || k < nk) {
            bool take_mouse =
                k >= nk || (i < nm && int32_t(mouse_records[i].sequence - key_records[k].sequence) <= 0);
            if (take_mouse) {
                queued |= on_mouse_record(mouse_records[i++], &moved);
            } else {
                const plat::InputRecord& r = key_records[k++];
                queued |= on_key_data(int(r.offset), r.data, r.time);
            }
        }
    }
    if (moved) redraw_cursor();
    return queued;
}

// Returns whether the record was a button (a queued event).
bool Mouse::on_mouse_record(const plat::InputRecord& r, bool* moved) {
    int32_t data = int32_t(r.data);
    bool down = r.data & 0x80;
    switch (r.offset) {
        case plat::mouse_x:
            dx = scale_delta(data);
            x += dx;
            clamp_x();
            *moved = true;
            return false;
        case plat::mouse_y:
            dy = scale_delta(data);
            y += dy;
            clamp_y();
            *moved = true;
            return false;
        case plat::mouse_z:
            dz = data;
            z += dz;
            z = z < z_min ? z_min : z > z_max ? z_max : z;
            *moved = true;
            return false;
        case plat::mouse_button0:
            left_held = down ? 1 : 0;
            queue_event(down ? InputEventType::LeftPress : InputEventType::LeftRelease, r.time, 0, 0, 0);
            if (!down) reset_bounds();
            return true;
        case plat::mouse_button1:
            right_held = down ? 2 : 0;
            queue_event(down ? InputEventType::RightPress : InputEventType::RightRelease, r.time, 0, 0, 0);
            return true;
        default:
            return false;
    }
}

int Mouse::scale_delta(int32_t d) const {
    int32_t v = int32_t(float(d) * speed);
    return abs32(v) < acceleration_threshold ? v : 2 * v;
}

int Mouse::on_key_data(int scan, uint32_t data, uint32_t time) {
    bool down = data & 0x80;
    int queued = 0;
    auto hold = [&](uint16_t bit) {
        modifiers = down ? uint16_t(modifiers | bit) : uint16_t(modifiers & ~bit);
    };
    auto toggle = [&](uint16_t bit) {
        if (down) modifiers ^= bit;
    };
    switch (scan) {
        case 0x1D:
            hold(mod_left_ctrl);
            break;
        case 0x9D:
            hold(mod_right_ctrl);
            break;
        case 0x2A:
            hold(mod_left_shift);
            break;
        case 0x36:
            hold(mod_right_shift);
            break;
        case 0x38:
            hold(mod_left_alt);
            break;
        case 0xB8:
            hold(mod_right_alt);
            break;
        case 0x3A:
            toggle(mod_caps_lock);
            break;
        case 0x45:
            toggle(mod_num_lock);
            break;
        case 0x46:
            toggle(mod_scroll_lock);
            break;
        case 0xD2:
            if (down) {
                modifiers ^= mod_insert;
                queue_event(InputEventType::KeyPress, time, scan, 0, 0);
                queued = 1;
            }
            break;
        default:
            queue_event(down ? InputEventType::KeyPress : InputEventType::KeyRelease, time, scan, 0, 0);
            queued = 1;
    }
    auto arrow = [&](int code, uint16_t bit) {
        if (scan == code) arrows = down ? uint16_t(arrows | bit) : uint16_t(arrows & ~bit);
    };
    arrow(0xCB, arrow_left);
    arrow(0xCD, arrow_right);
    arrow(0xC8, arrow_up);
    arrow(0xD0, arrow_down);
    return queued;
}

int Mouse::poll_joysticks(int) {
    int queued = 0;
    for (int slot = 0; slot < joystick_slots; ++slot) {
        JoystickDevice& d = joystick_devices[slot];
        if (d.device < 0) continue;
        if (plat::poll_joystick(d.device) != plat::InputResult::ok &&
            !acquired(plat::acquire_joystick(d.device)))
            continue;
        if (plat::read_joystick_state(d.device, joystick_image) != plat::InputResult::ok) continue;
        JoystickState& state = joystick_states[slot];
        JoystickState before = state;
        auto int32_at = [&](int32_t offset) {
            if (offset < 0 || offset + 4 > plat::joystick_state_size) return int32_t(0);
            const uint8_t* p = joystick_image + offset;
            return le::get_i32(p);
        };
        for (int j = 0; j < d.axis_count; ++j) state.axes[j] = int32_at(d.axis_offsets[j]);
        for (int j = 0; j < d.button_count; ++j) {
            int32_t offset = d.button_offsets[j];
            bool in_image = offset >= 0 && offset < plat::joystick_state_size;
            state.buttons[j] = in_image && (joystick_image[offset] & 0x80) ? 1 : 0;
        }
        for (int k = 0; k < JoystickDevice::logical_buttons; ++k) {
            int now = state.button(k), was = before.button(k);
            if (now == was) continue;
            queue_event(now ? InputEventType::JoyPress : InputEventType::JoyRelease, plat::ticks_ms(), 0,
                        uint8_t(slot), uint8_t(k));
            queued = 1;
        }
    }
    return queued;
}

void Mouse::flush() {
    while (poll()) {
    }
    write_index = read_index = 0;
}

bool Mouse::is_ring_full() const {
    return read_index == write_index + 1 || (write_index == ring_size - 1 && read_index == 0);
}

bool Mouse::queue_event(InputEventType type, uint32_t time, int32_t key, uint8_t joystick, uint8_t button) {
    if (is_ring_full()) return false;
    InputEvent& e = ring[write_index];
    e.type = int32_t(type);
    e.time = int32_t(time);
    e.modifiers = modifiers;
    e.x = x;
    e.y = y;
    e.key = key;
    e.joystick = joystick;
    e.button = button;
    e.joystick_state = joystick_states[joystick];
    write_index = write_index + 1 == ring_size ? 0 : write_index + 1;
    return true;
}

int Mouse::next_event() {
    while (read_index != write_index) {
        const InputEvent& e = ring[read_index];
        read_index = read_index + 1 == ring_size ? 0 : read_index + 1;
        event_modifiers = e.modifiers;
        event_type = e.type;
        event_time = e.time;
        auto take_joystick_fields = [&] {
            event_joystick = e.joystick;
            event_button = e.button;
            event_joystick_state = e.joystick_state;
        };
        switch (InputEventType(e.type)) {
            case InputEventType::LeftPress:
            case InputEventType::RightPress: {
                int b = e.type == int32_t(InputEventType::LeftPress) ? 0 : 1;
                tracks[1 - b].click_count = 0;
                ButtonTrack& t = tracks[b];
                bool near = abs32(e.x - t.press_x) < double_click_distance &&
                            abs32(e.y - t.press_y) < double_click_distance;
                if (uint32_t(e.time - t.press_time) < uint32_t(double_click_ms) && near)
                    ++t.click_count;
                else
                    t.click_count = 1;
                t.press_time = e.time;
                t.press_x = e.x;
                t.press_y = e.y;
                key_code = key_char = 0;
                is_mouse_event = 1;
                is_joystick_event = 0;
                take_joystick_fields();
                held[b] = 1;
                last_press_time[b] = e.time;
                return 1;
            }
            case InputEventType::KeyPress:
                key_code = e.key;
                key_char = key_pressed(e.key, e.modifiers, 0, 0xE200);
                is_mouse_event = 0;
                is_joystick_event = 0;
                take_joystick_fields();
                held_key_code = key_code;
                held_key_char = key_char;
                held_key_time = e.time;
                return 1;
            case InputEventType::JoyPress:
            case InputEventType::JoyRelease:
                is_mouse_event = 0;
                key_code = key_char = 0;
                is_joystick_event = 1;
                take_joystick_fields();
                return 1;
            case InputEventType::LeftRelease:
            case InputEventType::RightRelease: {
                int b = e.type == int32_t(InputEventType::LeftRelease) ? 0 : 1;
                tracks[b].release_time = e.time;
                tracks[b].release_x = e.x;
                tracks[b].release_y = e.y;
                key_code = key_char = 0;
                is_mouse_event = 1;
                is_joystick_event = 0;
                take_joystick_fields();
                held[b] = 0;
                return 1;
            }
            case InputEventType::KeyRelease:
                is_joystick_event = 0;
                take_joystick_fields();
                held_key_code = held_key_char = 0;
                break;
            default:
                break;
        }
    }
    key_code = key_char = 0;
    is_mouse_event = is_joystick_event = 0;
    return 0;
}

int Mouse::key_repeat_count() const {
    if (held_key_code == 0) return 0;
    uint32_t t = plat::ticks_ms() - uint32_t(held_key_time);
    if (t < uint32_t(key_repeat_delay)) return 1;
    return int((t - uint32_t(key_repeat_delay)) / uint32_t(key_repeat_interval)) + 2;
}

void Mouse::hide_cursor() {
    mouse_cursor.hidden = 1;
    redraw_cursor();
}

void Mouse::show_cursor() {
    if (busy_test && busy_test()) return;
    mouse_cursor.hidden = 0;
    redraw_cursor();
}

void Mouse::set_cursor_clip(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    mouse_cursor.set_clip(x1, y1, x2, y2);
}

void Mouse::reset_cursor_clip() {
    mouse_cursor.reset_clip();
}

void Mouse::redraw_cursor() {
    mouse_cursor.move(x + origin_x, y + origin_y);
}
