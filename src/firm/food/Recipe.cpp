#include "firm/food/Recipe.h"

#include <bit>
#include <cstring>
#include <string>

#include "core/memory/Mem.h"
#include "core/text/TxtRes.h"
#include "firm/FirmTables.h"
#include "firm/food/IngredientArray.h"
#include "game/Game.h"
#include "interior/goods/InventoryItem.h"
#include "platform/system/ByteOrder.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"

namespace {

int32_t choice_number(const DynArray& list, int n) {
    int32_t number;
    std::memcpy(&number, list.get(n), sizeof number);
    return number;
}

}  // namespace

Recipe::Recipe() = default;

Recipe::~Recipe() {
    free_texts();
}

void Recipe::free_texts() {
    for (char*& t : texts) {
        if (t) mem_del(t);
        t = nullptr;
    }
    text_count = 0;
}

Ingredient* Recipe::get_ingredient(int n) const {
    if (n < 1 || n > ingredients.size()) return nullptr;
    return ingredient_array.get(choice_number(ingredients, n));
}

int Recipe::find_ingredient(int ingredient) const {
    for (int n = 1; n <= ingredients.size(); ++n) {
        const Ingredient* choice = get_ingredient(n);
        if (choice && choice->ingredient == ingredient) return n;
    }
    return 0;
}

bool Recipe::has_chosen(int ingredient) const {
    const int n = find_ingredient(ingredient);
    return n && get_ingredient(n)->chosen;
}

void Recipe::add_ingredients(int16_t ingredient, int32_t quality, float amount, uint8_t chosen,
                             int16_t supplier) {
    if (const int n = find_ingredient(ingredient)) {
        Ingredient& choice = *get_ingredient(n);
        choice.quality = quality;
        choice.amount = amount;
        choice.chosen = chosen;
        choice.supplier = supplier;
        return;
    }
    Ingredient choice;
    choice.ingredient = ingredient;
    choice.quality = quality;
    choice.amount = amount;
    choice.chosen = chosen;
    choice.supplier = supplier;
    const int32_t number = ingredient_array.add_ingredient(choice);
    int at = 1;
    while (at <= ingredients.size() && get_ingredient(at) && get_ingredient(at)->ingredient < ingredient)
        ++at;
    ingredients.insert_at(at, &number);
}

void Recipe::delete_ingredients() {
    for (int n = 1; n <= ingredients.size(); ++n)
        ingredient_array.delete_ingredient(choice_number(ingredients, n));
    ingredients.clear();
}

float Recipe::get_ingredient_cost() const {
    float cost = 0;
    for (int n = 1; n <= ingredients.size(); ++n) {
        const Ingredient* choice = get_ingredient(n);
        if (choice && choice->chosen) cost += choice->get_cost(2);
    }
    return cost;
}

bool Recipe::entry_is_optional(int ingredient) const {
    if (record < 1 || record > recipe_res.get_recipe_count()) return false;
    const RecipeRecord& rec = *recipe_res.get_recipe(record);
    const int entry = rec.find_ingredient(ingredient);
    return entry && rec.ingredients[entry - 1].optional;
}

// The quality of the ingredient that the chef carries, -1 when it carries none.
static int carried_quality(int16_t chef, int16_t ingredient) {
    const Unit* u = chef ? unit_array.get(chef) : nullptr;
    if (!u) return -1;
    for (int n = 1; n <= u->get_inventory_count(); ++n) {
        const InventoryItem* item = u->get_inventory_item(n);
        if (item && item->kind == InventoryItem::kind_ingredient && item->ingredient == ingredient &&
            item->owner == chef)
            return item->quality;
    }
    return -1;
}

float Recipe::weighted_quality(int16_t chef, bool carried_only) const {
    float sum = 0, weights = 0;
    for (int n = 1; n <= ingredients.size(); ++n) {
        const Ingredient* choice = get_ingredient(n);
        if (!choice || !choice->chosen) continue;
        const float weight = entry_is_optional(choice->ingredient) ? 1.0f : 2.0f;
        const int carried = carried_quality(chef, choice->ingredient);
        const float quality = carried >= 0   ? float(carried)
                              : carried_only ? 0.0f
                                             : float(choice->get_quality());
        sum += weight * quality;
        weights += weight;
    }
    return weights > 0 ? sum / weights : 0.0f;
}

float Recipe::get_ingredient_quality(int16_t chef) const {
    return weighted_quality(chef, false);
}

float Recipe::get_ingredient_quality_alt(int16_t chef) const {
    return weighted_quality(chef, true);
}

int16_t Recipe::get_food_rating(int16_t chef, int mode, int flag) const {
    const float base = record >= 1 && record <= recipe_res.get_recipe_count()
                           ? float(recipe_res.get_recipe(record)->base_quality)
                           : 0.0f;
    const float q = (base + get_ingredient_quality(mode == 1 ? chef : 0)) / 2.0f;
    Unit* u = chef ? unit_array.get(chef) : nullptr;
    const UnitChef* cook = u ? u->as_chef() : nullptr;
    const float r = cook ? 0.6f * q + 0.4f * float(cook->get_cooking_quality(record, flag)) : q;
    const int rating = int(r);
    return int16_t(rating < 0 ? 0 : rating > 100 ? 100 : rating);
}

