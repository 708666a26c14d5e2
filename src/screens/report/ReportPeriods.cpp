#include "screens/report/ReportPeriods.h"

#include <algorithm>

namespace report_periods {

int months_elapsed(int month, int year, int start_month, int start_year) {
    const long long m = (static_cast<long long>(year) - start_year) * 12 + month - start_month;
    return int(std::clamp<long long>(m, 0, max_months_elapsed));
}

Range period_range(int period, const Calendar& c) {
    const int cm = c.month, sm = c.start_month;
    const int m = std::clamp(c.months_elapsed, 0, max_months_elapsed);
    switch (period) {
        case 0:
            return {current_entry, current_entry};
        case 1:
            return {current_entry - 1, current_entry - 1};
        case 2:
            if (c.year == c.start_year) return {current_entry - (cm - sm), current_entry - 1};
            return {120 - cm, current_entry - 1};
        case 3:
            if (c.year - c.start_year == 1) return {107 - cm + sm, current_entry - cm};
            return {108 - cm, current_entry - cm};
        case 4:
            return {current_entry - m, current_entry - 1};
        default:
            return {};
    }
}

}  // namespace report_periods
