#include "game/Game.h"

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "engine/model/BoneTree.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/GroupArray.h"
#include "game/AdRes.h"
#include "game/AnimationRes.h"
#include "game/AwardArray.h"
#include "game/AwardRes.h"
#include "game/BuildingNameRes.h"
#include "game/CityRes.h"
#include "game/CookContCompNameRes.h"
#include "game/CookContNameRes.h"
#include "game/CountryRes.h"
#include "game/GameClock.h"
#include "game/MessageArray.h"
#include "game/MessageRes.h"
#include "game/ModelHeadBodyRes.h"
#include "game/ModelRes.h"
#include "game/RestaurantNameRes.h"
#include "game/SDateRes.h"
#include "game/StaffConstants.h"
#include "game/TipsArray.h"
#include "game/TipsRes.h"
#include "game/UnitConstants.h"
#include "game/UnitNameRes.h"
#include "shell/input/MouseCursor.h"
#include "shell/sound/SoundMan.h"
#include "shell/sound/SoundRes.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "unit/UnitRes.h"
#include "unit/VisitorArray.h"

Game game;

void Game::run() {
    begin_busy();
    init();
    load_resources();
    new_game();
    end_busy();
    sys.run(0);
    begin_busy();
    deinit_ingame_data();
    free_resources();
    deinit();
    end_busy();
}

void Game::init() {
    busy = busy ? 1 : 0;
    game_over = 0;
    loaded = 0;
    initialised = 1;
}

void Game::deinit() {
    initialised = 0;
}

int Game::load_resources() {
    load_game_play();
    sound_res.init();
    sound_man.init();
    bone_name_table.build_standard();
    animation_res.init();
    country_res.init();
    s_date_res.init();
    building_name_res.init();
    restaurant_name_res.init();
    unit_res.init();
    model_head_body_res.init();
    model_res.init();
    unit_name_res.init();
    city_res.init();
    ad_res.init();
    cook_cont_name_res.init();
    cook_cont_comp_name_res.init();
    message_res.init();
    award_res.init();
    tips_res.init();
    resources_loaded = 1;
    return 1;
}

void Game::free_resources() {
    if (!resources_loaded) return;
    sound_res.deinit();
    sound_man.deinit();
    cook_cont_comp_name_res.deinit();
    cook_cont_name_res.deinit();
    ad_res.deinit();
    city_res.deinit();
    unit_name_res.deinit();
    model_res.deinit();
    model_head_body_res.deinit();
    unit_res.deinit();
    restaurant_name_res.deinit();
    building_name_res.deinit();
    s_date_res.deinit();
    country_res.deinit();
    animation_res.deinit();
    bone_name_table.clear();
    award_res.deinit();
    message_res.deinit();
    tips_res.deinit();
    free_game_play();
    resources_loaded = 0;
}

// A table loaded before the game (a tool mode, a test) is kept and left to
// its owner.
void Game::load_game_play() {
    if (!game_play_res.is_loaded()) {
        game_play_res.load(game_play_res_path, 0);
        own_game_play_res = 1;
    }
    load_unit_constants();
    Firm::load_rating_constants();
    load_staff_constants();
}

void Game::free_game_play() {
    if (own_game_play_res) game_play_res.deinit();
    own_game_play_res = 0;
}

void Game::new_game() {
    ingame_data = 1;
    game_over = 0;
    game_clock.init(2002, 1, 1);
    tips_array.init_game();
}

void Game::deinit_ingame_data() {
    tips_array.deinit();
    award_array.deinit();
    occupier_array.deinit();
    group_array.delete_all();
    firm_array.clear();
    city_array.deinit();
    visitor_array.clear();
    message_array.deinit();
    ingame_data = 0;
}

void Game::begin_busy() {
    kept_shape = mouse_cursor.current_shape;
    kept_hidden = mouse_cursor.hidden;
    mouse_cursor.select_shape(8);
    mouse_cursor.hidden = 0;
    busy = 1;
}

void Game::end_busy() {
    busy = 0;
    mouse_cursor.select_shape(kept_shape);
    mouse_cursor.hidden = kept_hidden;
    present_hold += 2;
}

void Game::process_script() {
    script_step.mark();
}

void Game::process_animations() {
    animation_step.mark();
}

void Game::free_scene_actors() {}

void Game::load_test_scene() {}

void Game::month_step() {
    goal_month_step.mark();
}

void Game::count_win() {
    ++settings.wins;
}
