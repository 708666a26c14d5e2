// The world of a new game: the companies, the cities with their restaurants'
// first upgrades, the player's recipes, the first visitors and cars.
#include <cstdio>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "screens/frontend/MainMenu.h"
#include "shell/window/Settings.h"
#include "unit/streets/CarArray.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerEmitter.h"
#include "view/city/CityView.h"

namespace {

constexpr int16_t rival_type = 3;
constexpr int16_t new_game_draw_distance = 1000;
constexpr int8_t new_game_rating = 100;
constexpr int max_car_calls = 5000;

}  // namespace

void Game::create_groups() {
    group_array.add_group(Group::type_player, txt_kq.find_raw("GROUP_P", 1), txt_kq.find_raw("GROUP_P", 2),
                          int32_t(Color().set(0, 128, 255, 255).get_value()));
    group_array.add_group(rival_type, txt_kq.find_raw("GROUP_AI", 1), txt_kq.find_raw("GROUP_AI", 2),
                          int32_t(Color().set(255, 0, 0, 255).get_value()));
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
    // The title city shows at full detail; the title menu puts the player's back.
    main_menu.saved_view_detail = settings.draw_distance;
    settings.draw_distance = new_game_draw_distance;
    settings.adapt_draw_distance = 0;
    city_view.set_city(first);
    City* city = city_view.get_city();
    if (!city) return;
    // A restaurant starts with the upgrades that come with its building
    // (`Building::init`); those with a price are the player's to buy.
    for (int n = 1; n <= city->get_firm_count(); ++n)
        if (Firm* f = city->get_firm(n)) f->set_rating(new_game_rating);
    // The camera starts on the player's first restaurant of the shown city.
    for (int n = 1; n <= city->get_firm_count(); ++n)
        if (const Firm* f = city->get_firm(n); f && !f->is_ai_firm()) {
            city_view.camera_go_to_occupier(f->id, true, false);
            break;
        }
}

void Game::load_recipe_models() {
    for (int32_t r = 1; r <= recipe_res.get_recipe_count(); ++r) {
        const RecipeRecord* rec = recipe_res.get_recipe(r);
        char path[96];
        std::snprintf(path, sizeof path, "%s%s%s.smo", RecipRes::dish_folder, rec->model_name,
                      RecipRes::dish_suffixes[0]);
        if (rec->availability == 1 || Misc::file_exists(path)) recipe_array.add_recipe(r, 0, 0);
    }
}

void Game::create_initial_visitors() {
    for (int c = 1; c <= city_array.size(); ++c) {
        City* city = city_array.get(c);
        if (!city) continue;
        for (int e = city->get_walker_emitter_count(); e >= 1; --e) {
            WalkerEmitter* emitter = city->get_walker_emitter(e);
            if (!emitter || emitter->kind != WalkerEmitter::kind_residential) continue;
            for (int32_t n = emitter->get_share(); n > 0; --n) {
                Visitor* v = visitor_array.get(visitor_array.create_group(city->id, 0, 0));
                if (!v) break;
                v->home_emitter = v->current_emitter = emitter->id;
                emitter->add_visitor(v->id);
            }
        }
    }
}

void Game::create_initial_cars() {
    for (int c = 1; c <= city_array.size(); ++c) {
        City* city = city_array.get(c);
        if (!city) continue;
        const int wanted = game_play_res.get_int("CAR", "PreCount");
        for (int calls = 0; calls < max_car_calls && city->get_car_count() < wanted; ++calls)
            car_array.generate_cars(city->id);
    }
}
