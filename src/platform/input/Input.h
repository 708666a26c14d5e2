// Buffered input devices on SDL2 events, in the form DirectInput 8 gave them:
// a relative mouse, a keyboard reporting set-1 scan codes (extended keys with
// 0x80) and up to four joysticks read through a 272-byte state image.
//
// While the input is open, the window's event pump hands its input events to
// handle_input_event; the devices buffer what concerns them while acquired. Time stamps come from
// plat::ticks_ms, so click times follow the program's one clock. Nothing here
// allocates after the devices are open.
#pragma once
#include <cstdint>

union SDL_Event;

namespace plat {

// One buffered record of the mouse or the keyboard.
struct InputRecord {
    uint32_t offset;    // mouse: an InputMouseOffset; keyboard: the scan code
    uint32_t data;      // axis movement (a signed value) or 0x80 for down, 0 for up
    uint32_t time;      // ms
    uint32_t sequence;  // shared by all devices: orders mouse against keyboard
};

// Offsets in the standard mouse data format (three axes, four buttons).
enum InputMouseOffset : uint32_t {
    mouse_x = 0,
    mouse_y = 4,
    mouse_z = 8,
    mouse_button0 = 12,
    mouse_button1 = 13,
    mouse_button2 = 14,
    mouse_button3 = 15,
};

enum class InputResult {
    ok,
    already_acquired,  // acquire on an acquired device
    buffer_overflow,   // read: records were dropped since the last read
    not_acquired,      // read or poll on a device that is not acquired
    failed,
};

enum class InputDevice { mouse, keyboard };

// The wheel reports this much per notch.
constexpr int32_t wheel_granularity = 120;

// True after the window lost the focus, until it gains it again.
bool is_input_in_background();

// Lock-key states as the system keeps them.
enum : uint32_t { lock_num = 0x1, lock_caps = 0x2, lock_scroll = 0x4 };

// Starts the event and joystick subsystems and takes the window pump's input
// events; false when SDL refuses.
bool open_input();
void close_input();

// A device buffers at most `buffer_size` records (capped at 256); later ones
// are dropped until it is read. Closing forgets the buffered records.
bool open_input_device(InputDevice device, int buffer_size);
void close_input_device(InputDevice device);

// Acquired devices buffer events; an unacquired one drops its buffer. The
// mouse is in relative mode while acquired. Losing the focus unacquires
// every device, and acquire fails until the focus returns.
InputResult acquire_input_device(InputDevice device);
void unacquire_input_device(InputDevice device);

// Moves up to `max` of the oldest records into `out`; `count` gets how many.
InputResult read_input_device(InputDevice device, InputRecord* out, int max, int* count);

// Feeds one SDL event to the devices; true when it was a mouse or keyboard
// event, which the pump need not handle further. Focus changes are noted and
// left to the pump (false). SDL's own key repeats are dropped.
bool handle_input_event(const SDL_Event& event);

// The set-1 scan code of an SDL scan code (extended keys | 0x80), 0 when the
// key has none.
uint8_t scan_code_of(int sdl_scancode);

// Num, Caps and Scroll Lock as the system has them (lock_* bits).
uint32_t read_lock_keys();

// The system cursor's position in the window.
void read_cursor_position(int32_t* x, int32_t* y);

// ---- Joysticks --------------------------------------------------------------

constexpr int joystick_state_size = 272;

// Byte offsets in the state image.
constexpr int joystick_axis_offset = 0;     // 8 int32 axes: X Y Z Rx Ry Rz slider slider
constexpr int joystick_pov_offset = 32;     // 4 int32 hats, hundredths of a degree, -1 centred
constexpr int joystick_button_offset = 48;  // 128 bytes, 0x80 when down

enum class JoyObjectKind { axis, button, pov };
enum class JoyAxisType { x, y, z, rx, ry, rz, slider };

struct JoyObject {
    JoyObjectKind kind;
    JoyAxisType axis;  // axis objects only
    int instance;      // axis: slot in the axis block; pov: hat number; button: button number
};

// The controllers attached now (at most this many are opened).
constexpr int joystick_max_open = 4;
int count_joysticks();

// Opens attached controller `index`; returns a handle, or -1.
int open_joystick(int index);
void close_joystick(int handle);

// The controller's objects: axes, then hats, then buttons; returns the count
// written (at most max).
int list_joystick_objects(int handle, JoyObject* out, int max);

// The range of an axis object (by instance); false when there is none.
bool read_joystick_range(int handle, int instance, int32_t* min, int32_t* max);

InputResult acquire_joystick(int handle);
void unacquire_joystick(int handle);
InputResult poll_joystick(int handle);
InputResult read_joystick_state(int handle, uint8_t* state);

}  // namespace plat
