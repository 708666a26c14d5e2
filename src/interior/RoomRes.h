// The room table ("ROOM"): so far the room types' codes, names and prices.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

// One record of "ROOM".
struct RoomInfo {
    int16_t number;
    char code[9];
    char name[26];
    int32_t price;
};

class RoomRes : public ResTableOf<RoomInfo> {
  public:
    constexpr RoomRes() : ResTableOf("room_res") {}

    // Room type number by code, exact; 0 when none.
    int find_room(const char* code) const;

  protected:
    void load() override;
};

extern RoomRes room_res;
