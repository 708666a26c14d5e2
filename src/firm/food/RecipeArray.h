// The company's recipes, by record number (from 1; a freed number is the
// next one given out). Empty after `init_game`; `delete_all` deletes every
// element.
#pragma once
#include <cstdint>

#include "core/memory/OwnedStore.h"
#include "firm/food/Recipe.h"

class RecipeArray {
  public:
    RecipeArray() = default;
    ~RecipeArray() { delete_all(); }
    RecipeArray(const RecipeArray&) = delete;
    RecipeArray& operator=(const RecipeArray&) = delete;

    void init_game() { delete_all(); }
    void delete_all() { store.clear(); }

    // A recipe of the table's record: the next copy number of that record,
    // its name and description, with the flag its needed ingredients at
    // quality 60, and the standard price or, without one, 1.4 x the
    // ingredients' cost through `round_price`. A record outside the table gives an empty recipe.
    int16_t add_recipe(int record, int with_default_ingredients, int32_t exclusivity);
    // Deletes the recipe and its ingredient choices.
    void delete_recipe(int n);
    // A constructed recipe under the next number, for a saved game's recipes.
    Recipe* add_loaded() {
        int32_t n = 0;
        return store.create(&n);
    }
    Recipe* get(int n) const { return store.get(n); }
    bool is_deleted(int n) const { return store.is_deleted(n); }
    // The newest recipe of the record, 0 when none.
    int16_t find_recipe(int record) const;
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }
    int size() const { return store.size(); }

    // Rounded down to a multiple of 0.2.
    static float round_price(float price);

  private:
    OwnedStore<Recipe> store{"RecipeA", 20};
};

inline RecipeArray recipe_array;
