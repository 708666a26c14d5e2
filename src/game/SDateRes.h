// The special-dates table.
#pragma once
#include "game/ResTable.h"

class SDateRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline SDateRes s_date_res;
