// The built-ins of customers and visitor groups (special customers, their
// favourite recipes and scripts, how a customer is doing) and of the goods
// that the player's character or a chef carries.
#include <strings.h>

#include <algorithm>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIds.h"
#include "builtins/BuiltinIndex.h"
#include "core/values/Misc.h"
#include "firm/CookCont.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/characters/ModelRes.h"
#include "interior/goods/InventoryItem.h"
#include "script/ScriptCalls.h"
#include "unit/Unit.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitPlayer.h"
#include "unit/streets/VisitorArray.h"

namespace {

namespace args = builtin_args;
using builtin_ids::marks_both;
using builtin_ids::marks_owner;

constexpr int16_t player_company = 1;

UnitCustomer* customer_arg(ScriptFunctionCall& call, int k, uint8_t owner_kind, void* owner) {
    Unit* unit = builtin_ids::find_unit(args::read_int(call, k), owner_kind, owner, marks_owner);
    return unit ? unit->as_customer() : nullptr;
}

// Whether a script name from script text stays in SCRIPT\RPG\ (an empty
// name clears the script).
bool is_rpg_script(const std::string& name) {
    char path[Visitor::max_script + 16];
    return rpg_script_path(path, int(sizeof path), name.c_str());
}

void set_script_of(Visitor* visitor, const std::string& name) {
    if (visitor && is_rpg_script(name)) visitor->set_script(name);
}

// --- Customers and visitor groups ---

void get_customer_recno(ScriptFunctionCall& call, uint8_t, void*) {
    const Unit* unit = builtin_ids::find_customer_by_name(args::read_text(call, 1));
    args::set_int(call, unit ? unit->unit_number : 0);
}

void get_visitor_recno(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, builtin_ids::find_visitor_by_name(args::read_text(call, 1)));
}

void visitor_exists(ScriptFunctionCall& call, uint8_t, void*) {
    const Visitor* v = visitor_array.get(args::read_int(call, 1));
    args::set_int(call, v && strcasecmp(v->name.c_str(), args::read_text(call, 2).c_str()) == 0 ? 1 : 0);
}

// A random restaurant of the player's company in the city: from a random
// start through every firm, wrapping round; 0 when none.
int16_t random_player_restaurant(int32_t city) {
    const int count = firm_array.size();
    if (count < 1) return 0;
    const int start = misc.random_range(1, count);
    for (int i = 0; i < count; ++i) {
        const Firm* firm = firm_array.get((start - 1 + i) % count + 1);
        if (firm && firm->get_group_id() == player_company && firm->city_id == city) return firm->id;
    }
    return 0;
}

void add_special_customer(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const std::string script = args::read_text(call, 7);
    if (!is_rpg_script(script)) return;
    const int32_t city = builtin_ids::find_city(args::read_text(call, 1));
    const std::string restaurant_name = args::read_text(call, 8);
    int16_t restaurant = 0;
    if (restaurant_name.empty()) {
        restaurant = random_player_restaurant(city);
    } else if (const Firm* firm = builtin_ids::find_firm(restaurant_name, owner_kind, owner)) {
        restaurant = firm->id;
    }
    const int model_class = model_res.find_class(args::read_text(call, 9).c_str());
    const std::string model = args::read_text(call, 10), body_name = args::read_text(call, 11);
    int16_t head_or_unique = 0, body = 0;
    if (!body_name.empty()) {
        head_or_unique = int16_t(model_res.find_head(model.c_str(), model_class));
        body = int16_t(model_res.find_body(body_name.c_str(), model_class));
    } else {
        head_or_unique = int16_t(model_res.find_unique_model(model.c_str(), model_class));
    }
    const int16_t texture = int16_t(model_res.find_texture(args::read_text(call, 12).c_str()));
    visitor_array.add_script_visitor(
        int16_t(city), uint8_t(get_visitor_origin_id(args::read_text(call, 2).c_str())),
        uint8_t(get_visitor_class_id(args::read_text(call, 3).c_str())), args::read_int16(call, 4),
        args::read_byte(call, 5), args::read_text(call, 6), script, restaurant, int16_t(model_class),
        head_or_unique, body, texture);
}

