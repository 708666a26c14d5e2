// The room table.
#pragma once
#include "game/ResTable.h"

class RoomRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline RoomRes room_res;
