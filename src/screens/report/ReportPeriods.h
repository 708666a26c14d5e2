// The report book's five periods over the 120 monthly entries of a history
// (entry 119 the current month): 0 this month, 1 last month, 2 this year to
// last month, 3 last year, 4 since the start.
#pragma once

namespace report_periods {

constexpr int period_count = 5;
constexpr int current_entry = 119;
constexpr int max_months_elapsed = 119;

// The calendar the periods are counted on: current month and year, the
// game's start month and year, and the whole months between them.
struct Calendar {
    int month = 1, year = 0;
    int start_month = 1, start_year = 0;
    int months_elapsed = 0;
};

// Whole months from the start month to the current one, held to 0 .. 119.
int months_elapsed(int month, int year, int start_month, int start_year);

// The history entries first .. last (inclusive) a period covers; none when
// last < first.
struct Range {
    int first = 0, last = -1;
    bool empty() const { return last < first; }
    int months() const { return empty() ? 0 : last - first + 1; }
};
Range period_range(int period, const Calendar& c);

}  // namespace report_periods
