#include "view/CityView.h"

#include "game/GameEventSys.h"
#include "game/MessageSys.h"
#include "game/StaffRes.h"
#include "system/Sys.h"

CityView city_view;

void CityView::process() {
    process_step.mark();
    message_sys.process();
}

void CityView::activate() {
    message_sys.enable();
    game_event_sys.enable();
    staff_res.refresh(true);
}

void CityView::update_mode(int mode) {
    city_mode = mode;
    message_sys.disable();
    game_event_sys.clear();
}

void CityView::save_clock() {
    saved_clock = game_clock;
    saved_game_time = sys.game_time;
    saved_speed = sys.speed;
    clock_saved = 1;
}

bool CityView::restore_clock() {
    if (!clock_saved) return false;
    clock_saved = 0;
    game_clock = saved_clock;
    sys.game_time = saved_game_time;
    sys.set_speed(saved_speed, false);
    return true;
}

void CityView::start_camera_transition(const CitySetting& target) {
    transition_target = target;
    transition_started = 1;
}
