#include "firm/FirmNRes.h"

#include <cstring>

FirmNRes firm_name_res;

void FirmNRes::read_record(const TableRow& row, FirmNameRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.key, 0, 8);
    row.text(out.name, 8, 48);
}

void FirmNRes::load() {
    records.load_from_set("FIRMNAME", record_chars, read_record);
}

int FirmNRes::find_name(const char* key) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->key, key) == 0) return int(n);
    return 0;
}
