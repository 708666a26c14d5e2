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
GameOptionMenu game_option_menu("game_option_menu");
