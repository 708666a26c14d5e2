#include "game/TipsRes.h"

#include <cstring>

#include "core/data/GameSet.h"
#include "core/text/Translation.h"
#include "core/values/Misc.h"

TipsRes tips_res;

void TipsRes::init() {
    if (loaded) return;
    load_types();
    load_tips();
    loaded = 1;
}

void TipsRes::deinit() {
    types.clear();
    types.shrink_to_fit();
    tips.clear();
    tips.shrink_to_fit();
    loaded = 0;
}

int TipsRes::find_type(const char* code) const {
    for (const TipType& t : types)
        if (std::strcmp(t.code, code) == 0) return t.id;
    return 0;
}

void TipsRes::read_type(const char* chars, int n, TipType& out) {
    out = TipType();
    out.id = int16_t(n);
    Misc::get_field_trimmed(out.code, chars, 8);
    Misc::get_field_trimmed(out.name, chars + 8, 64);
    Translate::map_high_chars(out.name, int(sizeof out.name), 1);
}

void TipsRes::read_tip(const char* chars, int n, Tip& out) const {
    out = Tip();
    out.id = int16_t(n);
    char code[9];
    Misc::get_field_trimmed(code, chars, 8);
    out.type = int16_t(find_type(code));
    out.first_scenario = int16_t(misc.get_field_int(chars + 8, 2));
    Misc::get_field_trimmed(out.text, chars + 10, 200);
    Translate::map_high_chars(out.text, int(sizeof out.text), 1);
}

void TipsRes::load_types() {
    Database* db = game_set.open_table("TIPSTYPE");
    const int count = db->get_rec_count();
    types.assign(size_t(count), TipType());
    for (int n = 1; n <= count; ++n) {
        const char* chars = reinterpret_cast<const char*>(db->read(n));
        if (chars && db->get_rec_length() >= type_chars) read_type(chars, n, types[size_t(n) - 1]);
    }
    db->close();
}

void TipsRes::load_tips() {
    Database* db = game_set.open_table("TIPS");
    const int count = db->get_rec_count();
    tips.assign(size_t(count), Tip());
    for (int n = 1; n <= count; ++n) {
        const char* chars = reinterpret_cast<const char*>(db->read(n));
        if (chars && db->get_rec_length() >= tip_chars) read_tip(chars, n, tips[size_t(n) - 1]);
    }
    db->close();
}
