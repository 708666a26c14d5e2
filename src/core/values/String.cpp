#include "core/values/String.h"

#include <cstring>

#include "core/values/Misc.h"

namespace {

char shared[String::max_length + 1];

// Copies up to `room` characters of src to dst and terminates; returns the
// number copied.
int copy_bounded(char* dst, const char* src, int room) {
    int n = 0;
    while (n < room && src[n]) {
        dst[n] = src[n];
        ++n;
    }
    dst[n] = '\0';
    return n;
}

}  // namespace

void String::assign(const char* src) {
    if (!src) {
        clear();
        return;
    }
    copy_bounded(text, src, max_length);
}

void String::copy(const String& other) {
    if (this != &other) std::memcpy(text, other.text, sizeof text);
    text[max_length] = '\0';
}

void String::assign_number(int n) {
    assign(Misc::format_number(n, 1));
}

void String::append(const char* src) {
    if (!src) return;
    int len = length();
    copy_bounded(text + len, src, max_length - len);
}

void String::append_number(int n) {
    append(Misc::format_number(n, 1));
}

void String::append_char(char ch) {
    int len = length();
    if (len >= max_length) return;
    text[len] = ch;
    text[len + 1] = '\0';
}

char* String::repeat(int count) {
    if (count <= 1) return text;
    int len = length();
    int n = 0;
    if (len > 0) {
        for (int i = 0; i < count && n < max_length; ++i) n += copy_bounded(shared + n, text, max_length - n);
    }
    shared[n] = '\0';
    std::memcpy(text, shared, size_t(n) + 1);
    return text;
}

const char* String::substr(int start, int length_wanted) {
    int len = length();
    if (start < 0) start = 0;
    if (start >= len) {
        shared[0] = '\0';
        return shared;
    }
    int rest = len - start;
    if (length_wanted > rest) return text + start;
    if (length_wanted <= 0) length_wanted = rest;
    std::memcpy(shared, text + start, size_t(length_wanted));
    shared[length_wanted] = '\0';
    return shared;
}

const char* String::upper_copy() const {
    int i = 0;
    for (; text[i]; ++i) {
        char c = text[i];
        shared[i] = (c >= 'a' && c <= 'z') ? char(c - 32) : c;
    }
    shared[i] = '\0';
    return shared;
}

const char* String::lower_copy() const {
    int i = 0;
    for (; text[i]; ++i) shared[i] = Misc::lower_char(text[i]);
    shared[i] = '\0';
    return shared;
}

int String::find(const char* pattern) const {
    if (!pattern) return -1;
    const char* at = std::strstr(text, pattern);
    return at ? int(at - text) : -1;
}

int String::length() const {
    return int(std::strlen(text));
}

const char* String::number_text(int n, int type) {
    return Misc::format_number(n, type);
}
