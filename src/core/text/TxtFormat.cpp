// The template formatter of the text tables. Both passes step by characters
// of the current code page, so a trail byte never reads as '%', '|' or '}'.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/text/CharPtr.h"
#include "core/text/TxtRes.h"

namespace {

char text_ring[TxtRes::ring_size][TxtRes::result_size];
int text_ring_next = 0;
char number_ring[TxtRes::ring_size][TxtRes::number_size];
int number_ring_next = 0;

bool is_digit(uint32_t c) {
    return c >= '0' && c <= '9';
}
bool is_choice(uint32_t c) {
    return c == '?' || c == 'p' || c == 'q' || c == 'j';
}

// Reads decimal digits, held at a bound far above any valid number.
int32_t read_number(CharPtr& p) {
    int32_t n = 0;
    for (; is_digit(p.get_char()); p.next())
        if (n < 100000) n = n * 10 + static_cast<int32_t>(p.get_char() - '0');
    return n;
}

// The first closing brace at or after p, as the position after it; null at
// the end of the template.
CharPtr after_closing_brace(CharPtr p) {
    for (; p.get_char(); p.next())
        if (p.get_char() == '}') return p.next();
    return CharPtr();
}

// The result being written: whole characters only, cut when full.
struct Output {
    char* buffer;
    int used = 0;
    bool full = false;

    int limit() const { return TxtRes::result_size - code_page_table.char_unit_size; }
    void put(const char* bytes, int n) {
        if (full) return;
        if (used + n > limit()) {
            full = true;
            return;
        }
        std::memcpy(buffer + used, bytes, static_cast<size_t>(n));
        used += n;
    }
    void put_char_at(CharPtr p) {
        CharPtr q = p;
        q.next();
        put(p.get(), static_cast<int>(q.get() - p.get()));
    }
    void put_span(CharPtr begin, CharPtr end) {
        for (CharPtr p = begin; p.is_before(end) && !full; p.next()) put_char_at(p);
    }
    void put_text(const char* text) {
        if (!text) return;
        for (CharPtr p(text); p.get_char() && !full; p.next()) put_char_at(p);
    }
    // A character given by its code (two bytes in mode 2).
    void put_code(uint32_t ch) {
        char bytes[4];
        put(bytes, static_cast<int>(CharPtr(bytes).put_char(ch).get() - bytes));
    }
    // Digits and signs made here are ASCII bytes, one character each.
    void put_ascii(const char* text) {
        for (; *text && !full; ++text) put_code(static_cast<uint8_t>(*text));
    }
    void finish() { std::memset(buffer + used, 0, static_cast<size_t>(code_page_table.char_unit_size)); }
};

char* next_number_buffer() {
    char* b = number_ring[number_ring_next];
    number_ring_next = (number_ring_next + 1) % TxtRes::ring_size;
    return b;
}

// Digits of an unsigned magnitude with "," between groups of three.
void put_grouped(std::string_view digits, bool grouped, char* out, size_t& at, size_t room) {
    for (size_t i = 0; i < digits.size() && at < room; ++i) {
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0 && at < room) out[at++] = ',';
        if (at < room) out[at++] = digits[i];
    }
}

// Builds "(" "$" digits "." decimals "%" ")" into the next number buffer.
const char* number_text(bool negative, int style, std::string_view digits, bool grouped,
                        const char* decimals) {
    char* out = next_number_buffer();
    const size_t room = TxtRes::number_size - 1;
    size_t at = 0;
    auto put = [&](char c) {
        if (at < room) out[at++] = c;
    };
    if (negative) put('(');
    if (style == 2) put('$');
    put_grouped(digits, grouped, out, at, room);
    if (decimals) {
        put('.');
        put(decimals[0]);
        put(decimals[1]);
    }
    if (style == 3) put('%');
    if (negative) put(')');
    out[at] = 0;
    return out;
}

const char* format_integer(int32_t value, int style) {
    char digits[16];
    int64_t magnitude = value < 0 ? -int64_t{value} : int64_t{value};
    std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(magnitude));
    return number_text(value < 0, style, digits, style != 4, nullptr);
}

const char* format_real(double value, int style) {
    if (!std::isfinite(value)) value = 0.0;
    double magnitude = std::fabs(value);
    char fixed[400];
    bool with_decimals = value > -1000.0 && value < 1000.0;
    if (with_decimals)
        std::snprintf(fixed, sizeof fixed, "%.2f", magnitude);
    else
        std::snprintf(fixed, sizeof fixed, "%.0f", std::trunc(magnitude));
    const char* point = std::strchr(fixed, '.');
    std::string_view digits(fixed, point ? static_cast<size_t>(point - fixed) : std::strlen(fixed));
    if (digits.empty()) digits = "0";
    return number_text(value < 0, style, digits, true, with_decimals ? (point ? point + 1 : "00") : nullptr);
}

