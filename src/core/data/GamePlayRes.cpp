#include "core/data/GamePlayRes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/data/ResourceIdx.h"
#include "core/data/ResourceLx.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/CLocale.h"

GamePlayRes game_play_res;

namespace {

// One line of at most `line_size` characters, ended by NUL, CR or LF; returns
// the characters consumed: the line and the character after it.
int64_t read_line(const char* text, int64_t remaining, char* line) {
    const int64_t limit = std::min<int64_t>(remaining, GamePlayRes::line_size);
    int64_t n = 0;
    while (n < limit && text[n] != '\0' && text[n] != '\r' && text[n] != '\n') {
        line[n] = text[n];
        ++n;
    }
    line[n] = '\0';
    return n + 1;
}

// Copies [begin, end) into a field of `size` bytes, cut to fit, terminated.
void copy_field(char* field, size_t size, const char* begin, const char* end) {
    size_t n = std::min(size_t(end - begin), size - 1);
    std::memcpy(field, begin, n);
    field[n] = '\0';
}

bool name_less(const char* a, const char* b) {
    return std::strcmp(a, b) < 0;
}

// Halving search of pointers sorted by the name that `name_of` gives.
template <class T, class Name>
T* search(T* const* items, uint16_t count, const char* wanted, Name name_of) {
    int lo = 0, hi = int(count) - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = std::strcmp(name_of(items[mid]), wanted);
        if (c == 0) return items[mid];
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return nullptr;
}

}  // namespace

GamePlayEntry* GamePlayCategory::find_key(const char* key) const {
    char wanted[260];
    std::strncpy(wanted, key, sizeof wanted - 1);
    wanted[sizeof wanted - 1] = '\0';
    return search(entries, entry_count, wanted, [](const GamePlayEntry* e) { return e->key; });
}

GamePlayEntry* GamePlayCategory::get_key(int n) const {
    return n >= 1 && n <= entry_count ? entries[n - 1] : nullptr;
}

GamePlayCategory* GamePlayRes::find_category(const char* name) const {
    char wanted[16];
    std::strncpy(wanted, name, sizeof wanted - 1);
    wanted[sizeof wanted - 1] = '\0';
    return search(categories, category_count, wanted, [](const GamePlayCategory* c) { return c->name; });
}

GamePlayEntry* GamePlayRes::find_key(const char* category, const char* key) const {
    GamePlayCategory* c = find_category(category);
    return c ? c->find_key(key) : nullptr;
}

GamePlayCategory* GamePlayRes::get_category(int n) const {
    return n >= 1 && n <= category_count ? categories[n - 1] : nullptr;
}

const char* GamePlayRes::get_value(const char* category, const char* key) const {
    GamePlayEntry* e = find_key(category, key);
    if (!e)
        err.run("The game parameter [%s] of category {%s} is missing from %s.", key, category,
                game_play_res_path);
    return e->value;
}

float GamePlayRes::get_float(const char* category, const char* key) const {
    return float(std::atof(get_value(category, key)));
}

int32_t GamePlayRes::get_int(const char* category, const char* key) const {
    return int32_t(std::atoi(get_value(category, key)));
}

bool GamePlayRes::find_range(const char* category, const char* key, float* low, float* high) const {
    const GamePlayEntry* e = find_key(category, key);
    if (!e) return false;
    char* end = nullptr;
    const float a = float(strtod_l(e->value, &end, c_locale()));
    if (end == e->value || *end != '-') return false;
    const char* second = end + 1;
    const float b = float(strtod_l(second, &end, c_locale()));
    if (end == second) return false;
    *low = a;
    *high = b;
    return true;
}

GamePlayCategory* GamePlayRes::add_category(const char* name) {
    for (uint16_t i = 0; i < category_count; ++i)
        if (std::strcmp(categories[i]->name, name) == 0) return categories[i];
    if (category_count == UINT16_MAX) err.run("%s holds too many categories.", game_play_res_path);
    auto* c = static_cast<GamePlayCategory*>(mem_add_zeroed(sizeof(GamePlayCategory)));
    std::strcpy(c->name, name);
    categories = static_cast<GamePlayCategory**>(
        mem_resize(categories, uint32_t(sizeof(GamePlayCategory*) * (category_count + 1u))));
    categories[category_count++] = c;
    return c;
}

