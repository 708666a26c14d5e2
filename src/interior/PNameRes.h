// The place-name table of "RESOURCE\PLACENAM.DBF": the names places go by,
// found by their key, with the cell and facing a visitor enters at.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct PlaceNameRecord {
    int16_t number;
    char key[33];
    char display_name[65];  // through the high-character map
    int16_t entry_x;
    int16_t entry_y;
    int8_t entry_facing;
};

class PNameRes : public ResTableOf<PlaceNameRecord> {
  public:
    static constexpr const char* file_name = "RESOURCE\\PLACENAM.DBF";
    static constexpr int record_chars = 105;  // KEY C(32), NAME C(64), ENTRYX N(4), ENTRYY N(4), FACING C(1)

    constexpr PNameRes() : ResTableOf("place_name_res") {}

    // The first record of the key, compared exactly; 0 when none.
    int find_name(const char* key) const;

    static void read_record(const TableRow& row, PlaceNameRecord& out, int32_t n);

  protected:
    void load() override;
};

extern PNameRes place_name_res;
