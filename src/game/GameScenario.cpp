// A campaign scenario made ready from its record of the scenario table.
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "core/values/Date.h"
#include "firm/CookCont.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmFileArray.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Economy.h"
#include "game/EndCond.h"
#include "game/Game.h"
#include "game/ScenarioRes.h"
#include "game/calendar/GameClock.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/characters/StaffRes.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/ingame/InGame.h"
#include "system/Sys.h"
#include "unit/streets/RandCust.h"
#include "view/city/CityView.h"

namespace {

constexpr int ingredient_quality_step = 20;
constexpr float renew_listing_time = -1440.0f;
// A dummy restaurant of a map with this build type stands only in sandbox games.
constexpr uint8_t sandbox_only = 1;

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The last restaurant carrying the name of the restaurant-name table.
Firm* find_named_firm(const std::string& name) {
    const int record = restaurant_name_res.find_name(name.c_str());
    if (!record) return nullptr;
    for (int n = firm_array.size(); n >= 1; --n)
        if (Firm* f = firm_array.get(n); f && f->get_name_record() == record) return f;
    return nullptr;
}

void set_up_city(const ScenarioCity& entry) {
    const int16_t id = city_array.add_city_by_map(entry.map.c_str(), 0, entry.city);
    City* city = city_array.get(id);
    if (!city) return;
    for (int n = occupier_array.size(); n >= 1; --n) {
        Occupier* o = occupier_array.get(n);
        const DummyFirm* dummy = o && o->city_id == id ? o->as_dummy_firm() : nullptr;
        if (dummy && dummy->build_type == sandbox_only) occupier_array.remove(n);
    }
    city->realize_dummies();
}

void set_up_place(const ScenarioItem& entry) {
    Place* place = Place::find_by_name_record(int16_t(place_name_res.find_name(entry.name.c_str())));
    if (!place) return;
    const size_t comma = entry.value.find(',');
    const std::string script = trimmed(entry.value.substr(0, comma));
    const std::string contest =
        comma == std::string::npos ? std::string() : trimmed(entry.value.substr(comma + 1));
    place->clear();
    place->set_script_name(script.empty() ? "" : (std::string(ScenarioRes::script_folder) + script).c_str());
    place->cook_cont.set_script_name(contest.c_str());
    place->open_flag = 1;
}

void set_up_restaurant(const ScenarioItem& entry) {
    Firm* firm = find_named_firm(entry.name);
    if (!firm || !entry.has_value) return;
    if (const int n = firm_file_array.find(entry.value.c_str())) firm->apply_firm_file(n);
}

// "CODE=INGREDIENT,quantity,INGREDIENT,quantity..."
void set_up_recipe(const ScenarioItem& entry) {
    const int record = recipe_res.find_recipe(entry.name.c_str());
    if (!record) return;
    Recipe* recipe = recipe_array.get(recipe_array.add_recipe(record, 0, 0));
    if (!recipe) return;
    std::vector<std::string> fields;
    for (size_t start = 0; start <= entry.value.size();) {
        const size_t comma = std::min(entry.value.find(',', start), entry.value.size());
        fields.push_back(trimmed(entry.value.substr(start, comma - start)));
        start = comma + 1;
    }
    for (size_t i = 0; i + 1 < fields.size(); i += 2) {
        const int ingredient = ingred_res.find_ingredient(fields[i].c_str());
        const int line = ingredient ? recipe_res.find_recipe_ingredient(record, ingredient) : 0;
        if (!line) continue;
        const RecipeIngredient* ri = recipe_res.get_recipe_ingredient(record, line);
        recipe->add_ingredients(int16_t(ingredient),
                                std::atoi(fields[i + 1].c_str()) * ingredient_quality_step, ri->amount, 1, 0);
    }
}

void set_up_view(const ScenarioItem& entry) {
    const char* name = entry.value.c_str();
    if (strcasecmp(entry.name.c_str(), "City") == 0) {
        sys.set_view_mode(view_modes::city, true);
        city_view.set_city_by_name(name);
        city_view.apply_camera_setting(true);
    } else if (strcasecmp(entry.name.c_str(), "Place") == 0) {
        place_view.open_place_by_name(name);
        sys.set_view_mode(view_modes::place, true);
        city_view.set_city(city_view.city_id);
    } else if (strcasecmp(entry.name.c_str(), "Restaurant") == 0) {
        sys.set_view_mode(view_modes::city, true);
        city_view.enter_firm_by_name(name, 1);
        if (const Firm* f = find_named_firm(entry.value)) city_view.camera_go_to_occupier(f->id, true, false);
    }
}

// A goal with a factor is measured against last month's value.
float goal_threshold(const ScenarioGoal& goal) {
    if (goal.factor <= 0) return goal.threshold;
    EndCond measure;
    measure.clear();
    measure.set(goal.type, 0, 0, 0, goal.restaurant);
    return goal.threshold + goal.factor * std::max(0.0f, measure.get_value(EndCond::last_month));
}

}  // namespace

void Game::setup_scenario() {
    if (const Scenario* record = scenario_res.get_scenario(scenario)) setup_scenario(*record);
}

void Game::setup_scenario(const Scenario& record) {
    if (record.year != -1) {
        game_clock.init(record.year, record.month, record.day);
        game_clock.minute = float(record.hour * 60 + record.minute);
    }
    duration = record.duration;
    deadline = Date::add_months(game_clock.today, duration);
    set_script_name(record.script);
    script_value = 0;
    for (const ScenarioCity& c : record.cities) set_up_city(c);
    for (const ScenarioItem& p : record.places) set_up_place(p);
    for (const ScenarioItem& r : record.restaurants) set_up_restaurant(r);
    for (const ScenarioItem& r : record.recipes) set_up_recipe(r);
    for (const ScenarioItem& v : record.views) set_up_view(v);
    free_lists();
    for (int list = 0; list < 2; ++list)
        for (const ScenarioGoal& g : list == 0 ? record.goals : record.goals2)
            add_end_condition(g.type, list, goal_threshold(g), 0, g.bonus, g.restaurant);
    start_date = game_clock.today;
    rand_cust.load(scenario);
    if (Group* player = group_array.get(1)) {
        player->set_credit_limit(0);
        player->set_interest_rate(economy.interest_rate);
    }
    bot_menu_bar.set_game_speed(1, 0);
    for (int n = 1; n <= firm_array.size(); ++n)
        if (Firm* f = firm_array.get(n); f && !f->is_ai_firm())
            f->block().set(FirmBlock::scenario_counter, int16_t(0));
    for (int32_t n = staff_res.get_table_count() + 1; n <= staff_res.get_record_count(); ++n)
        staff_res.get_staff_info(n)->listing_time = renew_listing_time;
    open_player_restaurants();
}
