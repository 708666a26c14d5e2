// The cooking-contest names.
#pragma once
#include "game/ResTable.h"

class CookContNameRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline CookContNameRes cook_cont_name_res;
