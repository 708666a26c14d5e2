#include "screens/frontend/FrontEnd.h"

#include <cstdio>

#include "game/Game.h"
#include "game/calendar/GameClock.h"

MainMenu main_menu("main_menu");
WinLosIn win_lose_screen("win_lose_screen");
OpMenu option_menu("option_menu");
Screen sand_box_panel("sand_box_panel");
Screen credits_screen("credits_screen");
Screen demo_screen("demo_screen");
GameOpti game_option_menu("game_option_menu");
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
