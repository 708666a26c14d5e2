// The city table.
#pragma once
#include "game/ResTable.h"

class CityRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline CityRes city_res;
