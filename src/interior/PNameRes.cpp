#include "interior/PNameRes.h"

#include <cstdint>
#include <cstring>

#include "core/text/Translation.h"

PNameRes place_name_res;

void PNameRes::read_record(const TableRow& row, PlaceNameRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.name, 0, 32);
    row.text(out.display_name, 32, 64);
    Translate::map_high_chars(out.display_name, int(sizeof out.display_name), 1);
    out.entry_x = int16_t(row.integer(96, 4));
    out.entry_y = int16_t(row.integer(100, 4));
    // A blank or other character is facing 0 (north).
    const int facing = row.digit(104);
    out.entry_facing = int8_t(facing >= 0 && facing <= 7 ? facing : 0);
}

void PNameRes::load() {
    records.limit_count(INT16_MAX);  // place names are numbered in 16 bits
    records.load_from_file(file_name, record_chars, read_record);
}

int16_t PNameRes::find_name(const char* name) const {
    if (!name) return 0;
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->name, name) == 0) return int16_t(n);
    return 0;
}
