#include "game/MessageRes.h"

#include <strings.h>

#include <cstring>

#include "core/data/GameSet.h"
#include "core/memory/Err.h"
#include "core/text/Translation.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "unit/UnitRes.h"

MessageRes message_res;

namespace {

// The index of the word in the list (case ignored), 1-based; 0 when absent.
int16_t word_code(const char* word, std::initializer_list<const char*> words) {
    int16_t n = 1;
    for (const char* w : words) {
        if (strcasecmp(word, w) == 0) return n;
        ++n;
    }
    return 0;
}

void field(char* out, const char* chars, int offset, int width) {
    Misc::get_field_trimmed(out, chars + offset, width);
}

}  // namespace

void MessageRes::read_record(const char* chars, int n, MessageDef& out) {
    char word[Misc::field_max + 1];
    out = MessageDef();
    field(word, chars, 0, 8);
    out.scope = word_code(word, {"GLOBAL", "FIRM", "UNIT"});
    field(word, chars, 8, 8);
    out.priority = word_code(word, {"URGENT", "NORMAL", "MINOR"});
    field(word, chars, 16, 8);
    out.post_period = word_code(word, {"HOUR", "MONTH", "SKIP"});
    field(word, chars, 24, 8);
    out.expiry = word_code(word, {"PERIOD", "MONTH", "SKIP"});
    field(word, chars, 32, 8);
    out.unit_kind = word[0] ? unit_res.find_by_code(word) : 0;
    out.id = int16_t(n);
    field(out.code, chars, 40, 16);
    field(out.title, chars, 56, 64);
    Translate::map_high_chars(out.title, int(sizeof out.title), 1);
    if (chars[248] == 'Y' || chars[248] == 'y') out.flags |= MessageDef::flag_first;
    if (chars[249] == 'Y' || chars[249] == 'y') out.flags |= MessageDef::flag_unique;
    // Value 1 has its own 6 characters; value 2 starts right after them.
    out.value1 = misc.get_field_int(chars + 250, 6);
    out.value2 = misc.get_field_int(chars + 256, 8);
    const char* text = txt_mess.mess_text(int16_t(n));
    out.text = text ? text : "";
    if (std::strlen(out.text) > size_t(max_text)) err.run("MessageID: %d is too long!", n);
}

void MessageRes::init() {
    deinit();
    load();
    loaded = 1;
}

void MessageRes::deinit() {
    records.clear();
    records.shrink_to_fit();
    loaded = 0;
}

void MessageRes::load() {
    Database* db = game_set.open_table("MESSAGE");
    const int count = db->get_rec_count();
    records.assign(size_t(count), MessageDef());
    for (int n = 1; n <= count; ++n) {
        const char* chars = reinterpret_cast<const char*>(db->read(n));
        if (chars && db->get_rec_length() >= record_chars) read_record(chars, n, records[size_t(n) - 1]);
    }
    db->close();
}
