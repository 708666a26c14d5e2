// The date and time texts the player reads, from the basic text table.
#pragma once
#include <cstddef>
#include <cstdint>

class DateText {
  public:
    // The date of day number n (DATE 2 when second_form is set, else DATE 1),
    // with " (weekday)" when weekday is not 0 (the long name for 1). In one
    // static buffer; an empty text outside the valid day numbers.
    static const char* date_str(int32_t n, int second_form, int weekday);
    // The time of day given in minutes: "h:mm", "h:mm:ss", or 12-hour forms
    // with the AM/PM texts. Written into out (cut to out_size), returned.
    static char* time_str(char* out, size_t out_size, float minutes, int with_seconds, int twelve_hour);
    // "HHMM" of the time of day given in minutes.
    static char* time_str_hhmm(char* out, size_t out_size, float minutes);
    // A number written HHMM as the text "HH:MM", in one static buffer.
    static const char* hhmm_str(int32_t n);
};
