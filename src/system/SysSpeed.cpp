// Game speed (pause, resume, fast-forward) and the view switch.
#include "core/data/GamePlayRes.h"
#include "shell/input/MouseCursor.h"
#include "system/Sys.h"

void Sys::pause() {
    if (running != 1) return;
    running = 0;
    saved_speed = speed;
    saved_ff_stamp = ff_stamp;
    speed = 0;
    ff_stamp = 0;
}

void Sys::resume() {
    if (running != 0) return;
    running = 1;
    speed = saved_speed;
    ff_stamp = saved_ff_stamp;
}

void Sys::set_speed(int value, bool timed) {
    if (value == 0) {
        pause();
        return;
    }
    if (timed) {
        ff_stamp = now;
        speed_before_ff = running == 1 ? speed : saved_speed;
    } else {
        ff_stamp = 0;
    }
    speed = int16_t(value);
    running = 1;
}

void Sys::restore_speed(bool back) {
    set_speed(back ? speed_before_ff : 1, false);
}

bool Sys::frame_due() {
    if (!skip_frame_ms_read) {
        skip_frame_ms = uint32_t(game_play_res.get_int("SYS", "SKIPFRDU"));
        skip_frame_ms_read = true;
    }
    if (speed == 0 || ff_stamp == 0) return true;
    return now - ff_stamp > skip_frame_ms;
}

void Sys::set_view_mode(int mode, bool restore_speed_flag) {
    mouse_cursor.set_shape(8);
    if (view_mode != view_modes::none) hooks->leave_view(view_mode);
    if (mode != view_mode) {
        prev_view_mode = view_mode;
        view_mode = int8_t(mode);
        if (mode != view_modes::none) hooks->play_music_event(1);
        hooks->stop_all_sounds(1, 1);
    }
    if (view_mode != view_modes::none) hooks->enter_view(view_mode);
    bool restored = false;
    if (prev_view_mode == view_modes::city && view_mode == view_modes::place) hooks->save_city_clock();
    if (view_mode == view_modes::city && prev_view_mode == view_modes::place)
        restored = hooks->restore_city_clock();
    if (restore_speed_flag && !restored) restore_speed(false);
}
