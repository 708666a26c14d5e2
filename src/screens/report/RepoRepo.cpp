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

void RepoRepo::build_period_buttons() {
    for (PeriodItem& item : period_items) item = PeriodItem{};
    bool first = true;
    int16_t row = 0;
    for (int i = 0; i < report_periods::period_count; ++i) {
        if (page == graph_page && i < 2) continue;
        if (first) {
            row = 0;
        } else if (i != period) {
            ++row;
        }
        if (i == period) {
            // The current period is the box itself; the next one takes its row.
            period_items[i] = PeriodItem{row, 0};
            continue;
        }
        period_items[i] = PeriodItem{row, 1};
        first = false;
    }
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

int RepoRepo::init() {
    page = 0;
    period = 0;
    saved_period = 0;
    graph_period = 4;
    period_list_open = 0;
    opinion_list.clear();
    opinion_count = 0;
    struct BarPlace {
        VScrollBar* bar;
        int16_t x1, y1, x2, y2;
        int16_t drag_x1, drag_y1, drag_x2, drag_y2;
    };
    const BarPlace bars[] = {
        {&statistics_bar, 595, 112, 604, 336, 80, 112, 592, 336},
        {&sales_bar, 595, 136, 604, 328, 80, 112, 592, 328},
        {&comments_bar, 587, 136, 596, 328, 88, 136, 600, 328},
    };
    for (const BarPlace& b : bars) {
        b.bar->init(b.x1, b.y1, b.x2, b.y2, 2, nullptr, 0, 1, 1);
        b.bar->set_drag_area(b.drag_x1, b.drag_y1, b.drag_x2, b.drag_y2);
        b.bar->enable_wheel();
        b.bar->set_range(0, 1, 0);
    }
    build_period_buttons();
    return 1;
}

int RepoRepo::deinit() {
    statistics_bar.deinit();
    sales_bar.deinit();
    comments_bar.deinit();
    opinion_list.clear();
    opinion_list.shrink_to_fit();
    return 1;
}

void RepoRepo::process() {
    Screen::process();
    update_months_elapsed();
    if (is_shown()) build_opinion_list();
}

void Report::set_scope(const ReportScope& s) {
    scope = s.scope;
    firm_index = s.firm_index;
    franchise_index = s.franchise_index;
}

void Report::step_back() {
    const Group* group = report_player_group();
    const int restaurants = group ? group->get_firm_count() : 0;
    set_scope(scope_back(get_scope(), player_franchises(group), restaurants));
}

void Report::step_next() {
    const Group* group = report_player_group();
    const int restaurants = group ? group->get_firm_count() : 0;
    set_scope(scope_next(get_scope(), player_franchises(group), restaurants));
}

int Report::origin_x() {
    return (settings.screen_width - width) / 2;
}

int Report::origin_y() {
    return (settings.screen_height - height) / 2;
}

void Report::process() {
    Screen::process();
    const Group* group = report_player_group();
    if (scope == ReportScope::franchise) {
        const Franchise* f = franchise_array.get(franchise_index);
        if (!f || !group || f->get_group_id() != group->get_id()) scope = ReportScope::restaurant;
    }
    const int restaurants = group ? group->get_firm_count() : 0;
    if (scope == ReportScope::restaurant && firm_index > restaurants) firm_index = int16_t(restaurants);
}
