#include "screens/frontend/FrontEnd.h"

#include <cstdio>

#include "game/Game.h"
#include "game/calendar/GameClock.h"

int Demo_S::deinit() {
    for (Button& b : buttons) b.deinit();
    picture = 0;
    return 1;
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
