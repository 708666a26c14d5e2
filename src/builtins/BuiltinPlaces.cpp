// The built-ins that switch between the city and its places, manage place
// buildings and places by name, and read the contest of the shown place.
#include <strings.h>

#include <string>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIds.h"
#include "builtins/BuiltinIndex.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/PlaceBui.h"
#include "core/memory/Err.h"
#include "firm/CookCont.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "script/ScriptCalls.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace {

namespace args = builtin_args;

// The side of a place made for a new building that has none.
constexpr int16_t new_place_cells = 150;

// Only a call of exactly two arguments names the city or place to show.
void set_view_mode(ScriptFunctionCall& call, uint8_t, void*) {
    const std::string mode = args::read_text(call, 1);
    const bool named = args::count(call) == 2;
    if (strcasecmp(mode.c_str(), "CITY_VIEW") == 0) {
        sys.set_view_mode(view_modes::city, true);
        if (named) city_view.set_city_by_name(args::read_text(call, 2).c_str());
    } else if (strcasecmp(mode.c_str(), "PLACE_VIEW") == 0) {
        // The place first: entering the place view sets up the shown place.
        if (named) place_view.open_place_by_name(args::read_text(call, 2).c_str());
        sys.set_view_mode(view_modes::place, true);
    }
}

// The place view's mode is its own (entering a place sets the contest's):
// scripts may call this with any arguments and it changes nothing.
void set_place_view_mode(ScriptFunctionCall&, uint8_t, void*) {}

void set_city_view_camera_control(ScriptFunctionCall& call, uint8_t, void*) {
    city_view.camera_control = args::read_byte(call, 1);
}

// Whether the footprint of the place kind at (x, y) lies inside the city.
bool fits_in_city(int32_t city_id, int32_t kind, int32_t x, int32_t y, uint8_t facing) {
    const City* city = city_array.get(city_id);
    const PlaceRecord* record = place_res.get(kind);
    if (!city || !record) return false;
    const int sx = facing_size_x(facing, record->size_x, record->size_y);
    const int sy = facing_size_y(facing, record->size_x, record->size_y);
    return x >= 0 && y >= 0 && x + sx <= city->width && y + sy <= city->height;
}

// An unknown city or place kind, or a footprint off the city, creates
// nothing and gives 0; so does a full occupier array, with a message.
void add_place(ScriptFunctionCall& call, uint8_t, void*) {
    const int32_t city = builtin_ids::find_city(args::read_text(call, 1));
    const int32_t kind = builtin_ids::find_place_kind(args::read_text(call, 5));
    const int32_t x = args::read_int(call, 2), y = args::read_int(call, 3);
    const uint8_t facing = args::read_byte(call, 4);
    int16_t id = 0;
    if (city && kind && fits_in_city(city, kind, x, y, facing)) {
        id = occupier_array.add_place_building(int16_t(city), int16_t(x), int16_t(y), facing, int16_t(kind));
        if (!id) err.msg("Script function \"add_place\": %s; no place was added.", OccupierArray::full_text);
        Occupier* occupier = occupier_array.get(id);
        if (PlaceBui* building = occupier ? occupier->as_place_building() : nullptr) {
            Place* place = building->get_place();
            if (!place) place = building->create_place(new_place_cells, new_place_cells);
            if (place)
                place->name_record = int16_t(place_name_res.find_name(args::read_text(call, 6).c_str()));
        }
    }
    args::set_int(call, id);
}

void del_place(ScriptFunctionCall& call, uint8_t, void*) {
    if (Place* place = builtin_ids::find_place(args::read_text(call, 1)))
        if (Occupier* building = place->get_building()) occupier_array.remove(building->id);
}

// The name in SCRIPT\RPG\. One that would leave the folder is kept as
// given: the place and its contest refuse it, naming it, where it would be
// opened, so the place goes on without it. One too long for the field is
// not cut into another name.
std::string place_script_path(const std::string& name) {
    char path[Place::script_name_size];
    if (rpg_script_path(path, int(sizeof path), name.c_str())) return path;
    return name.size() < sizeof path ? name : std::string();
}

void set_place_script(ScriptFunctionCall& call, uint8_t, void*) {
    Place* place = builtin_ids::find_place(args::read_text(call, 1));
    if (!place) return;
    place->clear();
    place->set_script_name(place_script_path(args::read_text(call, 2)).c_str());
    place->cook_cont.set_script_name(place_script_path(args::read_text(call, 3)).c_str());
}

void set_place_access(ScriptFunctionCall& call, uint8_t, void*) {
    if (Place* place = builtin_ids::find_place(args::read_text(call, 1)))
        place->open_flag = args::read_byte(call, 2);
}

void set_cook_cont_file_name(ScriptFunctionCall& call, uint8_t, void*) {
    Place* place = place_view.get_place();
    if (!place) return;
    char path[CookCont::script_name_size];
    if (rpg_script_path(path, sizeof path, (args::read_text(call, 1) + ".TXT").c_str()))
        place->cook_cont.set_script_name(path);
}

int contest_state() {
    const Place* place = place_view.get_place();
    return place ? place->cook_cont.get_state() : -1;
}

void cook_cont_has_started(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, contest_state() == 1 ? 1 : 0);
}

void cook_cont_has_ended(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, contest_state() == 5 ? 1 : 0);
}

// The game's recipe by its own name or its table record's, any case, from
// the last.
const Recipe* find_game_recipe(const std::string& name) {
    for (int n = recipe_array.size(); n >= 1; --n) {
        if (recipe_array.is_deleted(n)) continue;
        const Recipe* r = recipe_array.get(n);
        if (!r) continue;
        if (strcasecmp(r->name, name.c_str()) == 0) return r;
        const RecipeRecord* record = r->record ? recipe_res.get_recipe(r->record) : nullptr;
        if (record && strcasecmp(record->name, name.c_str()) == 0) return r;
    }
    return nullptr;
}

void is_cooking_contest_recipe(ScriptFunctionCall& call, uint8_t, void*) {
    const Recipe* recipe = find_game_recipe(args::read_text(call, 2));
    const Place* place = recipe ? builtin_ids::find_place(args::read_text(call, 1)) : nullptr;
    int32_t found = 0;
    if (place)
        for (int16_t number : place->cook_cont.round_recipes)
            if (number == recipe->number) found = 1;
    args::set_int(call, found);
}

void show_cook_cont_register_interface(ScriptFunctionCall&, uint8_t, void*) {
    const Place* place = place_view.get_place();
    cook_cont_reg_panel.show(place ? place->id : 0);
}

}  // namespace

namespace builtin_index {

void register_places() {
    register_body("set_view_mode", set_view_mode);
    register_body("set_place_view_mode", set_place_view_mode);
    register_body("set_city_view_camera_control", set_city_view_camera_control);
    register_body("add_place", add_place);
    register_body("del_place", del_place);
    register_body("set_place_script", set_place_script);
    register_body("set_place_access", set_place_access);
    register_body("set_cook_cont_file_name", set_cook_cont_file_name);
    register_body("cook_cont_has_started", cook_cont_has_started);
    register_body("cook_cont_has_ended", cook_cont_has_ended);
    register_body("is_cooking_contest_recipe", is_cooking_contest_recipe);
    register_body("show_cook_cont_register_interface", show_cook_cont_register_interface);
}

}  // namespace builtin_index
