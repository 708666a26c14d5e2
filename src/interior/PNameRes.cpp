#include "interior/PNameRes.h"

#include <cstring>

#include "core/text/Translation.h"

PNameRes place_name_res;

void PNameRes::read_record(const TableRow& row, PlaceNameRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.key, 0, 32);
    row.text(out.display_name, 32, 64);
    Translate::map_high_chars(out.display_name, int(sizeof out.display_name), 1);
    out.entry_x = int16_t(row.integer(96, 4));
    out.entry_y = int16_t(row.integer(100, 4));
    out.entry_facing = int8_t(row.integer(104, 1));
}

void PNameRes::load() {
    records.load_from_file(file_name, record_chars, read_record);
}

int PNameRes::find_name(const char* key) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->key, key) == 0) return int(n);
    return 0;
}
