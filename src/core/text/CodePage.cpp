#include "core/text/CodePage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <filesystem>

#include "core/memory/Err.h"
#include "core/text/FileTxt.h"
#include "platform/system/Path.h"

uint8_t lead_bytes[256];
const char empty_text[4] = {};

namespace {

using u8 = uint8_t;

// Lead bytes and case maps of the code page that mode 1 steps by.
u8 mb_lead[256];
u8 mb_lower[256];
u8 mb_upper[256];

int current_mode = 0;
uint32_t current_page = 1252;

inline u8 byte_at(const char* p, int i = 0) {
    return static_cast<u8>(p[i]);
}

uint32_t ascii_lower(uint32_t ch) {
    return ch >= 'A' && ch <= 'Z' ? ch + 32 : ch;
}
uint32_t ascii_upper(uint32_t ch) {
    return ch >= 'a' && ch <= 'z' ? ch - 32 : ch;
}

// ---------------------------------------------------------------- mode 0

uint32_t sb_get_char(const char* p) {
    return byte_at(p);
}
char* sb_next(const char* p) {
    return const_cast<char*>(p + 1);
}
char* sb_put_char(char* p, uint32_t ch) {
    *p = static_cast<char>(ch & 0xFF);
    return p + 1;
}
int32_t sb_length(const char* p) {
    return static_cast<int32_t>(std::strlen(p));
}
char* sb_copy(char* d, const char* s) {
    return std::strcpy(d, s);
}
char* sb_copy_n(char* d, const char* s, int32_t n) {
    return n > 0 ? std::strncpy(d, s, n) : d;
}
char* sb_append(char* d, const char* s) {
    return std::strcat(d, s);
}
char* sb_append_n(char* d, const char* s, int32_t n) {
    return n > 0 ? std::strncat(d, s, n) : d;
}
char* sb_find_char(const char* p, uint32_t ch) {
    return ch > 255 ? nullptr : const_cast<char*>(std::strchr(p, static_cast<int>(ch)));
}
char* sb_find_last_char(const char* p, uint32_t ch) {
    return ch > 255 ? nullptr : const_cast<char*>(std::strrchr(p, static_cast<int>(ch)));
}
char* sb_find_text(const char* p, const char* t) {
    return const_cast<char*>(std::strstr(p, t));
}
int sb_compare(const char* a, const char* b) {
    return std::strcmp(a, b);
}
int sb_compare_n(const char* a, const char* b, int32_t n) {
    return n > 0 ? std::strncmp(a, b, n) : 0;
}
int sb_nocase_n(const char* a, const char* b, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        int ca = static_cast<int>(ascii_lower(byte_at(a, i)));
        int cb = static_cast<int>(ascii_lower(byte_at(b, i)));
        if (ca != cb || ca == 0) return ca - cb;
    }
    return 0;
}
int sb_nocase(const char* a, const char* b) {
    return sb_nocase_n(a, b, INT32_MAX);
}
char* sb_to_lower(char* p) {
    for (char* q = p; *q; ++q) *q = static_cast<char>(ascii_lower(byte_at(q)));
    return p;
}
char* sb_to_upper(char* p) {
    for (char* q = p; *q; ++q) *q = static_cast<char>(ascii_upper(byte_at(q)));
    return p;
}

// ------------------------------------------- modes 1 and 3: lead-byte steps

