#include "game/AwardRes.h"

#include <cstring>

#include "core/data/GameSet.h"
#include "core/text/Translation.h"
#include "core/values/Misc.h"

AwardRes award_res;

void AwardRes::init() {
    if (loaded) return;
    load();
    loaded = 1;
}

void AwardRes::deinit() {
    records.clear();
    records.shrink_to_fit();
    loaded = 0;
}

void AwardRes::read_record(const char* chars, int n, AwardDef& out) {
    out = AwardDef();
    out.id = int16_t(n);
    Misc::get_field_trimmed(out.name, chars, 64);
    Misc::get_field_trimmed(out.text, chars + 64, 128);
    Translate::map_high_chars(out.text, int(sizeof out.text), 1);
}

int AwardRes::find_award(const char* name) const {
    for (const AwardDef& d : records)
        if (std::strcmp(d.name, name) == 0) return d.id;
    return 0;
}

void AwardRes::load() {
    Database* db = game_set.open_table("AWARD");
    const int count = db->get_rec_count();
    records.assign(size_t(count), AwardDef());
    for (int n = 1; n <= count; ++n) {
        const char* chars = reinterpret_cast<const char*>(db->read(n));
        if (chars && db->get_rec_length() >= record_chars) read_record(chars, n, records[size_t(n) - 1]);
    }
    db->close();
}
