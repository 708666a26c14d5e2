// The recipe, ingredient and firm-upgrade tables with their models: the
// recipes with their ingredient entries, cooking steps, equipment,
// appliances and dish models, their course types and classes, the
// ingredients with their units and models, and the exterior upgrades with
// their price shares, related upgrades, models and upkeep.
#pragma once
#include <cstdint>
#include <vector>

#include "firm/FoodColumns.h"
#include "game/TickStep.h"
#include "game/tables/CachedModel.h"
#include "game/tables/ResTable.h"

class ActorDef;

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

// An ingredient entry of a recipe ("RECIPING").
struct RecipeIngredient {
    int16_t ingredient;
    float amount;
    int16_t optional;  // 0 when the recipe needs it
};

// The kitchen equipment a recipe needs: item types.
struct RecipeEquipment {
    static constexpr int slots = 4;
    int16_t count;
    int16_t item_types[slots];
};

// One recipe of "RECIPE".
struct RecipeRecord {
    static constexpr int class_slots = 3, step_count = 5, appliance_count = 3, dish_levels = 3;

    int16_t number;
    char code[9];
    char name[61];  // English; finds compare it
    char shown_name[61];
    char description[201];
    int16_t type;                  // course 1 to 5, 0 for an unknown code
    int16_t classes[class_slots];  // 0 for none
    int16_t base_quality;
    float price;
    RecipeStep steps[step_count];
    EatMethod eat_method;
    RecipeEquipment equipment;            // filled once the item table is loaded
    int16_t appliances[appliance_count];  // ITEM records by variant, likewise
    char model_name[21];                  // the dish model's name and the dish item's code
    char dish_picture[9];
    uint8_t start;         // a sandbox start recipe
    uint8_t availability;  // the AVAIL digit; not 0 for a new game's starting recipe
    int16_t ingredient_count;
    RecipeIngredient* ingredients;  // owned by the table
    CachedModel<ActorDef> dish_models[dish_levels];
    uint8_t dish_missing[dish_levels];
    // The item type and item names of the equipment and appliances, looked
    // up once the item table is there (it loads after this table).
    char equipment_names[RecipeEquipment::slots][21];
    char appliance_names[appliance_count][21];

    int16_t get_total_time() const;
    // The entry index (1-based) of the ingredient, 0 when none.
    int find_ingredient(int ingredient) const;
};

class RecipRes : public ResTable, public TickStep {
  public:
    static constexpr int class_count = 3, type_count = 5;
    static constexpr const char* dish_folder = "MODEL\\INTERIOR\\RECIPE\\";
    static constexpr const char* dish_suffixes[RecipeRecord::dish_levels] = {"-H", "-M", "-L"};
    static constexpr uint32_t model_hold = 15000;
    static constexpr int recipe_chars = columns_width(food_columns::recipe);

    RecipRes() : types("recipe_res types"), recipe_classes("recipe_res classes"), recipes("recipe_res") {}
    ~RecipRes() { deinit(); }

    // The release step: one recipe a tick, its dish models unused for 15 s.
    void process();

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

    // The most entries of a course kind (1 to 7) a set menu holds, from
    // "SETREQIR" (record n for kind n); 1 for a kind without a record.
    static constexpr int max_course_kind = 7;
    int16_t get_set_quota(int kind) const;

    // Entry n (1-based) of a recipe's ingredients; null outside.
    const RecipeIngredient* get_recipe_ingredient(int record, int n) const;
    // The entry index of the ingredient in the recipe, 0 when none.
    int find_recipe_ingredient(int record, int ingredient) const;
    int16_t get_cooking_time(int record) const;
    const RecipeEquipment& get_equipment_list(int record);
    // The ITEM record of the recipe's appliance in variant 0 to 2; 0 for none.
    int16_t get_appliance_item(int record, int variant);

    // Level 0 to 2 (high, medium, low detail); null when the file is missing.
    ActorDef* get_dish_model(int record, int level);
    void touch_dish_model(int record, int level);
    void free_dish_model(int record, int level);

    // Code and station type of a step name (code 0 for an unknown name); a
    // time of 0 becomes 5.
    static void get_step_code(const char* name, RecipeStep& step);
    // Eating order of a method name (0 for an unknown name); a duration of
    // 0 becomes 5. The flag is not used.
    static void get_eat_method_code(const char* name, EatMethod& method, int flag = 0);

    // Fills every column of a record but its ingredient entries and models.
    void read_recipe(const TableRow& row, RecipeRecord& out, int32_t n) const;

  protected:
    void load() override;
    void free_records() override;

  private:
    void load_ingredients();
    void build_class_type_lists();
    void link_items();
    void load_set_quotas();

    ResRecords<RecipeType> types;
    ResRecords<RecipeClass> recipe_classes;
    ResRecords<RecipeRecord> recipes;
    // Every recipe's entries, each recipe's in one run.
    RecipeIngredient* entries = nullptr;
    // Recipe numbers by (class - 1) * type_count + type - 1.
    std::vector<int16_t> class_type_lists[class_count * type_count];
    ReleaseCursor cursor;
    uint8_t items_linked = 0;
    int16_t set_quotas[max_course_kind + 1] = {-1, -1, -1, -1, -1, -1, -1, -1};  // -1: no record
};