// Roman numerals by digit position; values of 4000 and above lose their
// thousands, digits in the fifth position and beyond write nothing.
const char* format_roman(int32_t value) {
    static const char* const table[4][10] = {
        {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
        {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
        {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
        {"", "M", "MM", "MMM", "", "", "", "", "", ""},
    };
    char* out = next_number_buffer();
    out[0] = 0;
    if (value <= 0) return out;
    static const int32_t scale[4] = {1, 10, 100, 1000};
    for (int position = 3; position >= 0; --position) {
        int digit = static_cast<int>(value / scale[position] % 10);
        std::strncat(out, table[position][digit], TxtRes::number_size - 1 - std::strlen(out));
    }
    return out;
}

// Which alternative a choice letter wants (1-based); 0 for "the last".
int wanted_alternative(uint32_t letter, int32_t v) {
    switch (letter) {
        case '?':
            return v != 0 ? 1 : 2;
        case 'p':
            return v == 0 || v == 1 ? 1 : 2;
        case 'q':
            return v == 0 ? 1 : (v == 1 ? 2 : 3);
        default:
            return v >= 1 ? v : 0;
    }
}

// Writes the chosen alternative of the braces at p (standing on '{').
// Returns the position to go on from: after the closing brace, null at the
// end of the template, or p itself when the alternative does not exist.
CharPtr write_choice(Output& out, CharPtr p, uint32_t letter, int32_t v) {
    int wanted = wanted_alternative(letter, v);
    CharPtr q = p.advance(1);
    CharPtr start = q, begin, end;
    bool found = false;
    for (int index = 1;; q.next()) {
        uint32_t c = q.get_char();
        if (c != 0 && c != '|' && c != '}') continue;
        if (index == wanted) {
            begin = start;
            end = q;
            found = true;
        }
        if (c != '|') break;
        ++index;
        start = q.advance(1);
    }
    if (!found) {
        if (letter != 'j') return p;
        // j without a matching position: the last alternative.
        begin = start;
        end = q;
    }
    out.put_span(begin, end);
    return after_closing_brace(end);
}

// First pass: the highest argument number and the doubled percent signs.
bool has_placeholders(const char* tmpl) {
    int32_t highest = 0;
    int doubled = 0;
    CharPtr p(tmpl);
    while (p.get_char()) {
        if (p.get_char() != '%') {
            p.next();
            continue;
        }
        p.next();
        uint32_t c = p.get_char();
        if (c == 0) break;
        if (c == '%' || !is_digit(c)) {
            if (c == '%') ++doubled;
            p.next();
            continue;
        }
        int32_t n = read_number(p);
        if (p.get_char() == ',') {
            p.next();
            read_number(p);
        }
        uint32_t letter = p.get_char();
        if (letter == 0) {
            if (n > highest) highest = n;
            break;
        }
        p.next();
        if (n > highest) highest = n;
        if (is_choice(letter)) {
            p = after_closing_brace(p);
            if (!p.is_set()) break;
        }
    }
    return highest > 0 || doubled > 0;
}

}  // namespace

int32_t TxtArg::as_int() const {
    if (kind == real) {
        if (!(f > -2147483649.0 && f < 2147483648.0)) return f > 0 ? INT32_MAX : INT32_MIN;
        return static_cast<int32_t>(f);
    }
    return kind == integer ? i : 0;
}

double TxtArg::as_real() const {
    return kind == real ? f : (kind == integer ? i : 0.0);
}

const char* TxtArg::as_text() const {
    return kind == text && s ? s : empty_text;
}

const char* TxtRes::format(const char* tmpl, std::span<const TxtArg> args) {
    if (!tmpl) return empty_text;
    if (!has_placeholders(tmpl)) return tmpl;

    Output out{text_ring[text_ring_next]};
    text_ring_next = (text_ring_next + 1) % ring_size;
    auto arg = [&](int32_t n) -> TxtArg {
        return n >= 1 && static_cast<size_t>(n) <= args.size() ? args[static_cast<size_t>(n - 1)] : TxtArg();
    };

    CharPtr p(tmpl);
    while (p.is_set() && p.get_char() && !out.full) {
        if (p.get_char() != '%') {
            out.put_char_at(p);
            p.next();
            continue;
        }
        p.next();
        uint32_t c = p.get_char();
        if (c == 0) break;
        if (c == '%' || !is_digit(c)) {
            out.put_code('%');  // a lone '%' drops the character after it
            p.next();
            continue;
        }
        int32_t n = read_number(p);
        int32_t style = 0;
        if (p.get_char() == ',') {
            p.next();
            style = read_number(p);
        }
        if (style == 0) style = 1;
        uint32_t letter = p.get_char();
        if (letter == 0) break;
        p.next();
        bool valid = n >= 1 && n <= max_argument;
        switch (letter) {
            case 's':
                if (valid) out.put_text(arg(n).as_text());
                break;
            case 'd':
            case 'z':
                if (valid && !(letter == 'z' && arg(n).as_int() == 0))
                    out.put_ascii(format_integer(arg(n).as_int(), style));
                break;
            case 'f':
                if (valid) out.put_ascii(format_real(arg(n).as_real(), style));
                break;
            case 'r':
                if (n >= 1 && n <= 8) out.put_ascii(format_roman(arg(n).as_int()));
                break;
            case '?':
            case 'p':
            case 'q':
            case 'j':
                if (!valid)
                    p = after_closing_brace(p);
                else if (p.get_char() == '{')
                    p = write_choice(out, p, letter, arg(n).as_int());
                break;
            default:
                break;
        }
    }
    out.finish();
    return out.buffer;
}
