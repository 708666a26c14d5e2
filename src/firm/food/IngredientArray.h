// The ingredient choices of the company's recipes, by record number (from 1;
// a freed number is the next one given out). Empty after `init_game`;
// `delete_all` deletes every element.
#pragma once
#include <cstdint>

#include "core/memory/OwnedStore.h"
#include "firm/food/Ingredient.h"

class IngredientArray {
  public:
    IngredientArray() = default;
    ~IngredientArray() { delete_all(); }
    IngredientArray(const IngredientArray&) = delete;
    IngredientArray& operator=(const IngredientArray&) = delete;

    void init_game() { delete_all(); }
    void delete_all() { store.clear(); }

    // A copy of the choice as a new record; its number, also stored in the
    // new record.
    int32_t add_ingredient(const Ingredient& choice);
    void delete_ingredient(int32_t n) { store.destroy(n); }
    // Null when out of range or empty.
    Ingredient* get(int32_t n) const { return store.get(n); }
    bool is_deleted(int32_t n) const { return store.is_deleted(n); }
    const DynArrayB& records() const { return store.records(); }
    DynArrayB& records() { return store.records(); }
    int size() const { return store.size(); }
    int get_used_count() const { return store.get_used_count(); }

  private:
    OwnedStore<Ingredient> store{"IngredA", 50};
};

inline IngredientArray ingredient_array;
