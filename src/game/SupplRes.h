// The suppliers.
#pragma once
#include "game/ResTable.h"

class SupplRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline SupplRes supplier_res;