// The terminator is never a lead byte, whatever the list says.
template <u8* Lead>
inline bool is_double(const char* p) {
    return p[0] != 0 && Lead[byte_at(p)] && p[1] != 0;
}
template <u8* Lead>
uint32_t lb_get_char(const char* p) {
    return is_double<Lead>(p) ? byte_at(p) * 256u + byte_at(p, 1) : byte_at(p);
}
template <u8* Lead>
char* lb_next(const char* p) {
    return const_cast<char*>(p + (is_double<Lead>(p) ? 2 : 1));
}
char* lb_put_char(char* p, uint32_t ch) {
    if (ch > 255) {
        p[0] = static_cast<char>((ch >> 8) & 0xFF);
        p[1] = static_cast<char>(ch & 0xFF);
        return p + 2;
    }
    p[0] = static_cast<char>(ch);
    return p + 1;
}
template <u8* Lead>
int32_t lb_length(const char* p) {
    int32_t n = 0;
    for (; *p; p = lb_next<Lead>(p)) ++n;
    return n;
}
template <u8* Lead>
int lb_step_size(const char* p) {
    return is_double<Lead>(p) ? 2 : 1;
}
template <u8* Lead>
char* lb_find_char(const char* p, uint32_t ch) {
    for (;; p = lb_next<Lead>(p)) {
        uint32_t c = lb_get_char<Lead>(p);
        if (c == ch) return const_cast<char*>(p);
        if (c == 0) return nullptr;
    }
}
template <u8* Lead>
char* lb_find_last_char(const char* p, uint32_t ch) {
    const char* found = nullptr;
    for (;; p = lb_next<Lead>(p)) {
        uint32_t c = lb_get_char<Lead>(p);
        if (c == ch) found = p;
        if (c == 0) return const_cast<char*>(found);
    }
}
// Steps both texts while their characters (mapped by map, when given) are
// equal, for at most n characters. Returns the two characters where it
// stopped and the number of steps taken.
template <u8* Lead>
int32_t lb_walk(const char*& a, const char*& b, int32_t n, const u8* map, uint32_t& ca, uint32_t& cb) {
    int32_t i = 0;
    ca = cb = 0;
    for (; i < n; ++i) {
        ca = lb_get_char<Lead>(a);
        cb = lb_get_char<Lead>(b);
        if (map) {
            if (ca < 256) ca = map[ca];
            if (cb < 256) cb = map[cb];
        }
        if (ca != cb || ca == 0) break;
        a = lb_next<Lead>(a);
        b = lb_next<Lead>(b);
    }
    return i;
}
template <u8* Lead>
int lb_order_n(const char* a, const char* b, int32_t n, const u8* map) {
    uint32_t ca, cb;
    if (lb_walk<Lead>(a, b, n, map, ca, cb) == n) return 0;
    return ca < cb ? -1 : (ca > cb ? 1 : 0);
}
// 0 when the first n characters are equal, else 1.
template <u8* Lead>
int lb_same_n(const char* a, const char* b, int32_t n, const u8* map) {
    uint32_t ca, cb;
    if (lb_walk<Lead>(a, b, n, map, ca, cb) == n) return 0;
    return ca != cb ? 1 : 0;
}

