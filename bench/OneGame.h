// One new game of the kit for every benchmark of a program, on the game's
// own hooks, in the city view: a second new game in the same process would
// start on the first one's leftovers, so it starts once and stops at the end.
#pragma once

#include "app/GameHooks.h"
#include "game/Game.h"
#include "screens/frontend/Progress.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"

namespace one_game {

inline bool started = false;

// False when the system object did not start.
inline bool start() {
    if (started) return true;
    if (!display_options.read(option_file_name)) display_options.set_defaults();
    if (!settings.read(config_file_name)) settings.set_defaults();
    sys.set_hooks(&game_hooks);
    sys.quit = 0;
    if (!sys.init(nullptr)) return false;
    game.init();
    game.load_resources();
    game.new_game();
    sys.set_view_mode(view_modes::city, true);
    progress.finish();
    started = true;
    return true;
}

inline void stop() {
    if (!started) return;
    started = false;
    game.deinit_ingame_data();
    game.free_resources();
    game.deinit();
    sys.deinit();
}

}  // namespace one_game
