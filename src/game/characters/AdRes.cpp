#include "game/characters/AdRes.h"

#include <cstdlib>

AdRes ad_res;

void AdRes::read_record(const TableRow& row, AdRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.code, 0, 8);
    row.text(out.name, 9, 32);
    out.value1 = int16_t(row.integer(108, 3));
    out.value2 = int16_t(-std::abs(row.integer(111, 3)));
}

void AdRes::load() {
    records.load_from_set("AD", record_chars, read_record);
}
