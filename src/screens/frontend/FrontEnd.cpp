#include "screens/frontend/FrontEnd.h"

#include <cstdio>

#include "core/values/Misc.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "ui/View2D.h"

Screen main_menu("main_menu");
WinLosIn win_lose_screen("win_lose_screen");
OpMenu option_menu("option_menu");
Screen sand_box_panel("sand_box_panel");
Screen credits_screen("credits_screen");
Screen demo_screen("demo_screen");
GameOptionMenu game_option_menu("game_option_menu");
Progress progress;

void Progress::start(int t, int n) {
    running = 1;
    exit_dimmed = 0;
    redrawn = 0;
    type = t;
    steps = n;
    done = 0;
}

void Progress::step(const char* step_text) {
    std::snprintf(text, sizeof text, "%s", step_text ? step_text : "");
    if (running) ++done;
    if (watcher) watcher(text);
    const uint32_t now = Misc::get_time();
    if (redrawn && now - last_redraw < redraw_interval_ms) return;
    redrawn = 1;
    last_redraw = now;
    Game::refresh_screen(&view_2d, nullptr);
}

void Progress::finish() {
    running = 0;
}

void WinLosIn::show(int r, int f) {
    result = r;
    form = f;
    Screen::show();
    game_clock.stop();
}

void WinLosIn::hide() {
    const bool was_shown = is_shown();
    Screen::hide();
    if (was_shown) game_clock.start();
}
