// The road-piece table.
#pragma once
#include "game/ResTable.h"

class RoadRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline RoadRes road_res;
