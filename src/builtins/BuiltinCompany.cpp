// The built-ins of the player's company: money, credit, name and
// suppliers, restaurants placed in cities, the company's recipes and the
// ingredients chosen for them.
#include <strings.h>

#include <algorithm>
#include <vector>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIds.h"
#include "builtins/BuiltinIndex.h"
#include "city/OccupierArray.h"
#include "core/memory/Err.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmFileArray.h"
#include "firm/FirmNRes.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/world/SupplRes.h"
#include "script/ScriptCalls.h"
#include "shell/sound/SoundMan.h"

namespace {

namespace args = builtin_args;

constexpr int receiving_money = 18;
constexpr int no_player_company = 2;
constexpr int arg_integer = 1, arg_text = 3;

PlayerGroup* company() {
    Group* group = builtin_ids::get_player_group();
    return group ? group->as_player_group() : nullptr;
}

const RecipeRecord* recipe_record(int record) {
    return record >= 1 && record <= recipe_res.get_recipe_count() ? recipe_res.get_recipe(record) : nullptr;
}

const IngredientInfo* ingredient_info(int ingredient) {
    return ingredient >= 1 && ingredient <= ingred_res.count() ? ingred_res.get_ingredient(ingredient)
                                                               : nullptr;
}

int32_t quality_of_level(int32_t level) {
    return level * 20;
}

// The game's recipe whose table record has the English name, any case; 0.
int16_t find_recipe_by_name(const std::string& name) {
    for (int n = recipe_array.size(); n >= 1; --n) {
        const Recipe* recipe = recipe_array.get(n);
        const RecipeRecord* rec = recipe ? recipe_record(recipe->record) : nullptr;
        if (rec && strcasecmp(rec->name, name.c_str()) == 0) return int16_t(n);
    }
    return 0;
}

// A recipe argument: a number, or a name as `get_recipe_recno` finds it.
Recipe* recipe_arg(ScriptFunctionCall& call, int k) {
    const int32_t type = args::type(call, k);
    if (type == arg_integer) return recipe_array.get(args::read_int16(call, k));
    if (type == arg_text) return recipe_array.get(find_recipe_by_name(args::read_text(call, k)));
    return nullptr;
}

int16_t ingredient_arg(ScriptFunctionCall& call, int k) {
    const int32_t type = args::type(call, k);
    if (type == arg_integer) return args::read_int16(call, k);
    if (type == arg_text) return int16_t(builtin_ids::find_ingredient_code(args::read_text(call, k)));
    return 0;
}

// Chooses the ingredient for the recipe when its table record lists it.
void add_listed_ingredient(Recipe& recipe, int16_t ingredient, int32_t level) {
    const RecipeRecord* rec = recipe_record(recipe.record);
    const int entry = rec && ingredient ? recipe_res.find_recipe_ingredient(recipe.record, ingredient) : 0;
    if (!entry) return;
    const RecipeIngredient& listed = rec->ingredients[entry - 1];
    recipe.add_ingredients(ingredient, quality_of_level(level), listed.amount, 1, 0);
}

// --- Company ---

void add_cash(ScriptFunctionCall& call, uint8_t, void*) {
    Group* group = company();
    if (!group) return;
    group->add_cash(args::read_float(call, 1));
    sound_man.play_music_event(receiving_money);
}

void set_cash(ScriptFunctionCall& call, uint8_t, void*) {
    Group* group = company();
    if (!group) return;
    const float old_cash = group->get_cash(), amount = args::read_float(call, 1);
    group->set_cash(amount);
    if (amount > old_cash) sound_man.play_music_event(receiving_money);
}

void get_cash(ScriptFunctionCall& call, uint8_t, void*) {
    const Group* group = company();
    args::set_float(call, group ? group->get_cash() : 0.0f);
}

void set_credit_limit(ScriptFunctionCall& call, uint8_t, void*) {
    if (Group* group = company()) group->set_credit_limit(args::read_float(call, 1));
}

void set_interest_rate(ScriptFunctionCall& call, uint8_t, void*) {
    if (Group* group = company()) group->set_interest_rate(args::read_float(call, 1));
}

void set_company_name(ScriptFunctionCall& call, uint8_t, void*) {
    Group* group = company();
    const int record = builtin_ids::find_firm_name(args::read_text(call, 1));
    if (!group || record < 1 || record > firm_name_res.count()) return;
    group->set_company_name(firm_name_res.get_name_record(record)->name);
}

void set_training_multiplier(ScriptFunctionCall& call, uint8_t, void*) {
    if (PlayerGroup* group = company()) group->training_multiplier = float(args::read_int(call, 1));
}

void set_enable_all_upgrade_item_flag(ScriptFunctionCall& call, uint8_t, void*) {
    if (PlayerGroup* group = company()) group->enable_all_upgrade_items = args::read_byte(call, 1);
}

void add_supplier(ScriptFunctionCall& call, uint8_t, void*) {
    if (Group* group = company()) group->add_supplier(args::read_int16(call, 1));
}

void get_supplier_name(ScriptFunctionCall& call, uint8_t, void*) {
    const int n = args::read_int(call, 1);
    const Supplier* supplier = n >= 1 && n <= supplier_res.count() ? supplier_res.get_supplier(n) : nullptr;
    args::set_text(call, supplier ? supplier->name : "");
}

// --- Restaurants ---

void add_firm(ScriptFunctionCall& call, uint8_t, void*) {
    const int16_t group_id = args::read_int16(call, 8);
    if (group_id == no_player_company || !group_array.get(group_id)) return;
    const int16_t city = int16_t(builtin_ids::find_city(args::read_text(call, 1)));
    const int16_t building = int16_t(builtin_ids::find_building(args::read_text(call, 5)));
    uint8_t cuisine = 0, price_range = 0;
    Firm::get_price_class_from_name(args::read_text(call, 9).c_str(), cuisine, price_range);
    const uint8_t kind = Firm::get_kind_from_name(args::read_text(call, 10).c_str());
    const int16_t name_record = int16_t(restaurant_name_res.find_name(args::read_text(call, 11).c_str()));
    const int16_t firm_template = int16_t(firm_file_array.find(args::read_text(call, 13).c_str()));
    const int16_t occupier = occupier_array.add_firm(
        city, args::read_int16(call, 2), args::read_int16(call, 3), args::read_byte(call, 4), building,
        args::read_int16(call, 6), args::read_int16(call, 7), group_id, int8_t(cuisine), int8_t(price_range),
        kind, "", args::read_int16(call, 12), firm_template, args::read_int16(call, 14));
    if (!occupier)
        err.msg("Script function \"add_firm\": %s; no restaurant was added.", OccupierArray::full_text);
    if (Occupier* o = occupier_array.get(occupier))
        if (Firm* firm = o->as_firm()) firm->set_name_from_table(name_record);
    args::set_int(call, occupier);
}

// A restaurant's AI script comes with its city map: scripts may call this
// with any arguments and it changes nothing.
void set_ai_firm_script(ScriptFunctionCall&, uint8_t, void*) {}

void get_firm_recipe_id(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const Firm* firm = builtin_ids::find_firm(args::read_text(call, 1), owner_kind, owner);
    const FoodMenu* menu = firm ? firm->get_food_menu() : nullptr;
    std::vector<int16_t> records;
    for (int n = menu ? menu->get_dish_count() : 0; n >= 1; --n) {
        const Recipe* recipe = recipe_array.get(menu->get_dish(n)->recipe_id);
        if (recipe && std::find(records.begin(), records.end(), recipe->record) == records.end())
            records.push_back(recipe->record);
    }
    args::set_int(call, records.empty() ? 0 : records[size_t(misc.random_range(1, int(records.size())) - 1)]);
}

void get_firm_rating_in_star_level(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const Firm* firm = builtin_ids::find_firm(args::read_text(call, 1), owner_kind, owner);
    args::set_float(call, firm ? firm->get_stars(0) : 0.0f);
}

// --- Recipes and ingredients ---

void add_recipe(ScriptFunctionCall& call, uint8_t, void*) {
    // A code no table record carries makes no recipe.
    const int record = builtin_ids::find_recipe_code(args::read_text(call, 1));
    if (!recipe_record(record)) {
        args::set_int(call, 0);
        return;
    }
    if (const int16_t known = recipe_array.find_recipe(record)) {
        args::set_int(call, known);
        return;
    }
    const int16_t number = recipe_array.add_recipe(record, 0, 0);
    Recipe& recipe = *recipe_array.get(number);
    for (int k = 2; k <= args::count(call); k += 2)
        add_listed_ingredient(recipe, int16_t(builtin_ids::find_ingredient_code(args::read_text(call, k))),
                              args::read_int(call, k + 1));
    args::set_int(call, number);
}

void del_recipe(ScriptFunctionCall& call, uint8_t, void*) {
    recipe_array.delete_recipe(args::read_int16(call, 1));
}

void get_recipe_recno(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, find_recipe_by_name(args::read_text(call, 1)));
}

