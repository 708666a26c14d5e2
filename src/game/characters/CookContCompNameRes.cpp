#include "game/characters/CookContCompNameRes.h"

#include <cstring>

#include "game/characters/ModelRes.h"

CookContCompNameRes cook_cont_comp_name_res;

void CookContCompNameRes::read_record(const TableRow& row, CookContCompNameRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    out.model = int16_t(
        row.reference(108, 20, [](const char* name) { return model_res.find_unique_model(name, 0); }));
    row.text(out.code, 0, 8);
    row.text(out.name, 8, 100);
}

void CookContCompNameRes::load() {
    records.load_from_set("CCCOMNAM", record_chars, read_record);
}

int CookContCompNameRes::find_name(const char* code) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->code, code) == 0) return int(n);
    return 0;
}
