#include "unit/UnitRes.h"

#include <strings.h>

#include "core/text/Translation.h"

UnitRes unit_res;

void UnitRes::read_record(const TableRow& row, UnitKind& out, int32_t n) {
    out.kind_no = int16_t(n);
    row.text(out.code, 0, 8);
    row.text(out.name, 8, 20);
    Translate::map_high_chars(out.name, int(sizeof out.name), 1);
    out.staff_limit1 = int16_t(row.integer(68, 3));
    out.staff_limit2 = int16_t(row.integer(71, 3));
    out.staff_limit3 = int16_t(row.integer(74, 3));
}

void UnitRes::load() {
    records.load_from_set("UNIT", record_chars, read_record);
}

int16_t UnitRes::find_by_code(const char* code) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (strcasecmp(get(n)->code, code) == 0) return int16_t(n);
    return 0;
}
