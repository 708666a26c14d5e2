#include "app/GameSoundHooks.h"

#include "screens/frontend/FrontEnd.h"
#include "system/Sys.h"

GameSoundHooks game_sound_hooks;

bool GameSoundHooks::game_running() {
    return sys.running == 1 && !sys.quit;
}

bool GameSoundHooks::front_screen_shown() {
    return sand_box_panel.is_shown() || credits_screen.is_shown() || demo_screen.is_shown();
}

int GameSoundHooks::game_speed() {
    return sys.speed;
}

uint32_t GameSoundHooks::game_clock() {
    return sys.game_time;
}

uint32_t GameSoundHooks::frame_time() {
    return sys.now;
}
