// Fixed-width field routines: fields are runs of characters padded with
// blanks that need not end in NUL.
#include <cstdlib>
#include <cstring>

#include "core/values/CLocale.h"
#include "core/values/Misc.h"

namespace {

// Copies at most `limit` characters of the field (stopping at a NUL) and
// terminates; returns the length copied.
int copy_field(char* destination, const char* field, int length, int limit) {
    int n = 0;
    if (field)
        while (n < length && n < limit && field[n]) {
            destination[n] = field[n];
            ++n;
        }
    destination[n] = '\0';
    return n;
}

int cut_trailing(char* text, int n) {
    int end = n;
    while (end > 0 && text[end - 1] == ' ') --end;
    text[end] = '\0';
    return n - end;
}

}  // namespace

char* Misc::get_field_text(const char* field, int length) {
    int n = copy_field(work, field, length, field_max);
    n -= cut_trailing(work, n);
    squeeze_blanks(work, n);
    return work;
}

int Misc::get_field_trimmed(char* destination, const char* field, int length) {
    int n = copy_field(destination, field, length, length > 0 ? length : 0);
    int removed = cut_trailing(destination, n);
    return removed + squeeze_blanks(destination, n - removed);
}

int Misc::trimmed_length(const char* text, int position, int count) {
    if (!text || position < 1) return 0;
    const char* start = text + (position - 1);
    int n = count < 0 ? int(std::strlen(start)) : count;
    while (n > 0 && start[n - 1] == ' ') --n;
    return n;
}

int Misc::squeeze_blanks(char* text, int length) {
    if (!text || !*text || length <= 0) return 0;
    int n = int(strnlen(text, size_t(length)));
    int first = 0;  // keep leading blanks
    while (first < n && text[first] == ' ') ++first;
    int last = n;  // and trailing ones
    while (last > first && text[last - 1] == ' ') --last;
    int out = first;
    for (int i = first; i < last; ++i) {
        if (text[i] == ' ' && text[out - 1] == ' ') continue;
        text[out++] = text[i];
    }
    int removed = last - out;
    if (removed > 0) std::memmove(text + out, text + last, std::strlen(text + last) + 1);
    return removed;
}

int32_t Misc::get_field_int(const char* field, int length) {
    copy_field(work, field, length, field_max);
    long v = std::strtol(work, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return int32_t(v);
}

double Misc::get_field_float(const char* field, int length) {
    copy_field(work, field, length, field_max);
    return strtod_l(work, nullptr, c_locale());
}

char* Misc::rtrim(char* text) {
    cut_trailing(text, int(std::strlen(text)));
    return text;
}

char* Misc::ltrim(char* text) {
    size_t lead = 0;
    while (text[lead] == ' ') ++lead;
    if (lead) std::memmove(text, text + lead, std::strlen(text + lead) + 1);
    return text;
}

bool Misc::text_equals_field(const char* field, const char* text) {
    size_t n = std::strlen(text);
    if (std::strncmp(field, text, n) != 0) return false;
    return field[n] == '\0' || field[n] == ' ';
}
