#include "firm/FirmTables.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "firm/Firm.h"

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

template <class Record>
int find_code(const ResRecords<Record>& table, const char* code) {
    if (!code[0]) return 0;  // a blank column names nothing
    for (int32_t n = 1; n <= table.count(); ++n)
        if (std::strcmp(table.get(n)->code, code) == 0) return n;
    return 0;
}

}  // namespace

void RecipRes::load() {
    // Columns of both: CODE C(8), NAME C(30).
    types.load_from_set("RECIPTYP", 38, [](const TableRow& row, RecipeType& rec, int32_t n) {
        rec.number = int16_t(n);
        row.text(rec.code, 0, 8);
        row.text(rec.name, 8, 30);
    });
    recipe_classes.load_from_set("RECIPCLS", 38, [](const TableRow& row, RecipeClass& rec, int32_t n) {
        rec.number = int16_t(n);
        row.text(rec.code, 0, 8);
        row.text(rec.name, 8, 30);
    });
    recipes.load_from_set("RECIPE", recipe_chars, [this](const TableRow& row, RecipeRecord& rec, int32_t n) {
        read_recipe(row, rec, n);
    });
    build_class_type_lists();
}

void RecipRes::free_records() {
    for (auto& list : class_type_lists) list.clear();
    recipes.free();
    recipe_classes.free();
    types.free();
}

void RecipRes::read_recipe(const TableRow& row, RecipeRecord& rec, int32_t n) const {
    rec.number = int16_t(n);
    row.text(rec.code, code_at, 8);
    row.text(rec.name, name_at, 60);
    row.text(rec.shown_name, shown_name_at, 60);
    rec.type =
        int16_t(row.reference(type_at, 8, [this](const char* code) { return find_recipe_type(code); }));
    for (int i = 0; i < RecipeRecord::class_slots; ++i)
        rec.classes[i] = int16_t(
            row.reference(class_at + 8 * i, 8, [this](const char* code) { return find_recipe_class(code); }));
}

void RecipRes::build_class_type_lists() {
    for (auto& list : class_type_lists) list.clear();
    for (int32_t n = 1; n <= recipes.count(); ++n) {
        const RecipeRecord* rec = recipes.get(n);
        if (rec->type < 1 || rec->type > type_count) continue;
        for (int16_t c : rec->classes) {
            if (c < 1 || c > class_count) continue;
            std::vector<int16_t>& list = class_type_lists[(c - 1) * type_count + rec->type - 1];
            // A recipe naming one class twice is listed once.
            if (list.empty() || list.back() != rec->number) list.push_back(rec->number);
        }
    }
}

int RecipRes::find_recipe(const char* code) const {
    return find_code(recipes, code);
}

int RecipRes::find_recipe_type(const char* code) const {
    return find_code(types, code);
}

int RecipRes::find_recipe_class(const char* code) const {
    return find_code(recipe_classes, code);
}

int RecipRes::get_class_type_count(int c, int t) const {
    if (c < 1 || c > class_count || t < 1 || t > type_count) return 0;
    return int(class_type_lists[(c - 1) * type_count + t - 1].size());
}

int RecipRes::get_class_type_recipe(int c, int t, int k) const {
    if (k < 1 || k > get_class_type_count(c, t)) return 0;
    return class_type_lists[(c - 1) * type_count + t - 1][size_t(k) - 1];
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

void FUpgrRes::load() {
    // The replaced upgrade is named by its code; the numbers follow once
    // every record is read.
    std::vector<std::string> replaced;
    records.load_from_set(
        "FUPGRADE", record_chars, [&replaced](const TableRow& row, FirmUpgradeRecord& rec, int32_t n) {
            rec.number = int16_t(n);
            row.text(rec.code, 0, 12);
            row.text(rec.model_name, 12, 20);
            row.text(rec.name, 32, 32);
            const uint8_t kind = uint8_t(row.reference(64, 16, Firm::get_kind_from_name));
            rec.kind = kind == Firm::kind_any ? int16_t(-1) : int16_t(kind);
            char place[3];
            row.text(place, 80, 2);
            rec.placement = strcasecmp(place, "ff") == 0   ? FirmUpgradeRecord::placement_first_floor
                            : strcasecmp(place, "rf") == 0 ? FirmUpgradeRecord::placement_roof
                                                           : FirmUpgradeRecord::placement_ground;
            rec.stars = int16_t(row.integer(82, 1));
            rec.price = row.real(83, 10);
            rec.size_x = int16_t(row.integer(93, 1));
            rec.size_y = int16_t(row.integer(94, 1));
            char code[13];
            row.text(code, 95, 12);
            replaced.emplace_back(code);
        });
    for (int32_t n = 1; n <= records.count(); ++n)
        records.get(n)->replaces =
            replaced[size_t(n - 1)].empty() ? 0 : find_upgrade(replaced[size_t(n - 1)].c_str());
}

int16_t FUpgrRes::find_upgrade(const char* code) const {
    for (int32_t n = 1; n <= records.count(); ++n)
        if (strcasecmp(records.get(n)->code, code) == 0) return int16_t(n);
    return 0;
}

FirmUpgradeRecord* FUpgrRes::add_record() {
    FirmUpgradeRecord* rec = records.add();
    rec->number = int16_t(records.count());
    return rec;
}
