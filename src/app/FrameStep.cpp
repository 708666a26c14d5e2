// The frame step: one queued input event becomes current; a press ends a
// fast-forward; the pop-up window and the view take the event; then the
// shell's hot keys.
#include "app/GameTick.h"
#include "app/QuickSave.h"
#include "game/Tutorial.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "system/Sys.h"
#include "ui/PopUpWin.h"
#include "ui/TextBox.h"
#include "view/city/CityView.h"

namespace {

// Modifier rules of the key tests.
enum : int {
    need_shift = 0x2,
    need_ctrl = 0x4,
    need_alt = 0x8,
    also_lower_case = 0x100,
    any_shift = 0x200,
    any_keypad = 0x4000,
    translate = 0x8000,
};
constexpr int alt_key = need_alt | any_shift | any_keypad | translate;
constexpr int ctrl_key = need_ctrl | any_shift | any_keypad | translate;
constexpr int alt_shift_key = need_shift | need_alt | also_lower_case;
constexpr int32_t key_f11 = 0x5700;
constexpr int contest_bonus = 10;

bool key_is(int wanted, int mask) {
    return mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_code &&
           Mouse::key_pressed(mouse.key_code, mouse.event_modifiers, wanted, mask) != 0;
}

bool key_is_either(int upper, int lower, int mask) {
    return key_is(upper, mask) || key_is(lower, mask);
}

// A mouse press or a key other than "0" ends a fast-forward.
bool ends_fast_forward(bool have_event) {
    if (!have_event) return false;
    const auto type = InputEventType(mouse.event_type);
    if (type == InputEventType::LeftPress || type == InputEventType::RightPress) return true;
    return type == InputEventType::KeyPress && mouse.key_char != 0 && mouse.key_char != '0';
}

}  // namespace

void game_frame_step() {
    if (city_view.camera_control && mouse_cursor.current_shape == 8) mouse_cursor.set_shape(1);
    const bool have_event = mouse.next_event() != 0;

    if (sys.is_fast_forward() && ends_fast_forward(have_event)) {
        sys.restore_speed(true);
        return;
    }
    if (rt_popup_window.detect() != PopUpWin::nothing || rt_popup_window.is_open()) return;

    // Written from the frame that this iteration presents.
    if (key_is_either('S', 's', alt_key)) sys.dump_screen();

    if (sys.view_mode == view_modes::city)
        city_view.detect();
    else if (sys.view_mode == view_modes::place)
        place_view.detect();

    if (tutorial.is_active() || focused_text_box) return;

    const bool shift = mouse.event_modifiers & (Mouse::mod_left_shift | Mouse::mod_right_shift);
    if (mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char == key_f11 && !shift)
        dev_keys = dev_keys ? 0 : 1;

    if (key_is_either('L', 'l', ctrl_key)) quick_load();
    if (key_is_either('S', 's', ctrl_key)) quick_save();

    if (sys.view_mode == view_modes::place && key_is('F', alt_shift_key)) {
        Place* p = place_view.get_place();
        if (p && p->cook_cont.is_playing()) p->cook_cont.score += contest_bonus;
    }
}
