// Number, money and percentage texts with thousands separators.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/values/CLocale.h"
#include "core/values/Misc.h"

namespace {

// Room for any 32-bit number with separators, sign and symbol, and for the
// integer digits of the largest double with separators (309 + 102).
char number_buffer[32];
char float_buffer[448];

// Writes digits with a ',' before every group of three counted from the
// right; returns the end.
char* put_grouped(char* out, const char* digits, size_t n, bool separators) {
    for (size_t i = 0; i < n; ++i) {
        if (separators && i > 0 && (n - i) % 3 == 0) *out++ = ',';
        *out++ = digits[i];
    }
    return out;
}

}  // namespace

const char* Misc::format_number(int32_t value, int type) {
    const bool negative = value < 0;
    uint32_t magnitude = negative ? 0u - uint32_t(value) : uint32_t(value);
    char digits[12];
    size_t n = 0;
    char reversed[12];
    do {
        reversed[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    for (size_t i = 0; i < n; ++i) digits[i] = reversed[n - 1 - i];

    char* out = number_buffer;
    if (negative) *out++ = '(';
    if (type == 2) *out++ = '$';
    out = put_grouped(out, digits, n, type != 4);
    if (type == 3) *out++ = '%';
    if (negative) *out++ = ')';
    *out = '\0';
    return number_buffer;
}

const char* Misc::format_number_short(int16_t value, int type) {
    return format_number(value, type);
}

const char* Misc::format_float(double value, int type) {
    // The magnitude rounded to two decimals, in the C locale: "123.45".
    char fixed[400];
    {
        CLocaleScope c;
        std::snprintf(fixed, sizeof fixed, "%.2f", std::isfinite(value) ? std::fabs(value) : 0.0);
    }
    const char* point = std::strchr(fixed, '.');
    size_t int_digits = point ? size_t(point - fixed) : std::strlen(fixed);
    const char* decimals = point ? point + 1 : "00";

    char* out = float_buffer;
    const bool negative = value < 0;
    if (negative) *out++ = '(';
    if (type == 2) *out++ = '$';
    out = put_grouped(out, fixed, int_digits, true);  // "0" below 1
    if (value > -1000 && value < 1000) {
        *out++ = '.';
        *out++ = decimals[0];
        *out++ = decimals[1];
    }
    if (type == 3) *out++ = '%';
    if (negative) *out++ = ')';
    *out = '\0';
    return float_buffer;
}

const String& Misc::ordinal_text(int32_t n) {
    static String text;
    const char* suffix = "th";
    if (n != 11 && n != 12 && n != 13) {
        switch (n % 10) {
            case 1:
                suffix = "st";
                break;
            case 2:
                suffix = "nd";
                break;
            case 3:
                suffix = "rd";
                break;
        }
    }
    text.assign(format_number(n, 1));
    text.append(suffix);
    return text;
}
