// The game date and time as zmsim prints it.
#pragma once
#include <cstdint>
#include <string>

// "YYYY-MM-DD hh:mm" of a day number and a minute of the day; "unknown
// date" for a time the game clock cannot hold (a day outside the calendar,
// a minute outside 0 to 1440 or not a number).
std::string date_text(int32_t day, float minute);
