// The room table ("ROOM"): the room types' codes, names, prices and values.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

// One record of "ROOM".
struct RoomInfo {
    int16_t number;
    char code[9];
    char name[26];
    int32_t price;
    int16_t value[3];  // loaded, not used
};

class RoomRes : public ResTableOf<RoomInfo> {
  public:
    constexpr RoomRes() : ResTableOf("room_res") {}

    // Room type number by code, exact; 0 when none.
    int find_room(const char* code) const;
    // Where a thing may go: "ANY" -1, "FLOOR" -2, "GROUND" -3, else the room
    // type of the code; 0 for a blank or unknown text.
    static int16_t placement_code(const char* text);

  protected:
    void load() override;
};

extern RoomRes room_res;
