#include "game/calendar/TipsRes.h"

#include <cstring>

#include "core/text/Translation.h"

TipsRes tips_res;

void TipsRes::load() {
    types.load_from_set("TIPSTYPE", type_chars, read_type);
    tips.load_from_set("TIPS", tip_chars,
                       [this](const TableRow& row, Tip& t, int32_t n) { read_tip(row, t, n); });
}

void TipsRes::free_records() {
    types.free();
    tips.free();
}

int TipsRes::find_type(const char* code) const {
    for (int32_t n = 1; n <= types.count(); ++n)
        if (std::strcmp(types.get(n)->code, code) == 0) return n;
    return 0;
}

void TipsRes::read_type(const TableRow& row, TipType& out, int32_t n) {
    out.id = int16_t(n);
    row.text(out.code, 0, 8);
    row.text(out.name, 8, 64);
    Translate::map_high_chars(out.name, int(sizeof out.name), 1);
}

void TipsRes::read_tip(const TableRow& row, Tip& out, int32_t n) const {
    out.id = int16_t(n);
    out.type = int16_t(row.reference(0, 8, [this](const char* code) { return find_type(code); }));
    out.first_scenario = int16_t(row.integer(8, 2));
    row.text(out.text, 10, 200);
    Translate::map_high_chars(out.text, int(sizeof out.text), 1);
}
