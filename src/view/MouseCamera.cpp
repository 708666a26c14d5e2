#include <algorithm>
#include <cmath>

#include "city/City.h"
#include "game/tables/CameraConstants.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/GameOpti.h"
#include "screens/ingame/InGame.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "view/BaseView.h"

namespace {

constexpr uint16_t shift_keys = Mouse::mod_left_shift | Mouse::mod_right_shift;
constexpr uint16_t ctrl_keys = Mouse::mod_left_ctrl | Mouse::mod_right_ctrl;
constexpr uint16_t alt_keys = Mouse::mod_left_alt | Mouse::mod_right_alt;
constexpr float max_turn = 2.9670597f;  // 170 degrees a step

bool held(uint16_t keys) {
    return (mouse.modifiers & keys) != 0;
}

// The camera-speed setting scales every step.
float speed_factor() {
    return float(int8_t(settings.scroll_speed)) * 0.2f;
}

// The orbit's eye of a setting, as a point.
void eye_of(const CameraSetting& s, float out[3]) {
    CameraOrbit orbit;
    orbit.set_from_setting(s);
    out[0] = orbit.eye.x;
    out[1] = orbit.eye.y;
    out[2] = orbit.eye.z;
}

}  // namespace

void BaseView::move_camera_step(CameraSetting setting, int32_t move_time, float decel_part) {
    limit_camera_setting(setting);
    if (!camera_settings_differ(setting, camera.to)) return;
    const CameraSetting present = get_camera_setting();
    if (const City* city = get_city(); city && !get_floor()) {
        float eye[3], new_eye[3];
        eye_of(present, eye);
        eye_of(setting, new_eye);
        if (!city->find_city_box_at(eye) && city->find_city_box_at(new_eye)) return;
    }
    camera.start_transition(present, setting);
    camera.duration = move_time;
    camera.decel_part = decel_part;
}

void BaseView::process_mouse_scroll(bool ignore_keys) {
    if (held(shift_keys | ctrl_keys | alt_keys) || sys.is_fast_forward()) return;
    float dx = 0, dy = 0;
    bool edge = false;
    if (mouse.left_held && mouse.right_held) {
        const ButtonTrack& later =
            mouse.tracks[1].press_time > mouse.tracks[0].press_time ? mouse.tracks[1] : mouse.tracks[0];
        dx = float(mouse.x - later.press_x);
        dy = float(mouse.y - later.press_y);
    } else {
        auto step = [&](bool when, float& d, float by) {
            if (!when) return;
            d += by;
            edge = true;
        };
        step(mouse.x <= 1, dx, -1);
        step(mouse.y <= 1, dy, -1);
        step(mouse.x >= settings.screen_width - 2, dx, 1);
        step(mouse.y >= settings.screen_height - 2, dy, 1);
        if (!ignore_keys) {
            step(mouse.arrows & Mouse::arrow_left, dx, -1);
            step(mouse.arrows & Mouse::arrow_up, dy, -1);
            step(mouse.arrows & Mouse::arrow_right, dx, 1);
            step(mouse.arrows & Mouse::arrow_down, dy, 1);
        }
    }
    if (dx == 0 && dy == 0) {
        scroll_start_time = 0;
        return;
    }
    const MouseCameraValues& v = mouse_camera_values;
    const int e = edge ? 1 : 0, f = get_floor() ? 0 : 1;
    const float time_factor =
        scroll_start_time ? std::pow(float(sys.now - scroll_start_time), v.scroll_time_power[e][f]) : 1.0f;
    CameraSetting s = get_camera_setting();
    const float g = std::pow(s.distance, v.scroll_distance_power[e][f]) * time_factor * v.scroll_factor[e][f];
    const float term = v.scroll_term[e][f];
    s.move_relative((dx * g + term) * speed_factor(), (dy * g + term) * speed_factor());
    move_camera_step(s, v.move_time, v.decel_part);
    if (!scroll_start_time) scroll_start_time = sys.now;
}

void BaseView::process_mouse_zoom() {
    if (held(ctrl_keys | alt_keys)) return;
    const MouseCameraValues& v = mouse_camera_values;
    const int f = get_floor() ? 0 : 1;
    float delta = 0;
    const bool reversed = (mouse.dz > 0 && mouse.previous_dz < 0) || (mouse.dz < 0 && mouse.previous_dz > 0);
    if (mouse.dz != 0 && !reversed && !held(shift_keys) && is_wheel_free()) {
        const int granularity = mouse.wheel_granularity ? mouse.wheel_granularity : 120;
        delta = -float(mouse.dz) * float(granularity) / 120.0f * v.wheel_zoom[f];
    }
    if (held(shift_keys) && mouse.right_held)
        delta = float(mouse.y - mouse.tracks[1].press_y) * v.drag_zoom[f];
    if (delta == 0) return;
    CameraSetting s = get_camera_setting();
    s.distance += speed_factor() * delta;
    move_camera_step(s, v.move_time, v.decel_part);
}

void BaseView::process_mouse_rotate() {
    if (held(shift_keys | ctrl_keys | alt_keys)) return;
    if (!mouse.right_held || mouse.left_held) return;
    const MouseCameraValues& v = mouse_camera_values;
    const int f = get_floor() ? 0 : 1;
    float dh = float(mouse.x - mouse.tracks[1].press_x) * v.heading_factor[f];
    float dv = float(mouse.y - mouse.tracks[1].press_y) * v.pitch_factor[f];
    if (dh == 0 && dv == 0) return;
    dh = std::clamp(dh * speed_factor(), -max_turn, max_turn);
    dv *= speed_factor();
    CameraSetting s = get_camera_setting();
    s.heading += dh;
    s.pitch -= dv;
    move_camera_step(s, v.move_time, v.decel_part);
}

// The screens whose lists the wheel scrolls keep it from the camera.
bool BaseView::is_wheel_free() const {
    if (report_panel.is_shown()) return false;
    if (chef_panel.get_flag() && chef_panel.page == 1) return false;
    if (recipe_menu_interface.get_flag() && recipe_menu_interface.dropdown_open) return false;
    if (game_option_menu.is_shown() && (game_option_menu.get_tab() == GameOpti::tab_load ||
                                        game_option_menu.get_tab() == GameOpti::tab_save))
        return false;
    if (buy_ingredients_panel.is_shown() || upgrade_exterior_panel.is_shown()) return false;
    const int32_t h = settings.screen_height;
    if (restaurant_panel.is_shown() && restaurant_panel.page == 0 &&
        mouse.in_area(8, 32, 248, h - 1 - RestPane::list_bottom_margin))
        return false;
    if (customer_panel.get_flag() && customer_panel.view == 1 &&
        mouse.in_area(8, 32, 240, h - CustomIn::list_bottom_margin))
        return false;
    return true;
}
