// The place-name table.
#pragma once
#include "game/tables/ResTable.h"

class PNameRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline PNameRes place_name_res;
