// The recipes of the game. Empty after `init_game`; `delete_all` deletes
// every element.
#pragma once

class RecipeArray {
  public:
    void init_game() {}
    void delete_all() {}
};

inline RecipeArray recipe_array;
