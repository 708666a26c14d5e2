// The scenarios.
#pragma once
#include "game/tables/ResTable.h"

class ScenarioRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline ScenarioRes scenario_res;
