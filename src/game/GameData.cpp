// The in-game data: the arrays of a game in progress, created before a game
// is built and destroyed when it is left, each after a loading-screen step.
#include <cstring>

#include "city/CityArray.h"
#include "city/CityBoxArray.h"
#include "city/OccupierArray.h"
#include "city/decor/DecorArray.h"
#include "city/roads/TrafficLightArray.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/WaterArray.h"
#include "firm/FirmArray.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "game/Economy.h"
#include "game/Game.h"
#include "game/PopRank.h"
#include "game/Tutorial.h"
#include "game/calendar/AwardArray.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/TipsArray.h"
#include "game/characters/StaffRes.h"
#include "interior/FloorArray.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/goods/InventoryArray.h"
#include "interior/items/ItemArray.h"
#include "interior/placeview/PlaceView.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/RoomArray.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "script/DialogSystem.h"
#include "unit/UnitArray.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/streets/CarArray.h"
#include "unit/streets/RandCust.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitterArray.h"
#include "view/CurveArray.h"
#include "view/city/CityView.h"

namespace {

constexpr const char* init_text = "init ingame data...";
constexpr const char* deinit_text = "Reloading...";

using Call = void (*)();

const Call init_steps[] = {
    [] { rand_cust.init(); },
    [] { pop_rank.init(); },
    [] { tutorial.clear(); },
    [] { economy.init(); },
    [] { message_array.init_game(); },
    [] { ingredient_array.init_game(); },
    [] { recipe_array.init_game(); },
    [] { food_menu_array.init_game(); },
    [] { food_order_array.init_game(); },
    [] { item_array.init_game(); },
    [] { unit_array.init(); },
    [] { city_array.init(); },
    [] { inventory_array.init_game(); },
    [] { visitor_array.load_params(); },
    [] { walker_array.load_params(); },
    [] { car_array.load_params(); },
    [] { floor_array.init_game(); },
    [] { curve_array.init(); },
    [] { city_box_array.init(); },
    [] { water_array.init(); },
    [] { franchise_array.init_game(); },
    [] {},  // the firms: their array starts empty
    [] { group_array.init_game(); },
    [] { occupier_array.init(); },
    [] { room_array.init_game(); },
    [] { placed_room_array.init_game(); },
    [] { decor_array.init(); },
    [] { street_light_array.init(); },
    [] { traffic_light_array.init(); },
    [] { opinion_array.clear(); },
    [] { walker_emitter_array.clear(); },
    [] { food_lift_array.init_game(); },
    [] { firm_upgrade_array.init_game(); },
    [] { award_array.init_game(); },
    [] { tips_array.init_game(); },
};

const Call deinit_steps[] = {
    [] { tips_array.deinit(); },
    [] { award_array.deinit(); },
    [] { walker_emitter_array.clear(); },
    [] { car_array.clear(); },
    [] { traffic_light_array.deinit(); },
    [] { street_light_array.deinit(); },
    [] { decor_array.deinit(); },
    [] { occupier_array.deinit(); },
    [] { group_array.delete_all(); },
    [] { firm_array.clear(); },
    [] { franchise_array.delete_all(); },
    [] {},  // an empty step before the firm upgrades
    [] { firm_upgrade_array.delete_all(); },
    [] { food_lift_array.delete_all(); },
    [] { opinion_array.clear(); },
    [] { placed_room_array.delete_all(); },
    [] { water_array.deinit(); },
    [] { city_box_array.deinit(); },
    [] { curve_array.clear(); },
    [] { floor_array.delete_all(); },
    [] { room_array.delete_all(); },
    [] { walker_array.clear(); },
    [] { city_array.deinit(); },
    [] { visitor_array.clear(); },
    [] { inventory_array.delete_all(); },
    [] { unit_array.clear(); },
    [] { item_array.delete_all(); },
    [] { food_order_array.delete_all(); },
    [] { food_menu_array.delete_all(); },
    [] { recipe_array.delete_all(); },
    [] { ingredient_array.delete_all(); },
    [] { message_array.deinit(); },
    [] {},  // the economy keeps nothing of a game
    [] { tutorial.free_steps(); },
    [] { pop_rank.deinit(); },
    [] { rand_cust.reset(); },
    [] { staff_res.reset(); },
    [] { city_view.close_interfaces(true, true, true); },
    [] { game.stop_animation(Game::animation_list_kind, nullptr, true); },
};

}  // namespace

void Game::init_ingame_data() {
    if (ingame_data) return;
    for (Call run : init_steps) {
        progress.step(init_text);
        run();
    }
    ingame_data = 1;
}

void Game::deinit_ingame_data() {
    if (!ingame_data) return;
    free_scene_actors();
    city_view.deactivate(true);
    place_view.leave();
    dialog_system.clear();
    free_goals_and_script();

    result = 0;
    script_value = 0;
    duration = 0;
    deadline = 0;
    start_date = 0;
    stage = 0;
    std::memset(goal_score_history, 0, sizeof goal_score_history);
    script_name[0] = 0;
    reload_script = 0;
    bonus_base = 0;

    for (Call run : deinit_steps) {
        progress.step(deinit_text);
        run();
    }

    tutorial_panel.hide();
    tutorial.set_finished();
    tutorial.stop();
    progress.dim_exit_picture();
    ingame_data = 0;
}
