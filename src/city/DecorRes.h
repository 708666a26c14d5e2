// The decoration models: empty at start-up (`init_list`), freed at shutdown
// (`init`); its per-frame step now and then frees one that nothing uses.
#pragma once
#include "game/TickStep.h"

class DecorRes : public TickStep {
  public:
    void init_list() {}
    void init() {}
    void process() { mark(); }
};

extern DecorRes decor_info_array;
