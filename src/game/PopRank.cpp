#include "game/PopRank.h"

#include <strings.h>

#include <algorithm>

#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/characters/StaffRes.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"

PopRank pop_rank;

namespace {

const StaffRecord* staff_record(int16_t n) {
    return n >= 1 && n <= staff_res.get_record_count() ? staff_res.get_staff_info(n) : nullptr;
}

UnitChef* hired_chef(const StaffRecord* rec) {
    if (!rec || rec->unit_id == 0) return nullptr;
    Unit* u = unit_array.get(rec->unit_id);
    return u ? u->as_chef() : nullptr;
}

}  // namespace

void PopRank::init() {
    deinit();
    for (int32_t n = 1; n <= staff_res.get_record_count(); ++n) {
        const StaffRecord* rec = staff_res.get_staff_info(n);
        if (rec->kind == StaffRes::chef && rec->head != 0) chefs.push_back(int16_t(n));
    }
    sort_chefs();
}

void PopRank::deinit() {
    chefs.clear();
    chefs.shrink_to_fit();
    recipes.clear();
    recipes.shrink_to_fit();
    chef_unsorted = 0;
    recipe_unsorted = 0;
}

uint8_t PopRank::reputation_of(int16_t n) const {
    const StaffRecord* rec = staff_record(n);
    if (!rec) return 0;
    if (const UnitChef* chef = hired_chef(rec)) return chef->get_reputation();
    return uint8_t(rec->reputation & 0xFF);
}

void PopRank::sort_chefs() {
    std::stable_sort(chefs.begin(), chefs.end(), [this](int16_t a, int16_t b) {
        const uint8_t ra = reputation_of(a), rb = reputation_of(b);
        if (ra != rb) return ra > rb;
        const StaffRecord *sa = staff_record(a), *sb = staff_record(b);
        return sa && sb && strcasecmp(sa->name, sb->name) < 0;
    });
    chef_unsorted = 0;
}

float PopRank::rating_of(int16_t recipe_id) {
    const Recipe* r =
        recipe_id >= 1 && recipe_id <= recipe_array.size() ? recipe_array.get(recipe_id) : nullptr;
    return r ? r->get_popularity() : 0.0f;
}

void PopRank::sort_recipes() {
    std::stable_sort(recipes.begin(), recipes.end(),
                     [](int16_t a, int16_t b) { return int(rating_of(a)) > int(rating_of(b)); });
    recipe_unsorted = 0;
}

int16_t PopRank::get_chef_entry(int n) {
    if (chef_unsorted) sort_chefs();
    return n >= 1 && n <= get_chef_count() ? chefs[size_t(n) - 1] : 0;
}

int16_t PopRank::get_recipe_entry(int n) {
    if (recipe_unsorted) sort_recipes();
    return n >= 1 && n <= get_recipe_count() ? recipes[size_t(n) - 1] : 0;
}

UnitChef* PopRank::get_chef(int n) {
    return hired_chef(staff_record(get_chef_entry(n)));
}

uint8_t PopRank::get_chef_reputation(int n) {
    return reputation_of(get_chef_entry(n));
}

const RecipeExperience* PopRank::get_chef_recipe(int n, int k) {
    UnitChef* chef = get_chef(n);
    return chef ? chef->get_recipe_experience(k) : nullptr;
}

int PopRank::find_rank(int unit_id) {
    Unit* u = unit_id >= 1 ? unit_array.get(unit_id) : nullptr;
    if (!u || !u->as_chef()) return 0;
    if (chef_unsorted) sort_chefs();
    for (int n = 1; n <= get_chef_count(); ++n) {
        const StaffRecord* rec = staff_record(chefs[size_t(n) - 1]);
        if (rec && rec->unit_id == unit_id) return n;
    }
    return 0;
}

void PopRank::add_recipe(int16_t recipe_id) {
    recipes.push_back(recipe_id);
    recipe_unsorted = 1;
}

Recipe* PopRank::get_recipe(int n) {
    const int16_t id = get_recipe_entry(n);
    return id >= 1 && id <= recipe_array.size() ? recipe_array.get(id) : nullptr;
}

float PopRank::get_recipe_rating(int n) {
    return rating_of(get_recipe_entry(n));
}

const RecipeStep* PopRank::get_recipe_step(int n, int k) {
    const Recipe* recipe = get_recipe(n);
    const int16_t record = recipe ? recipe->record : 0;
    if (record < 1 || record > recipe_res.get_recipe_count() || k < 1) return nullptr;
    for (const RecipeStep& step : recipe_res.get_recipe(record)->steps)
        if (step.code && --k == 0) return &step;
    return nullptr;
}

int PopRank::find_recipe_rank(int16_t recipe_id) {
    if (recipe_unsorted) sort_recipes();
    for (int n = 1; n <= get_recipe_count(); ++n)
        if (recipes[size_t(n) - 1] == recipe_id) return n;
    return 0;
}
