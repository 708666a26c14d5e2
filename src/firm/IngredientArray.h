// The ingredients of the game. Empty after `init_game`; `delete_all` deletes
// every element.
#pragma once

class IngredientArray {
  public:
    void init_game() {}
    void delete_all() {}
};

inline IngredientArray ingredient_array;
