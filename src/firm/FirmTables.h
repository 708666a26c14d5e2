// The recipe, ingredient and firm-upgrade tables. So far the recipe table
// holds its course types and the step and eating-method names, and the
// ingredient table its codes, names and base prices.
#pragma once
#include <cstdint>

#include "game/ResTable.h"
#include "game/TickStep.h"

// One course type of "RECIPTYP".
struct RecipeType {
    int16_t number;
    char code[9];
    char name[31];
};

// A cooking step: the cooking order, the item type of its station, its time.
struct RecipeStep {
    int16_t code;
    int16_t value;
    int16_t time;
};

// How a dish is eaten: the eating order and its duration.
struct EatMethod {
    int16_t code;
    int16_t duration;
};

class RecipRes : public ResTable, public TickStep {
  public:
    constexpr RecipRes() : types("recipe_res types") {}

    void process() { mark(); }

    int32_t get_recipe_type_count() const { return types.count(); }
    RecipeType* get_recipe_type(int32_t n) const { return types.get(n); }
    // Course type number by code, exact; 0 when none.
    int find_recipe_type(const char* code) const;

    // Code and station type of a step name (code 0 for an unknown name); a
    // time of 0 becomes 5.
    static void get_step_code(const char* name, RecipeStep& step);
    // Eating order of a method name (0 for an unknown name); a duration of
    // 0 becomes 5. The flag is not used.
    static void get_eat_method_code(const char* name, EatMethod& method, int flag = 0);

  protected:
    void load() override;
    void free_records() override { types.free(); }

  private:
    ResRecords<RecipeType> types;
};

// One ingredient of "INGRED".
struct IngredientInfo {
    int16_t number;
    char code[9];
    char name[25];
    float base_price;
};

class IngreRes : public ResTableOf<IngredientInfo>, public TickStep {
  public:
    constexpr IngreRes() : ResTableOf("ingred_res") {}

    void process() { mark(); }

    IngredientInfo* get_ingredient(int32_t n) const { return get(n); }
    // Ingredient number by code, exact; 0 when none.
    int16_t find_ingredient(const char* code) const;

  protected:
    void load() override;
};

class FUpgrRes : public ResTable, public TickStep {
  public:
    static constexpr int records_per_tick = 30;
    void process() { mark(); }

  protected:
    void load() override {}
    void free_records() override {}
};

extern RecipRes recipe_res;
extern IngreRes ingred_res;
extern FUpgrRes firm_upgrade_item_res;
