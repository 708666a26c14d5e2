// The free game's start from the set-up screen's choices: calendar, the two
// companies, the start recipes, the chosen cities from their maps, the
// player's restaurants on the home city's player sites, the player's chef,
// the capital and the first visitors.
#include <strings.h>

#include <cstdio>
#include <cstring>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "city/buildings/PlaceBui.h"
#include "core/memory/Err.h"
#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmFileArray.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "game/characters/CityRes.h"
#include "game/characters/StaffRes.h"
#include "game/world/BuildingRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "screens/frontend/SandBoxP.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitRecords.h"
#include "unit/people/UnitChef.h"
#include "unit/streets/RandCust.h"
#include "view/city/CityView.h"

namespace {

constexpr int start_year = 2003;
constexpr int32_t sandbox_months = 12000;
constexpr float player_chef_skill = 100.0f;
constexpr const char* template_prefix = "SandBox";

int32_t colour_value(uint8_t r, uint8_t g, uint8_t b) {
    return int32_t(Color().set(r, g, b, 255).get_value());
}

// The building record of the kind's code whose footprint digits equal
// those of the site's building, searched from the last; the site's own
// when none.
int16_t building_for_kind(int16_t site_building, const char* code) {
    const BuildingRecord* site = site_building >= 1 && site_building <= building_res.count()
                                     ? building_res.get(site_building)
                                     : nullptr;
    if (!site) return site_building;
    const size_t length = std::strlen(code);
    for (int32_t n = building_res.count(); n >= 1; --n) {
        const BuildingRecord* b = building_res.get(n);
        if (b->footprint_width == site->footprint_width && b->footprint_depth == site->footprint_depth &&
            strncasecmp(b->model_name, code, length) == 0)
            return int16_t(n);
    }
    return site_building;
}

}  // namespace

const char* SandBoxP::kind_code(uint8_t k) {
    static constexpr const char* codes[] = {"STEA", "HCRT", "MUS", "SEA", "ITAL"};
    return k < 5 ? codes[k] : "";
}

int8_t SandBoxP::kind_cuisine(uint8_t k) {
    static constexpr int8_t cuisines[] = {1, 2, 1, 1, 3};
    return k < 5 ? cuisines[k] : 1;
}

int32_t SandBoxP::player_colour(int colour) {
    switch (colour) {
        case brown:
            return colour_value(128, 64, 0);
        case red:
            return colour_value(255, 0, 0);
        case green:
            return colour_value(0, 255, 0);
        case yellow:
            return colour_value(255, 255, 0);
        default:
            return colour_value(0, 0, 255);
    }
}

int32_t SandBoxP::rival_colour(int colour) {
    return colour == red ? colour_value(255, 255, 0) : colour_value(255, 0, 0);
}

void SandBoxP::add_start_recipes() {
    for (int32_t r = 1; r <= recipe_res.get_recipe_count(); ++r)
        if (recipe_res.get_recipe(r)->start) recipe_array.add_recipe(r, 1, 0);
}

void SandBoxP::start_game() {
    game_clock.init(start_year, 1, 1);
    game.scenario = 0;
    game.duration = sandbox_months;
    game.deadline = Date::add_months(game_clock.today, sandbox_months);

    const int colour = get_selected_colour();
    int player = 0;
    if (Group* g = group_array.get(1)) {
        g->remove_all_supply_orders();
        g->init(1, company_name, "", player_colour(colour));
        player = 1;
    } else {
        player = group_array.add_group(Group::type_player, company_name, "", player_colour(colour));
    }
    if (Group* rival = group_array.get(2))
        rival->set_colour(rival_colour(colour));
    else
        group_array.add_group(Group::type_ai, txt_kq.find_raw("GROUP_AI", 1), txt_kq.find_raw("GROUP_AI", 2),
                              rival_colour(colour));

    add_start_recipes();

    int16_t home = 0;
    const int16_t wanted = home_city_for_kind(kind);
    for (auto& b : city_list)
        if (b->is_down() && wanted && b->get_user_value() == wanted) home = wanted;
    if (!home)
        for (auto& b : city_list)
            if (b->is_down()) home = int16_t(b->get_user_value());

    for (int e = get_city_entry_count(); e >= 1; --e) {
        if (!is_city_entry_selected(e)) continue;
        const int16_t record = get_city_entry_record(e);
        const int16_t city_id = city_array.find_city_map(record, 0);
        City* city = city_array.get(city_id);
        if (!city) continue;
        bool chef_made = false;
        for (int id = occupier_array.size(); id >= 1; --id) {
            Occupier* o = occupier_array.get(id);
            if (!o || o->city_id != city_id) continue;
            if (PlaceBui* pb = o->as_place_building()) {
                if (Place* place = pb->get_place()) place->open_flag = pb->access_type ? 1 : 0;
                continue;
            }
            DummyFirm* dummy = o->as_dummy_firm();
            if (!dummy || dummy->ai_script[0]) continue;
            const int16_t x = dummy->cell_x, y = dummy->cell_y, storeys = dummy->storeys,
                          view_value = dummy->view_value, site_building = dummy->building_type;
            const uint8_t facing = dummy->rotation, player_site = dummy->build_type;
            occupier_array.remove(id);
            if (!player_site || record != home || !group_array.get(player)) continue;
            char template_name[64];
            std::snprintf(template_name, sizeof template_name, "%s%s", template_prefix,
                          city_res.get(record)->name);
            const int16_t firm_template = int16_t(firm_file_array.find(template_name));
            const int16_t firm_id = occupier_array.add_firm(
                city_id, x, y, facing, building_for_kind(site_building, kind_code(kind)), storeys, storeys,
                int16_t(player), kind_cuisine(kind), int8_t(misc.random_range(0, 2)), kind, company_name, 0,
                firm_template, view_value);
            if (!chef_made && firm_id) {
                create_player_chef(firm_id);
                city_view.set_city(city_id);
                chef_made = true;
            }
        }
        city->realize_dummies();
    }
    if (Group* g = group_array.get(player)) g->set_cash(float(capital));
    game.create_initial_visitors();
    rand_cust.init(1);
}

int16_t SandBoxP::create_player_chef(int16_t firm_id) {
    const int16_t character = get_character(character_index);
    const int cuisine = french_button.is_down() ? 2 : italian_button.is_down() ? 3 : 1;
    Firm* firm = occupier_array.get_firm(firm_id);
    if (!firm) return 0;
    const FirmFileEntry* entry = firm_file_array.get(firm->get_firm_template());
    int16_t x = -1, y = -1, floor_id = 0, room = 0;
    Floor* floor =
        firm->find_unit_location(StaffRes::chef, x, y, floor_id, room) ? floor_array.get(floor_id) : nullptr;
    // A template without a chef's spot has no floor to put the chef on.
    if (!floor) {
        err.msg("The restaurant template %s has no place for the chef; the game starts without one.",
                entry ? entry->path : "(none)");
        return 0;
    }
    const int record = staff_res.add_own_chef(character, cuisine, player_name);
    UnitLook look;
    look.body_type = 1;
    look.unique_model = character;
    const int16_t unit_id = floor->add_unit(StaffRes::chef, x, y, look, record, 0);
    Unit* unit = unit_array.get(unit_id);
    UnitChef* chef = unit ? unit->as_chef() : nullptr;
    if (!chef) return unit_id;
    chef->set_special_flag(1);
    chef->set_skill(player_chef_skill);
    return unit_id;
}
