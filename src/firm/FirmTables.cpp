#include "firm/FirmTables.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/data/GamePlayRes.h"
#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "firm/Firm.h"
#include "game/tables/GamePlayValue.h"
#include "game/tables/TableModel.h"
#include "interior/InteriorTables.h"
#include "system/Sys.h"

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

// A logical column: true for 'T' or 'Y' in either case.
uint8_t logical(const TableRow& row, int at) {
    const char c = row.letter(at);
    return c == 'T' || c == 't' || c == 'Y' || c == 'y' ? 1 : 0;
}

constexpr int recipe_at(std::string_view name) {
    return column_at(food_columns::recipe, name);
}
constexpr int ingredient_at(std::string_view name) {
    return column_at(food_columns::ingredient, name);
}
constexpr int upgrade_at(std::string_view name) {
    return column_at(food_columns::upgrade, name);
}

constexpr int step_at = recipe_at("STEP1"), step_time_at = recipe_at("STEPT1");
constexpr int equip_at = recipe_at("EQUIP1"), appliance_at = recipe_at("APPL0");
constexpr int related_at = upgrade_at("REL1");

}  // namespace

// Recipes

int16_t RecipeRecord::get_total_time() const {
    int total = 0;
    for (const RecipeStep& s : steps) total += s.time;
    return int16_t(total);
}

int RecipeRecord::find_ingredient(int ingredient) const {
    for (int i = 0; i < ingredient_count; ++i)
        if (ingredients[i].ingredient == ingredient) return i + 1;
    return 0;
}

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
    items_linked = 0;
    load_ingredients();
    build_class_type_lists();
    load_set_quotas();
}

void RecipRes::load_set_quotas() {
    std::fill(std::begin(set_quotas), std::end(set_quotas), int16_t(-1));
    constexpr int width = columns_width(food_columns::set_quota);
    read_set_rows_backwards("SETREQIR", width, [this](const TableRow& row, int32_t r) {
        if (r <= max_course_kind) set_quotas[r] = int16_t(std::max(row.integer(0, width), 0));
    });
}

int16_t RecipRes::get_set_quota(int kind) const {
    if (kind < 1 || kind > max_course_kind || set_quotas[kind] < 0) return 1;
    return set_quotas[kind];
}

void RecipRes::free_records() {
    for (auto& list : class_type_lists) list.clear();
    for (int32_t n = 1; n <= recipes.count(); ++n)
        for (auto& cache : recipes.get(n)->dish_models) cache.release(table_model::free);
    if (entries) mem_del(entries);
    entries = nullptr;
    recipes.free();
    recipe_classes.free();
    types.free();
}

void RecipRes::read_recipe(const TableRow& row, RecipeRecord& rec, int32_t n) const {
    std::memset(&rec, 0, sizeof rec);
    rec.number = int16_t(n);
    row.text(rec.code, recipe_at("CODE"), 8);
    row.text(rec.name, recipe_at("ENGNAME"), 60);
    row.text(rec.shown_name, recipe_at("NAME"), 60);
    row.text(rec.description, recipe_at("DESCR"), 200);
    rec.type = int16_t(
        row.reference(recipe_at("TYPE"), 8, [this](const char* code) { return find_recipe_type(code); }));
    for (int i = 0; i < RecipeRecord::class_slots; ++i)
        rec.classes[i] = int16_t(row.reference(recipe_at("CLASS1") + 8 * i, 8,
                                               [this](const char* code) { return find_recipe_class(code); }));
    rec.base_quality = int16_t(row.integer(recipe_at("BASEQ"), 3));
    rec.price = row.real(recipe_at("PRICE"), 8);
    for (int i = 0; i < RecipeRecord::step_count; ++i) {
        char name[9];
        row.text(name, step_at + 8 * i, 8);
        if (!name[0]) continue;  // no step
        rec.steps[i].time = int16_t(row.integer(step_time_at + 3 * i, 3));
        get_step_code(name, rec.steps[i]);
    }
    char eat[9];
    row.text(eat, recipe_at("EAT"), 8);
    if (eat[0]) {
        rec.eat_method.duration = int16_t(row.integer(recipe_at("EATT"), 3));
        get_eat_method_code(eat, rec.eat_method);
    }
    for (int i = 0; i < RecipeEquipment::slots; ++i) row.text(rec.equipment_names[i], equip_at + 20 * i, 20);
    for (int i = 0; i < RecipeRecord::appliance_count; ++i)
        row.text(rec.appliance_names[i], appliance_at + 20 * i, 20);
    row.text(rec.model_name, recipe_at("MODEL"), 20);
    row.text(rec.dish_picture, recipe_at("DISHPIC"), 8);
    rec.start = logical(row, recipe_at("START"));
    rec.availability = uint8_t(row.integer(recipe_at("AVAIL"), 1));
}

