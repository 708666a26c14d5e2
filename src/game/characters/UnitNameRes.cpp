#include "game/characters/UnitNameRes.h"

#include <cstring>

#include "core/text/Translation.h"
#include "game/characters/CountryRes.h"

UnitNameRes unit_name_res;

void UnitNameRes::read_record(const TableRow& row, UnitNameRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    out.country = int16_t(row.reference(31, 7, [](const char* code) { return country_res.find(code); }));
    row.text(out.key, 0, 15);
    row.text(out.display_name, 15, 15);
    Translate::map_high_chars(out.display_name, int(sizeof out.display_name), 1);
    const char first = row.letter(30);
    out.first_name = first == 'Y' || first == 'y' ? first : 0;
    const char gender = row.letter(38);
    out.gender = gender == 'M' ? 1 : gender == 'F' ? 2 : 0;
    out.usage = row.letter(39);
    const char reserved = row.letter(40);
    out.reserved = reserved && std::strchr("YyRr", reserved) ? 1 : 0;
}

void UnitNameRes::load() {
    records.load_from_set("NAME", record_chars, read_record);
}

int UnitNameRes::find_name(const char* key) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->key, key) == 0) return int(n);
    return 0;
}
