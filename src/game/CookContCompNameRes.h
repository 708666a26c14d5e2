// The cooking-contest competitor names.
#pragma once
#include "game/ResTable.h"

class CookContCompNameRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline CookContCompNameRes cook_cont_comp_name_res;
