// The item and place tables, with their per-frame model steps.
#pragma once
#include "game/ResTable.h"
#include "game/TickStep.h"

class ItemRes : public ResTable, public TickStep {
  public:
    static constexpr int records_per_tick = 50;
    void process() { mark(); }

  protected:
    void load() override {}
    void free_records() override {}
};

class PlaceRes : public ResTable, public TickStep {
  public:
    void process() { mark(); }

  protected:
    void load() override {}
    void free_records() override {}
};

extern ItemRes item_res;
extern PlaceRes place_res;
