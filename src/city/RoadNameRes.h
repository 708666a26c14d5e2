// The road names.
#pragma once
#include "game/ResTable.h"

class RoadNameRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline RoadNameRes road_name_res;
