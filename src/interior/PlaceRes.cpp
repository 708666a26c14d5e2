#include "interior/PlaceRes.h"

#include <strings.h>

#include <cstdint>

PlaceRes place_res;

void PlaceRes::read_record(const TableRow& row, PlaceRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.name, 0, 32);
    out.size_x = int8_t(row.integer(32, 2));
    out.size_y = int8_t(row.integer(34, 2));
}

void PlaceRes::load() {
    records.limit_count(INT16_MAX);  // places are numbered in 16 bits
    records.load_from_file(file_name, record_chars, read_record);
}

int16_t PlaceRes::find_place(const char* name) const {
    if (!name) return 0;
    for (int32_t n = count(); n >= 1; --n)
        if (strcasecmp(get(n)->name, name) == 0) return int16_t(n);
    return 0;
}
