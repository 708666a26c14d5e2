// The country table.
#pragma once
#include "game/ResTable.h"

class CountryRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline CountryRes country_res;
