// The report book's statistics page: the monthly statistics of the company,
// a franchise or a restaurant reduced to the book's period, in a scrolling
// table of 14 rows.
#include <cstdio>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "game/Game.h"
#include "screens/ingame/EndMonth.h"
#include "screens/report/Report.h"
#include "screens/report/ReportCompany.h"
#include "screens/report/ReportLook.h"
#include "ui/Font.h"
#include "ui/View2D.h"

namespace {

using report_look::rgba;

// The holders' series: H1..H20 and the company's and franchise's count of
// restaurants after them.
constexpr int restaurant_count_series = 21;

}  // namespace

const RepoRepo::StatisticsRow* RepoRepo::statistic_rows(int* count) {
    static const StatisticsRow rows[] = {
        {1, SeriesElem::i8, 0, true, true, false},      // overall rating, as stars
        {7, SeriesElem::f32, 3, false, true, false},    // customer score
        {13, SeriesElem::f32, 2, false, true, false},   // earnings per hour and customer
        {14, SeriesElem::f32, 2, false, true, false},   // spending per customer
        {8, SeriesElem::i8, 3, false, true, false},     // CA rating
        {15, SeriesElem::f32, 3, false, true, true},    // customers per table
        {16, SeriesElem::f32, 3, false, true, true},    // occupancy
        {19, SeriesElem::f32, 3, false, true, true},    // profit ratio
        {9, SeriesElem::i16, 0, false, false, false},   // dishes ordered
        {10, SeriesElem::i16, 0, false, false, false},  // drinks ordered
        {11, SeriesElem::i16, 0, false, false, false},  // customers
        {12, SeriesElem::i16, 1, false, true, false},   // staff
        {17, SeriesElem::i16, 1, false, true, false},   // tables
        {18, SeriesElem::f32, 3, false, true, true},    // dish share
    };
    *count = int(sizeof rows / sizeof rows[0]);
    return rows;
}

const MoneyBook* RepoRepo::statistics_holder() const {
    const Group* group = report_player_group();
    switch (report_panel.scope) {
        case ReportScope::company:
            return group;
        case ReportScope::franchise:
            return franchise_array.get(report_panel.franchise_index);
        default: {
            const Firm* f = group ? group->get_firm(report_panel.firm_index) : nullptr;
            return f ? &f->money() : nullptr;
        }
    }
}

double RepoRepo::statistics_value(const MoneyBook& holder, int series, SeriesElem elem, bool average) const {
    const report_periods::Range r = report_periods::period_range(period, calendar());
    if (period <= 1) return holder.get_history(series, r.first);
    if (elem == SeriesElem::f32) {
        float sum = 0;
        for (int e = r.first; e <= r.last; ++e) sum += holder.get_history(series, e);
        return average && sum != 0 && r.months() > 0 ? sum / float(r.months()) : sum;
    }
    // Whole series sum and divide in 32 bits.
    int32_t sum = 0;
    for (int e = r.first; e <= r.last; ++e) sum += int32_t(holder.get_history(series, e));
    return average && sum != 0 && r.months() > 0 ? sum / r.months() : sum;
}

const char* RepoRepo::statistics_text(const StatisticsRow& row, double value, char* out, size_t size) {
    if (row.format == 0) {
        if (row.elem == SeriesElem::f32)
            std::snprintf(out, size, "%f", value);
        else
            std::snprintf(out, size, "%d", int(value));
        return out;
    }
    double shown = value;
    if (row.format == 3 && row.scaled) shown *= 100;
    std::snprintf(out, size, "%s", Misc::format_number(EndMonth::whole_amount(float(shown)), row.format));
    return out;
}

void RepoRepo::draw_statistics_page() {
    const Color white = rgba(255, 255, 255, 255);
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    statistics_bar.enable();
    statistics_bar.draw(7);
    const int first = report_panel.scope == ReportScope::restaurant ? 0 : 1;
    const int position = statistics_bar.get_position();
    for (int r = 0; r <= first + 15; ++r) {
        const int d = r - position;
        if (d < 0 || d >= statistics_rows) continue;
        const int16_t y = int16_t(y0 + 112 + 16 * d);
        view_2d.draw_nine_part_frame(int16_t(x0 + 80), y, int16_t(x0 + 592), int16_t(y + 16),
                                     r % 2 ? "statLi1" : "statDa1", image_set, white);
    }
    draw_statistics_icons();
}

