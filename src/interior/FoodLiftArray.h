// The food lifts between storeys. Empty after `init_game`; `delete_all`
// deletes every element.
#pragma once

class FoodLiftArray {
  public:
    void init_game() {}
    void delete_all() {}
};

inline FoodLiftArray food_lift_array;
