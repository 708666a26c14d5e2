#include "game/characters/RestaurantNameRes.h"

#include <cstring>

#include "core/text/Translation.h"

RestaurantNameRes restaurant_name_res;

void RestaurantNameRes::read_record(const TableRow& row, RestaurantNameRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    row.text(out.name, 0, 32);
    row.text(out.text, 32, 64);
    Translate::map_high_chars(out.name, int(sizeof out.name), 1);
    Translate::map_high_chars(out.text, int(sizeof out.text), 1);
}

void RestaurantNameRes::load() {
    records.load_from_file(file_name, record_chars, read_record);
}

int RestaurantNameRes::find_name(const char* name) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->name, name) == 0) return int(n);
    return 0;
}
