// The PARA family: a random special customer's script reads and uses the
// request it came with (recipe, price, supplier, a recommended chef, the
// goods it brings). Every call is done at once.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinFamilies.h"
#include "builtins/BuiltinIds.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/Ingredient.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/characters/UnitNameRes.h"
#include "script/ScriptCalls.h"
#include "unit/Unit.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/RandCust.h"

namespace builtin_families {

namespace {

namespace args = builtin_args;

constexpr int random_goods = 5, goods_from_menu = 2;

Unit* customer_unit(const ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    return builtin_ids::find_unit(args::read_int(call, 1), owner_kind, owner, builtin_ids::marks_owner);
}

// The request record of the customer of argument 1; null for a unit that
// is no customer or a customer without a request.
RandCustEntry* request_of(const ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* u = customer_unit(call, owner_kind, owner);
    UnitCustomer* c = u ? u->as_customer() : nullptr;
    return c ? rand_cust.get_entry(c->get_request()) : nullptr;
}

template <typename F>
void read_int_field(ScriptFunctionCall& call, uint8_t owner_kind, void* owner, F field) {
    const RandCustEntry* e = request_of(call, owner_kind, owner);
    args::set_int(call, e ? int32_t(field(*e)) : 0);
}

void get_recipe_id(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    read_int_field(call, owner_kind, owner, [](const RandCustEntry& e) { return e.recipe; });
}
void get_price(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const RandCustEntry* e = request_of(call, owner_kind, owner);
    args::set_float(call, e ? e->price : 0.0f);
}
void get_supplier_id(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    read_int_field(call, owner_kind, owner, [](const RandCustEntry& e) { return e.supplier; });
}

// The character-name key of a record, the form FUNC built-ins find staff by.
std::string name_key(int16_t record) {
    const UnitNameRecord* r = unit_name_res.get_record(record);
    return r ? std::string(r->key, strnlen(r->key, sizeof r->key)) : std::string();
}

void get_chef_first_name(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const RandCustEntry* e = request_of(call, owner_kind, owner);
    args::set_text(call, e ? name_key(e->first_name) : std::string());
}
void get_chef_last_name(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const RandCustEntry* e = request_of(call, owner_kind, owner);
    args::set_text(call, e ? name_key(e->last_name) : std::string());
}
void get_chef_expected_salary(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    read_int_field(call, owner_kind, owner, [](const RandCustEntry& e) { return e.salary; });
}
void get_optional_ingredient_count(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    read_int_field(call, owner_kind, owner, [](const RandCustEntry& e) { return e.ingred_count; });
}
void get_skill(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    read_int_field(call, owner_kind, owner, [](const RandCustEntry& e) { return e.skill; });
}

// The recipe joins the company's recipes with the mandatory ingredients and
// each optional one as often as the request holds it.
void add_recipe_from_para(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const RandCustEntry* e = request_of(call, owner_kind, owner);
    if (!e) return;
    const int16_t n = recipe_array.add_recipe(e->recipe, 0, 0);
    args::set_int(call, n);
    Recipe* recipe = recipe_array.get(n);
    const RecipeRecord* record = recipe ? recipe_res.get_recipe(recipe->record) : nullptr;
    if (!record) return;
    const int32_t quality = args::read_int(call, 2) * 20;
    for (int k = record->ingredient_count; k >= 1; --k) {
        const RecipeIngredient* entry = recipe_res.get_recipe_ingredient(recipe->record, k);
        if (!entry) continue;
        const long times =
            entry->optional ? std::count(e->ingredients.begin(), e->ingredients.end(), entry->ingredient) : 1;
        for (long t = 0; t < times; ++t)
            recipe->add_ingredients(entry->ingredient, quality, entry->amount, 1, 0);
    }
}

void add_inventory_from_para(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    const RandCustEntry* e = request_of(call, owner_kind, owner);
    Unit* u = customer_unit(call, owner_kind, owner);
    if (!e || !u) return;
    for (auto o = e->offers.rbegin(); o != e->offers.rend(); ++o)
        u->add_inventory_item(1, o->ingredient, float(o->amount), o->quality, o->price);
}

void add_unique(std::vector<int16_t>& list, int16_t n) {
    if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
}

bool drawable(const IngredientInfo* info) {
    return info && !info->secret && info->on_plate;
}

// The plate ingredients of the dishes on the customer's restaurant's menu.
std::vector<int16_t> menu_plate_ingredients(const Unit& u) {
    std::vector<int16_t> found;
    const Firm* firm = u.get_firm();
    const FoodMenu* menu = firm ? firm->get_food_menu() : nullptr;
    if (!menu) return found;
    for (int d = menu->get_dish_count(); d >= 1; --d) {
        const Recipe* recipe = recipe_array.get(menu->get_dish(d)->recipe_id);
        if (!recipe) continue;
        for (int k = recipe->get_ingredient_count(); k >= 1; --k) {
            const Ingredient* ing = recipe->get_ingredient(k);
            const IngredientInfo* info = ing ? ingred_res.get_ingredient(ing->ingredient) : nullptr;
            if (info && info->on_plate) add_unique(found, ing->ingredient);
        }
    }
    return found;
}

// The mean amount the recipes use, in the pack unit, rounded up to 10, 100,
// 500 or 999.
int16_t usual_amount(int16_t ingredient, const IngredientInfo& info) {
    double sum = 0;
    int uses = 0;
    for (int r = recipe_res.get_recipe_count(); r >= 1 && info.unit_amount != 0; --r) {
        const int k = recipe_res.find_recipe_ingredient(r, ingredient);
        const RecipeIngredient* entry = k ? recipe_res.get_recipe_ingredient(r, k) : nullptr;
        if (!entry) continue;
        sum += double(entry->amount) * info.pack_amount / info.unit_amount;
        ++uses;
    }
    const double mean = uses ? sum / uses : 0;
    if (mean < 10) return 10;
    if (mean < 100) return 100;
    if (mean <= 500) return 500;
    return 999;
}

// Two from the menu's plate ingredients, the rest drawn from the table's
// drawable ones; fewer when fewer qualify.
void add_inventory_randomly(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    Unit* u = customer_unit(call, owner_kind, owner);
    if (!u) return;
    std::vector<int16_t> candidates = menu_plate_ingredients(*u);
    std::vector<int16_t> chosen;
    while (int(chosen.size()) < goods_from_menu && !candidates.empty()) {
        const int k = misc.random_range(1, int(candidates.size()));
        add_unique(chosen, candidates[size_t(k - 1)]);
        candidates.erase(candidates.begin() + (k - 1));
    }
    const int table_count = ingred_res.count();
    int more = 0;
    for (int n = 1; n <= table_count; ++n)
        if (drawable(ingred_res.get_ingredient(n)) &&
            std::find(chosen.begin(), chosen.end(), int16_t(n)) == chosen.end())
            ++more;
    const size_t wanted = std::min<size_t>(random_goods, chosen.size() + size_t(more));
    while (chosen.size() < wanted) {
        const int n = misc.random_range(1, table_count);
        if (drawable(ingred_res.get_ingredient(n))) add_unique(chosen, int16_t(n));
    }
    for (auto c = chosen.rbegin(); c != chosen.rend(); ++c) {
        const IngredientInfo* info = ingred_res.get_ingredient(*c);
        if (!info) continue;
        const int16_t quality = int16_t(misc.random_range(80, 100));
        const float price = misc.random_float(1.2f, 2.0f) * info->unit_amount;
        u->add_inventory_item(1, *c, float(usual_amount(*c, *info)), quality, price);
    }
}

void mark_script_used(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    if (RandCustEntry* e = request_of(call, owner_kind, owner)) e->state = RandCustEntry::left_out;
}

const Entry para_table[] = {
    {"get_recipe_id", get_recipe_id, nullptr},
    {"get_price", get_price, nullptr},
    {"get_supplier_id", get_supplier_id, nullptr},
    {"get_chef_first_name", get_chef_first_name, nullptr},
    {"get_chef_last_name", get_chef_last_name, nullptr},
    {"get_chef_expected_salary", get_chef_expected_salary, nullptr},
    {"get_optional_ingredient_count", get_optional_ingredient_count, nullptr},
    {"get_skill", get_skill, nullptr},
    {"add_recipe_from_para", add_recipe_from_para, nullptr},
    {"add_inventory_from_para", add_inventory_from_para, nullptr},
    {"add_inventory_randomly", add_inventory_randomly, nullptr},
    {"mark_script_used", mark_script_used, nullptr},
};

}  // namespace

void execute_para(ScriptFunctionCall& call, uint8_t owner_kind, void* owner) {
    execute(para_table, call, owner_kind, owner);
}

}  // namespace builtin_families