void GamePlayRes::add_entry(GamePlayCategory* c, const char* key, const char* value) {
    if (c->entry_count == UINT16_MAX)
        err.run("%s holds too many keys in category {%s}.", game_play_res_path, c->name);
    auto* e = static_cast<GamePlayEntry*>(mem_add_zeroed(sizeof(GamePlayEntry)));
    std::strcpy(e->key, key);
    std::strncpy(e->value, value, sizeof e->value - 1);
    e->value[sizeof e->value - 1] = '\0';
    c->entries = static_cast<GamePlayEntry**>(
        mem_resize(c->entries, uint32_t(sizeof(GamePlayEntry*) * (c->entry_count + 1u))));
    c->entries[c->entry_count++] = e;
}

namespace {

template <class Archive>
void parse_entries(GamePlayRes& table, const char* path) {
    Archive archive;
    archive.open(path, 1, 0);
    // The last entry first: the sort after the first entry leaves it all sorted.
    for (int n = archive.get_count(); n >= 1; --n) {
        const uint8_t* data = archive.read_by_number(n);
        const int32_t size = archive.get_size(n);
        if (data && size > 0) table.parse_text(reinterpret_cast<const char*>(data), uint32_t(size));
    }
}

}  // namespace

void GamePlayRes::load(const char* archive_path, int kind) {
    if (kind == 1)
        parse_entries<ResourceLx>(*this, archive_path);
    else
        parse_entries<ResourceIdx>(*this, archive_path);
}

void GamePlayRes::load_file(const char* path) {
    File file;
    file.open(path);
    const int32_t size = file.size();
    if (size <= 0) return;
    char* text = static_cast<char*>(mem_add(uint32_t(size)));
    if (file.read(text, uint32_t(size))) parse_text(text, uint32_t(size));
    mem_del(text);
}

void GamePlayRes::parse_text(const char* text, uint32_t length) {
    char line[line_size + 1];
    GamePlayCategory* current = nullptr;
    int64_t remaining = length;
    while (remaining > 0) {
        const int64_t used = read_line(text, remaining, line);
        const char* end = line + std::strlen(line);
        const unsigned char first = static_cast<unsigned char>(line[0]);
        if (first == '\0' || first == '\t' || first == ' ' || first == '/') {
            // empty line or comment
        } else if (first == '{') {
            const char* close = std::strrchr(line, '}');
            char name[9];
            copy_field(name, sizeof name, line + 1, close ? close : end);
            current = add_category(name);
        } else if (first == '[') {
            const char* close = std::strchr(line, ']');
            char key[9];
            copy_field(key, sizeof key, line + 1, close ? close : end);
            // A key before any category has nowhere to go.
            if (current) add_entry(current, key, close ? close + 1 : end);
        } else if (first == '~') {
            break;
        } else {
            break;  // not a line of this format: the rest of the text is not read
        }
        text += used;
        remaining -= used;
    }
    // Sorted whatever ended the text, so that lookups work after every text.
    sort();
    ++generation;
}

void GamePlayRes::sort() {
    if (!categories) return;
    std::sort(
        categories, categories + category_count,
        [](const GamePlayCategory* a, const GamePlayCategory* b) { return name_less(a->name, b->name); });
    for (uint16_t i = 0; i < category_count; ++i) {
        GamePlayCategory* c = categories[i];
        if (c->entries)
            std::stable_sort(
                c->entries, c->entries + c->entry_count,
                [](const GamePlayEntry* a, const GamePlayEntry* b) { return name_less(a->key, b->key); });
    }
}

void GamePlayRes::free_category(GamePlayCategory* c) {
    for (uint16_t i = 0; i < c->entry_count; ++i) mem_del(c->entries[i]);
    if (c->entries) mem_del(c->entries);
    c->entries = nullptr;
    c->entry_count = 0;
}

void GamePlayRes::deinit() {
    for (uint16_t i = 0; i < category_count; ++i) {
        free_category(categories[i]);
        mem_del(categories[i]);
    }
    if (categories) mem_del(categories);
    categories = nullptr;
    category_count = 0;
    ++generation;
}