// Mode 1 only: the platform's multibyte routines.
int mb_compare(const char* a, const char* b) {
    return lb_order_n<mb_lead>(a, b, INT32_MAX, nullptr);
}
int mb_compare_n(const char* a, const char* b, int32_t n) {
    return lb_order_n<mb_lead>(a, b, n, nullptr);
}
int mb_nocase(const char* a, const char* b) {
    return lb_order_n<mb_lead>(a, b, INT32_MAX, mb_lower);
}
int mb_nocase_n(const char* a, const char* b, int32_t n) {
    return lb_order_n<mb_lead>(a, b, n, mb_lower);
}
uint32_t mb_tolower(uint32_t ch) {
    return ch < 256 ? mb_lower[ch] : ch;
}
uint32_t mb_toupper(uint32_t ch) {
    return ch < 256 ? mb_upper[ch] : ch;
}
char* mb_map(char* p, const u8* map) {
    for (char* q = p; *q; q = lb_next<mb_lead>(q))
        if (!is_double<mb_lead>(q)) *q = static_cast<char>(map[byte_at(q)]);
    return p;
}
char* mb_to_lower(char* p) {
    return mb_map(p, mb_lower);
}
char* mb_to_upper(char* p) {
    return mb_map(p, mb_upper);
}
// n characters; the rest of the n filled with zero bytes, no terminator when
// n is reached.
char* mb_copy_chars(char* d, const char* s, int32_t n) {
    char* q = d;
    int32_t i = 0;
    for (; i < n && *s; ++i) {
        int k = lb_step_size<mb_lead>(s);
        std::memcpy(q, s, k);
        q += k;
        s += k;
    }
    for (; i < n; ++i) *q++ = 0;
    return d;
}
// n bytes, never ending on half a double-byte character.
char* mb_copy_bytes(char* d, const char* s, int32_t n) {
    int32_t i = 0;
    while (i < n && s[i]) {
        int k = lb_step_size<mb_lead>(s + i);
        if (i + k > n) break;
        std::memcpy(d + i, s + i, k);
        i += k;
    }
    for (; i < n; ++i) d[i] = 0;
    return d;
}
char* mb_append_chars(char* d, const char* s, int32_t n) {
    char* q = d + std::strlen(d);
    for (int32_t i = 0; i < n && *s; ++i) {
        int k = lb_step_size<mb_lead>(s);
        std::memcpy(q, s, k);
        q += k;
        s += k;
    }
    *q = 0;
    return d;
}
char* mb_append_bytes(char* d, const char* s, int32_t n) {
    char* q = d + std::strlen(d);
    int32_t i = 0;
    while (i < n && s[i]) {
        int k = lb_step_size<mb_lead>(s + i);
        if (i + k > n) break;
        std::memcpy(q + i, s + i, k);
        i += k;
    }
    q[i] = 0;
    return d;
}
char* mb_find_text(const char* p, const char* t) {
    size_t len = std::strlen(t);
    for (;; p = lb_next<mb_lead>(p)) {
        if (std::strncmp(p, t, len) == 0) return const_cast<char*>(p);
        if (*p == 0) return nullptr;
    }
}

// Mode 3 only: the listed lead bytes.
int l3_compare_n(const char* a, const char* b, int32_t n) {
    return lb_same_n<lead_bytes>(a, b, n, nullptr);
}
int l3_collate(const char* a, const char* b) {
    uint32_t ca, cb;
    lb_walk<lead_bytes>(a, b, INT32_MAX, nullptr, ca, cb);
    return static_cast<int>(ca) - static_cast<int>(cb);
}
const u8* ascii_lower_map() {
    static u8 map[256];
    static bool made = false;
    if (!made) {
        for (int i = 0; i < 256; ++i) map[i] = static_cast<u8>(ascii_lower(i));
        made = true;
    }
    return map;
}
int l3_nocase(const char* a, const char* b) {
    uint32_t ca, cb;
    lb_walk<lead_bytes>(a, b, INT32_MAX, ascii_lower_map(), ca, cb);
    return static_cast<int>(ca) - static_cast<int>(cb);
}
int l3_nocase_n(const char* a, const char* b, int32_t n) {
    return lb_same_n<lead_bytes>(a, b, n, ascii_lower_map());
}
// Up to n characters, then always one terminating zero byte.
char* l3_copy_chars(char* d, const char* s, int32_t n) {
    char* q = d;
    for (int32_t i = 0; i < n && *s; ++i) {
        int k = lb_step_size<lead_bytes>(s);
        std::memcpy(q, s, k);
        q += k;
        s += k;
    }
    *q = 0;
    return d;
}
// The bytes of the first n characters (the terminator counted when the
// source ends first).
char* l3_append_chars(char* d, const char* s, int32_t n) {
    int32_t bytes = 0;
    const char* p = s;
    for (int32_t i = 0; i < n; ++i) {
        if (*p == 0) {
            ++bytes;
            break;
        }
        int k = lb_step_size<lead_bytes>(p);
        bytes += k;
        p += k;
    }
    return sb_append_n(d, s, bytes);
}
char* l3_case(char* p, uint32_t (*map)(uint32_t)) {
    for (char* q = p; *q;) {
        uint32_t c = lb_get_char<lead_bytes>(q);
        uint32_t m = map(c);
        char* after = lb_next<lead_bytes>(q);
        if (m != c) after = lb_put_char(q, m);
        q = after;
    }
    return p;
}
char* l3_to_lower(char* p) {
    return l3_case(p, ascii_lower);
}
char* l3_to_upper(char* p) {
    return l3_case(p, ascii_upper);
}

