// The character model table's per-frame step.
#pragma once
#include "game/TickStep.h"

class ModelRes : public TickStep {
  public:
    void process() { mark(); }
};

extern ModelRes model_res;
