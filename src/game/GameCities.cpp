// The cities of a new game.
#include <cstdio>

#include "city/CityArray.h"
#include "core/data/GamePlayRes.h"
#include "core/values/Misc.h"
#include "game/Game.h"
#include "view/CityView.h"

void Game::create_cities() {
    char key[16];
    std::snprintf(key, sizeof key, "mapName%d", misc.random_range(1, 5));
    const char* map_name = game_play_res.get_value("MAINMENU", key);
    const int count = game_play_res.get_int("MAINMENU", "numCity");
    // Mode 1: the map's placeholder buildings and restaurants become real.
    int16_t first = 0;
    for (int n = 0; n < count; ++n) {
        const int16_t id = city_array.add_city_by_map(map_name, 1);
        if (!first) first = id;
    }
    // The restaurants' first ratings and upgrades follow here, for the shown
    // city only, once restaurants run.
    city_view.set_city(first);
}
