#include "game/calendar/MessageRes.h"

#include <strings.h>

#include <cstring>
#include <initializer_list>

#include "core/memory/Err.h"
#include "core/text/Translation.h"
#include "core/text/TxtRes.h"
#include "unit/UnitRes.h"

MessageRes message_res;

namespace {

// The word's place in the list (case ignored), from 1; 0 when absent.
int16_t word_code(const TableRow& row, int offset, std::initializer_list<const char*> words) {
    char word[9];
    row.text(word, offset, 8);
    int16_t n = 1;
    for (const char* w : words) {
        if (strcasecmp(word, w) == 0) return n;
        ++n;
    }
    return 0;
}

int find_unit_kind(const char* code) {
    return code[0] ? unit_res.find_by_code(code) : 0;
}

}  // namespace

void MessageRes::read_record(const TableRow& row, MessageDef& out, int32_t n) {
    std::memset(&out, 0, sizeof out);
    out.scope = word_code(row, 0, {"GLOBAL", "FIRM", "UNIT"});
    out.priority = word_code(row, 8, {"URGENT", "NORMAL", "MINOR"});
    out.post_period = word_code(row, 16, {"HOUR", "MONTH", "SKIP"});
    out.expiry = word_code(row, 24, {"PERIOD", "MONTH", "SKIP"});
    out.unit_kind = int16_t(row.reference(32, 8, find_unit_kind));
    out.id = int16_t(n);
    row.text(out.code, 40, 16);
    row.text(out.title, 56, 64);
    Translate::map_high_chars(out.title, int(sizeof out.title), 1);
    if (row.flag(248)) out.flags |= MessageDef::flag_first;
    if (row.flag(249)) out.flags |= MessageDef::flag_unique;
    // Value 1 has its own 6 characters; value 2 starts right after them.
    out.value1 = row.integer(250, 6);
    out.value2 = row.integer(256, 8);
    const char* text = txt_mess.mess_text(int16_t(n));
    out.text = text ? text : "";
    if (std::strlen(out.text) > size_t(max_text)) err.run("MessageID: %d is too long!", int(n));
}

void MessageRes::load() {
    records.load_from_set("MESSAGE", record_chars, read_record);
}
