#include "game/characters/CountryRes.h"

#include <strings.h>

CountryRes country_res;

void CountryRes::read_record(const TableRow& row, CountryRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.code, 0, 8);
    row.text(out.name, 8, 20);
}

void CountryRes::load() {
    records.load_from_set("COUNTRY", record_chars, read_record);
}

int CountryRes::find(const char* code) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (strcasecmp(get(n)->code, code) == 0) return int(n);
    return 0;
}
