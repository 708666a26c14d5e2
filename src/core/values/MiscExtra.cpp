// Small text and number routines that the game itself does not call.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "core/values/Misc.h"
#include "platform/system/ByteOrder.h"

void Misc::delay(int seconds) {
    const std::clock_t start = std::clock();
    const double ticks = double(seconds) * CLOCKS_PER_SEC;
    while (double(std::clock() - start) < ticks) {
    }
}

int Misc::wrap_word(char* buffer, const char* text, int width) {
    int n = 0;
    while (n < width && text[n]) {
        buffer[n] = text[n];
        ++n;
    }
    buffer[n] = '\0';
    if (n == width && text[n] && text[n] != ' ') {
        while (n > 0 && buffer[n - 1] != ' ') --n;
        if (n > 0) --n;  // drop the blank itself
        buffer[n] = '\0';
    }
    return n;
}

char* Misc::copy_substring(char* destination, const char* text, int start, int length) {
    size_t len = std::strlen(text);
    size_t from = start < 1 ? 0 : size_t(start - 1);
    size_t n = from < len ? len - from : 0;
    if (length >= 0 && size_t(length) < n) n = size_t(length);
    std::memmove(destination, text + from, n);
    destination[n] = '\0';
    return destination;
}

int Misc::find_char(const char* text, char character, int start, int end) {
    int len = int(std::strlen(text));
    if (end < 0 || end > len) end = len;
    for (int i = start < 1 ? 1 : start; i <= end; ++i)
        if (text[i - 1] == character) return i;
    return 0;
}

int Misc::find_text(const char* text, const char* pattern, int start, int end) {
    int len = int(std::strlen(text));
    int plen = int(std::strlen(pattern));
    if (end < 0 || end > len) end = len;
    for (int i = start < 1 ? 1 : start; i + plen - 1 <= end; ++i)
        if (std::strncmp(text + i - 1, pattern, size_t(plen)) == 0) return i;
    return 0;
}

int Misc::lead_trimmed_length(const char* text, int position, int count) {
    const char* start = text + (position < 1 ? 0 : position - 1);
    int n = count < 0 ? int(std::strlen(start)) : count;
    int lead = 0;
    while (lead < n && start[lead] == ' ') ++lead;
    return n - lead;
}

char* Misc::cut_at_trailing_blanks(char* destination, const char* text) {
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') --n;
    destination[n] = '\0';
    return destination;
}

char* Misc::copy_without_leading_blanks(char* destination, const char* text) {
    while (*text == ' ') ++text;
    std::memmove(destination, text, std::strlen(text) + 1);
    return destination;
}

char* Misc::first_word(char* destination, const char* text) {
    while (*text == ' ') ++text;
    size_t n = 0;
    while (text[n] && text[n] != ' ') ++n;
    std::memmove(destination, text, n);
    destination[n] = '\0';
    return destination;
}

char* Misc::first_word_in_place(char* text) {
    return first_word(text, text);
}

char* Misc::blank_fill(char* buffer, int n) {
    if (n < 0) n = 0;
    std::memset(buffer, ' ', size_t(n));
    buffer[n] = '\0';
    return buffer;
}

bool Misc::is_blank(const char* text, int length) {
    for (int i = 0; i < length && text[i]; ++i)
        if (text[i] != ' ') return false;
    return true;
}

char* Misc::pad_blanks(char* buffer, int length, char stop_character) {
    int from = int(std::strlen(buffer));
    if (stop_character) {
        const char* stop = std::strchr(buffer, stop_character);
        if (stop) from = int(stop - buffer);
    }
    for (int i = from; i < length; ++i) buffer[i] = ' ';
    if (from < length) buffer[length] = '\0';
    return buffer;
}

bool Misc::is_name_char(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '.' ||
           ch == ':' || ch == '\\' || ch == '_';
}

bool Misc::texts_equal(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

bool Misc::starts_with_ignoring_case(const char* a, const char* b) {
    for (; *b; ++a, ++b)
        if (lower_char(*a) != lower_char(*b)) return false;
    return true;
}

int32_t Misc::text_hash(const char* text, int count) {
    uint32_t sum = 0;
    for (int i = 0; i < count; ++i) sum += uint32_t(uint8_t(text[i])) * (uint32_t(i) + sum + 1u);
    return int32_t(sum);
}

const char* Misc::guid_text(const uint8_t g[16]) {
    static char text[40];
    uint32_t d1 = le::get_u32(g);
    unsigned d2 = le::get_u16(g + 4), d3 = le::get_u16(g + 6);
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X%02X%02X%02X%02X%02X%02X}", d1, d2, d3, g[8],
                  g[9], g[10], g[11], g[12], g[13], g[14], g[15]);
    return text;
}

