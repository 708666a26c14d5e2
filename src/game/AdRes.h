// The advertisement table.
#pragma once
#include "game/ResTable.h"

class AdRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline AdRes ad_res;
