#include <algorithm>

#include "core/values/Date.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "game/calendar/GameClock.h"
#include "screens/report/Report.h"
#include "screens/report/ReportCompany.h"
#include "shell/window/Settings.h"

using report_periods::Range;

void RepoRepo::select_page(int new_page) {
    if (new_page < 0 || new_page >= page_count) return;
    if (new_page == rating_page) {
        // The rating page has no period box; the period stays as it is.
        page = int16_t(rating_page);
        period_list_open = 0;
        return;
    }
    if (new_page == graph_page) {
        // Also on the graph page itself: the period shown is saved and the
        // graph's own one taken back.
        saved_period = period;
        page = int16_t(graph_page);
        period = graph_period;
    } else if (new_page == comments_page) {
        page = int16_t(comments_page);
        period_list_open = 0;
        period = 0;
    } else {
        if (page == graph_page) {
            graph_period = period;
            period = saved_period;
        }
        page = int16_t(new_page);
    }
    build_period_buttons();
}

void RepoRepo::period_back() {
    const int lowest = page == graph_page ? 2 : 0;
    period = int16_t(period > lowest ? period - 1 : report_periods::period_count - 1);
    build_period_buttons();
}

void RepoRepo::period_next() {
    const int lowest = page == graph_page ? 2 : 0;
    period = int16_t(period < report_periods::period_count - 1 ? period + 1 : lowest);
    build_period_buttons();
}

void RepoRepo::update_months_elapsed() {
    current_month = int16_t(game_clock.month);
    current_year = game_clock.year;
    start_month = int16_t(Date::get_month(game_clock.start_day));
    start_year = Date::get_year(game_clock.start_day);
    months_elapsed =
        int16_t(report_periods::months_elapsed(current_month, current_year, start_month, start_year));
}

report_periods::Calendar RepoRepo::calendar() const {
    return {current_month, int(current_year), start_month, int(start_year), months_elapsed};
}

int32_t RepoRepo::period_sum(const int16_t* history) const {
    if (!history) return 0;
    const Range r = report_periods::period_range(period, calendar());
    int32_t sum = 0;
    for (int e = r.first; e <= r.last; ++e) sum += history[e];
    return sum;
}

template <class T>
float RepoRepo::period_value(const T* history, bool average, bool by_nonzero) const {
    if (!history) return 0;
    const Range r = report_periods::period_range(period, calendar());
    if (period <= 1) return float(history[r.first]);
    float sum = 0;
    int nonzero = 0;
    for (int e = r.first; e <= r.last; ++e) {
        sum += float(history[e]);
        if (history[e] != 0) ++nonzero;
    }
    if (!average || sum == 0) return sum;
    const int months = by_nonzero ? nonzero : r.months();
    return months > 0 ? sum / float(months) : 0.0f;
}

float RepoRepo::period_value_float(const float* history, bool average, bool by_nonzero) const {
    return period_value(history, average, by_nonzero);
}

float RepoRepo::period_value_byte(const int8_t* history, bool average, bool by_nonzero) const {
    return period_value(history, average, by_nonzero);
}
