// The recipe, ingredient and firm-upgrade tables. So far the recipe table
// holds its recipes' codes, names, course types and classes, listed by
// class and type, its course types and classes and the step and
// eating-method names, the ingredient table its codes, names and base
// prices, and the upgrade table its codes, models, kinds, floors, prices,
// footprints and the upgrades they replace.
#pragma once
#include <cstdint>
#include <vector>

#include "game/TickStep.h"
#include "game/tables/ResTable.h"

// One course type of "RECIPTYP".
struct RecipeType {
    int16_t number;
    char code[9];
    char name[31];
};

// One class (cuisine) of "RECIPCLS".
struct RecipeClass {
    int16_t number;
    char code[9];
    char name[31];
};

// One recipe of "RECIPE".
struct RecipeRecord {
    static constexpr int class_slots = 3;

    int16_t number;
    char code[9];
    char name[61];  // English; finds compare it
    char shown_name[61];
    int16_t type;                  // course 1 to 5, 0 for an unknown code
    int16_t classes[class_slots];  // 0 for none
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
    static constexpr int class_count = 3, type_count = 5;
    // Characters of a "RECIPE" record the table reads: CODE C(8), ENGNAME
    // C(60), NAME C(60), DESCR C(200), TYPE C(8), CLASS1..3 C(8).
    static constexpr int recipe_chars = 360;
    static constexpr int code_at = 0, name_at = 8, shown_name_at = 68, type_at = 328, class_at = 336;

    RecipRes() : types("recipe_res types"), recipe_classes("recipe_res classes"), recipes("recipe_res") {}
    ~RecipRes() { deinit(); }

    void process() { mark(); }

    int32_t get_recipe_count() const { return recipes.count(); }
    RecipeRecord* get_recipe(int32_t n) const { return recipes.get(n); }
    // Recipe number by code, exact; 0 when none.
    int find_recipe(const char* code) const;

    int32_t get_recipe_type_count() const { return types.count(); }
    RecipeType* get_recipe_type(int32_t n) const { return types.get(n); }
    // Course type number by code, exact; 0 when none.
    int find_recipe_type(const char* code) const;

    int32_t get_recipe_class_count() const { return recipe_classes.count(); }
    RecipeClass* get_recipe_class(int32_t n) const { return recipe_classes.get(n); }
    int find_recipe_class(const char* code) const;

    // The recipes of class c (1 to 3) and type t (1 to 5), in table order; a
    // recipe is listed under each of its classes. Outside the ranges: none.
    int get_class_type_count(int c, int t) const;
    // Its k-th recipe (1-based), 0 outside.
    int get_class_type_recipe(int c, int t, int k) const;

    // Code and station type of a step name (code 0 for an unknown name); a
    // time of 0 becomes 5.
    static void get_step_code(const char* name, RecipeStep& step);
    // Eating order of a method name (0 for an unknown name); a duration of
    // 0 becomes 5. The flag is not used.
    static void get_eat_method_code(const char* name, EatMethod& method, int flag = 0);

    void read_recipe(const TableRow& row, RecipeRecord& out, int32_t n) const;

  protected:
    void load() override;
    void free_records() override;

  private:
    void build_class_type_lists();

    ResRecords<RecipeType> types;
    ResRecords<RecipeClass> recipe_classes;
    ResRecords<RecipeRecord> recipes;
    // Recipe numbers by (class - 1) * type_count + type - 1.
    std::vector<int16_t> class_type_lists[class_count * type_count];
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

// One exterior upgrade of "FUPGRADE".
struct FirmUpgradeRecord {
    static constexpr int16_t placement_ground = 1, placement_first_floor = 2, placement_roof = 3;

    int16_t number;
    char code[13];
    char model_name[21];
    char name[33];
    int16_t kind;       // restaurant kind 0 to 4, 5 for sale, 6 and 7 AI restaurants; -1 any
    int16_t placement;  // floor: 1 ground, 2 first floor, 3 roof
    int16_t stars;      // purchase column; 0 when it comes with the building
    float price;
    int16_t size_x;  // footprint width and depth it fits
    int16_t size_y;
    int16_t replaces;  // the record it replaces, 0 for none
};

class FUpgrRes : public ResTable, public TickStep {
  public:
    static constexpr int records_per_tick = 30;
    // Characters of a "FUPGRADE" record the table reads: CODE C(12), MODEL
    // C(20), NAME C(32), KIND C(16), PLACE C(2), STARS N(1), PRICE N(10,2),
    // SIZEX N(1), SIZEY N(1), REPLACE C(12).
    static constexpr int record_chars = 107;

    constexpr FUpgrRes() : records("firm_upgrade_item_res") {}
    ~FUpgrRes() { deinit(); }

    void process() { mark(); }

    int32_t count() const { return records.count(); }
    FirmUpgradeRecord* get(int32_t n) const { return records.get(n); }
    // Appends a zeroed record numbered count() (the table's own loader and
    // tests fill it); its address until the next add.
    FirmUpgradeRecord* add_record();
    void clear() { records.free(); }
    // The first record whose code equals the text, case ignored; 0 when none.
    int16_t find_upgrade(const char* code) const;

  protected:
    void load() override;
    void free_records() override { records.free(); }

  private:
    ResRecords<FirmUpgradeRecord> records;
};

extern RecipRes recipe_res;
extern IngreRes ingred_res;
extern FUpgrRes firm_upgrade_item_res;
