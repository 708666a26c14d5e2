// Joysticks as state images: axes in the order the system lists them (X, Y,
// Z, Rx, Ry, Rz, then sliders) at 4 bytes each, hats as hundredths of a
// degree, buttons as bytes with 0x80 when down.
#include <SDL.h>

#include <cstring>

#include "platform/input/Input.h"

namespace plat {
namespace {

constexpr int max_axes = 8;
constexpr int max_hats = 4;
constexpr int max_buttons = 128;
constexpr int32_t axis_limit = 32767;

struct Slot {
    SDL_Joystick* joystick = nullptr;
    bool acquired = false;
};

Slot slots[joystick_max_open];

Slot* slot_of(int handle) {
    if (handle < 0 || handle >= joystick_max_open || !slots[handle].joystick) return nullptr;
    return &slots[handle];
}

int count_of(int n, int max) {
    return n < 0 ? 0 : n < max ? n : max;
}

JoyAxisType axis_type(int instance) {
    static constexpr JoyAxisType types[6] = {JoyAxisType::x,  JoyAxisType::y,  JoyAxisType::z,
                                             JoyAxisType::rx, JoyAxisType::ry, JoyAxisType::rz};
    return instance < 6 ? types[instance] : JoyAxisType::slider;
}

int32_t hat_angle(Uint8 hat) {
    switch (hat) {
        case SDL_HAT_UP:
            return 0;
        case SDL_HAT_RIGHTUP:
            return 4500;
        case SDL_HAT_RIGHT:
            return 9000;
        case SDL_HAT_RIGHTDOWN:
            return 13500;
        case SDL_HAT_DOWN:
            return 18000;
        case SDL_HAT_LEFTDOWN:
            return 22500;
        case SDL_HAT_LEFT:
            return 27000;
        case SDL_HAT_LEFTUP:
            return 31500;
        default:
            return -1;
    }
}

void put_int32(uint8_t* p, int32_t v) {
    uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(u >> (8 * i));
}

}  // namespace

int count_joysticks() {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return 0;
    int n = SDL_NumJoysticks();
    return n < 0 ? 0 : n;
}

int open_joystick(int index) {
    for (int h = 0; h < joystick_max_open; ++h) {
        if (slots[h].joystick) continue;
        SDL_Joystick* j = SDL_JoystickOpen(index);
        if (!j) return -1;
        slots[h] = {j, false};
        return h;
    }
    return -1;
}

void close_joystick(int handle) {
    Slot* s = slot_of(handle);
    if (!s) return;
    SDL_JoystickClose(s->joystick);
    *s = {};
}

int list_joystick_objects(int handle, JoyObject* out, int max) {
    Slot* s = slot_of(handle);
    if (!s) return 0;
    int n = 0;
    int axes = count_of(SDL_JoystickNumAxes(s->joystick), max_axes);
    int hats = count_of(SDL_JoystickNumHats(s->joystick), max_hats);
    int buttons = count_of(SDL_JoystickNumButtons(s->joystick), max_buttons);
    for (int i = 0; i < axes && n < max; ++i) out[n++] = {JoyObjectKind::axis, axis_type(i), i};
    for (int i = 0; i < hats && n < max; ++i) out[n++] = {JoyObjectKind::pov, JoyAxisType::x, i};
    for (int i = 0; i < buttons && n < max; ++i) out[n++] = {JoyObjectKind::button, JoyAxisType::x, i};
    return n;
}

bool read_joystick_range(int handle, int instance, int32_t* min, int32_t* max) {
    Slot* s = slot_of(handle);
    if (!s || instance < 0 || instance >= count_of(SDL_JoystickNumAxes(s->joystick), max_axes)) return false;
    *min = -axis_limit;
    *max = axis_limit;
    return true;
}

InputResult acquire_joystick(int handle) {
    Slot* s = slot_of(handle);
    if (!s || is_input_in_background()) return InputResult::failed;
    if (s->acquired) return InputResult::already_acquired;
    s->acquired = true;
    return InputResult::ok;
}

void unacquire_joystick(int handle) {
    if (Slot* s = slot_of(handle)) s->acquired = false;
}

InputResult poll_joystick(int handle) {
    Slot* s = slot_of(handle);
    if (!s) return InputResult::failed;
    if (!s->acquired) return InputResult::not_acquired;
    SDL_JoystickUpdate();
    return SDL_JoystickGetAttached(s->joystick) ? InputResult::ok : InputResult::failed;
}

InputResult read_joystick_state(int handle, uint8_t* state) {
    Slot* s = slot_of(handle);
    if (!s) return InputResult::failed;
    if (!s->acquired) return InputResult::not_acquired;
    SDL_Joystick* j = s->joystick;
    std::memset(state, 0, joystick_state_size);
    int axes = count_of(SDL_JoystickNumAxes(j), max_axes);
    for (int i = 0; i < axes; ++i) {
        int32_t v = SDL_JoystickGetAxis(j, i);
        put_int32(state + joystick_axis_offset + 4 * i, v < -axis_limit ? -axis_limit : v);
    }
    int hats = count_of(SDL_JoystickNumHats(j), max_hats);
    for (int i = 0; i < max_hats; ++i) {
        put_int32(state + joystick_pov_offset + 4 * i, i < hats ? hat_angle(SDL_JoystickGetHat(j, i)) : -1);
    }
    int buttons = count_of(SDL_JoystickNumButtons(j), max_buttons);
    for (int i = 0; i < buttons; ++i)
        state[joystick_button_offset + i] = SDL_JoystickGetButton(j, i) ? 0x80 : 0;
    return InputResult::ok;
}

}  // namespace plat
