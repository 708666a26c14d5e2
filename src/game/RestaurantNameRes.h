// The restaurant names.
#pragma once
#include "game/ResTable.h"

class RestaurantNameRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline RestaurantNameRes restaurant_name_res;