void set_recipe_name(ScriptFunctionCall& call, uint8_t, void*) {
    Recipe* recipe = recipe_array.get(args::read_int16(call, 1));
    const std::string name = args::read_text(call, 2);
    if (!recipe || name.size() >= sizeof recipe->name) return;
    std::copy(name.begin(), name.end(), recipe->name);
    recipe->name[name.size()] = 0;
}

void get_recipe_quality(ScriptFunctionCall& call, uint8_t, void*) {
    const Recipe* recipe = recipe_array.get(args::read_int16(call, 1));
    args::set_float(call, recipe ? recipe->get_star_rating(0, 0, 0) * 20.0f : 0.0f);
}

void get_recipe_name(ScriptFunctionCall& call, uint8_t, void*) {
    const Recipe* recipe = recipe_array.get(args::read_int16(call, 1));
    args::set_text(call, recipe ? recipe->name : "");
}

void get_recipe_id_name(ScriptFunctionCall& call, uint8_t, void*) {
    const RecipeRecord* rec = recipe_record(args::read_int(call, 1));
    args::set_text(call, rec ? rec->shown_name : "");
}

void get_recipe_id_eng_name(ScriptFunctionCall& call, uint8_t, void*) {
    const RecipeRecord* rec = recipe_record(args::read_int(call, 1));
    args::set_text(call, rec ? rec->name : "");
}

