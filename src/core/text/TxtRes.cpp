#include "core/text/TxtRes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "core/text/CodePage.h"
#include "core/text/FileTxt.h"
#include "core/values/Misc.h"

namespace {

// The text pool shared by all tables: blocks of 4096 bytes, filled in load
// order. Plain data, so it outlives the static tables that free it.
constexpr int max_blocks = 256;
char* pool_blocks[max_blocks];
int pool_current = 0;
int pool_used = 0;

char* allocate_block() {
    return static_cast<char*>(mem.add(TxtRes::block_size, __FILE__, __LINE__, Mem::type_text));
}

char* pool_take(int n) {
    if (pool_used + n >= TxtRes::block_size) {
        if (pool_current + 1 >= max_blocks) err.run("Text pool full (%d blocks).", max_blocks);
        ++pool_current;
        pool_blocks[pool_current] = nullptr;
        pool_used = 0;
    }
    if (!pool_blocks[pool_current]) pool_blocks[pool_current] = allocate_block();
    char* p = pool_blocks[pool_current] + pool_used;
    pool_used += n;
    return p;
}

// Every text of every table goes with it, so filling starts over at the
// first block (repeated load and free cycles never exhaust the pool).
void free_pool() {
    for (char*& b : pool_blocks) {
        if (b) mem.del(b, __FILE__, __LINE__);
        b = nullptr;
    }
    pool_current = 0;
    pool_used = 0;
}

// Optional blanks and sign, then digits; anything after is ignored. Values
// beyond 32 bits are held at the limit.
int32_t parse_int(const char* p, const char* end) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    int64_t v = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + (*p - '0');
        if (v > INT32_MAX) v = int64_t{INT32_MAX} + 1;
    }
    if (negative) v = -v;
    if (v > INT32_MAX) v = INT32_MAX;
    return static_cast<int32_t>(v);
}

// A number as parse_int reads it: optional blanks and sign, then a digit.
bool holds_number(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '+' || *p == '-') ++p;
    return *p >= '0' && *p <= '9';
}

bool has_three_bars(const char* line) {
    int bars = 0;
    for (; *line && bars < 3; ++line) bars += *line == '|';
    return bars == 3;
}

// Pool space for a line of len bytes: the bytes padded to whole character
// units and a whole terminator unit, so that every mode stops at the end.
int stored_size(int len) {
    const int unit = code_page_table.char_unit_size;
    return (len + unit - 1) / unit * unit + unit;
}

// Splits a stored line "id|CATEGORY|number|text" in place; the text moves to
// the start of the line's pool space, the rest of which is cleared. Missing
// fields are empty.
void split_entry(char* line, int size, TxtEntry& e) {
    char* end = line + std::strlen(line);
    char* bar[3];
    char* p = line;
    for (char*& b : bar) {
        char* hit = static_cast<char*>(std::memchr(p, '|', static_cast<size_t>(end - p)));
        b = hit ? hit : end;
        p = hit ? hit + 1 : end;
    }
    e.id = parse_int(line, bar[0]);
    const char* cat = bar[0] < end ? bar[0] + 1 : end;
    size_t cat_len = static_cast<size_t>(bar[1] - cat);
    if (cat_len > sizeof e.category - 1) cat_len = sizeof e.category - 1;
    std::memcpy(e.category, cat, cat_len);
    e.category[cat_len] = 0;
    e.number = bar[1] < end ? parse_int(bar[1] + 1, bar[2]) : 0;
    const char* text = bar[2] < end ? bar[2] + 1 : end;
    std::memmove(line, text, static_cast<size_t>(end - text) + 1);
    Misc::squeeze_blanks(line, static_cast<int>(std::strlen(line)));
    const size_t len = std::strlen(line);
    std::memset(line + len, 0, static_cast<size_t>(size) - len);
    e.text = line;
}

// What a load met against what the head of the file promised.
struct LoadFindings {
    bool count_given;
    bool header_ended;
    bool more_lines;  // entry lines beyond the count
    int32_t declared;
    int32_t read;
    int32_t first_unsplit;  // the first entry line with fewer than three bars, from 1
};

