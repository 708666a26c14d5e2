// The beverages a restaurant can serve, from the data-set table "BEVERAGE",
// sorted by code.
#pragma once
#include <cstdint>

#include "firm/FirmTables.h"
#include "game/tables/ResTable.h"

struct BeverageRecord {
    enum : int16_t { serving_none = 0, serving_normal = 1, serving_bottle = 2, serving_cup = 3 };

    int16_t number;  // after sorting
    int16_t recipe_type;
    int16_t serving;
    char code[9];
    char name[21];
    float cost;
    float price;
    uint8_t alcoholic;  // served only with the alcohol licence
    int16_t ingredients[3];
    int16_t step_count;  // always 1
    RecipeStep steps[5];
    EatMethod eat_method;
};

class BeverageRes : public ResTableOf<BeverageRecord> {
  public:
    constexpr BeverageRes() : ResTableOf("beverage_res") {}

    // Record number by code, exact and case-sensitive; -1 when none.
    int find_beverage(const char* code) const;
    // The first item whose code is the beverage's code followed by the
    // serving's suffix ("_HA", "_GL", "_PL"; none for serving 0), case
    // ignored; 0 when none.
    int find_beverage_model(const BeverageRecord& beverage, int serving) const;
    // The serving of a serving text, case ignored; 0 for any other text.
    static int16_t get_serving(const char* text);

  protected:
    void load() override;
};

extern BeverageRes beverage_res;