const char* Misc::number_text(int32_t n) {
    static char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

double Misc::round_to(double x, int n) {
    double factor = std::pow(10.0, n);
    return std::floor(x * factor + 0.5) / factor;
}

char* Misc::change_extension(char* destination, const char* name, const char* extension) {
    const char* dot = std::strchr(name, '.');
    size_t n = dot ? size_t(dot - name) : std::strlen(name);
    std::memmove(destination, name, n);
    destination[n] = '.';
    std::strcpy(destination + n + 1, extension);
    return destination;
}

uint32_t Misc::set_bit(uint32_t word, int n) {
    return (n >= 0 && n < 20) ? word | (1u << n) : word;
}

int Misc::step_angle(int dx, int dy) {
    static const int angles[3][3] = {
        // dy -1, 0, 1
        {225, 270, 315},  // dx -1
        {180, 0, 0},      // dx 0
        {135, 90, 45},    // dx 1
    };
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return 0;
    return angles[dx + 1][dy + 1];
}

const char* Misc::roman_text(int n) {
    static const char* const hundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
    static const char* const tens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
    static const char* const units[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    static char text[32];
    text[0] = '\0';
    if (n <= 0 || n > 3999) return text;
    char* out = text;
    for (int m = n / 1000; m > 0; --m) *out++ = 'M';
    *out = '\0';
    std::strcat(text, hundreds[n / 100 % 10]);
    std::strcat(text, tens[n / 10 % 10]);
    std::strcat(text, units[n % 10]);
    return text;
}

void Misc::fill_words(void* buffer, uint16_t value, int count) {
    uint8_t* p = static_cast<uint8_t*>(buffer);
    for (int i = 0; i < count; ++i) {
        p[2 * i] = uint8_t(value);
        p[2 * i + 1] = uint8_t(value >> 8);
    }
}

void Misc::fill_except(void* buffer, uint8_t value, int size, const Range* ranges, int range_count) {
    uint8_t* p = static_cast<uint8_t*>(buffer);
    for (int i = 0; i < size; ++i) {
        bool kept = false;
        for (int r = 0; r < range_count && !kept; ++r)
            kept = i >= ranges[r].start && i < ranges[r].start + ranges[r].length;
        if (!kept) p[i] = value;
    }
}

void Misc::direction_steps(int degrees, int* dx, int* dy) {
    *dx = (degrees >= 45 && degrees <= 135) ? 1 : (degrees >= 186 && degrees <= 353) ? -1 : 0;
    *dy = (degrees >= 96 && degrees <= 264) ? -1 : (degrees < 85 || degrees > 273) ? 1 : 0;
}

int Misc::rect_gap(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2) {
    auto gap = [](int a1, int a2, int b1, int b2) {
        if (b1 > a2) return b1 - a2;
        if (a1 > b2) return a1 - b2;
        return 0;
    };
    int gx = gap(ax1, ax2, bx1, bx2), gy = gap(ay1, ay2, by1, by2);
    return gx > gy ? gx : gy;
}

void Misc::start_chance() {
    chance_threshold = random(100) + 1;
    chance_sum = 0;
}

bool Misc::add_chance(int n) {
    chance_sum += n;
    return chance_sum > chance_threshold;
}

int Misc::compass_difference(int a, int b) {
    int d = (a - b) & 7;
    return d > 4 ? 8 - d : d;
}

bool Misc::nearly_equal(double a, double b, double tolerance) {
    double small = std::fabs(a), large = std::fabs(b);
    if (small > large) std::swap(small, large);
    return small >= large * (1 - tolerance) && small <= large * (1 + tolerance);
}

namespace {

int32_t narrow(int64_t v) {
    return int32_t(uint32_t(uint64_t(v)));
}

}  // namespace

int32_t Misc::mul_div(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return 0;
    return narrow(int64_t(a) * b / c);
}

uint32_t Misc::mul_div_unsigned(uint32_t a, uint32_t b, uint32_t c) {
    if (c == 0) return 0;
    return uint32_t(uint64_t(a) * b / c);
}

int32_t Misc::mul_div_round(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return 0;
    // floor(a * b / c + 1/2) exactly, as floor((2ab + c) / 2c).
    __int128 num = __int128(a) * b * 2 + c, den = __int128(c) * 2;
    __int128 q = num / den;
    if ((num % den != 0) && ((num < 0) != (den < 0))) --q;
    return narrow(int64_t(q));
}

uint32_t Misc::mul_div_round_unsigned(uint32_t a, uint32_t b, uint32_t c) {
    if (c == 0) return 0;
    return uint32_t((uint64_t(a) * b + c / 2) / c);
}
