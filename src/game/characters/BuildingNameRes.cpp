#include "game/characters/BuildingNameRes.h"

#include <cstring>

BuildingNameRes building_name_res;

void BuildingNameRes::read_record(const TableRow& row, BuildingNameRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.code, 0, 8);
    row.text(out.name, 8, 48);
}

void BuildingNameRes::load() {
    records.load_from_file(file_name, record_chars, read_record);
}

int BuildingNameRes::find_name(const char* code) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->code, code) == 0) return int(n);
    return 0;
}
