#include "core/values/Date.h"

#include <climits>
#include <ctime>

#include "core/values/Misc.h"

Date date;

namespace {

// Days before month m of a common year, m = 1 to 13.
constexpr int cumulative[14] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

constexpr int64_t file_time_to_unix = 11644473600LL;  // seconds from 1601 to 1970

int32_t julian_of(const std::tm& t) {
    return Date::julian_date(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

float minutes_of(int h, int m, int s) {
    return float(h * 60 + m) + float(s) / 60.0f;
}

}  // namespace

namespace {

int64_t days_before_year_wide(int64_t y) {
    int64_t a = y - 1;
    return a * 365 + a / 4 - a / 100 + a / 400;
}

}  // namespace

int32_t Date::days_before_year(int32_t y) {
    return int32_t(days_before_year_wide(y));
}

bool Date::is_leap_year(int32_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int32_t Date::day_of_year(int32_t y, int m, int d) {
    if (y < 0 || m < 1 || m > 12 || d < 1) return -1;
    const bool leap = is_leap_year(y);
    int length = cumulative[m + 1] - cumulative[m] + (leap && m == 2 ? 1 : 0);
    if (d > length) return -1;
    return d + cumulative[m] + (leap && m > 2 ? 1 : 0);
}

int32_t Date::julian_date(int32_t y, int m, int d) {
    int32_t r = day_of_year(y, m, d);
    if (r < 1) return -1;
    int64_t n = r + days_before_year_wide(y) + first_day;
    return n > INT32_MAX ? -1 : int32_t(n);
}

int32_t Date::julian_date_from_text(const char* text) {
    return julian_date(misc.get_field_int(text, 4), misc.get_field_int(text + 4, 2),
                       misc.get_field_int(text + 6, 2));
}

int Date::month_day_from_day_of_year(int32_t y, int32_t r, int* month, int* day) {
    const int extra = is_leap_year(y) && r >= 60 ? 1 : 0;
    for (int m = 1; m <= 12; ++m) {
        if (cumulative[m + 1] + extra >= r) {
            *month = m;
            *day = r - cumulative[m] - (extra && m > 2 ? 1 : 0);
            return 0;
        }
    }
    *month = 0;
    *day = 0;
    return -1;
}

bool Date::decode_all(int32_t n, int32_t* y, int* m, int* d) {
    if (n < first_day || n > last_day) return false;
    const int32_t t = n - first_day;
    int32_t year = int32_t(t / 365.2425) + 1;
    int32_t r = t - days_before_year(year);
    if (r <= 0) {
        --year;
        r = t - days_before_year(year);
    }
    const int32_t length = is_leap_year(year) ? 366 : 365;
    if (r > length) {
        ++year;
        r -= length;
    }
    if (month_day_from_day_of_year(year, r, m, d) != 0) return false;
    *y = year;
    return true;
}

int32_t Date::decode(int32_t n, char part) {
    int32_t y;
    int m, d;
    if (!decode_all(n, &y, &m, &d)) return -1;
    switch (part) {
        case 'Y':
            return y;
        case 'M':
            return m;
        case 'D':
            return d;
        default:
            return 0;
    }
}

int Date::days_in_month(int m) {
    if (m < 1 || m > 12) return 0;
    return cumulative[m + 1] - cumulative[m];
}

int32_t Date::add_months(int32_t n, int k) {
    int32_t y;
    int m, d;
    if (!decode_all(n, &y, &m, &d)) return -1;
    int64_t months = int64_t(m) + k;
    int64_t year = y;
    // Same as stepping by 12 while out of 1 to 12, without the loop.
    year += (months - 1 >= 0 ? (months - 1) / 12 : -((12 - months) / 12));
    months -= (year - y) * 12;
    if (year < 0 || year > INT32_MAX) return -1;
    m = int(months);
    if (d > days_in_month(m)) d = days_in_month(m);
    return julian_date(int32_t(year), m, d);
}

int32_t Date::from_file_time(uint64_t file_time) {
    std::time_t seconds = std::time_t(int64_t(file_time / 10000000u) - file_time_to_unix);
    std::tm t;
    if (!localtime_r(&seconds, &t)) return -1;
    return julian_of(t);
}

float Date::minutes_from_file_time(uint64_t file_time) {
    // The time of day as given, at the DOS form's two-second resolution.
    uint64_t seconds_of_day = (file_time / 10000000u) % 86400u;
    int h = int(seconds_of_day / 3600), m = int(seconds_of_day / 60 % 60), s = int(seconds_of_day % 60) & ~1;
    return minutes_of(h, m, s);
}

int32_t Date::today() {
    std::time_t now = std::time(nullptr);
    std::tm t;
    localtime_r(&now, &t);
    return julian_of(t);
}

float Date::now_minutes() {
    std::time_t now = std::time(nullptr);
    std::tm t;
    localtime_r(&now, &t);
    return minutes_of(t.tm_hour, t.tm_min, t.tm_sec);
}
