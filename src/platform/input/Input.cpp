#include "platform/input/Input.h"

#include <SDL.h>

#include "platform/system/Clock.h"
#include "platform/window/Window.h"

namespace plat {
namespace {

constexpr int max_buffer = 256;

// The buffered records of one device, oldest first, in a fixed ring.
struct DeviceBuffer {
    bool open = false;
    bool acquired = false;
    bool overflowed = false;
    int capacity = 0;
    int first = 0;
    int count = 0;
    InputRecord records[max_buffer];

    void clear() {
        first = count = 0;
        overflowed = false;
    }
    void push(const InputRecord& r) {
        if (count >= capacity) {
            overflowed = true;
            return;
        }
        records[(first + count) % max_buffer] = r;
        ++count;
    }
};

DeviceBuffer buffers[2];
uint32_t next_sequence = 1;
bool in_background = false;
bool input_open = false;
bool joysticks_open = false;

DeviceBuffer& buffer_of(InputDevice d) {
    return buffers[d == InputDevice::mouse ? 0 : 1];
}

void set_relative_mouse(bool on) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

void record(InputDevice d, uint32_t offset, uint32_t data) {
    DeviceBuffer& b = buffer_of(d);
    if (!b.open || !b.acquired) return;
    b.push({offset, data, ticks_ms(), next_sequence++});
}

void on_motion(const SDL_MouseMotionEvent& m) {
    if (m.which == SDL_TOUCH_MOUSEID) return;
    if (m.xrel != 0) record(InputDevice::mouse, mouse_x, uint32_t(m.xrel));
    if (m.yrel != 0) record(InputDevice::mouse, mouse_y, uint32_t(m.yrel));
}

void on_button(const SDL_MouseButtonEvent& m) {
    if (m.which == SDL_TOUCH_MOUSEID) return;
    uint32_t offset;
    switch (m.button) {
        case SDL_BUTTON_LEFT:
            offset = mouse_button0;
            break;
        case SDL_BUTTON_RIGHT:
            offset = mouse_button1;
            break;
        case SDL_BUTTON_MIDDLE:
            offset = mouse_button2;
            break;
        case SDL_BUTTON_X1:
            offset = mouse_button3;
            break;
        default:
            return;
    }
    record(InputDevice::mouse, offset, m.state == SDL_PRESSED ? 0x80u : 0u);
}

void on_wheel(const SDL_MouseWheelEvent& w) {
    int32_t notches = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -w.y : w.y;
    if (notches != 0) record(InputDevice::mouse, mouse_z, uint32_t(notches * wheel_granularity));
}

void on_key(const SDL_KeyboardEvent& k) {
    if (k.repeat) return;  // repeats are made by the game from the held key's time
    uint8_t scan = scan_code_of(k.keysym.scancode);
    if (scan == 0) return;
    record(InputDevice::keyboard, scan, k.state == SDL_PRESSED ? 0x80u : 0u);
}

void on_window(const SDL_WindowEvent& w) {
    if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Foreground devices lose their acquisition with the focus.
        in_background = true;
        unacquire_input_device(InputDevice::mouse);
        unacquire_input_device(InputDevice::keyboard);
        for (int h = 0; h < joystick_max_open; ++h) unacquire_joystick(h);
    } else if (w.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        in_background = false;
    }
}

}  // namespace

bool open_input() {
    if (!input_open) {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
        // Without joystick support the game simply sees no controllers.
        joysticks_open = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
        // Joysticks are read as state images, so their events would only fill the queue.
        if (joysticks_open) SDL_JoystickEventState(SDL_IGNORE);
        set_input_event_handler(handle_input_event);
        input_open = true;
    }
    return true;
}

void close_input() {
    if (!input_open) return;
    set_input_event_handler(nullptr);
    close_input_device(InputDevice::mouse);
    close_input_device(InputDevice::keyboard);
    for (int h = 0; h < joystick_max_open; ++h) close_joystick(h);
    if (joysticks_open) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    input_open = joysticks_open = false;
}

bool open_input_device(InputDevice device, int buffer_size) {
    DeviceBuffer& b = buffer_of(device);
    if (buffer_size < 1) return false;
    b.capacity = buffer_size < max_buffer ? buffer_size : max_buffer;
    b.open = true;
    b.acquired = false;
    b.clear();
    return true;
}

void close_input_device(InputDevice device) {
    unacquire_input_device(device);
    buffer_of(device).open = false;
}

InputResult acquire_input_device(InputDevice device) {
    DeviceBuffer& b = buffer_of(device);
    if (!b.open || in_background) return InputResult::failed;
    if (b.acquired) return InputResult::already_acquired;
    b.acquired = true;
    b.clear();
    if (device == InputDevice::mouse) set_relative_mouse(true);
    return InputResult::ok;
}

void unacquire_input_device(InputDevice device) {
    DeviceBuffer& b = buffer_of(device);
    if (!b.acquired) return;
    b.acquired = false;
    b.clear();
    if (device == InputDevice::mouse) set_relative_mouse(false);
}

InputResult read_input_device(InputDevice device, InputRecord* out, int max, int* count) {
    DeviceBuffer& b = buffer_of(device);
    *count = 0;
    if (!b.open || !b.acquired) return InputResult::not_acquired;
    int n = b.count < max ? b.count : max;
    for (int i = 0; i < n; ++i) out[i] = b.records[(b.first + i) % max_buffer];
    b.first = (b.first + n) % max_buffer;
    b.count -= n;
    *count = n;
    bool overflowed = b.overflowed;
    b.overflowed = false;
    return overflowed ? InputResult::buffer_overflow : InputResult::ok;
}

bool handle_input_event(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            on_motion(e.motion);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            on_button(e.button);
            return true;
        case SDL_MOUSEWHEEL:
            on_wheel(e.wheel);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            on_key(e.key);
            return true;
        case SDL_WINDOWEVENT:
            on_window(e.window);
            return false;
        default:
            return false;
    }
}

bool is_input_in_background() {
    return in_background;
}

uint32_t read_lock_keys() {
    SDL_Keymod mods = SDL_GetModState();
    uint32_t locks = 0;
    if (mods & KMOD_NUM) locks |= lock_num;
    if (mods & KMOD_CAPS) locks |= lock_caps;
    if (mods & KMOD_SCROLL) locks |= lock_scroll;
    return locks;
}

void read_cursor_position(int32_t* x, int32_t* y) {
    int cx = 0, cy = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_GetMouseFocus() || !first_window()) {
            SDL_GetMouseState(&cx, &cy);
        } else {
            // SDL knows the pointer only once it has moved over a window:
            // until then the display tells where it is, seen from the window.
            int gx = 0, gy = 0, wx = 0, wy = 0;
            SDL_GetGlobalMouseState(&gx, &gy);
            SDL_GetWindowPosition(first_window()->sdl_window(), &wx, &wy);
            cx = gx - wx;
            cy = gy - wy;
        }
    }
    *x = cx;
    *y = cy;
}

}  // namespace plat
