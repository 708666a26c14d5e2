// The main loop: one governed rate of 50 iterations a second. A frame is
// prepared at the end of one iteration and drawn and presented in the next;
// iterations that draw nothing count the idle frame time. While frames show
// nothing new the loop sleeps longer, until input comes.
#include <algorithm>

#include "core/data/GamePlayRes.h"
#include "engine/device/DeviceManager.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "platform/input/Cursor.h"
#include "platform/system/Clock.h"
#include "platform/window/Window.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/FrameGovernor.h"
#include "system/CpuUsage.h"
#include "system/Sys.h"
#include "ui/View2D.h"

void Sys::run(int resume) {
    if (!resume) {
        hooks->open_intro_place();
        set_view_mode(view_modes::place, true);
    }
    hooks->finish_progress();
    mouse.flush();
    redraw = 1;
    main_loop(resume);
}

void Sys::begin_loop() {
    if (!idle_frame_ms_read) {
        idle_frame_ms = game_play_res.get_float("SYS", "FRIDURA");
        idle_frame_ms_read = true;
    }
    cpu_usage.init(153);
    frame_governor.init(50, 50, 0, plat::ticks_ms());
    frame_count = 0;
    game_time = plat::ticks_ms();
    now = game_time;
    plat::show_cursor(false);
    first_iteration = true;
}

void Sys::main_loop(int) {
    begin_loop();
    while (!quit) {
        plat::Message m;
        if (plat::peek_message(m)) {
            if (m.id == plat::msg_quit) {
                quit = 1;
                break;
            }
            plat::translate_message(m);
            plat::dispatch_message(m);
            // Back to the messages: an iteration runs only when none waits.
            // Input events are not messages, so they cannot hold it back.
            continue;
        }
        if (!wait_for_iteration()) continue;
        run_iteration();
    }
    cpu_usage.deinit();
}

bool Sys::wait_for_iteration() {
    const uint32_t t = plat::ticks_ms();
    const uint32_t wait = frame_governor.wait_time(t);
    if (!still) return !plat::wait_message_or_input(wait, wait);
    // Nothing new was shown: sleep until input comes or the still period
    // ends. The time past the governor's time-out is stopped on its watch,
    // so it does not count as lag.
    const uint32_t period = uint32_t(frame_governor.period());
    const uint32_t longer = still_period_ms > period ? still_period_ms - period : 0;
    const bool message = plat::wait_message_or_input(wait, wait + longer);
    const uint32_t after = plat::ticks_ms();
    if (after - t > wait) {
        frame_governor.start_watch(t + wait);
        frame_governor.stop_watch(after);
    }
    return !message;
}

bool Sys::present_repeated() const {
    const gfx::Device* device = device_manager.get_device();
    return device && device->last_present_repeated();
}

void Sys::run_iteration() {
    if (first_iteration) {
        last_tick = plat::ticks_ms();
        first_iteration = false;
    }
    const uint64_t cycles = CpuUsage::read_time();
    cpu_usage.frame_end(cycles - cpu_usage.frame_start);
    cpu_usage.frame_start = cycles;

    restore_device();
    // The governor measures its period from the start of this iteration;
    // last_tick, taken late in the previous one, would make every other wait
    // nothing and double the rate.
    frame_governor.update(plat::ticks_ms());
    if (frame_ms > 0 && now - last_rate_time > 1000) {
        frame_rate = 1000.0f / float(frame_ms);
        last_rate_time = now;
    }
    frame_drawn = false;
    if (active && !suspended) {
        const bool render_wanted = frame_governor.render_due() || redraw;
        if (frame_prepared || (render_wanted && (ff_draw || frame_due()))) {
            if (view_mode == view_modes::city && !hooks->front_end_shown()) {
                if (is_fast_forward()) {
                    ff_draw = 0;
                    mouse.hide_cursor();
                    mouse.set_position(display_mode.width / 2, display_mode.height / 2, mouse.z);
                } else {
                    ff_draw = 1;
                    mouse.show_cursor();
                }
            }
            render();
            ++frame_count;
            frame_drawn = true;
            redraw = 0;
            poll_input();
            frame_step();
            ff_draw = ff_draw && is_fast_forward();
            mouse.previous_dx = mouse.dx;
            mouse.previous_dy = mouse.dy;
            mouse.previous_dz = mouse.dz;
            mouse.dx = mouse.dy = mouse.dz = 0;
        }

        const uint32_t t = plat::ticks_ms();
        frame_ms = frame_drawn ? std::min<uint32_t>(t - last_tick, 1000) : uint32_t(idle_frame_ms);
        time_scale = frame_ms == 0 ? 1.0f : std::min(float(frame_ms) / 1000.0f * 30.0f, 5.0f);
        game_step = int32_t(speed) * int32_t(frame_ms);
        game_time += uint32_t(game_step);
        now = t;
        last_tick = plat::ticks_ms();
        if (frame_drawn && is_fast_forward()) ff_stamp = now;

        if (frame_governor.process_due()) process();

        if ((frame_governor.render_due() || redraw) && (ff_draw || frame_due())) {
            pre_render();
            frame_prepared = 1;
        } else {
            frame_prepared = 0;
        }

        const bool presented = active && !suspended && frame_drawn && present_hold == 0;
        if (presented) present_frame();
        if (present_hold > 0) --present_hold;
        // An iteration that drew nothing counts the idle frame time, which
        // holds only at the governed rate (a fast-forward's skipped frames):
        // it is not still.
        still = presented && present_repeated();
    } else {
        still = true;
    }
    frame_governor.end_frame();
}

void Sys::set_clock(uint32_t to) {
    const uint32_t delta = to - now;
    plat::shift_clock(delta);
    frame_governor.shift(delta);
    now = to;
    last_tick += delta;
    last_rate_time += delta;
}

void Sys::render() {
    device_manager.begin_frame_stats();
    if (view_mode == view_modes::city || view_mode == view_modes::place) hooks->render_view(view_mode);
    texture_array.purge_unused(2);
    texture_array.process_loads();
    if (view_mode == view_modes::test_scene) {
        if (main_view.can_render()) main_view.render();
        if (view_2d.can_render()) view_2d.render();
    }
    device_manager.end_frame_stats();
}

void Sys::pre_render() {
    if (view_mode == view_modes::city || view_mode == view_modes::place) hooks->pre_render_view(view_mode);
    if (view_mode == view_modes::test_scene && main_view.can_render()) main_view.update_render_order();
}

void Sys::poll_input() {
    mouse.poll();
}