void RecipRes::load_ingredients() {
    using food_columns::recipe_ingredient;
    // Each recipe's entries in reading order, the last row first.
    std::vector<std::vector<RecipeIngredient>> lists(size_t(recipes.count()) + 1);
    int passed_over = 0;
    int32_t kept = 0;
    read_set_rows_backwards("RECIPING", columns_width(recipe_ingredient), [&](const TableRow& row, int32_t) {
        const int recipe = row.reference(column_at(recipe_ingredient, "RECIPE"), 8,
                                         [this](const char* code) { return find_recipe(code); });
        const int ingredient = row.reference(column_at(recipe_ingredient, "INGRED"), 8, [](const char* code) {
            return ingred_res.find_ingredient(code);
        });
        if (recipe < 1 || ingredient < 1 || lists[size_t(recipe)].size() == INT16_MAX) {
            ++passed_over;
            return;
        }
        lists[size_t(recipe)].push_back({int16_t(ingredient),
                                         row.real(column_at(recipe_ingredient, "AMOUNT"), 9),
                                         int16_t(logical(row, column_at(recipe_ingredient, "OPTIONAL")))});
        ++kept;
    });
    if (passed_over)
        err.msg("RECIPING: %d rows naming an unknown recipe or ingredient were passed over.", passed_over);
    if (kept == 0) return;
    entries = static_cast<RecipeIngredient*>(mem_add(uint32_t(kept) * sizeof(RecipeIngredient)));
    RecipeIngredient* next = entries;
    for (int32_t n = 1; n <= recipes.count(); ++n) {
        const std::vector<RecipeIngredient>& list = lists[size_t(n)];
        RecipeRecord& rec = *recipes.get(n);
        rec.ingredients = next;
        rec.ingredient_count = int16_t(list.size());
        for (const RecipeIngredient& entry : list) *next++ = entry;
    }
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

void RecipRes::link_items() {
    if (items_linked || !item_res.is_loaded()) return;
    for (int32_t n = 1; n <= recipes.count(); ++n) {
        RecipeRecord& rec = *recipes.get(n);
        rec.equipment = {};
        for (const char* name : rec.equipment_names) {
            const int type = name[0] ? item_res.find_item_type(name) : 0;
            if (type > 0) rec.equipment.item_types[rec.equipment.count++] = int16_t(type);
        }
        for (int i = 0; i < RecipeRecord::appliance_count; ++i)
            rec.appliances[i] =
                int16_t(rec.appliance_names[i][0] ? item_res.find_item(rec.appliance_names[i]) : 0);
    }
    items_linked = 1;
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

const RecipeIngredient* RecipRes::get_recipe_ingredient(int record, int n) const {
    const RecipeRecord& rec = *recipes.get(record);
    return n >= 1 && n <= rec.ingredient_count ? rec.ingredients + (n - 1) : nullptr;
}

int RecipRes::find_recipe_ingredient(int record, int ingredient) const {
    return recipes.get(record)->find_ingredient(ingredient);
}

int16_t RecipRes::get_cooking_time(int record) const {
    return recipes.get(record)->get_total_time();
}

const RecipeEquipment& RecipRes::get_equipment_list(int record) {
    link_items();
    return recipes.get(record)->equipment;
}

int16_t RecipRes::get_appliance_item(int record, int variant) {
    if (variant < 0 || variant >= RecipeRecord::appliance_count) return 0;
    link_items();
    return recipes.get(record)->appliances[variant];
}

ActorDef* RecipRes::get_dish_model(int record, int level) {
    if (level < 0 || level >= RecipeRecord::dish_levels) return nullptr;
    RecipeRecord& rec = *recipes.get(record);
    return table_model::get(rec.dish_models[level], rec.dish_missing[level], dish_folder, rec.model_name,
                            dish_suffixes[level]);
}

void RecipRes::touch_dish_model(int record, int level) {
    if (level >= 0 && level < RecipeRecord::dish_levels)
        recipes.get(record)->dish_models[level].touch(sys.now);
}

void RecipRes::free_dish_model(int record, int level) {
    if (level >= 0 && level < RecipeRecord::dish_levels)
        recipes.get(record)->dish_models[level].release(table_model::free);
}

void RecipRes::process() {
    mark();
    cursor.step(
        recipes.count(), 1,
        [this](int32_t n) {
            int released = 0;
            for (auto& cache : recipes.get(n)->dish_models)
                released += table_model::release_check(cache, model_hold);
            return released;
        },
        [this](int32_t n) {
            for (const auto& cache : recipes.get(n)->dish_models)
                if (cache.is_loaded()) return true;
            return false;
        });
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

// Ingredients

ActorDef* IngredientInfo::get_model() {
    return table_model::get(model, model_missing, IngreRes::model_folder, model_name);
}

void IngredientInfo::touch() {
    model.touch(sys.now);
}

void IngreRes::load() {
    using food_columns::ingredient_unit;
    units.load_from_set("INGRUNIT", columns_width(ingredient_unit),
                        [](const TableRow& row, IngredientUnit& rec, int32_t n) {
                            std::memset(&rec, 0, sizeof rec);
                            rec.number = int16_t(n);
                            row.text(rec.code, column_at(ingredient_unit, "CODE"), 4);
                            row.text(rec.name, column_at(ingredient_unit, "NAME"), 10);
                        });
    records.load_from_set("INGRED", columns_width(food_columns::ingredient),
                          [this](const TableRow& row, IngredientInfo& rec, int32_t n) {
                              std::memset(&rec, 0, sizeof rec);
                              rec.number = int16_t(n);
                              row.text(rec.code, ingredient_at("CODE"), 8);
                              row.text(rec.name, ingredient_at("NAME"), 24);
                              rec.base_price = row.real(ingredient_at("PRICE"), 8);
                              rec.secret = logical(row, ingredient_at("SECRET"));
                              rec.graded = row.flag(ingredient_at("GRADED"));
                              rec.on_plate = row.flag(ingredient_at("PLATE"));
                              auto unit = [this](const char* code) { return find_unit(code); };
                              rec.unit = int16_t(row.reference(ingredient_at("UNIT1"), 4, unit));
                              rec.unit_amount = row.real(ingredient_at("QTY1"), 9);
                              rec.second_unit = int16_t(row.reference(ingredient_at("UNIT2"), 4, unit));
                              rec.second_amount = row.real(ingredient_at("QTY2"), 9);
                              rec.pack_amount = row.real(ingredient_at("QTY3"), 9);
                              row.text(rec.model_name, ingredient_at("MODEL"), 20);
                              row.text(rec.preview, ingredient_at("PREVIEW"), 8);
                          });
}

void IngreRes::free_records() {
    for (int32_t n = 1; n <= records.count(); ++n) records.get(n)->model.release(table_model::free);
    records.free();
    units.free();
}

void IngreRes::process() {
    mark();
    cursor.step(
        records.count(), 1,
        [this](int32_t n) { return table_model::release_check(records.get(n)->model, model_hold); },
        [this](int32_t n) { return records.get(n)->model.is_loaded(); });
}

int16_t IngreRes::find_ingredient(const char* code) const {
    return int16_t(find_code(records, code));
}

int16_t IngreRes::find_unit(const char* code) const {
    return int16_t(find_code(units, code));
}

bool IngreRes::unit_is(int16_t unit, const char* code) const {
    return unit >= 1 && unit <= units.count() && std::strcmp(units.get(unit)->code, code) == 0;
}

void IngreRes::convert_quantity(float amount, int ingredient, float& value, int16_t& unit) const {
    value = amount;
    unit = 0;
    if (ingredient < 1 || ingredient > records.count()) return;
    const IngredientInfo& info = *records.get(ingredient);
    unit = info.unit;
    for (const char* kept : {"G", "KG", "ML", "L"})
        if (unit_is(info.unit, kept)) return;
    if (info.unit_amount == 0.0f || info.second_amount == 0.0f) return;
    value = amount * info.second_amount / info.unit_amount;
    unit = info.second_unit;
    if (!(value >= 999.99f)) return;
    const char* larger = unit_is(unit, "G") ? "KG" : unit_is(unit, "ML") ? "L" : nullptr;
    const int16_t bigger = larger ? find_unit(larger) : 0;
    if (bigger) {
        value /= 1000.0f;
        unit = bigger;
    }
}

// Exterior upgrades

void FUpgrRes::load() {
    // The replaced and related upgrades are named by their codes; the
    // numbers follow once every record is read.
    constexpr int names = 1 + FirmUpgradeRecord::related_count;
    std::vector<std::string> codes;
    records.load_from_set(
        "FUPGRADE", record_chars, [&codes](const TableRow& row, FirmUpgradeRecord& rec, int32_t n) {
            std::memset(&rec, 0, sizeof rec);
            rec.number = int16_t(n);
            row.text(rec.code, upgrade_at("CODE"), 12);
            row.text(rec.model_name, upgrade_at("MODEL"), 20);
            row.text(rec.name, upgrade_at("NAME"), 32);
            const uint8_t kind = uint8_t(row.reference(upgrade_at("KIND"), 16, Firm::get_kind_from_name));
            rec.kind = kind == Firm::kind_any ? int16_t(-1) : int16_t(kind);
            char place[3];
            row.text(place, upgrade_at("PLACE"), 2);
            rec.placement = strcasecmp(place, "ff") == 0   ? FirmUpgradeRecord::placement_first_floor
                            : strcasecmp(place, "rf") == 0 ? FirmUpgradeRecord::placement_roof
                                                           : FirmUpgradeRecord::placement_ground;
            rec.stars = int16_t(row.integer(upgrade_at("STARS"), 1));
            rec.price = row.real(upgrade_at("PRICE"), 10);
            rec.size_x = int16_t(row.integer(upgrade_at("SIZEX"), 1));
            rec.size_y = int16_t(row.integer(upgrade_at("SIZEY"), 1));
            char code[13];
            row.text(code, upgrade_at("REPLACE"), 12);
            codes.emplace_back(code);
            for (int i = 0; i < FirmUpgradeRecord::related_count; ++i) {
                row.text(code, related_at + 12 * i, 12);
                codes.emplace_back(code);
            }
            char description[201];
            row.text(description, upgrade_at("DESCR"), 200);
            if (description[0]) {
                const size_t size = std::strlen(description) + 1;
                rec.description = static_cast<char*>(mem_add(uint32_t(size)));
                std::memcpy(rec.description, description, size);
            }
        });
    auto number_of = [&](int32_t n, int i) {
        const std::string& code = codes[size_t(n - 1) * names + size_t(i)];
        return code.empty() ? int16_t(0) : find_upgrade(code.c_str());
    };
    float highest = 0.0f;
    for (int32_t n = 1; n <= records.count(); ++n)
        if (records.get(n)->price > highest) highest = records.get(n)->price;
    for (auto& sum : kind_share_sums) sum = 0;
    maintenance_read = 0;
    for (int32_t n = 1; n <= records.count(); ++n) {
        FirmUpgradeRecord& rec = *records.get(n);
        rec.replaces = number_of(n, 0);
        for (int i = 0; i < FirmUpgradeRecord::related_count; ++i) rec.related[i] = number_of(n, 1 + i);
        const float share = highest > 0.0f ? rec.price * 100.0f / highest : 0.0f;
        rec.price_share = int16_t(share < 0.0f ? 0 : share > 100.0f ? 100 : int(share));
        if (rec.kind >= 0 && rec.kind < kind_slots) kind_share_sums[rec.kind] += rec.price_share;
    }
}

void FUpgrRes::free_records() {
    for (int32_t n = 1; n <= records.count(); ++n) {
        FirmUpgradeRecord& rec = *records.get(n);
        rec.model.release(table_model::free);
        if (rec.description) mem_del(rec.description);
        rec.description = nullptr;
    }
    records.free();
    for (auto& sum : kind_share_sums) sum = 0;
}

void FUpgrRes::process() {
    mark();
    cursor.step(
        records.count(), records_per_tick,
        [this](int32_t n) { return table_model::release_check(records.get(n)->model, model_hold); },
        [this](int32_t n) { return records.get(n)->model.is_loaded(); });
}

int16_t FUpgrRes::find_upgrade(const char* code) const {
    for (int32_t n = 1; n <= records.count(); ++n)
        if (strcasecmp(records.get(n)->code, code) == 0) return int16_t(n);
    return 0;
}

int32_t FUpgrRes::get_kind_share_sum(int kind) const {
    return kind >= 0 && kind < kind_slots ? kind_share_sums[kind] : 0;
}

FirmUpgradeRecord* FUpgrRes::add_record() {
    FirmUpgradeRecord* rec = records.add();
    rec->number = int16_t(records.count());
    return rec;
}

ActorDef* FUpgrRes::get_model(int n) {
    FirmUpgradeRecord& rec = *records.get(n);
    return table_model::get(rec.model, rec.model_missing, model_folder, rec.model_name);
}

void FUpgrRes::touch(int n) {
    records.get(n)->model.touch(sys.now);
}

float FUpgrRes::get_maintenance_cost(int n) const {
    if (!maintenance_read) {
        maintenance_rate = game_play_value::real("MAINTAIN", "MAINCON2");
        maintenance_read = 1;
    }
    return maintenance_rate * records.get(n)->price;
}
