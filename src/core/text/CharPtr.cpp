#include "core/text/CharPtr.h"

#include <cstring>

namespace {

bool in_set(CharPtr set, uint32_t ch) {
    return ch != 0 && set.find_char(ch).is_set();
}

}  // namespace

CharPtr CharPtr::advance(int32_t n) const {
    CharPtr q = *this;
    for (int32_t i = 0; i < n; ++i) q.next();
    return q;
}

bool CharPtr::is_at_or_before(CharPtr other) const {
    if (!p || !other.p) return !p && !other.p;
    return p <= other.p;
}

bool CharPtr::is_at_or_after(CharPtr other) const {
    if (!p || !other.p) return !p && !other.p;
    return p >= other.p;
}

CharPtr CharPtr::copy_end(CharPtr src) const {
    int32_t size = src.byte_size();
    copy_text(src);
    return CharPtr(p + size);
}

CharPtr CharPtr::copy_span(CharPtr begin, CharPtr end) const {
    if (!end.is_set()) return copy_end(begin);
    size_t n = end.p > begin.p ? static_cast<size_t>(end.p - begin.p) : 0;
    std::memmove(p, begin.p, n);
    std::memset(p + n, 0, static_cast<size_t>(code_page_table.char_unit_size));
    return CharPtr(p + n);
}

CharPtr CharPtr::copy_field(CharPtr src, int32_t n) const {
    // The field's bytes up to n or its terminator, less trailing blanks.
    int32_t len = 0;
    while (len < n && src.p[len]) ++len;
    int32_t kept = len;
    while (kept > 0 && src.p[kept - 1] == ' ') --kept;
    if (kept == len) return copy_text_bytes(src, n);
    std::memmove(p, src.p, static_cast<size_t>(kept));
    p[kept] = 0;
    return *this;
}

CharPtr CharPtr::find_any(CharPtr set) const {
    for (CharPtr q = *this; q.get_char(); q.next())
        if (in_set(set, q.get_char())) return q;
    return CharPtr();
}

CharPtr CharPtr::find_not_any(CharPtr set) const {
    for (CharPtr q = *this; q.get_char(); q.next())
        if (!in_set(set, q.get_char())) return q;
    return CharPtr();
}

int32_t CharPtr::count_until_any(CharPtr set) const {
    int32_t n = 0;
    for (CharPtr q = *this; q.get_char() && !in_set(set, q.get_char()); q.next()) ++n;
    return n;
}

int32_t CharPtr::count_while_any(CharPtr set) const {
    int32_t n = 0;
    for (CharPtr q = *this; in_set(set, q.get_char()); q.next()) ++n;
    return n;
}

CharPtr CharPtr::next_token(CharPtr delimiters) {
    if (!p) return CharPtr();
    CharPtr start = find_not_any(delimiters);
    if (!start.is_set()) {
        p = nullptr;
        return CharPtr();
    }
    CharPtr end = start.find_any(delimiters);
    if (!end.is_set()) {
        p = nullptr;
        return start;
    }
    CharPtr after = end;
    after.next();
    end.put_char(0);
    *this = after.find_not_any(delimiters);
    return start;
}
