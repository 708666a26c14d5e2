#include "game/world/BuildingRes.h"

#include <strings.h>

BuildingRes building_res;

void BuildingRes::load() {
    // Columns: NAME C(32), STOREYS C(1), FLOORW N(3), FLOORD N(3), SIZEX C(1),
    // SIZEY C(1).
    records.load_from_file(file_name, 41, [](const TableRow& row, BuildingRecord& rec, int32_t n) {
        row.text(rec.model_name, 0, 32);
        rec.storeys = uint8_t(row.digit(32));
        rec.floor_width = int16_t(row.integer(33, 3));
        rec.floor_depth = int16_t(row.integer(36, 3));
        rec.footprint_width = uint8_t(row.digit(39));
        rec.footprint_depth = uint8_t(row.digit(40));
        rec.number = int16_t(n);
    });
}

int BuildingRes::find_building(const char* name) const {
    for (int32_t n = count(); n >= 1; --n)
        if (strcasecmp(get(n)->model_name, name) == 0) return n;
    return 0;
}
