// The per-frame model steps of the item and place tables.
#pragma once
#include "game/TickStep.h"

class ItemRes : public TickStep {
  public:
    static constexpr int records_per_tick = 50;
    void process() { mark(); }
};

class PlaceRes : public TickStep {
  public:
    void process() { mark(); }
};

extern ItemRes item_res;
extern PlaceRes place_res;
