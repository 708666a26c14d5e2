// Calendar dates as day numbers: the astronomical Julian day of a date in
// the proleptic Gregorian calendar (1 January 2000 is 2451545). Valid from
// 1721425 to 5373484 (31 December 9999); decoding gives -1 outside.
#pragma once
#include <cstdint>

class Date {
  public:
    static constexpr int32_t first_day = 1721425;
    static constexpr int32_t last_day = 5373484;

    static int32_t days_before_year(int32_t y);
    static bool is_leap_year(int32_t y);
    static int32_t day_of_year(int32_t y, int m, int d);
    static int32_t julian_date(int32_t y, int m, int d);
    // An 8-character field YYYYMMDD.
    static int32_t julian_date_from_text(const char* text);

    // The year, month or day of a day number for part 'Y', 'M' or 'D'.
    static int32_t decode(int32_t n, char part);
    static int32_t get_year(int32_t n) { return decode(n, 'Y'); }
    static int32_t get_month(int32_t n) { return decode(n, 'M'); }
    static int32_t get_day(int32_t n) { return decode(n, 'D'); }
    // Splits a day number into its date; false outside the valid range.
    static bool decode_all(int32_t n, int32_t* y, int* m, int* d);
    static int month_day_from_day_of_year(int32_t y, int32_t r, int* month, int* day);
    // Common-year length (February 28).
    static int days_in_month(int m);
    // 1 is Monday, 7 Sunday.
    static int day_of_week(int32_t n) { return n % 7 + 1; }
    static int32_t add_months(int32_t n, int k);

    // A system file time: 100-nanosecond intervals since 1 January 1601.
    static int32_t from_file_time(uint64_t file_time);
    static float minutes_from_file_time(uint64_t file_time);
    static int32_t today();
    static float now_minutes();
};

extern Date date;