void set_visitor_favorite_recipe(ScriptFunctionCall& call, uint8_t, void*) {
    if (Visitor* v = visitor_array.get(args::read_int(call, 1)))
        v->favourite_recipe = int16_t(builtin_ids::find_recipe_code(args::read_text(call, 2)));
}

void set_unit_customer_script(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (Unit* unit = builtin_ids::find_unit(args::read_int(call, 1), owner_kind, owner, marks_both))
        set_script_of(visitor_array.get(unit->get_int_value()), args::read_text(call, 2));
}

void set_visitor_script(ScriptFunctionCall& call, uint8_t, void*) {
    set_script_of(visitor_array.get(args::read_int(call, 1)), args::read_text(call, 2));
}

void has_eaten_food(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const UnitCustomer* customer = customer_arg(call, 1, owner_kind, owner);
    args::set_int(call, customer && customer->has_eaten() ? 1 : 0);
}

void has_ordered_favorite_food(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const UnitCustomer* customer = customer_arg(call, 1, owner_kind, owner);
    args::set_int(call, customer && customer->got_wanted_recipe() ? 1 : 0);
}

void is_unit_sitting(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const Unit* unit = builtin_ids::find_unit(args::read_int(call, 1), owner_kind, owner, marks_both);
    args::set_int(call, unit && (unit->control_flags & Unit::flag_seated) ? 1 : 0);
}

void is_customer_status(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const UnitCustomer* customer = customer_arg(call, 1, owner_kind, owner);
    const int id = get_customer_state_id(args::read_text(call, 2).c_str());
    args::set_int(call, customer && id >= 0 && customer->state == customer_state_of_id(id) ? 1 : 0);
}

void get_average_food_rating(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const UnitCustomer* customer = customer_arg(call, 1, owner_kind, owner);
    args::set_int(call, customer ? customer->get_average_rating(0) : 0);
}

void get_favorite_food_rating(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const UnitCustomer* customer = customer_arg(call, 1, owner_kind, owner);
    args::set_int(call, customer ? customer->get_wanted_recipe_rating() : 0);
}

void get_satisfaction(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const UnitCustomer* customer = customer_arg(call, 1, owner_kind, owner);
    args::set_int(call, customer ? int32_t(customer->get_satisfaction()) : 0);
}

void get_firm_chef_count(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const UnitCustomer* customer = customer_arg(call, 1, owner_kind, owner);
    const Firm* firm = customer ? customer->get_firm() : nullptr;
    int32_t chefs = 0;
    for (int n = firm ? firm->get_staff_count() : 0; n >= 1; --n)
        if (const Unit* u = firm->get_staff(n); u && u->type == Unit::type_chef) ++chefs;
    args::set_int(call, chefs);
}

void get_recipe_with_missing_optional_ingredient(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const UnitCustomer* customer = customer_arg(call, 1, owner_kind, owner);
    args::set_int(call, customer ? customer->find_recipe_missing_optional() : 0);
}

void get_recipe_with_highest_rating(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const UnitCustomer* customer = customer_arg(call, 1, owner_kind, owner);
    args::set_int(call, customer ? customer->find_best_rated_recipe() : 0);
}

// Stars x ingredient quality x the group's budget level, each with its
// floor, x 0.6.
void get_recipe_worth(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const Recipe* recipe = recipe_array.get(args::read_int16(call, 1));
    if (!recipe) {
        args::set_float(call, 0.0f);
        return;
    }
    const UnitCustomer* customer = customer_arg(call, 2, owner_kind, owner);
    const float stars = std::max(recipe->get_star_rating(0, 0, 0), 1.0f);
    const float quality = std::max(recipe->get_ingredient_quality(0), 10.0f);
    const float group_value = float(std::max<int16_t>(customer ? customer->get_budget_level() : 0, 10));
    args::set_float(call, Misc::round_decimals(stars * quality * group_value * 0.6f, 0, 0));
}

