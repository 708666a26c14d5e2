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
    count_kinds();
}

void FirmNRes::free_records() {
    ResTableOf::free_records();
    count_kinds();
}

void FirmNRes::count_kinds() {
    largest_count = 0;
    for (int k = 0; k < counted_kind_count; ++k) {
        const char* kind = counted_kinds[k];
        kind_counts[k] = 0;
        for (int32_t n = 1; n <= count(); ++n) {
            const char* key = get(n)->key;
            if (std::strchr(key, kind[0]) && (!kind[1] || std::strchr(key, kind[1]))) ++kind_counts[k];
        }
        if (kind_counts[k] > largest_count) largest_count = kind_counts[k];
    }
}

int FirmNRes::get_kind_count(const char* kind) const {
    for (int k = 0; k < counted_kind_count; ++k)
        if (std::strcmp(counted_kinds[k], kind) == 0) return kind_counts[k];
    return 0;
}

int FirmNRes::find_name(const char* key) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->key, key) == 0) return int(n);
    return 0;
}
