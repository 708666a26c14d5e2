// The animation table: the animation sets of table "ANIMATE", each a main
// definition and the definitions linked to it, with their last-use stamps.
// Its per-frame step reduces long-unused definitions to their headers.
#pragma once
#include <cstdint>

#include "game/ResTable.h"
#include "game/TickStep.h"

class AnimDef;

class AnimationRes : public ResTable, public TickStep {
  public:
    void process() { mark(); }

    // The first definition of that name (case ignored), main definitions
    // before linked ones, with its set number and entry (0 the main one);
    // null when none, and the outputs are not written.
    AnimDef* find_animation(const char* name, int* set, int* entry) const;
    // Marks entry `entry` of set `set` as used at `now`.
    void stamp_use(int set, int entry, uint32_t now);

  protected:
    void load() override {}
    void free_records() override {}
};

extern AnimationRes animation_res;
