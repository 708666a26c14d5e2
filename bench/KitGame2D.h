// The kit's game in a hidden window with the GL device and the 2D layer,
// where the benchmarks of the 2D screens start: the kit's folder
// (ZM_SAMPLE_DATA) made current, the "STD" set opened, the game's resources
// loaded and the font "font_verdana_10" made.
#pragma once
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>

#include "Gl2DLayer.h"
#include "core/data/GameSet.h"
#include "game/Game.h"
#include "ui/Font.h"

namespace kit_game_2d {

// False when the kit's folder is not given or the window cannot open.
inline bool open(SDL_Window** window, int width = 800, int height = 600) {
    const char* data = std::getenv("ZM_SAMPLE_DATA");
    if (!data || chdir(data) != 0) return false;
    if (!bench2d::open(window, width, height)) return false;
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    game.init();
    game.load_resources();
    font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
    return true;
}

// The other way round; the caller's own parts are freed before.
inline void close(SDL_Window* window) {
    font_verdana.deinit();
    game.free_resources();
    game.deinit();
    game_set.deinit();
    bench2d::close(window);
}

}  // namespace kit_game_2d
