// The animation table's per-frame step.
#pragma once
#include "game/TickStep.h"

class AnimationRes : public TickStep {
  public:
    void process() { mark(); }
};

extern AnimationRes animation_res;
