#include "SimDate.h"

#include <cstdio>

#include "core/values/Date.h"
#include "game/calendar/GameClock.h"

std::string date_text(int32_t day, float minute) {
    if (!GameClock::is_valid_time(day, minute)) return "unknown date";
    char text[48];
    const int m = int(minute);
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", int(Date::get_year(day)),
                  int(Date::get_month(day)), int(Date::get_day(day)), m / 60, m % 60);
    return text;
}