// ------------------------------------------------ mode 2: 16-bit units

inline uint16_t unit_at(const char* p, int32_t i = 0) {
    uint16_t u;
    std::memcpy(&u, p + 2 * i, 2);
    return u;
}
inline void set_unit(char* p, int32_t i, uint16_t u) {
    std::memcpy(p + 2 * i, &u, 2);
}
uint32_t wide_lower(uint32_t ch) {
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7)) return ch + 32;
    return ch;
}
uint32_t wide_upper(uint32_t ch) {
    if ((ch >= 'a' && ch <= 'z') || (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7)) return ch - 32;
    return ch;
}
uint32_t w_get_char(const char* p) {
    return byte_at(p) * 256u + byte_at(p, 1);
}
char* w_next(const char* p) {
    return const_cast<char*>(p + 2);
}
char* w_put_char(char* p, uint32_t ch) {
    p[0] = static_cast<char>((ch >> 8) & 0xFF);
    p[1] = static_cast<char>(ch & 0xFF);
    return p + 2;
}
int32_t w_length(const char* p) {
    int32_t n = 0;
    while (unit_at(p, n)) ++n;
    return n;
}
int32_t w_byte_size(const char* p) {
    return 2 * w_length(p);
}
char* w_copy(char* d, const char* s) {
    std::memmove(d, s, 2 * (static_cast<size_t>(w_length(s)) + 1));
    return d;
}
char* w_copy_units(char* d, const char* s, int32_t n) {
    int32_t i = 0;
    for (; i < n && unit_at(s, i); ++i) set_unit(d, i, unit_at(s, i));
    for (; i < n; ++i) set_unit(d, i, 0);
    return d;
}
char* w_copy_bytes(char* d, const char* s, int32_t n) {
    return w_copy_units(d, s, n / 2);
}
char* w_append(char* d, const char* s) {
    w_copy(d + 2 * w_length(d), s);
    return d;
}
char* w_append_units(char* d, const char* s, int32_t n) {
    char* q = d + 2 * w_length(d);
    int32_t i = 0;
    for (; i < n && unit_at(s, i); ++i) set_unit(q, i, unit_at(s, i));
    set_unit(q, i, 0);
    return d;
}
char* w_append_bytes(char* d, const char* s, int32_t n) {
    return w_append_units(d, s, n / 2);
}
char* w_find_char(const char* p, uint32_t ch) {
    for (int32_t i = 0;; ++i) {
        uint16_t u = unit_at(p, i);
        if (u == ch) return const_cast<char*>(p + 2 * i);
        if (u == 0) return nullptr;
    }
}
char* w_find_last_char(const char* p, uint32_t ch) {
    const char* found = nullptr;
    for (int32_t i = 0;; ++i) {
        uint16_t u = unit_at(p, i);
        if (u == ch) found = p + 2 * i;
        if (u == 0) return const_cast<char*>(found);
    }
}
int w_compare_units(const char* a, const char* b, int32_t n, bool nocase) {
    for (int32_t i = 0; i < n; ++i) {
        uint32_t ca = unit_at(a, i), cb = unit_at(b, i);
        if (nocase) {
            ca = wide_lower(ca);
            cb = wide_lower(cb);
        }
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
    return 0;
}
char* w_find_text(const char* p, const char* t) {
    int32_t len = w_length(t);
    for (int32_t i = 0;; ++i) {
        if (w_compare_units(p + 2 * i, t, len, false) == 0) return const_cast<char*>(p + 2 * i);
        if (unit_at(p, i) == 0) return nullptr;
    }
}
int w_compare(const char* a, const char* b) {
    return w_compare_units(a, b, INT32_MAX, false);
}
int w_compare_n(const char* a, const char* b, int32_t n) {
    return w_compare_units(a, b, n, false);
}
int w_compare_bytes(const char* a, const char* b, int32_t n) {
    return w_compare_units(a, b, n / 2, false);
}
int w_nocase(const char* a, const char* b) {
    return w_compare_units(a, b, INT32_MAX, true);
}
int w_nocase_n(const char* a, const char* b, int32_t n) {
    return w_compare_units(a, b, n, true);
}
char* w_case(char* p, uint32_t (*map)(uint32_t)) {
    for (int32_t i = 0; unit_at(p, i); ++i) set_unit(p, i, static_cast<uint16_t>(map(unit_at(p, i))));
    return p;
}
char* w_to_lower(char* p) {
    return w_case(p, wide_lower);
}
char* w_to_upper(char* p) {
    return w_case(p, wide_upper);
}

// ------------------------------------------------------------- the table

// The slots of each mode, in table order.
const CodePageTable mode_tables[4] = {
    {
        // mode 0: one byte per character
        .char_unit_size = 1,
        .get_char = sb_get_char,
        .next = sb_next,
        .put_char = sb_put_char,
        .length = sb_length,
        .byte_size = sb_length,
        .copy_text = sb_copy,
        .copy_text_chars = sb_copy_n,
        .copy_text_bytes = sb_copy_n,
        .append_text = sb_append,
        .append_text_chars = sb_append_n,
        .append_text_bytes = sb_append_n,
        .find_char = sb_find_char,
        .find_last_char = sb_find_last_char,
        .find_text = sb_find_text,
        .compare = sb_compare,
        .compare_chars = sb_compare_n,
        .compare_bytes = sb_compare_n,
        .collate = sb_compare,
        .collate_chars = sb_compare_n,
        .collate_nocase = sb_nocase,
        .collate_nocase_chars = sb_nocase_n,
        .tolower = ascii_lower,
        .toupper = ascii_upper,
        .to_lower = sb_to_lower,
        .to_upper = sb_to_upper,
    },
    {
        // mode 1: the built-in multibyte code page
        .char_unit_size = 1,
        .get_char = lb_get_char<mb_lead>,
        .next = lb_next<mb_lead>,
        .put_char = lb_put_char,
        .length = lb_length<mb_lead>,
        .byte_size = sb_length,
        .copy_text = sb_copy,
        .copy_text_chars = mb_copy_chars,
        .copy_text_bytes = mb_copy_bytes,
        .append_text = sb_append,
        .append_text_chars = mb_append_chars,
        .append_text_bytes = mb_append_bytes,
        .find_char = lb_find_char<mb_lead>,
        .find_last_char = lb_find_last_char<mb_lead>,
        .find_text = mb_find_text,
        .compare = mb_compare,
        .compare_chars = mb_compare_n,
        .compare_bytes = sb_compare_n,
        .collate = mb_compare,
        .collate_chars = mb_compare_n,
        .collate_nocase = mb_nocase,
        .collate_nocase_chars = mb_nocase_n,
        .tolower = mb_tolower,
        .toupper = mb_toupper,
        .to_lower = mb_to_lower,
        .to_upper = mb_to_upper,
    },
    {
        // mode 2: two bytes per character
        .char_unit_size = 2,
        .get_char = w_get_char,
        .next = w_next,
        .put_char = w_put_char,
        .length = w_length,
        .byte_size = w_byte_size,
        .copy_text = w_copy,
        .copy_text_chars = w_copy_units,
        .copy_text_bytes = w_copy_bytes,
        .append_text = w_append,
        .append_text_chars = w_append_units,
        .append_text_bytes = w_append_bytes,
        .find_char = w_find_char,
        .find_last_char = w_find_last_char,
        .find_text = w_find_text,
        .compare = w_compare,
        .compare_chars = w_compare_n,
        .compare_bytes = w_compare_bytes,
        .collate = w_compare,
        .collate_chars = w_compare_n,
        .collate_nocase = w_nocase,
        .collate_nocase_chars = w_nocase_n,
        .tolower = wide_lower,
        .toupper = wide_upper,
        .to_lower = w_to_lower,
        .to_upper = w_to_upper,
    },
    {
        // mode 3: the listed lead bytes
        .char_unit_size = 1,
        .get_char = lb_get_char<lead_bytes>,
        .next = lb_next<lead_bytes>,
        .put_char = lb_put_char,
        .length = lb_length<lead_bytes>,
        .byte_size = sb_length,
        .copy_text = sb_copy,
        .copy_text_chars = l3_copy_chars,
        .copy_text_bytes = sb_copy_n,
        .append_text = sb_append,
        .append_text_chars = l3_append_chars,
        .append_text_bytes = sb_append_n,
        .find_char = lb_find_char<lead_bytes>,
        .find_last_char = lb_find_last_char<lead_bytes>,
        .find_text = sb_find_text,
        .compare = sb_compare,
        .compare_chars = l3_compare_n,
        .compare_bytes = sb_compare_n,
        .collate = l3_collate,
        .collate_chars = l3_compare_n,
        .collate_nocase = l3_nocase,
        .collate_nocase_chars = l3_nocase_n,
        .tolower = ascii_lower,
        .toupper = ascii_upper,
        .to_lower = l3_to_lower,
        .to_upper = l3_to_upper,
    },
};

// ------------------------------------------- built-in multibyte code pages

struct BuiltInPage {
    uint32_t page;
    u8 first1, last1, first2, last2;  // lead-byte ranges
};
const BuiltInPage built_in_pages[] = {
    {932, 0x81, 0x9F, 0xE0, 0xFC},  // Japanese
    {936, 0x81, 0xFE, 0, 0},        // Simplified Chinese
    {949, 0x81, 0xFE, 0, 0},        // Korean
    {950, 0x81, 0xFE, 0, 0},        // Traditional Chinese
    {1252, 0, 0, 0, 0},             // the game's default, single-byte
};

const BuiltInPage* find_page(uint32_t page) {
    for (const auto& p : built_in_pages)
        if (p.page == page) return &p;
    return nullptr;
}

// The code page a locale name stands for: its ".NNN" suffix, or the language
// it names; an empty name is the game's default. 0 when it names none.
uint32_t page_of_locale(const char* locale) {
    if (locale[0] == 0) return 1252;
    if (const char* dot = std::strrchr(locale, '.')) {
        char* end = nullptr;
        unsigned long n = std::strtoul(dot + 1, &end, 10);
        if (end != dot + 1 && *end == 0 && find_page(static_cast<uint32_t>(n)))
            return static_cast<uint32_t>(n);
    }
    struct Name {
        const char* prefix;
        uint32_t page;
    };
    static const Name names[] = {
        {"ja", 932},
        {"japanese", 932},
        {"zh_cn", 936},
        {"zh_sg", 936},
        {"chs", 936},
        {"chinese-simplified", 936},
        {"chinese (simplified)", 936},
        {"ko", 949},
        {"korean", 949},
        {"zh_tw", 950},
        {"zh_hk", 950},
        {"cht", 950},
        {"chinese-traditional", 950},
        {"chinese (traditional)", 950},
        {"c", 1252},
        {"en", 1252},
        {"english", 1252},
    };
    size_t len = std::strlen(locale);
    for (const auto& n : names) {
        size_t k = std::strlen(n.prefix);
        if (len < k || strncasecmp(locale, n.prefix, k) != 0) continue;
        char after = locale[k];
        if (after == 0 || after == '_' || after == '.' || after == '-' || after == '@') return n.page;
    }
    return 0;
}

uint32_t cp1252_case(uint32_t ch, bool upper) {
    if (upper) {
        if (ch == 0x9A || ch == 0x9C || ch == 0x9E) return ch - 0x10;
        if (ch == 0xFF) return 0x9F;
        return wide_upper(ch);
    }
    if (ch == 0x8A || ch == 0x8C || ch == 0x8E) return ch + 0x10;
    if (ch == 0x9F) return 0xFF;
    return wide_lower(ch);
}

void choose_multibyte_page(const BuiltInPage& p) {
    for (int i = 0; i < 256; ++i) {
        mb_lead[i] =
            (p.first1 && i >= p.first1 && i <= p.last1) || (p.first2 && i >= p.first2 && i <= p.last2);
        bool latin = p.page == 1252;
        mb_lower[i] = static_cast<u8>(latin ? cp1252_case(i, false) : ascii_lower(i));
        mb_upper[i] = static_cast<u8>(latin ? cp1252_case(i, true) : ascii_upper(i));
    }
    current_page = p.page;
}

// Items "81-9F" or "A1", separated by commas; ranges never go beyond 0xFF.
void read_lead_list(const char* list) {
    std::memset(lead_bytes, 0, sizeof lead_bytes);
    if (!list) return;
    const char* p = list;
    while (*p) {
        const char* item_end = std::strchr(p, ',');
        if (!item_end) item_end = p + std::strlen(p);
        char item[64] = {};
        size_t k = static_cast<size_t>(item_end - p);
        std::memcpy(item, p, k < sizeof item - 1 ? k : sizeof item - 1);
        char* end = nullptr;
        unsigned long first = std::strtoul(item, &end, 16);
        if (end != item && !(item[0] == '-' || item[0] == '+')) {
            unsigned long last = first;
            if (*end == '-') {
                char* end2 = nullptr;
                unsigned long v = std::strtoul(end + 1, &end2, 16);
                if (end2 != end + 1) last = v;
            }
            if (last > 255) last = 255;
            for (unsigned long b = first; b <= last; ++b) lead_bytes[b] = 1;
        }
        p = *item_end ? item_end + 1 : item_end;
    }
}

}  // namespace

