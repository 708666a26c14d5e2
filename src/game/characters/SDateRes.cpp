#include "game/characters/SDateRes.h"

SDateRes s_date_res;

void SDateRes::read_record(const TableRow& row, SDateRecord& out, int32_t n) {
    out = {};
    row.text(out.name, 0, 32);
    out.year = row.integer(32, 4);
    out.month = row.integer(36, 2);
    out.day = row.integer(38, 2);
    out.value = row.integer(40, 1);
    out.number = int16_t(n);
}

void SDateRes::load() {
    records.load_from_set("SDATE", record_chars, read_record);
}
