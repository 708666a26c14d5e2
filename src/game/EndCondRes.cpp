#include "game/EndCondRes.h"

#include <cstring>

#include "core/text/Translation.h"

EndCondRes end_cond_res;

void EndCondRes::read_record(const TableRow& row, EndCondType& out, int32_t n) {
    std::memset(&out, 0, sizeof out);
    out.type = uint8_t(n);
    out.default_threshold = row.real(threshold_at, number_width);
    out.second_default = row.real(second_at, number_width);
    row.text(out.description, description_at, description_width);
    row.text(out.name, name_at, name_width);
    row.text(out.value_format, format_at, format_width);
    Translate::map_high_chars(out.description, int(sizeof out.description), 1);
    Translate::map_high_chars(out.name, int(sizeof out.name), 1);
    Translate::map_high_chars(out.value_format, int(sizeof out.value_format), 1);
}

void EndCondRes::load() {
    records.limit_count(max_types);
    records.load_from_set("ECOND", record_chars, read_record);
}

int EndCondRes::find_type(const char* name) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->name, name) == 0) return int(n);
    return 0;
}