void get_ingredient_name(ScriptFunctionCall& call, uint8_t, void*) {
    const IngredientInfo* info = ingredient_info(args::read_int(call, 1));
    args::set_text(call, info ? info->name : "");
}

void get_missing_optional_ingredient_from_recipe(ScriptFunctionCall& call, uint8_t, void*) {
    const Recipe* recipe = recipe_array.get(args::read_int16(call, 1));
    args::set_int(call, recipe ? recipe->find_missing_optional_ingredient() : 0);
}

void get_missing_optional_ingredient_names_from_recipe(ScriptFunctionCall& call, uint8_t, void*) {
    const Recipe* recipe = recipe_array.get(args::read_int16(call, 1));
    const int32_t at_most = args::read_int(call, 2);
    char text[2048] = {};
    if (recipe)
        recipe->get_missing_optional_ingredient_names(
            text, at_most > 0 ? int16_t(std::min(at_most, 32767)) : 32767, sizeof text);
    args::set_text(call, text);
}

void add_missing_optional_ingredient_to_recipe(ScriptFunctionCall& call, uint8_t, void*) {
    Recipe* recipe = recipe_arg(call, 1);
    const RecipeRecord* rec = recipe ? recipe_record(recipe->record) : nullptr;
    if (!rec) return;
    const int count = args::read_int(call, 2), level = args::read_int(call, 3);
    int added = 0;
    // The count is compared after each addition: 0 or less adds them all.
    for (int i = rec->ingredient_count - 1; i >= 0; --i) {
        const RecipeIngredient& entry = rec->ingredients[i];
        if (!entry.optional || recipe->has_chosen(entry.ingredient)) continue;
        recipe->add_ingredients(entry.ingredient, quality_of_level(level), entry.amount, 1, 0);
        if (++added == count) break;
    }
}

void add_ingredient_to_recipe(ScriptFunctionCall& call, uint8_t, void*) {
    if (Recipe* recipe = recipe_arg(call, 1))
        add_listed_ingredient(*recipe, ingredient_arg(call, 2), args::read_int(call, 3));
}

void add_all_ingredients_to_recipe(ScriptFunctionCall& call, uint8_t, void*) {
    Recipe* recipe = recipe_arg(call, 1);
    const RecipeRecord* rec = recipe ? recipe_record(recipe->record) : nullptr;
    if (!rec) return;
    const int32_t quality = quality_of_level(args::read_int(call, 2));
    for (int i = rec->ingredient_count - 1; i >= 0; --i)
        recipe->add_ingredients(rec->ingredients[i].ingredient, quality, rec->ingredients[i].amount, 1, 0);
}

}  // namespace

namespace builtin_index {

void register_company() {
    register_body("add_cash", add_cash);
    register_body("set_cash", set_cash);
    register_body("get_cash", get_cash);
    register_body("set_credit_limit", set_credit_limit);
    register_body("set_interest_rate", set_interest_rate);
    register_body("set_company_name", set_company_name);
    register_body("set_training_multiplier", set_training_multiplier);
    register_body("set_enable_all_upgrade_item_flag", set_enable_all_upgrade_item_flag);
    register_body("add_supplier", add_supplier);
    register_body("get_supplier_name", get_supplier_name);
    register_body("add_firm", add_firm);
    register_body("set_ai_firm_script", set_ai_firm_script);
    register_body("get_firm_recipe_id", get_firm_recipe_id);
    register_body("get_firm_rating_in_star_level", get_firm_rating_in_star_level);
    register_body("add_recipe", add_recipe);
    register_body("del_recipe", del_recipe);
    register_body("get_recipe_recno", get_recipe_recno);
    register_body("set_recipe_name", set_recipe_name);
    register_body("get_recipe_quality", get_recipe_quality);
    register_body("get_recipe_name", get_recipe_name);
    register_body("get_recipe_id_name", get_recipe_id_name);
    register_body("get_recipe_id_eng_name", get_recipe_id_eng_name);
    register_body("get_ingredient_name", get_ingredient_name);
    register_body("get_missing_optional_ingredient_from_recipe", get_missing_optional_ingredient_from_recipe);
    register_body("get_missing_optional_ingredient_names_from_recipe",
                  get_missing_optional_ingredient_names_from_recipe);
    register_body("add_missing_optional_ingredient_to_recipe", add_missing_optional_ingredient_to_recipe);
    register_body("add_ingredient_to_recipe", add_ingredient_to_recipe);
    register_body("add_all_ingredients_to_recipe", add_all_ingredients_to_recipe);
}

}  // namespace builtin_index
