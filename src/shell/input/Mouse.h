// The one input object: buffered mouse, keyboard and joysticks turned into a
// ring of input events, one of which is current per frame step, plus the
// cursor position, button and key state that every screen tests.
#pragma once
#include <cstdint>

#include "platform/input/Input.h"
#include "shell/input/Joystick.h"

enum class InputEventType : int32_t {
    LeftPress = 0,
    RightPress = 1,
    KeyPress = 2,
    JoyPress = 3,
    LeftRelease = 4,
    RightRelease = 5,
    KeyRelease = 6,
    JoyRelease = 7,
};

struct ButtonTrack {
    int32_t press_x, press_y;
    int32_t release_x, release_y;
    int32_t click_count;
    int32_t press_time, release_time;
};

struct InputEvent {
    int32_t type;
    int32_t time;
    uint16_t modifiers;
    int32_t x, y;
    int32_t key;
    uint8_t joystick;
    uint8_t button;
    JoystickState joystick_state;
};

struct MouseOrigin {
    int32_t x, y;
};

// The cursor bounds of a display mode (x 0 to width - 1, y 0 to height - 1, z 0 to 100).
struct CursorBounds {
    int32_t x_min, y_min, x_max, y_max, z_min, z_max;
};

// 32-bit integer edge tests; true on the edges as well.
bool point_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t px,
                       int32_t py);

class Mouse {
  public:
    // Modifier word.
    enum : uint16_t {
        mod_left_shift = 0x0001,
        mod_right_shift = 0x0002,
        mod_left_ctrl = 0x0004,
        mod_right_ctrl = 0x0008,
        mod_left_alt = 0x0010,
        mod_right_alt = 0x0020,
        mod_num_lock = 0x0040,
        mod_caps_lock = 0x0080,
        mod_scroll_lock = 0x0100,
        mod_insert = 0x0200,
    };
    // Arrow word.
    enum : uint16_t { arrow_left = 0x1, arrow_right = 0x2, arrow_up = 0x4, arrow_down = 0x8 };

    static constexpr int ring_size = 20;
    static constexpr int joystick_slots = 4;
    static constexpr int mouse_buffer = 200;
    static constexpr int key_buffer = 16;

    // Filled by the program: the game object's busy flag (the cursor stays
    // hidden while it is set).
    using BusyTest = bool (*)();

    Mouse();
    ~Mouse();
    Mouse(const Mouse&) = delete;
    Mouse& operator=(const Mouse&) = delete;

    void init();
    void deinit();
    void unacquire();
    void acquire();

    int poll();
    void flush();
    int next_event();

    // Tests of the current event; b: 0 left, 1 right, 2 either. They return
    // 1 for the left button, 2 for the right, 0 for no.
    int in_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    int in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) const;
    int single_click(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b) const;
    int double_click(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b) const;
    int press_in_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b) const;  // the click count
    int any_press(int b) const;                                                      // the click count
    int release_in_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b) const;
    int any_release(int b) const;
    int click_in_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b) const;
    int any_click(int b) const;
    int single_click_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                                 int b) const;
    int double_click_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                                 int b) const;
    int press_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                          int b) const;
    int release_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                            int b) const;
    int click_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                          int b) const;
    int is_down(int b) const;
    // The current event is a button's release.
    bool is_release_event() const {
        return event_type == int32_t(InputEventType::LeftRelease) ||
               event_type == int32_t(InputEventType::RightRelease);
    }
    int is_down_in_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b) const;
    int held_in_area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int b, uint32_t ms) const;

    // The character of a scan code under the modifier word, tested against a
    // wanted character or key name (mask bits select the modifier rules).
    static int key_pressed(int scan, uint16_t mods, int wanted, int mask);
    static int key_pressed_named(int scan, uint16_t mods, const char* text, int mask);
    int key_repeat_count() const;

    void set_position(int32_t new_x, int32_t new_y, int32_t new_z);
    void reset_bounds();
    void set_bounds(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t mode);
    void set_origin(int32_t new_x, int32_t new_y, MouseOrigin* saved);
    void restore_origin(const MouseOrigin& saved);
    void shift_tracks(int32_t by_x, int32_t by_y);
    void clear_current();
    void hide_cursor();
    void show_cursor();
    void set_cursor_clip(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void reset_cursor_clip();

    int scale_delta(int32_t d) const;
    int on_key_data(int scan, uint32_t data, uint32_t time);
    void update_modifiers();
    int poll_joysticks(int which);
    // One attached controller, during init; false stops the enumeration.
    bool enum_joystick(int index);

    void set_busy_test(BusyTest test) { busy_test = test; }

    // ---- State (read by screens) ----
    uint8_t initialised = 0;
    uint8_t suspended = 0;
    uint8_t lock_keys_stale = 0;
    int32_t wheel_granularity = 0;
    float speed = 1.0f;
    int32_t x = 0, y = 0, z = 0;
    int32_t left_held = 0, right_held = 0;
    int32_t dx = 0, dy = 0, dz = 0;
    int32_t previous_dx = 0, previous_dy = 0, previous_dz = 0;
    uint16_t modifiers = 0;
    uint16_t arrows = 0;
    JoystickState joystick_states[joystick_slots];
    JoystickDevice joystick_devices[joystick_slots];
    int32_t x_min = 0, y_min = 0, x_max = 0, y_max = 0, z_min = 0, z_max = 0;
    int32_t bounds_mode = 0;
    int32_t acceleration_threshold = 8;
    int32_t key_repeat_delay = 250;
    int32_t key_repeat_interval = 50;
    int32_t origin_x = 0, origin_y = 0;

    // The current event.
    uint16_t event_modifiers = 0;
    uint8_t is_mouse_event = 0;
    uint8_t is_joystick_event = 0;
    int32_t event_type = 0;
    ButtonTrack tracks[2] = {};  // left, right
    int32_t key_code = 0;
    int32_t key_char = 0;
    int32_t event_time = 0;
    uint8_t event_joystick = 0;
    uint8_t event_button = 0;
    JoystickState event_joystick_state;

    uint8_t held[2] = {};  // left, right, as the events saw them
    int32_t last_press_time[2] = {};
    int32_t held_key_code = 0;
    int32_t held_key_char = 0;
    int32_t held_key_time = 0;

  private:
    template <class Test>
    int test_buttons(int b, Test test) const;
    int test_press(int b, int32_t count_wanted, bool count_at_least) const;
    bool queue_event(InputEventType type, uint32_t time, int32_t key, uint8_t joystick, uint8_t button);
    bool is_ring_full() const;
    int read_records();
    bool on_mouse_record(const plat::InputRecord& r, bool* moved);
    void clamp_x();
    void clamp_y();
    void clamp_position();
    void project_into_diamond();
    void redraw_cursor();
    CursorBounds read_mode_bounds() const;

    InputEvent ring[ring_size];
    int32_t write_index = 0;
    int32_t read_index = 0;

    plat::InputRecord mouse_records[mouse_buffer];
    plat::InputRecord key_records[key_buffer];
    uint8_t joystick_image[plat::joystick_state_size];

    bool devices_open = false;
    BusyTest busy_test = nullptr;
};

extern Mouse mouse;
