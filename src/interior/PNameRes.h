// The place-name table of "RESOURCE\PLACENAM.DBF": a key that scripts, maps
// and scenarios name a place by, the cell and facing at which a visitor
// enters it, and its shown name.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct PlaceNameRecord {
    int16_t number;
    char name[33];  // the key
    int16_t entry_x;
    int16_t entry_y;
    int8_t entry_facing;  // eighths of a turn
    char display_name[65];
};

class PNameRes : public ResTableOf<PlaceNameRecord> {
  public:
    static constexpr const char* file_name = "RESOURCE\\PLACENAM.DBF";
    static constexpr int record_chars = 105;

    constexpr PNameRes() : ResTableOf("place_name_res") {}

    // The first record whose key equals `name` exactly; 0 when none.
    int16_t find_name(const char* name) const;

    static void read_record(const TableRow& row, PlaceNameRecord& out, int32_t n);

  protected:
    void load() override;
};

extern PNameRes place_name_res;
