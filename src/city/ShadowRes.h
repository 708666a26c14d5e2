// The shadow parameters of the city's buildings.
#pragma once
#include "game/ResTable.h"

class ShadowRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline ShadowRes shadow_res;
