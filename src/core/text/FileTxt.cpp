#include "core/text/FileTxt.h"

#include <cstdlib>
#include <cstring>

#include "core/memory/Mem.h"
#include "core/text/CodePage.h"

namespace {

constexpr char cr = 0x0D;
constexpr char lf = 0x0A;
constexpr char vt = 0x0B;

bool is_separator(char c) {
    return c == ' ' || c == ',' || c == ':';
}
bool ends_token(char c) {
    return c == cr || c == ' ' || c == ',' || c == ':' || c == '=' || c == FileTxt::end_marker;
}

}  // namespace

FileTxt::FileTxt(const char* name) {
    open(name);
    int32_t n = File::size();
    read_from(*this, n);
    close();
}

FileTxt::FileTxt(File& from, int32_t n) {
    read_from(from, n);
}

FileTxt::~FileTxt() {
    if (text) mem.del(text, "filetxt", __LINE__);
}

void FileTxt::read_from(File& from, int32_t n) {
    size = n > 0 ? n : 0;
    text = static_cast<char*>(mem.add(static_cast<uint32_t>(size) + 1, "filetxt", __LINE__));
    // A short read leaves end markers behind what was read.
    std::memset(text, end_marker, static_cast<size_t>(size) + 1);
    if (size > 0 && from.is_open()) from.read(text, static_cast<uint32_t>(size));
    text[size] = end_marker;
    cursor = text;
}

void FileTxt::skip_separators() {
    while (is_separator(*cursor)) ++cursor;
}

char* FileTxt::next_line() {
    while (*cursor != cr && *cursor != end_marker) ++cursor;
    if (*cursor == cr) {
        ++cursor;
        if (*cursor == lf) ++cursor;
    }
    skip_separators();
    return is_eof() ? nullptr : cursor;
}

int FileTxt::get_char(int advance) {
    while (*cursor == cr) next_line();
    if (is_eof()) return 0;
    int c = static_cast<uint8_t>(*cursor);
    if (advance) ++cursor;
    return c;
}

char* FileTxt::read_token(int consume) {
    char* start = cursor;
    skip_separators();
    while (*cursor == cr)
        if (!next_line()) return nullptr;
    if (is_eof()) return nullptr;
    int n = 0;
    for (; !ends_token(*cursor); ++cursor)
        if (n < token_size) token[n++] = *cursor;
    token[n] = 0;
    skip_separators();
    if (!consume) cursor = start;
    return token;
}

double FileTxt::read_float() {
    const char* t = read_token(1);
    return t ? std::atof(t) : 0.0;
}

char* FileTxt::read_field(char* buffer, int32_t n) {
    skip_separators();
    if (*cursor == cr) next_line();
    int32_t i = 0;
    for (; i < n && *cursor != cr && *cursor != end_marker; ++i) buffer[i] = *cursor++;
    buffer[i] = 0;
    return next_line();
}

char* FileTxt::find(const char* what) {
    char* end =
        static_cast<char*>(std::memchr(cursor, end_marker, static_cast<size_t>(text + size + 1 - cursor)));
    size_t len = std::strlen(what);
    void* hit = memmem(cursor, static_cast<size_t>(end - cursor), what, len);
    if (!hit) {
        cursor = end;
        return nullptr;
    }
    cursor = static_cast<char*>(hit) + len;
    skip_separators();
    return cursor;
}

int32_t FileTxt::read_text(char* buffer, int32_t buffer_size) {
    if (buffer_size <= 0) return 0;
    skip_separators();
    if (*cursor == cr) next_line();
    int32_t stored = 0;
    while (stored < buffer_size - 2) {
        char c = *cursor;
        if (c == end_marker) break;
        if (c == '~') {
            ++cursor;
            break;
        }
        if (c == cr) {
            bool pair = cursor[1] == lf;
            buffer[stored++] = pair ? ' ' : cr;
            cursor += pair ? 2 : 1;
            continue;
        }
        if (c == vt) {
            buffer[stored++] = lf;
            ++cursor;
            if (*cursor == cr) {
                ++cursor;
                if (*cursor == lf) ++cursor;
            } else if (*cursor == lf) {
                ++cursor;
            }
            continue;
        }
        // Whole characters only; a character never runs into the end marker.
        int32_t k = static_cast<int32_t>(code_page_table.next(cursor) - cursor);
        if (k < 1 || cursor[1] == end_marker) k = 1;
        if (stored + k > buffer_size - 1) break;
        std::memcpy(buffer + stored, cursor, static_cast<size_t>(k));
        stored += k;
        cursor += k;
    }
    buffer[stored] = 0;
    return stored + 1;
}
