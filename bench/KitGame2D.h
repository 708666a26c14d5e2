// The kit's game in a hidden window with the GL device and the 2D layer,
// where the benchmarks of the 2D screens start: the kit's folder
// (ZM_SAMPLE_DATA) made current, the "STD" set opened, the game's resources
// loaded and the font "font_verdana_10" made; or, for a screen that loads
// only its own resources, the lighter `Screen2D`.
#pragma once
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "Gl2DLayer.h"
#include "core/data/GameSet.h"
#include "game/Game.h"
#include "platform/system/Path.h"
#include "shell/window/Settings.h"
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

// The kit's folder made current (the one before again when it goes), the
// screen's size set, the window opened, the font made, the game-play table
// read and the sets listed; `opened` is false when the kit's folder is not
// given or the window cannot open. The screen's own parts are freed before.
struct Screen2D {
    SDL_Window* window = nullptr;
    std::filesystem::path previous;
    bool opened = false;

    Screen2D(int width, int height) {
        const char* sample = std::getenv("ZM_SAMPLE_DATA");
        if (!sample) return;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(sample);
        plat::forget_path_cache();
        settings.screen_width = width;
        settings.screen_height = height;
        if (!bench2d::open(&window, width, height)) return;
        font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
        game.load_game_play();
        game_set.init();
        opened = true;
    }
    ~Screen2D() {
        game_set.deinit();
        font_verdana.deinit();
        bench2d::close(window);
        if (!previous.empty()) std::filesystem::current_path(previous);
    }
    Screen2D(const Screen2D&) = delete;
    Screen2D& operator=(const Screen2D&) = delete;
};

}  // namespace kit_game_2d
