#include "core/text/DateText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/text/TxtRes.h"
#include "core/values/Date.h"

namespace {

// Hours, minutes and seconds of a time of day in minutes, each truncated.
struct Clock {
    int h, m, s;
};

Clock split_minutes(float minutes) {
    double x = std::isfinite(minutes) ? minutes : 0.0;
    if (x > 1e9) x = 1e9;
    if (x < -1e9) x = -1e9;
    int h = static_cast<int>(x / 60.0);
    int m = static_cast<int>(x - h * 60.0);
    int s = static_cast<int>((x - h * 60.0 - m) * 60.0);
    return {h, m, s};
}

}  // namespace

const char* DateText::date_str(int32_t n, int second_form, int weekday) {
    static char text[401];
    text[0] = 0;
    int32_t y = 0;
    int m = 0, d = 0;
    if (!Date::decode_all(n, &y, &m, &d)) return text;
    const char* date = second_form ? txt_basic.basic_date_2(d, m, y) : txt_basic.basic_date_1(d, m, y);
    std::snprintf(text, sizeof text, "%s", date);
    if (weekday) {
        const char* day = txt_basic.basic_date_form2(Date::day_of_week(n), weekday != 1);
        size_t used = std::strlen(text);
        std::snprintf(text + used, sizeof text - used, " (%s)", day);
    }
    return text;
}

char* DateText::time_str(char* out, size_t out_size, float minutes, int with_seconds, int twelve_hour) {
    if (!out || out_size == 0) return out;
    Clock c = split_minutes(minutes);
    if (twelve_hour) {
        int hour = c.h > 12 ? c.h - 12 : c.h;
        if (hour == 0) hour = 12;
        const char* suffix = c.h < 12 ? txt_basic.basic_ampm_1() : txt_basic.basic_ampm_2();
        if (with_seconds)
            std::snprintf(out, out_size, "%d:%.2d:%.2d %s", hour, c.m, c.s, suffix);
        else
            std::snprintf(out, out_size, "%d:%.2d %s", hour, c.m, suffix);
    } else if (with_seconds) {
        std::snprintf(out, out_size, "%d:%.2d:%.2d", c.h, c.m, c.s);
    } else {
        std::snprintf(out, out_size, "%d:%.2d", c.h, c.m);
    }
    return out;
}

char* DateText::time_str_hhmm(char* out, size_t out_size, float minutes) {
    if (!out || out_size == 0) return out;
    Clock c = split_minutes(minutes);
    std::snprintf(out, out_size, "%.2d%.2d", c.h, c.m);
    return out;
}

const char* DateText::hhmm_str(int32_t n) {
    static char text[6] = "00:00";
    uint32_t v = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    text[0] = static_cast<char>('0' + v / 1000 % 10);
    text[1] = static_cast<char>('0' + v / 100 % 10);
    text[3] = static_cast<char>('0' + v / 10 % 10);
    text[4] = static_cast<char>('0' + v % 10);
    return text;
}
