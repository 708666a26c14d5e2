// The street-light table.
#pragma once
#include "game/tables/ResTable.h"

class StreetLightRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline StreetLightRes street_light_res;
