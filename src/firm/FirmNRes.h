// The firm-name table: the names companies take.
#pragma once
#include "game/tables/ResTable.h"

class FirmNRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline FirmNRes firm_name_res;
