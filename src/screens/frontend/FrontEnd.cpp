#include "screens/frontend/FrontEnd.h"

#include <cstdio>

#include "game/Game.h"
#include "game/calendar/GameClock.h"

int Demo_S::deinit() {
    for (Button& b : buttons) b.deinit();
    picture = 0;
    return 1;
}

