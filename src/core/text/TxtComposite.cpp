// The accessors that choose among several texts by their parameters.
#include <cmath>
#include <cstdlib>

#include "core/text/TxtRes.h"
#include "core/values/Date.h"

const char* TxtRes::basic_date_form4(int32_t value, int32_t a, int32_t b) const {
    int number = a ? (b ? 7 : 3) : (b ? 8 : 4);
    return find("DATE", number, value);
}

const char* TxtRes::basic_date_form2(int32_t value, int32_t flag) const {
    return find("DATE", flag ? 5 : 6, value);
}

const char* TxtRes::basic_time_span(int32_t h, int32_t m, int32_t s, int32_t flag_s, int32_t flag_l,
                                    int32_t flag_m) const {
    if (!flag_s) {
        const char* category = flag_l ? "T" : "T-A";
        return flag_m ? find(category, 1, h, m) : find(category, 1, h, m, s);
    }
    const char* category = flag_l ? "TS" : "TSA";
    if (flag_m) {
        if (h > 0) return find(category, 3, h, m);
        return flag_l ? find(category, 2, h, m) : find(category, 4, m);
    }
    int number = h > 0 ? 3 : (m > 0 ? 2 : 1);
    return find(category, number, h, m, s);
}

const char* TxtRes::basic_date_span(int32_t days, int32_t months, int32_t years, int32_t flag_s,
                                    int32_t flag_l) const {
    if (!flag_s) return find(flag_l ? "D" : "D-A", 1, years, months, days);
    int number = years > 0 ? 3 : (months > 0 ? 2 : 1);
    return find(flag_l ? "DS" : "DSA", number, years, months, days);
}

const char* TxtRes::basic_date_span_between(int32_t a, int32_t b, int32_t flag_s, int32_t flag_l) const {
    int64_t difference = std::llabs(int64_t{a} - b);
    int64_t n = Date::julian_date(2000, 1, 1) + difference;
    if (n > Date::last_day) n = Date::last_day;
    int32_t y = 2000;
    int month = 1, day = 1;
    Date::decode_all(static_cast<int32_t>(n), &y, &month, &day);
    return basic_date_span(day - 1, month - 1, y - 2000, flag_s, flag_l);
}

const char* TxtRes::basic_time_span_between(double a, double b, int32_t flag_s, int32_t flag_l,
                                            int32_t flag_m) const {
    double x = std::fabs(a - b);
    if (!(x < 2147483647.0)) x = 2147483647.0;  // NaN and overlong spans
    int32_t whole = static_cast<int32_t>(x);
    int32_t hours = whole / 60;
    int32_t minutes = whole - 60 * hours;
    int32_t seconds = static_cast<int32_t>((x - 60.0 * hours - minutes) * 60.0);
    return basic_time_span(hours, minutes, seconds, flag_s, flag_l, flag_m);
}

const char* TxtRes::error_openal(int32_t number, int32_t value) const {
    return find("OPENAL", number, value);
}

const char* TxtRes::error_dmusic(int32_t number) const {
    return find("DMUSIC", number);
}

const char* TxtRes::kq_theme_name(int16_t type) const {
    int number = type >= -1 && type <= 5 ? type + 2 : 8;
    return find("THEME", number);
}

const char* TxtRes::kq_group_player(int32_t flag) const {
    return find("GROUP_P", flag ? 1 : 2);
}

const char* TxtRes::kq_group_ai(int32_t flag) const {
    return find("GROUP_AI", flag ? 1 : 2);
}

const char* TxtRes::tipsin_tip_text(int16_t type) const {
    return find("TIPSIN", type >= 1 && type <= 9 ? type : 10);
}

const char* TxtRes::mess_text(int16_t number) const {
    if (number < 1 || number > count) return nullptr;
    return find_raw("MESS", number);
}
