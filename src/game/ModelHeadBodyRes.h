// The player-made head and body combinations.
#pragma once
#include "game/ResTable.h"

class ModelHeadBodyRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline ModelHeadBodyRes model_head_body_res;
