#include "firm/food/RecipeArray.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "firm/FirmTables.h"

namespace {

// The text cut to the slot, terminated.
void copy_text(char* slot, size_t size, const char* text) {
    const size_t length = std::min(std::strlen(text), size - 1);
    std::memcpy(slot, text, length);
    slot[length] = 0;
}

}  // namespace

int16_t RecipeArray::add_recipe(int record, int with_default_ingredients, int32_t exclusivity) {
    if (record < 1 || record > recipe_res.get_recipe_count()) record = 0;
    int16_t copy = 1;
    if (record)
        if (const int16_t newest = find_recipe(record)) copy = int16_t(get(newest)->copy_number + 1);
    int32_t id = 0;
    Recipe& recipe = *store.create(&id);
    recipe.number = int16_t(id);
    recipe.record = int16_t(record);
    recipe.copy_number = copy;
    recipe.exclusivity = exclusivity;
    recipe.seen = 0;
    if (!record) return recipe.number;
    const RecipeRecord& rec = *recipe_res.get_recipe(record);
    std::string name = rec.shown_name;
    if (copy > 1) name += " " + std::to_string(copy);
    copy_text(recipe.name, sizeof recipe.name, name.c_str());
    copy_text(recipe.description, sizeof recipe.description, rec.description);
    if (with_default_ingredients)
        for (int i = 0; i < rec.ingredient_count; ++i)
            if (!rec.ingredients[i].optional)
                recipe.add_ingredients(rec.ingredients[i].ingredient, 60, rec.ingredients[i].amount, 1, 0);
    recipe.price = rec.price != 0.0f ? rec.price : round_price(1.4f * recipe.get_ingredient_cost());
    return recipe.number;
}

void RecipeArray::delete_recipe(int n) {
    Recipe* recipe = get(n);
    if (!recipe) return;
    recipe->delete_ingredients();
    store.destroy(n);
}

int16_t RecipeArray::find_recipe(int record) const {
    for (int n = store.size(); n >= 1; --n)
        if (const Recipe* r = get(n); r && r->record == record) return int16_t(n);
    return 0;
}

float RecipeArray::round_price(float price) {
    // The small margin keeps a price that is a multiple already.
    return float(std::floor(double(price) * 5.0 + 1e-4) / 5.0);
}