void RepoRepo::draw_statistics_icons() {
    const MoneyBook* holder = statistics_holder();
    if (!holder) return;
    const int first = report_panel.scope == ReportScope::restaurant ? 0 : 1;
    const int position = statistics_bar.get_position();
    int count = 0;
    const StatisticsRow* rows = statistic_rows(&count);
    for (int i = 0; i < count; ++i) {
        const int d = first + i - position;
        if (!rows[i].icons || d < 0 || d >= statistics_rows) continue;
        uint8_t half = 0;
        const float stars = rating_to_stars(
            float(statistics_value(*holder, rows[i].series, rows[i].elem, rows[i].average)), &half);
        if (stars > 0) draw_stat_icons(stars, int16_t(Report::origin_y() + 113 + 16 * d), 1, half != 0);
    }
}

void RepoRepo::draw_stat_icons(float count, int16_t y, int kind, bool half) const {
    // Right-aligned: the last icon at x 574, 14 pixels apart.
    const int whole = int(count), icons = whole + (half ? 1 : 0);
    const int16_t left = int16_t(Report::origin_x() + 574 - 14 * (icons - 1));
    const char* full = kind == 1 ? "starW" : "satisW";
    const char* part = kind == 1 ? "starH" : "satisH";
    const Color white = rgba(255, 255, 255, 255);
    for (int i = 0; i < whole; ++i) view_2d.draw_image(int16_t(left + 14 * i), y, full, image_set, white);
    if (half) view_2d.draw_image(int16_t(left + 14 * whole), y, part, image_set, white);
}

void RepoRepo::draw_statistics_texts() {
    if (!font_verdana.is_loaded()) return;
    const Color black = rgba(0, 0, 0, 255), white = rgba(255, 255, 255, 255);
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    font_verdana.draw_text(x0 + 72, y0 + 74, txt_basic.basic_report_57(), black);
    const bool restaurant = report_panel.scope == ReportScope::restaurant;
    const int first = restaurant ? 0 : 1;
    const int position = statistics_bar.get_position();
    const TxtRes& t = txt_basic;
    const char* labels[] = {t.basic_report_60(), t.basic_report_61(), t.basic_report_74(),
                            t.basic_report_67(), t.basic_report_62(), t.basic_report_69(),
                            t.basic_report_68(), t.basic_report_73(), t.basic_report_65(),
                            t.basic_report_66(), t.basic_report_63(), t.basic_report_71(),
                            t.basic_report_64(), t.basic_report_70()};
    auto in_view = [&](int r) { return r - position >= 0 && r - position < statistics_rows; };
    auto y_of = [&](int r) { return y0 + 114 + 16 * (r - position); };
    if (!restaurant && in_view(0)) font_verdana.draw_text(x0 + 88, y_of(0), t.basic_report_58(), white);
    for (int i = 0; i < int(sizeof labels / sizeof labels[0]); ++i)
        if (in_view(first + i)) font_verdana.draw_text(x0 + 88, y_of(first + i), labels[i], white);
    draw_statistics_values();
}

void RepoRepo::draw_statistics_values() {
    const MoneyBook* holder = statistics_holder();
    if (!holder || !font_verdana.is_loaded()) return;
    const Color white = rgba(255, 255, 255, 255);
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const bool restaurant = report_panel.scope == ReportScope::restaurant;
    const int first = restaurant ? 0 : 1;
    const int position = statistics_bar.get_position();
    auto in_view = [&](int r) { return r - position >= 0 && r - position < statistics_rows; };
    char text[64];
    if (!restaurant && in_view(0)) {
        static const StatisticsRow count_row{restaurant_count_series, SeriesElem::i16, 0, false, true, false};
        const double v = statistics_value(*holder, count_row.series, count_row.elem, count_row.average);
        font_verdana.draw_text_right(x0 + 584, y0 + 114 + 16 * (0 - position),
                                     statistics_text(count_row, v, text, sizeof text), white);
    }
    int count = 0;
    const StatisticsRow* rows = statistic_rows(&count);
    for (int i = 0; i < count; ++i) {
        const int r = first + i;
        if (!in_view(r)) continue;
        const StatisticsRow& row = rows[i];
        const double v = statistics_value(*holder, row.series, row.elem, row.average);
        if (row.icons) {
            uint8_t half = 0;
            if (rating_to_stars(float(v), &half) > 0) continue;
            std::snprintf(text, sizeof text, "%s", Misc::format_number(0, 1));
        } else {
            statistics_text(row, v, text, sizeof text);
        }
        font_verdana.draw_text_right(x0 + 584, y0 + 114 + 16 * (r - position), text, white);
    }
}

int RepoRepo::detect_statistics() {
    return statistics_bar.detect() != 0 ? 1 : 0;
}