// One unit of "INGRUNIT".
struct IngredientUnit {
    int16_t number;
    char code[5];
    char name[11];
};

// One ingredient of "INGRED".
struct IngredientInfo {
    int16_t number;
    char code[9];
    char name[25];
    float base_price;  // per own unit
    uint8_t secret;
    uint8_t graded;     // comes in qualities
    uint8_t on_plate;   // served on a plate
    int16_t unit;       // own unit, an INGRUNIT record (0 unknown)
    float unit_amount;  // this much of the own unit ...
    int16_t second_unit;
    float second_amount;  // ... is this much of the second
    float pack_amount;
    char model_name[21];
    char preview[9];
    uint8_t model_missing;
    CachedModel<ActorDef> model;

    ActorDef* get_model();
    void touch();
};

class IngreRes : public ResTable, public TickStep {
  public:
    static constexpr const char* model_folder = "MODEL\\INTERIOR\\INGRED\\";
    static constexpr uint32_t model_hold = 15000;

    constexpr IngreRes() : units("ingred_res units"), records("ingred_res") {}
    ~IngreRes() { deinit(); }

    // The release step: one ingredient a tick, its model unused for 15 s.
    void process();

    int32_t count() const { return records.count(); }
    IngredientInfo* get(int32_t n) const { return records.get(n); }
    IngredientInfo* get_ingredient(int32_t n) const { return records.get(n); }
    // Ingredient number by code, exact; 0 when none.
    int16_t find_ingredient(const char* code) const;

    int32_t get_unit_count() const { return units.count(); }
    IngredientUnit* get_unit(int32_t n) const { return units.get(n); }
    // Unit number by code, exact; 0 when none.
    int16_t find_unit(const char* code) const;

    // An amount in the ingredient's own unit as shown: kept in a "G", "KG",
    // "ML" or "L" own unit, else in the second unit, and from 999.99 up
    // grams as "KG" and millilitres as "L" (when the table has them). An
    // unknown ingredient or a zero unit amount keeps the amount and the own
    // unit.
    void convert_quantity(float amount, int ingredient, float& value, int16_t& unit) const;
    void format_quantity(float amount, int ingredient, float& value, int16_t& unit) const {
        convert_quantity(amount, ingredient, value, unit);
    }

  protected:
    void load() override;
    void free_records() override;

  private:
    bool unit_is(int16_t unit, const char* code) const;

    ResRecords<IngredientUnit> units;
    ResRecords<IngredientInfo> records;
    ReleaseCursor cursor;
};

// One exterior upgrade of "FUPGRADE".
struct FirmUpgradeRecord {
    static constexpr int16_t placement_ground = 1, placement_first_floor = 2, placement_roof = 3;
    static constexpr int related_count = 5;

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
    int16_t price_share;             // price x 100 / the table's highest, 0 to 100
    int16_t replaces;                // the record it replaces, 0 for none
    int16_t related[related_count];  // the first is the prerequisite; 0 none
    char* description;               // null when blank; owned by the table
    uint8_t model_missing;
    CachedModel<ActorDef> model;
};

class FUpgrRes : public ResTable, public TickStep {
  public:
    static constexpr int records_per_tick = 30, kind_slots = 10;
    static constexpr const char* model_folder = "MODEL\\EXTERIOR\\UPGRADE\\";
    static constexpr uint32_t model_hold = 15000;
    static constexpr int record_chars = columns_width(food_columns::upgrade);

    constexpr FUpgrRes() : records("firm_upgrade_item_res") {}
    ~FUpgrRes() { deinit(); }

    // The release step: 30 records a tick, models unused for 15 s.
    void process();

    int32_t count() const { return records.count(); }
    FirmUpgradeRecord* get(int32_t n) const { return records.get(n); }
    // Appends a zeroed record numbered count() (the table's own loader and
    // tests fill it); its address until the next add.
    FirmUpgradeRecord* add_record();
    void clear() { free_records(); }
    // The first record whose code equals the text, case ignored; 0 when none.
    int16_t find_upgrade(const char* code) const;
    // The sum of the price shares of a kind's records (0 to 9; 0 outside).
    int32_t get_kind_share_sum(int kind) const;

    ActorDef* get_model(int n);
    void touch(int n);
    // "MAINTAIN" "MAINCON2" (read once) x the price.
    float get_maintenance_cost(int n) const;

  protected:
    void load() override;
    void free_records() override;

  private:
    ResRecords<FirmUpgradeRecord> records;
    int32_t kind_share_sums[kind_slots] = {};
    ReleaseCursor cursor;
    mutable float maintenance_rate = 0;
    mutable uint8_t maintenance_read = 0;
};

extern RecipRes recipe_res;
extern IngreRes ingred_res;
extern FUpgrRes firm_upgrade_item_res;
