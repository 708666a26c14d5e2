// The in-game panels, messages, tips and tutorial.
#pragma once
#include "screens/Screen.h"

extern Screen mini_map, restaurant_panel, adventure_panel, end_of_month_report, close_firm_panel, tips_panel,
    message_panel, tutorial_panel, bot_menu_bar;
