// The car models.
#pragma once
#include "game/ResTable.h"

class CarRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline CarRes car_res;
