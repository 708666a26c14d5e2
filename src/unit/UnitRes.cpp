#include "unit/UnitRes.h"

#include <strings.h>

#include "core/data/GameSet.h"
#include "core/values/Misc.h"

UnitRes unit_res;

void UnitRes::init() {
    deinit();
    load();
    loaded = 1;
}

void UnitRes::deinit() {
    records.clear();
    records.shrink_to_fit();
    loaded = 0;
}

void UnitRes::read_record(const char* chars, int n, UnitKind& out) {
    out = UnitKind();
    out.kind_no = int16_t(n);
    Misc::get_field_trimmed(out.code, chars, 8);
}

int16_t UnitRes::find_by_code(const char* code) const {
    for (const UnitKind& k : records)
        if (strcasecmp(k.code, code) == 0) return k.kind_no;
    return 0;
}

void UnitRes::load() {
    Database* db = game_set.open_table("UNIT");
    const int count = db->get_rec_count();
    records.assign(size_t(count), UnitKind());
    for (int n = 1; n <= count; ++n) {
        const char* chars = reinterpret_cast<const char*>(db->read(n));
        if (chars && db->get_rec_length() >= record_chars) read_record(chars, n, records[size_t(n) - 1]);
    }
    db->close();
}
