#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/values/Date.h"

TEST(Date, DayNumbers) {
    struct Case {
        int y, m, d;
        int32_t want;
    } cases[] = {
        {2000, 1, 1, 2451545}, {1, 1, 1, 1721426},      {2001, 2, 29, -1},       {2000, 2, 29, 2451604},
        {1900, 2, 29, -1},     {9999, 12, 31, 5373484}, {2024, 12, 31, 2460676}, {2000, 13, 1, -1},
        {2000, 0, 1, -1},      {2000, 4, 31, -1},       {2000, 1, 0, -1},        {-1, 1, 1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Date::julian_date(c.y, c.m, c.d), c.want) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(Date::julian_date_from_text("20000229"), 2451604);
    EXPECT_EQ(Date::julian_date_from_text("20001301"), -1);
    EXPECT_EQ(Date::julian_date_from_text(" 200 1 1"), Date::julian_date(200, 1, 1));
    EXPECT_EQ(Date::day_of_week(2451545), 6);  // Saturday
    EXPECT_EQ(Date::day_of_week(2451547), 1);  // Monday
}

TEST(Date, Decoding) {
    struct Case {
        int32_t n;
        int y, m, d;
    } cases[] = {
        {2451604, 2000, 2, 29}, {2451605, 2000, 3, 1},   {1721426, 1, 1, 1},     {5373484, 9999, 12, 31},
        {2451545, 2000, 1, 1},  {2451910, 2000, 12, 31}, {2415079, 1900, 2, 28}, {2415080, 1900, 3, 1},
        {5373485, -1, -1, -1},  {1721424, -1, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Date::get_year(c.n), c.y) << c.n;
        EXPECT_EQ(Date::get_month(c.n), c.m) << c.n;
        EXPECT_EQ(Date::get_day(c.n), c.d) << c.n;
    }
    EXPECT_EQ(Date::decode(2451545, 'x'), 0);

    // Every day of four centuries decodes back to itself.
    for (int32_t n = Date::julian_date(1899, 1, 1); n <= Date::julian_date(2301, 1, 1); ++n) {
        int32_t y;
        int m, d;
        ASSERT_TRUE(Date::decode_all(n, &y, &m, &d));
        ASSERT_EQ(Date::julian_date(y, m, d), n) << y << "-" << m << "-" << d;
    }
}

TEST(Date, MonthDayFromDayOfYear) {
    int m, d;
    EXPECT_EQ(Date::month_day_from_day_of_year(2000, 60, &m, &d), 0);
    EXPECT_EQ(m * 100 + d, 229);
    EXPECT_EQ(Date::month_day_from_day_of_year(2000, 61, &m, &d), 0);
    EXPECT_EQ(m * 100 + d, 301);
    EXPECT_EQ(Date::month_day_from_day_of_year(2001, 60, &m, &d), 0);
    EXPECT_EQ(m * 100 + d, 301);
    EXPECT_EQ(Date::month_day_from_day_of_year(2001, 366, &m, &d), -1);
    EXPECT_EQ(m + d, 0);
    EXPECT_EQ(Date::days_in_month(2), 28);
    EXPECT_EQ(Date::days_in_month(12), 31);
}

TEST(Date, AddMonths) {
    struct Case {
        int y, m, d, k;
        int wy, wm, wd;
    } cases[] = {
        {2001, 1, 31, 1, 2001, 2, 28},   {2000, 1, 31, 1, 2000, 2, 28},  // common-year February always
        {2001, 3, 15, -3, 2000, 12, 15}, {2001, 3, 15, 14, 2002, 5, 15},  {2001, 3, 15, -15, 1999, 12, 15},
        {2001, 3, 15, -2, 2001, 1, 15},  {2001, 12, 31, 0, 2001, 12, 31}, {2000, 3, 31, 1, 2000, 4, 30},
        {2001, 3, 15, 120, 2011, 3, 15}, {2001, 3, 15, -12, 2000, 3, 15},
    };
    for (const auto& c : cases) {
        int32_t n = Date::add_months(Date::julian_date(c.y, c.m, c.d), c.k);
        EXPECT_EQ(n, Date::julian_date(c.wy, c.wm, c.wd)) << c.y << "-" << c.m << "-" << c.d << " + " << c.k;
    }
    EXPECT_EQ(Date::add_months(5373485, 1), -1);
}

TEST(Date, FileTimesAndNow) {
    // 2000-01-01 12:34:57 UTC as a file time; the minutes ignore the zone.
    const uint64_t unix_seconds = 946730097;
    const uint64_t ft = (unix_seconds + 11644473600ull) * 10000000ull + 1234;
    EXPECT_FLOAT_EQ(Date::minutes_from_file_time(ft), 12 * 60 + 34 + 56 / 60.0f);

    const char* tz = std::getenv("TZ");
    std::string saved = tz ? tz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(Date::from_file_time(ft), 2451545);
    setenv("TZ", "EST+5", 1);
    tzset();
    EXPECT_EQ(Date::from_file_time(ft - 13ull * 3600 * 10000000), 2451544);  // 23:34 the day before, UTC-5
    if (tz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    int32_t today = Date::today();
    EXPECT_GT(today, 2451545);
    float minutes = Date::now_minutes();
    EXPECT_GE(minutes, 0.0f);
    EXPECT_LT(minutes, 1440.0f);
}
