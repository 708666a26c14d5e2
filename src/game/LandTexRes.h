// The land textures.
#pragma once
#include "game/ResTable.h"

class LandTexRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline LandTexRes land_tex_res;
