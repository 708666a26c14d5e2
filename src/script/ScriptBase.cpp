#include "script/ScriptBase.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/memory/File.h"

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

bool ScriptBase::load(const char* path) {
    File file;
    file.open(path);
    const int32_t size = file.size();
    std::vector<char> text(size_t(std::max(size, 0)));
    const bool read = size <= 0 || file.read(text.data(), uint32_t(size));
    file.close();
    if (read) parse(text.data(), int(text.size()));
    char name[File::max_name + 1];
    name_of_path(name, sizeof name, path);
    set_name(name);
    return read;
}

void ScriptBase::parse(const char* text, int length) {
    if (!text || length <= 0) return;
    char line[max_line + 1];
    for (int at = 0; at < length;) {
        const int used = read_line(line, text + at, std::min(length - at, max_line));
        if (line[0] == '~') break;
        // A "[" line without "]" names no section.
        char* close = line[0] == '[' ? std::strrchr(line, ']') : nullptr;
        if (close) {
            *close = 0;
            const char* rest = close + 1;
            handle_section(line + 1, rest, int(std::strlen(rest)));
        }
        at += used;
    }
}

int ScriptBase::read_line(char* line, const char* text, int limit) {
    int n = 0;
    while (n < limit && text[n] != 0 && text[n] != '\r' && text[n] != '\n') {
        line[n] = text[n];
        ++n;
    }
    line[n] = 0;
    // A piece cut by the limit leaves the next character to the next piece.
    return n < limit ? n + 1 : n;
}

int ScriptBase::read_token(const char* text, int length, char* token, int token_size) {
    int at = 0;
    while (at < length && is_blank(text[at])) ++at;
    int n = 0;
    for (; at < length && !is_blank(text[at]); ++at)
        if (n < token_size - 1) token[n++] = text[at];
    if (token_size > 0) token[n] = 0;
    return at;
}

void ScriptBase::name_of_path(char* name, int size, const char* path) {
    if (size <= 0) return;
    const char* part = path;
    for (const char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/') part = p + 1;
    const char* dot = std::strrchr(part, '.');
    const size_t n = std::min(dot ? size_t(dot - part) : std::strlen(part), size_t(size - 1));
    std::memcpy(name, part, n);
    name[n] = 0;
}