float Recipe::get_star_rating(int16_t chef, int with_chef, int mode) const {
    if (chef && with_chef) return rating_to_stars(float(get_food_rating(chef, mode, 1)), nullptr);
    const float base = record >= 1 && record <= recipe_res.get_recipe_count()
                           ? float(recipe_res.get_recipe(record)->base_quality)
                           : 0.0f;
    return rating_to_stars((base + get_ingredient_quality(0)) / 2.0f, nullptr);
}

int16_t Recipe::find_missing_optional_ingredient() const {
    if (record < 1 || record > recipe_res.get_recipe_count()) return 0;
    const RecipeRecord& rec = *recipe_res.get_recipe(record);
    for (int i = rec.ingredient_count - 1; i >= 0; --i) {
        const RecipeIngredient& entry = rec.ingredients[i];
        if (!entry.optional) continue;
        if (!has_chosen(entry.ingredient)) return entry.ingredient;
    }
    return 0;
}

int16_t Recipe::get_missing_optional_ingredient_names(char* text, int16_t at_most, size_t size) const {
    std::string names;
    size_t last_comma = std::string::npos;
    int16_t count = 0;
    if (record >= 1 && record <= recipe_res.get_recipe_count()) {
        const RecipeRecord& rec = *recipe_res.get_recipe(record);
        for (int i = rec.ingredient_count - 1; i >= 0 && count < at_most; --i) {
            const RecipeIngredient& entry = rec.ingredients[i];
            if (!entry.optional) continue;
            if (has_chosen(entry.ingredient)) continue;
            if (count) {
                last_comma = names.size();
                names += ", ";
            }
            const IngredientInfo* info = entry.ingredient <= ingred_res.count()
                                             ? ingred_res.get_ingredient(entry.ingredient)
                                             : nullptr;
            names += std::string("_") + (info ? info->name : "") + "_";
            ++count;
        }
    }
    if (count >= 2) names.replace(last_comma, 2, std::string(" ") + txt_basic.basic_misc_1() + " ");
    if (size) {
        const size_t length = names.size() < size - 1 ? names.size() : size - 1;
        std::memcpy(text, names.data(), length);
        text[length] = 0;
    }
    return count;
}

const char* Recipe::get_contest_win(int n) const {
    return n >= 1 && n <= text_count ? texts[n - 1] : nullptr;
}

void Recipe::add_contest_win(const char* text) {
    if (text_count == max_texts) {
        mem_del(texts[max_texts - 1]);
        --text_count;
    }
    for (int i = text_count; i > 0; --i) texts[i] = texts[i - 1];
    const size_t size = std::strlen(text) + 1;
    texts[0] = static_cast<char*>(mem_add(uint32_t(size)));
    std::memcpy(texts[0], text, size);
    ++text_count;
}

void Recipe::restore_contest_wins(const std::vector<std::string>& newest_first) {
    free_texts();
    for (size_t i = newest_first.size() < size_t(max_texts) ? newest_first.size() : size_t(max_texts);
         i-- > 0;)
        add_contest_win(newest_first[i].c_str());
}

void Recipe::pack(uint8_t* out) const {
    std::memcpy(out + name_at, name, name_size);
    le::put_u16(out + number_at, uint16_t(number));
    le::put_u32(out + price_at, std::bit_cast<uint32_t>(price));
    std::memcpy(out + description_at, description, description_size);
    le::put_u16(out + record_at, uint16_t(record));
    le::put_u16(out + copy_at, uint16_t(copy_number));
    le::put_u32(out + exclusivity_at, uint32_t(exclusivity));
    le::put_u16(out + text_count_at, uint16_t(text_count));
    out[seen_at] = seen;
    std::memset(out + texts_at, 0, 4 * max_texts);
    le::put_u32(out + popularity_at, std::bit_cast<uint32_t>(popularity));
}

bool Recipe::unpack(const uint8_t* in) {
    const int16_t count = le::get_i16(in + text_count_at);
    if (count < 0 || count > max_texts) return false;
    free_texts();
    std::memcpy(name, in + name_at, name_size - 1);
    name[name_size - 1] = 0;
    number = le::get_i16(in + number_at);
    price = std::bit_cast<float>(le::get_u32(in + price_at));
    std::memcpy(description, in + description_at, description_size - 1);
    description[description_size - 1] = 0;
    record = le::get_i16(in + record_at);
    copy_number = le::get_i16(in + copy_at);
    exclusivity = le::get_i32(in + exclusivity_at);
    text_count = count;
    seen = in[seen_at];
    popularity = std::bit_cast<float>(le::get_u32(in + popularity_at));
    return true;
}
