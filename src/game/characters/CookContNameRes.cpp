#include "game/characters/CookContNameRes.h"

#include <cstring>

CookContNameRes cook_cont_name_res;

void CookContNameRes::read_record(const TableRow& row, CookContNameRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.code, 0, 8);
    row.text(out.name, 8, 100);
    switch (row.letter(308)) {
        case 'M':
        case 'm':
            out.award = 1;
            break;
        case 'P':
        case 'p':
            out.award = 2;
            break;
        case 'T':
        case 't':
            out.award = 3;
            break;
        default:
            out.award = 0;
    }
}

void CookContNameRes::load() {
    records.load_from_set("CCNAME", record_chars, read_record);
}

int CookContNameRes::find_code(const char* code) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->code, code) == 0) return int(n);
    return 0;
}

int CookContNameRes::find_name(const char* name) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->name, name) == 0) return int(n);
    return 0;
}
