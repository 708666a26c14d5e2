// The traffic-light table.
#pragma once
#include "game/tables/ResTable.h"

class TrafficLightRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline TrafficLightRes traffic_light_res;
