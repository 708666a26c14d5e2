// The cities of a new game.
#include <cstdio>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/data/GamePlayRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmNRes.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "view/city/CityView.h"

namespace {

constexpr int16_t rival_type = 3;

}  // namespace

void Game::create_groups() {
    // Named by the firm-name table's "GROUP1" and "GROUP2" records.
    const auto name = [](const char* key) {
        const int n = firm_name_res.find_name(key);
        return n ? firm_name_res.get_name_record(n)->name : "";
    };
    group_array.add_group(Group::type_player, name("GROUP1"));
    group_array.add_group(rival_type, name("GROUP2"));
}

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
    // The camera starts on the player's first restaurant of the shown city.
    if (City* city = city_array.get(first))
        for (int n = 1; n <= city->get_firm_count(); ++n)
            if (const Firm* f = city->get_firm(n); f && !f->is_ai_firm()) {
                city_view.camera_go_to_occupier(f->id, true, false);
                break;
            }
}
