// The popularity rankings: the chefs of the staff table by reputation and
// the recipes entered in cooking contests by their rating. Each sorts again
// before its next lookup once it is marked unsorted.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

class Recipe;
struct RecipeExperience;
struct RecipeStep;
class UnitChef;

class PopRank {
  public:
    // The chefs of the staff table without a unique model, sorted.
    void init();
    void deinit();

    // A ranked chef's reputation changed: the chef ranking sorts again
    // before its next lookup.
    void mark_chefs_unsorted() { chef_unsorted = 1; }
    bool is_chef_unsorted() const { return chef_unsorted != 0; }
    bool is_recipe_unsorted() const { return recipe_unsorted != 0; }

    int get_chef_count() const { return int(chefs.size()); }
    int get_recipe_count() const { return int(recipes.size()); }
    // Entry n from 1 (a staff record, a recipe id), sorting first when the
    // ranking is marked; 0 outside the ranking.
    int16_t get_chef_entry(int n);
    int16_t get_recipe_entry(int n);

    // The chef unit hired from entry n's staff record; null when not hired.
    UnitChef* get_chef(int n);
    // The hired chef's reputation, else the low byte of the record's.
    uint8_t get_chef_reputation(int n);
    // Recipe k (1-based) that entry n's hired chef knows, with its
    // experience; null when the chef is not hired or has no recipe k.
    const RecipeExperience* get_chef_recipe(int n, int k);
    // The 1-based rank of the unit's staff record; 0 when the unit is no
    // ranked, hired chef.
    int find_rank(int unit_id);

    // Appends a contest recipe (an id of `recipe_array`).
    void add_recipe(int16_t recipe_id);
    Recipe* get_recipe(int n);
    // The recipe's popularity; 0 without the recipe.
    float get_recipe_rating(int n);
    // Cooking step k (1-based) of entry n's recipe, counting the steps its
    // table record gives as the kitchen cooks them (a step without a cooking
    // order is none); null past the last.
    const RecipeStep* get_recipe_step(int n, int k);
    int find_recipe_rank(int16_t recipe_id);

    // Both rankings as they stand, entries in their order with the unsorted
    // flags, for the saved game.
    struct State {
        std::vector<int16_t> chefs, recipes;
        uint8_t chef_unsorted = 0;
        int16_t recipe_unsorted = 0;
    };
    State get_state() const { return {chefs, recipes, chef_unsorted, recipe_unsorted}; }
    void set_state(State s) {
        chefs = std::move(s.chefs);
        recipes = std::move(s.recipes);
        chef_unsorted = s.chef_unsorted;
        recipe_unsorted = s.recipe_unsorted;
    }

  private:
    uint8_t reputation_of(int16_t staff_record) const;
    void sort_chefs();
    void sort_recipes();
    static float rating_of(int16_t recipe_id);

    std::vector<int16_t> chefs;    // staff-table records
    std::vector<int16_t> recipes;  // recipe ids
    uint8_t chef_unsorted = 0;
    int16_t recipe_unsorted = 0;
};

extern PopRank pop_rank;
