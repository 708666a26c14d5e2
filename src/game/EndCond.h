// The goal conditions of a scenario and the table of their types.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

// One goal condition: 15 bytes, as the saved game keeps it.
class EndCond {
  public:
    static constexpr int record_bytes = 15;
    uint8_t bytes[record_bytes];
};
static_assert(sizeof(EndCond) == EndCond::record_bytes);

// The condition types.
class EndCondRes : public ResTable {
  protected:
    void load() override {}
    void free_records() override {}
};

inline EndCondRes end_cond_res;
