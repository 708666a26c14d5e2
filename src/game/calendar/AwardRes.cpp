#include "game/calendar/AwardRes.h"

#include <cstring>

#include "core/text/Translation.h"

AwardRes award_res;

void AwardRes::read_record(const TableRow& row, AwardDef& out, int32_t n) {
    out.id = int16_t(n);
    row.text(out.name, 0, 64);
    row.text(out.text, 64, 128);
    Translate::map_high_chars(out.text, int(sizeof out.text), 1);
}

void AwardRes::load() {
    records.load_from_set("AWARD", record_chars, read_record);
}

int AwardRes::find_award(const char* name) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->name, name) == 0) return n;
    return 0;
}
