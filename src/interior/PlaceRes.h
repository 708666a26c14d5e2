// The place table of "RESOURCE\PLACE.DBF": each place's name and the size of
// its building's footprint in cells.
#pragma once
#include <cstdint>

#include "game/TickStep.h"
#include "game/tables/ResTable.h"

struct PlaceRecord {
    int16_t number;
    char name[33];
    int8_t size_x;  // footprint in cells, own axes
    int8_t size_y;
};

class PlaceRes : public ResTableOf<PlaceRecord>, public TickStep {
  public:
    static constexpr const char* file_name = "RESOURCE\\PLACE.DBF";
    static constexpr int record_chars = 36;

    constexpr PlaceRes() : ResTableOf("place_res") {}

    void process() { mark(); }
    // Appends a zeroed record numbered count(); its address until the next add.
    PlaceRecord* add_record() {
        PlaceRecord* rec = records.add();
        rec->number = int16_t(records.count());
        return rec;
    }
    void clear() { records.free(); }

    // The record whose name equals `name` without regard to case, the last
    // of equal names; 0 when none.
    int16_t find_place(const char* name) const;

    static void read_record(const TableRow& row, PlaceRecord& out, int32_t n);

  protected:
    void load() override;
};

extern PlaceRes place_res;