// --- Carried goods ---

// The player's character, else a chef; null for anyone else.
Unit* holder_arg(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* unit = builtin_ids::find_unit(args::read_int(call, 1), owner_kind, owner, marks_both);
    return unit && (unit->as_player() || unit->as_chef()) ? unit : nullptr;
}

int16_t goods_number(int32_t kind, const std::string& name) {
    if (kind == InventoryItem::kind_item) return int16_t(builtin_ids::find_item(name));
    if (kind == InventoryItem::kind_ingredient) return int16_t(builtin_ids::find_ingredient_code(name));
    return 0;
}

// The holder's first record from the last with the inventory id (by_id),
// or of the kind and named goods; 0 when none.
int find_goods(const Unit& holder, ScriptFunctionCall& call, bool by_id) {
    const int32_t id_or_kind = args::read_int(call, 2);
    const int16_t number = by_id ? 0 : goods_number(id_or_kind, args::read_text(call, 3));
    for (int n = holder.get_inventory_count(); n >= 1; --n) {
        if (by_id) {
            if (holder.get_inventory_id(n) == id_or_kind) return n;
            continue;
        }
        const InventoryItem* g = holder.get_inventory_item(n);
        if (g && g->kind == id_or_kind &&
            (id_or_kind == InventoryItem::kind_item ? g->item_number : g->ingredient) == number)
            return n;
    }
    return 0;
}

void add_inventory(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* holder = holder_arg(call, owner_kind, owner);
    const int16_t kind = args::read_int16(call, 2);
    args::set_int(call, holder
                            ? holder->add_inventory_item(kind, goods_number(kind, args::read_text(call, 3)),
                                                         float(args::read_int(call, 4)),
                                                         args::read_int16(call, 5), args::read_float(call, 6))
                            : 0);
}

void del_inventory(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* holder = holder_arg(call, owner_kind, owner);
    if (const int n = holder ? find_goods(*holder, call, args::count(call) == 2) : 0)
        holder->remove_inventory_item(n);
}

void use_inventory(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* holder = holder_arg(call, owner_kind, owner);
    const bool by_id = args::count(call) == 3;
    if (const int n = holder ? find_goods(*holder, call, by_id) : 0)
        holder->use_inventory_quantity(n, float(args::read_int(call, by_id ? 3 : 4)));
}

void count_inventory(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const Unit* holder = holder_arg(call, owner_kind, owner);
    const int n = holder ? find_goods(*holder, call, false) : 0;
    args::set_float(call, n ? holder->get_inventory_item(n)->quantity : 0.0f);
}

}  // namespace

namespace builtin_index {

void register_customers() {
    register_body("get_customer_recno", get_customer_recno);
    register_body("get_visitor_recno", get_visitor_recno);
    register_body("visitor_exists", visitor_exists);
    register_body("add_special_customer", add_special_customer);
    register_body("set_visitor_favorite_recipe", set_visitor_favorite_recipe);
    register_body("set_unit_customer_script", set_unit_customer_script);
    register_body("set_visitor_script", set_visitor_script);
    register_body("has_eaten_food", has_eaten_food);
    register_body("has_ordered_favorite_food", has_ordered_favorite_food);
    register_body("is_unit_sitting", is_unit_sitting);
    register_body("is_customer_status", is_customer_status);
    register_body("get_average_food_rating", get_average_food_rating);
    register_body("get_favorite_food_rating", get_favorite_food_rating);
    register_body("get_satisfaction", get_satisfaction);
    register_body("get_firm_chef_count", get_firm_chef_count);
    register_body("get_recipe_with_missing_optional_ingredient", get_recipe_with_missing_optional_ingredient);
    register_body("get_recipe_with_highest_rating", get_recipe_with_highest_rating);
    register_body("get_recipe_worth", get_recipe_worth);
    register_body("add_inventory", add_inventory);
    register_body("del_inventory", del_inventory);
    register_body("use_inventory", use_inventory);
    register_body("count_inventory", count_inventory);
}

}  // namespace builtin_index
