// The food orders of the game. Empty after `init_game`; `delete_all` deletes
// every element.
#pragma once

class FoodOrderArray {
  public:
    void init_game() {}
    void delete_all() {}
};

inline FoodOrderArray food_order_array;
