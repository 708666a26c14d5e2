// The character model tables; their per-frame step releases models that
// have not been used for a while.
#pragma once
#include "game/ResTable.h"
#include "game/TickStep.h"

class ModelRes : public ResTable, public TickStep {
  public:
    void process() { mark(); }

  protected:
    void load() override {}
    void free_records() override {}
};

extern ModelRes model_res;
