// The restaurants' food menus; their month step.
#pragma once
#include "game/TickStep.h"

class FoodMenuArray {
  public:
    void process_new_month() { month_step.mark(); }
    void init_game() {}
    void delete_all() {}
    TickStep month_step;
};

extern FoodMenuArray food_menu_array;
