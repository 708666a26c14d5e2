#include "screens/ingame/InGame.h"

#include "game/calendar/GameClock.h"

Screen mini_map("mini_map");
Screen restaurant_panel("restaurant_panel");
Screen adventure_panel("adventure_panel");
EndMonth end_of_month_report("end_of_month_report");
Screen close_firm_panel("close_firm_panel");
Screen tips_panel("tips_panel");
Screen message_panel("message_panel");
Screen tutorial_panel("tutorial_panel");
Screen bot_menu_bar("bot_menu_bar");

void EndMonth::show() {
    Screen::show();
    game_clock.stop();
}

void EndMonth::hide() {
    const bool was_shown = is_shown();
    Screen::hide();
    if (was_shown) game_clock.start();
}
