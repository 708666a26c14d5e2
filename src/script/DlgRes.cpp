#include "script/DlgRes.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"

DlgRes dialog_text_res;

namespace {

bool is_break(char c) {
    return c == '\r' || c == '\n' || c == '~' || c == '\0';
}

}  // namespace

int DlgRes::load(const char* path) {
    free();
    if (!Misc::file_exists(path)) return 0;
    File f;
    if (!f.open(path, 0)) return 0;
    const int32_t n = f.size();
    text = static_cast<char*>(mem_add(uint32_t(n > 0 ? n : 0) + 1));
    if (n > 0 && !f.read(text, uint32_t(n))) {
        f.close();
        free();
        return 0;
    }
    f.close();
    text[n > 0 ? n : 0] = 0;
    size = n > 0 ? n : 0;
    entries = static_cast<DlgEntry*>(mem_add(sizeof(DlgEntry) * max_entries));
    const std::string damage = parse(text, size);
    if (!damage.empty())
        err.msg("Damaged dialogue text file %s (%s); %d entries are used.", path, damage.c_str(), int(count));
    loaded = 1;
    return 1;
}

std::string DlgRes::parse(const char* data, int32_t n) {
    count = 0;
    int32_t pos = 0;
    // The next non-empty field at or after pos; false at the end.
    auto next_field = [&](const char*& start, int16_t& length) {
        while (pos < n && is_break(data[pos])) ++pos;
        if (pos >= n) return false;
        const int32_t from = pos;
        while (pos < n && !is_break(data[pos])) ++pos;
        start = data + from;
        length = int16_t(pos - from > INT16_MAX ? INT16_MAX : pos - from);
        return true;
    };
    int fields = 0;             // read of the entry that ended the loop
    int32_t last_text_end = 0;  // just past the text of the last entry
    while (count < max_entries) {
        const char* number;
        int16_t number_length;
        DlgEntry e{};
        fields = 0;
        if (!next_field(number, number_length)) break;
        fields = 1;
        if (!next_field(e.name, e.name_length)) break;
        fields = 2;
        if (!next_field(e.text, e.text_length)) break;
        fields = 3;
        entries[count++] = e;
        last_text_end = pos;
    }
    // Texts hold no zero byte, and a file that was cut ends inside an entry.
    char why[64];
    const char* rest;
    int16_t rest_length;
    if (const void* zero = std::memchr(data, 0, size_t(n)))
        std::snprintf(why, sizeof why, "a zero byte at offset %d",
                      int(static_cast<const char*>(zero) - data));
    else if (fields == 1 || fields == 2)
        std::snprintf(why, sizeof why, "it ends inside entry %d", count + 1);
    else if (count > 0 && count < max_entries &&
             !std::memchr(data + last_text_end, '~', size_t(n - last_text_end)))
        std::snprintf(why, sizeof why, "it ends inside entry %d, before its ~ line", int(count));
    else if (count == max_entries && next_field(rest, rest_length))
        std::snprintf(why, sizeof why, "more than %d entries", max_entries);
    else
        return {};
    return why;
}

void DlgRes::free() {
    if (entries) mem_del(entries);
    if (text) mem_del(text);
    entries = nullptr;
    text = nullptr;
    size = 0;
    count = 0;
    loaded = 0;
}

int16_t DlgRes::find(const char* t) const {
    if (!loaded) return 0;
    const size_t len = std::strlen(t);
    for (int16_t i = 0; i < count; ++i)
        if (size_t(entries[i].name_length) == len && strncasecmp(entries[i].name, t, len) == 0)
            return int16_t(i + 1);
    return 0;
}

const DlgEntry* DlgRes::get_entry(int n) const {
    return n >= 1 && n <= count ? &entries[n - 1] : nullptr;
}

std::string DlgRes::look_up(const char* source) const {
    const int16_t n = find(source);
    if (!n) return source;
    const DlgEntry& e = entries[n - 1];
    return std::string(e.text, size_t(e.text_length < 400 ? e.text_length : 400));
}