CodePageTable code_page_table = mode_tables[0];

void set_code_page(const char* locale, uint32_t page, int mode, const char* lead_list) {
    const BuiltInPage* chosen = nullptr;
    if (uint32_t p = page_of_locale(locale ? locale : "")) chosen = find_page(p);
    if (!chosen) chosen = find_page(page);
    if (chosen) {
        mode = 1;
        choose_multibyte_page(*chosen);
    } else {
        err.msg("Code Page %u not supported", page);
    }
    if (mode < 0 || mode > 3) return;
    code_page_table = mode_tables[mode];
    current_mode = mode;
    if (mode == 3) read_lead_list(lead_list);
}

int get_code_page_mode() {
    return current_mode;
}
uint32_t get_code_page_number() {
    return current_page;
}

void load_code_page_file() {
    const char* name = "RESOURCE\\CODEPAGE.RES";
    if (!std::filesystem::is_regular_file(plat::resolve_path(name))) return;
    FileTxt file(name);
    // Lines as the text-file reader sees them (CR ends a line), each without
    // its leading blanks, commas and colons; an empty line stays empty.
    char lines[4][121] = {};
    const int limits[4] = {80, 10, 10, 120};
    FileTxt::Cursor at = file.get_cursor();
    for (int i = 0; i < 4 && *at != FileTxt::end_marker; ++i) {
        while (*at == ' ' || *at == ',' || *at == ':') ++at;
        int n = 0;
        for (; *at != 0x0D && *at != FileTxt::end_marker; ++at)
            if (n < limits[i]) lines[i][n++] = *at;
        if (*at == 0x0D && *++at == 0x0A) ++at;
    }
    set_code_page(lines[0], static_cast<uint32_t>(std::strtoul(lines[1], nullptr, 10)),
                  static_cast<int>(std::strtol(lines[2], nullptr, 10)), lines[3]);
}
