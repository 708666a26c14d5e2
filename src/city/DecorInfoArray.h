// The decoration models; its per-frame step now and then frees one that
// nothing uses.
#pragma once
#include "game/TickStep.h"

class DecorInfoArray : public TickStep {
  public:
    void process() { mark(); }
};

extern DecorInfoArray decor_info_array;
