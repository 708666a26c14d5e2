#include "game/world/BeverageRes.h"

#include "game/tables/SortedCodes.h"
#include "interior/InteriorTables.h"

#include <strings.h>
#include <cstdio>
#include <cstring>

BeverageRes beverage_res;

namespace {

// Columns: CODE C(8), NAME C(20), DESCR C(40), TYPE C(8), COST N(5,2),
// PRICE N(5,2), ALCOHOL C(1), INGRED1..3 C(8), SERVING C(16), STEP C(8),
// STEPT N(3), EAT C(8), EATT N(3).
constexpr int row_length = 149;

void convert(const TableRow& row, BeverageRecord& rec, int32_t) {
    rec.recipe_type =
        int16_t(row.reference(68, 8, [](const char* c) { return recipe_res.find_recipe_type(c); }));
    char serving[17];
    row.text(serving, 111, 16);
    rec.serving = BeverageRes::get_serving(serving);
    row.text(rec.code, 0, 8);
    row.text(rec.name, 8, 20);
    rec.cost = row.real(76, 5);
    rec.price = row.real(81, 5) * rec.cost;
    rec.alcoholic = row.letter(86) == 'Y' ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        rec.ingredients[i] = int16_t(
            row.reference(87 + 8 * i, 8, [](const char* c) { return ingred_res.find_ingredient(c); }));
    rec.step_count = 1;
    RecipeStep& step = rec.steps[0];
    step.time = int16_t(row.integer(135, 3));
    char name[9];
    row.text(name, 127, 8);
    RecipRes::get_step_code(name, step);
    if (step.code == 0) step = {22, 15, 5};
    rec.eat_method.duration = int16_t(row.integer(146, 3));
    row.text(name, 138, 8);
    RecipRes::get_eat_method_code(name, rec.eat_method, 0);
    if (rec.eat_method.code == 0) rec.eat_method = {17, 5};
}

}  // namespace

int16_t BeverageRes::get_serving(const char* text) {
    if (strcasecmp(text, "NORMAL") == 0) return BeverageRecord::serving_normal;
    if (strcasecmp(text, "BOTTLE") == 0) return BeverageRecord::serving_bottle;
    if (strcasecmp(text, "CUP") == 0) return BeverageRecord::serving_cup;
    return BeverageRecord::serving_none;
}

void BeverageRes::load() {
    records.load_from_set("BEVERAGE", row_length, [](const TableRow& row, BeverageRecord& rec, int32_t n) {
        std::memset(&rec, 0, sizeof rec);
        convert(row, rec, n);
    });
    if (count() > 0) sort_by_code(get(1), count());
}

int BeverageRes::find_beverage(const char* code) const {
    return find_by_code(*this, code);
}

int BeverageRes::find_beverage_model(const BeverageRecord& beverage, int serving) const {
    static constexpr const char* suffixes[] = {"", "_HA", "_GL", "_PL"};
    const char* suffix = serving >= 0 && serving <= 3 ? suffixes[serving] : "";
    char name[sizeof beverage.code + 4];
    std::snprintf(name, sizeof name, "%s%s", beverage.code, suffix);
    return item_res.find_item(name);
}
