// The furniture sets.
#pragma once
#include "game/ResTable.h"

class ItemSetRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline ItemSetRes item_set_res;
