#include "firm/FirmTables.h"

#include <cstring>

RecipRes recipe_res;
IngreRes ingred_res;
FUpgrRes firm_upgrade_item_res;

namespace {

struct NamedCode {
    const char* name;
    int16_t code;
    int16_t value;
};

// The cooking orders of the steps and the item type of the station each is
// done at: the pick-up counter for plating, the kitchen station otherwise.
constexpr NamedCode step_names[] = {
    {"CHOP", 20, 15},     {"FRY", 21, 15},      {"BOIL", 22, 15},     {"SIMMER", 23, 15},
    {"POUR", 24, 15},     {"SPRINKLE", 25, 15}, {"GRILL", 26, 15},    {"FREEZEIN", 27, 15},
    {"FREEZOUT", 28, 15}, {"MICROIN", 29, 15},  {"MICROOUT", 30, 15}, {"MIXSTART", 31, 15},
    {"MIXSTOP", 32, 15},  {"BAKEIN", 33, 15},   {"BAKEOUT", 34, 15},  {"PLATE", 35, 14},
};

constexpr NamedCode eat_names[] = {
    {"EAT1", 14, 0},
    {"EAT2", 15, 0},
    {"EAT3", 16, 0},
    {"DRINK", 17, 0},
};

template <size_t N>
const NamedCode* find_name(const NamedCode (&table)[N], const char* name) {
    for (const NamedCode& entry : table)
        if (std::strcmp(entry.name, name) == 0) return &entry;
    return nullptr;
}

}  // namespace

void RecipRes::load() {
    // Columns: CODE C(8), NAME C(30).
    types.load_from_set("RECIPTYP", 38, [](const TableRow& row, RecipeType& rec, int32_t n) {
        rec.number = int16_t(n);
        row.text(rec.code, 0, 8);
        row.text(rec.name, 8, 30);
    });
}

int RecipRes::find_recipe_type(const char* code) const {
    for (int32_t n = 1; n <= types.count(); ++n)
        if (std::strcmp(types.get(n)->code, code) == 0) return n;
    return 0;
}

void RecipRes::get_step_code(const char* name, RecipeStep& step) {
    const NamedCode* entry = find_name(step_names, name);
    step.code = entry ? entry->code : 0;
    step.value = entry ? entry->value : 0;
    if (step.time == 0) step.time = 5;
}

void RecipRes::get_eat_method_code(const char* name, EatMethod& method, int) {
    const NamedCode* entry = find_name(eat_names, name);
    method.code = entry ? entry->code : 0;
    if (method.duration == 0) method.duration = 5;
}

void IngreRes::load() {
    // Columns: CODE C(8), NAME C(24), PRICE N(8,2), then the flags, units,
    // quantities and model names the ingredient screens read.
    records.load_from_set("INGRED", 40, [](const TableRow& row, IngredientInfo& rec, int32_t n) {
        rec.number = int16_t(n);
        row.text(rec.code, 0, 8);
        row.text(rec.name, 8, 24);
        rec.base_price = row.real(32, 8);
    });
}

int16_t IngreRes::find_ingredient(const char* code) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->code, code) == 0) return int16_t(n);
    return 0;
}