// A damaged table keeps the texts it holds, and says what is wrong with it.
void report_damage(const char* path, const LoadFindings& f) {
    std::string damage;
    auto note = [&damage](const std::string& what) { damage += (damage.empty() ? "" : "; ") + what; };
    if (!f.count_given) note("line 2 holds no count");
    if (!f.header_ended) note("no line starts with '#'");
    if (f.read < f.declared)
        note("it holds " + std::to_string(f.read) + " of the " + std::to_string(f.declared) +
             " texts its count gives");
    if (f.more_lines) note("it holds more texts than the " + std::to_string(f.read) + " its count gives");
    if (f.first_unsplit) note("entry line " + std::to_string(f.first_unsplit) + " has fewer than three bars");
    if (!damage.empty()) err.msg("Damaged text table %s: %s.", path, damage.c_str());
}

[[noreturn]] void report_long_line(const char* path, const char* line) {
    // Built as a String would hold it: cut at 400 characters.
    std::string message = std::string("Text too long!\nText Resource File name : ") + path +
                          "\nText : " + std::string(line, strnlen(line, TxtRes::max_line));
    err.run("%.400s", message.c_str());
}

}  // namespace

void TxtRes::load(const char* path) {
    deinit_entries();
    FileTxt file(path);
    char line[max_line + 2];
    char count_line[11];
    file.read_field(line, 10);
    file.read_field(count_line, 10);
    const int32_t declared_count = parse_int(count_line, count_line + std::strlen(count_line));
    int32_t declared = declared_count;
    // Every entry line takes at least two bytes of the file (text and CR), and
    // the entry array stays within what one block can hold.
    const int32_t most = std::min<int64_t>(file.get_size() / 2 + 1, UINT32_MAX / sizeof(TxtEntry));
    if (declared < 0) declared = 0;
    if (declared > most) declared = most;
    if (declared > 0)
        entries = static_cast<TxtEntry*>(mem.add_zeroed(static_cast<uint32_t>(declared) * sizeof(TxtEntry),
                                                        __FILE__, __LINE__, Mem::type_text));
    if (!pool_blocks[pool_current]) pool_blocks[pool_current] = allocate_block();

    bool header_ended = false;
    while (!file.is_eof() && !header_ended) {
        file.read_field(line, max_line + 1);
        header_ended = line[0] == '#';
    }
    int32_t n = 0, first_unsplit = 0;
    while (!file.is_eof() && n < declared) {
        std::memset(line, 0, sizeof line);
        file.read_field(line, max_line + 1);
        int len = static_cast<int>(std::strlen(line));
        if (len > max_line) report_long_line(path, line);
        if (len == 0) break;
        if (!first_unsplit && !has_three_bars(line)) first_unsplit = n + 1;
        const int size = stored_size(len);
        char* stored = pool_take(size);
        std::memcpy(stored, line, static_cast<size_t>(len) + 1);
        split_entry(stored, size, entries[n++]);
    }
    count = n;
    loaded = 1;

    LoadFindings found{holds_number(count_line), header_ended, false, declared_count, n, first_unsplit};
    if (n == declared && !file.is_eof()) {
        file.read_field(line, max_line + 1);
        found.more_lines = line[0] != 0;
    }
    report_damage(path, found);
}

void TxtRes::deinit_entries() {
    if (entries) mem.del(entries, __FILE__, __LINE__);
    entries = nullptr;
    count = 0;
}

void TxtRes::deinit() {
    deinit_entries();
    free_pool();
    loaded = 0;
}

const char* TxtRes::find_raw(const char* category, int32_t number) const {
    for (int32_t i = 0; i < count; ++i)
        if (entries[i].number == number && std::strcmp(entries[i].category, category) == 0)
            return entries[i].text;
    return empty_text;
}

const char* TxtRes::find_raw_by_id(int32_t id) const {
    if (count <= 0) return empty_text;
    int32_t low = 0, high = count - 1, mid = 0;
    while (low <= high) {
        mid = low + (high - low) / 2;
        if (entries[mid].id == id) break;
        if (id > entries[mid].id)
            low = mid + 1;
        else
            high = mid - 1;
    }
    // An id that is not present gives the entry examined last.
    return entries[mid].text;
}
