// The report book's graph page: up to twelve monthly series of the scope in
// one plot over the current year, the previous year or the whole game, with
// the legend, the period's dates and the scale labels of a shared scale.
#include <algorithm>
#include <cmath>

#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "game/calendar/GameClock.h"
#include "screens/report/Report.h"
#include "screens/report/ReportCompany.h"
#include "screens/report/ReportLook.h"
#include "ui/Font.h"
#include "ui/View2D.h"

namespace {

using report_look::rgba;

constexpr int plot_x1 = 169, plot_y1 = 121, plot_x2 = 509, plot_y2 = 257;

struct Series {
    int statistic;  // 0 for profit, income and expense
    Color colour;
    const char* swatch;
};

const Series& series_of(int k) {
    static const Series series[RepoRepo::check_box_count] = {
        {0, rgba(255, 255, 102, 255), "yellow"}, {0, rgba(224, 0, 0, 255), "red"},
        {0, rgba(0, 224, 0, 255), "green"},      {7, rgba(255, 102, 255, 255), "purple"},
        {15, rgba(255, 128, 0, 255), "orange"},  {11, rgba(93, 24, 178, 255), "darkblue"},
        {1, rgba(128, 128, 128, 255), "black"},  {2, rgba(96, 57, 19, 255), "brown"},
        {3, rgba(198, 156, 109, 255), "brown2"}, {4, rgba(0, 0, 255, 255), "blue"},
        {5, rgba(0, 153, 255, 255), "blue2"},    {6, rgba(0, 255, 0, 255), "green2"},
    };
    return series[k - 1];
}

// Whole numbers towards zero, held to the int range.
int whole(double v) {
    if (!std::isfinite(v)) return 0;
    return int(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

}  // namespace

RepoRepo::GraphRange RepoRepo::get_graph_range() const {
    const int m = current_month, s = start_month;
    const bool start_year_now = current_year == start_year;
    switch (period) {
        case 0:
            return {119, 119};
        case 1:
            return {118, 118};
        case 2:
            return {start_year_now ? 119 - (m - s) : 120 - m, 118};
        case 3:
            if (start_year_now) return {0, 0};
            if (current_year == start_year + 1) return {120 - m - (12 - s + 1), 119 - m};
            return {108 - m, 119 - m};
        default:
            return {119 - std::clamp<int>(months_elapsed, 0, 119), 118};
    }
}

bool RepoRepo::is_only_series(int k) const {
    for (int n = 1; n <= check_box_count; ++n)
        if (n != k && check_boxes[n - 1].is_down()) return false;
    return true;
}

bool RepoRepo::graph_series(int k, int* values) const {
    const MoneyBook* book = nullptr;
    const Group* group = report_player_group();
    switch (report_panel.scope) {
        case ReportScope::company:
            book = player_group;
            break;
        case ReportScope::franchise:
            book = franchise_array.get(report_panel.franchise_index);
            break;
        case ReportScope::restaurant:
            if (const Firm* f = group ? group->get_firm(report_panel.firm_index) : nullptr)
                book = &f->money();
            break;
        default:
            break;
    }
    if (!book || k < 1 || k > check_box_count) return false;
    const int statistic = series_of(k).statistic;
    for (int i = 0; i < history_length; ++i) {
        double v = 0;
        if (k == 1)
            v = book->get_profit(i - 119);
        else if (k == 2)
            v = book->get_income_total(i - 119);
        else if (k == 3)
            v = book->get_expense_total(i - 119);
        else
            v = book->get_history(statistic, i);
        values[i] = whole(v);
    }
    return true;
}

void RepoRepo::draw_graph_page() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const GraphRange r = get_graph_range();
    int max = 0, min = 0;
    int values[history_length];
    for (int k = 1; k <= check_box_count; ++k) {
        if (!check_boxes[k - 1].is_down()) continue;
        if (k == 1 || (k >= 4 && k <= 7)) max = min = 0;
        if (!graph_series(k, values)) continue;
        for (int v : values) {
            max = std::max(max, v);
            min = std::min(min, v);
        }
        if (max != min && r.last != r.first)
            graph_zero_y =
                report_panel.plot_line_graph(x0 + plot_x1, y0 + plot_y1, x0 + plot_x2, y0 + plot_y2, values,
                                             r.first, r.last, max, min, series_of(k).colour);
        graph_max = max;
        graph_min = min;
    }
}

void RepoRepo::draw_graph_images() {
    const Color white = rgba(255, 255, 255, 255);
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    view_2d.draw_nine_part_frame(int16_t(x0 + 160), int16_t(y0 + 112), int16_t(x0 + 520), int16_t(y0 + 272),
                                 "graph", image_set, white);
    for (int k = 1; k <= check_box_count; ++k) {
        const int r = (k - 1) % 6;
        const int16_t x = int16_t(x0 + (k <= 6 ? 160 : 375));
        view_2d.draw_image(x, int16_t(y0 + 281 + 16 * r), series_of(k).swatch, image_set, white);
        view_2d.draw_image(int16_t(x + 16), int16_t(y0 + 280 + 16 * r), "checkbox", image_set, white);
    }
    for (Button& box : check_boxes) box.draw(7);
    draw_graph_page();
}

void RepoRepo::draw_graph_texts() {
    if (!font_verdana.is_loaded()) return;
    const Color white = rgba(255, 255, 255, 255), black = rgba(0, 0, 0, 255);
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const TxtRes& t = txt_basic;
    font_verdana.draw_text(x0 + 72, y0 + 74, t.basic_report_104(), black);
    const char* left[6] = {t.basic_report_105(), t.basic_report_106(), t.basic_report_107(),
                           t.basic_report_108(), t.basic_report_109(), t.basic_report_110()};
    for (int r = 0; r < 6; ++r) font_verdana.draw_text(x0 + 192, y0 + 278 + 16 * r, left[r], white);
    // Each right-hand label in turn: the texts share one buffer.
    for (int r = 0; r < 6; ++r) {
        const char* text = r == 0   ? t.basic_report_173()
                           : r == 1 ? t.basic_report_161(1)
                           : r == 2 ? t.basic_report_163(1)
                           : r == 3 ? t.basic_report_162(1)
                           : r == 4 ? t.basic_report_164(1)
                                    : t.basic_report_165(1);
        font_verdana.draw_text(x0 + 407, y0 + 278 + 16 * r, text, white);
    }

    // The period's first and last dates.
    const int start_day = Date::get_day(game_clock.start_day);
    const int day = game_clock.day;
    const int end_month = current_month > 1 ? current_month - 1 : 1;
    bool dated = true;
    int sd = 0, sm = 0, sy = 0, ed = day, em = end_month, ey = current_year;
    if (period == 2) {
        if (current_year != start_year) {
            sd = 1, sm = 1, sy = current_year;
        } else {
            sd = start_day, sm = start_month, sy = start_year;
        }
    } else if (period == 3) {
        if (current_year == start_year) {
            dated = false;
        } else if (current_year == start_year + 1) {
            sd = start_day, sm = start_month, sy = start_year;
            ed = 1, em = 12, ey = start_year;
        } else {
            sd = 1, sm = 1, sy = current_year - 1;
            ed = 1, em = 12, ey = current_year - 1;
        }
    } else if (period == 4) {
        sd = start_day, sm = start_month, sy = start_year;
    } else {
        dated = false;
    }
    if (dated) {
        font_verdana.draw_text(x0 + 169, y0 + 259, t.basic_date_2(sd, sm, sy), white);
        font_verdana.draw_text_right(x0 + 510, y0 + 259, t.basic_date_2(ed, em, ey), white);
    }

    auto ticked = [this](int k) { return check_boxes[k - 1].is_down(); };
    auto any = [&](int from, int to) {
        for (int k = from; k <= to; ++k)
            if (ticked(k)) return true;
        return false;
    };
    const bool shared = (!any(4, 12) && any(1, 3)) || (ticked(6) && is_only_series(6)) ||
                        (ticked(4) && is_only_series(4)) || (ticked(5) && is_only_series(5)) ||
                        (!any(1, 6) && any(7, 12));
    if (!shared) return;
    font_verdana.draw_text_right(x0 + 154, y0 + 121, Misc::format_number(graph_max, 1), white);
    font_verdana.draw_text_right(x0 + 154, y0 + 247, Misc::format_number(graph_min, 1), white);
    if (graph_zero_y > y0 + 131 && graph_zero_y < y0 + 247)
        font_verdana.draw_text_right(x0 + 154, graph_zero_y, Misc::format_number(0, 1), white);
}

int RepoRepo::detect_graph_page() {
    if (page != graph_page) return 0;
    for (Button& box : check_boxes)
        if (box.detect(0, 0, -1, 0, 0, 0) > 0) return 1;
    return 0;
}
