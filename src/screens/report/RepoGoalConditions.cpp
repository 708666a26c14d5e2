// The goals page's conditions view: the goal and losing lists with their
// bars, the met counts, the time gauge and the dates and playing time.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/text/DateText.h"
#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/Group.h"
#include "game/EndCond.h"
#include "game/Game.h"
#include "game/calendar/AwardArray.h"
#include "game/calendar/GameClock.h"
#include "game/characters/RestaurantNameRes.h"
#include "screens/frontend/WinLosIn.h"
#include "screens/report/Report.h"
#include "screens/report/ReportCompany.h"
#include "screens/report/ReportLook.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

namespace {

using report_look::black;
using report_look::rgba;
using report_look::white;

const Color yellow = rgba(255, 255, 0, 255);
const Color red = rgba(255, 0, 0, 255);

constexpr int gauge_length = 463;

bool level_type(int t) {
    return (t >= 24 && t <= 35) || (t >= 39 && t <= 43) || t == 52;
}
bool any_type(int t) {
    return t == 36 || t == 37 || t == 38 || t == 44 || (t >= 45 && t <= 51);
}

void copy(char* out, size_t size, const char* text) {
    std::snprintf(out, size, "%s", text ? text : "");
}

// The restaurant-name record whose name is exactly this; 0 when none.
int find_restaurant_name(const char* name) {
    for (int32_t n = 1; n <= restaurant_name_res.count(); ++n)
        if (std::strncmp(restaurant_name_res.get(n)->name, name, sizeof restaurant_name_res.get(n)->name) ==
            0)
            return int(n);
    return 0;
}

const char* restaurant_name(int record) {
    if (record < 1 || record > restaurant_name_res.count()) return nullptr;
    return restaurant_name_res.get(record)->name;
}

const EndCond* list_of(int list, int* count) {
    *count = list == 1 ? game.goal_count : game.goal_count2;
    return list == 1 ? game.goal_list : game.goal_list2;
}

}  // namespace

float RepoGoal::gauge_fraction(int32_t today, int32_t start, int32_t deadline) {
    if (deadline <= start) return 1.0f;
    const float f = float(today - start) / float(deadline - start);
    return f < 0 ? 0.0f : f > 1 ? 1.0f : f;
}

const char* RepoGoal::level_text(float target) {
    if (target == 1) return txt_basic.basic_report_143();
    if (target == 2) return txt_basic.basic_report_144();
    if (target == 3) return txt_basic.basic_report_145();
    return nullptr;
}

RepoGoal::Columns RepoGoal::condition_columns(const EndCond& c, float daily_estimate, int days) {
    Columns out;
    const int t = c.get_type();
    const float target = c.get_threshold();
    const float value = c.get_value(EndCond::this_month);
    auto number = [](float v, int format) { return Misc::format_number(int32_t(v), format); };
    switch (t) {
        case 2:
        case 12:
        case 13:
        case 14:
        case 18:
            copy(out.target, sizeof out.target, number(target, 3));
            copy(out.current, sizeof out.current, number(value, 3));
            return out;
        case 3:
        case 4:
        case 5:
        case 6:
            copy(out.target, sizeof out.target, Misc::format_float(target, 1));
            copy(out.current, sizeof out.current, Misc::format_float(value, 1));
            return out;
        case 7:
        case 8: {
            const float v = t == 7 ? value : daily_estimate;
            copy(out.target, sizeof out.target, number(target, 2));
            std::snprintf(out.current, sizeof out.current, "%s X %d", number(v, 2), days);
            std::snprintf(out.current2, sizeof out.current2, "= %s", number(v * float(days), 2));
            out.two_line_current = true;
            return out;
        }
        case 17:
        case 19:
            copy(out.target, sizeof out.target, number(target, 2));
            copy(out.current, sizeof out.current, number(value, 2));
            return out;
        case 23:
            copy(out.target, sizeof out.target, number(target, 1));
            copy(out.current, sizeof out.current, number(value, 1));
            out.two_line_description = false;
            return out;
        default:
            break;
    }
    if (level_type(t)) {
        copy(out.target, sizeof out.target, level_text(target));
        copy(out.current, sizeof out.current,
             value != 0 ? txt_basic.basic_report_146() : txt_basic.basic_report_147());
        out.two_line_description = false;
    } else if (any_type(t)) {
        copy(out.target, sizeof out.target, txt_basic.basic_report_157());
        copy(out.current, sizeof out.current, txt_basic.basic_report_157());
        out.two_line_description = t == 44;
    } else {
        copy(out.target, sizeof out.target, number(target, 1));
        copy(out.current, sizeof out.current, number(value, 1));
    }
    return out;
}

float RepoGoal::estimate_daily_profit(int list, int index) const {
    int count = 0;
    const EndCond* conditions = list_of(list, &count);
    if (!conditions || index < 0 || index >= count) return 0;
    const int16_t r = conditions[index].get_restaurant();
    float e = 0, s = 0, c = 0, o = 0;
    if (r != 0) {
        const Firm* firm = nullptr;
        for (int n = firm_array.size(); n >= 1 && !firm; --n) {
            const Firm* f = firm_array.get(n);
            if (f && f->get_name_record() == r) firm = f;
        }
        if (!firm) return 0;
        const MoneyBook& m = firm->money();
        e = m.get_month_extra();
        s = m.get_month_sum(0) - e;
        c = firm->get_monthly_cost_estimate();
        o = m.get_month_sum(10);
    } else {
        const Group* g = report_player_group();
        if (!g) return 0;
        e = g->get_month_extra();
        s = g->get_month_sum(0) - e;
        c = g->get_monthly_cost_estimate();
        o = g->get_month_sum(10);
    }
    return s - (c / 30 - e) + o / 30;
}

int RepoGoal::detect_conditions_view() {
    if (goal_bar.detect() != 0) return 1;
    if (losing_bar.detect() != 0) return 1;
    return 0;
}

void RepoGoal::draw_conditions_view() {
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    goal_bar.draw(1);
    losing_bar.draw(1);
    view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + 120), "goalHead", image_set, white);
    view_2d.draw_image(int16_t(x0 + 108), int16_t(y0 + 322), "guageBk", image_set, white);
    const int32_t start = game.scenario != 0 ? game.start_date : game_clock.start_day;
    const float f = gauge_fraction(game_clock.today, start, game.deadline);
    const int16_t w = int16_t(float(gauge_length) * f);
    if (w > 0)
        view_2d.draw_image(int16_t(x0 + 109), int16_t(y0 + 324), "guage", image_set, white, 0, 0, 0, 0, 0,
                           int16_t(w - 1), 7, 0, int16_t(x0 + 109 + w), int16_t(y0 + 332));
    view_2d.draw_image(int16_t(x0 + 104), int16_t(y0 + 340), "infoBar", image_set, white);
    for (int l = 0; l < 2; ++l) {
        const int count = l == 0 ? game.goal_count : game.goal_count2;
        const int position = (l == 0 ? goal_bar : losing_bar).get_position();
        const int16_t base = l == 0 ? 136 : 240;
        if (l == 1) view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + 224), "goalHead", image_set, white);
        // Rows up to the count, and empty ones to fill the two rows.
        for (int i = 0; i < std::max(count, int(list_rows)); ++i) {
            const int k = i - position;
            if (k < 0 || k >= list_rows) continue;
            view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + base + 32 * k),
                               i % 2 == 0 ? "goalDa" : "goalLi", image_set, white);
        }
    }
}

void RepoGoal::draw_conditions() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    Font& f = font_verdana;
    f.draw_text(x0 + 72, y0 + 74, txt_basic.basic_report_92(), black);
    for (int l = 0; l < 2; ++l) {
        int count = 0;
        const EndCond* list = list_of(l + 1, &count);
        int met = 0;
        for (int i = 0; list && i < count; ++i) met += list[i].is_met(EndCond::this_month) ? 1 : 0;
        const char* line = l == 0 ? (count > 1 ? txt_basic.basic_report_171(met, count)
                                               : txt_basic.basic_report_93(met, count))
                                  : (count > 1 ? txt_basic.basic_report_172(met, count)
                                               : txt_basic.basic_report_94(met, count));
        f.draw_text(x0 + (l == 0 ? 224 : 228), y0 + (l == 0 ? 102 : 206), line, white);
        const int top = l == 0 ? 120 : 224;
        f.draw_text(x0 + 88, y0 + top + 2, txt_basic.basic_report_95(), black);
        f.draw_text_centered(x0 + 288, y0 + top, x0 + 390, y0 + top + 16, txt_basic.basic_report_96(), black);
        f.draw_text_centered(x0 + 390, y0 + top, x0 + 519, y0 + top + 16, txt_basic.basic_report_97(), black);
        f.draw_text_centered(x0 + 519, y0 + top, x0 + 592, y0 + top + 16, txt_basic.basic_report_98(), black);
    }
    const bool scenario = game.scenario != 0;
    const int32_t start = scenario ? game.start_date : game_clock.start_day;
    f.draw_text(x0 + 112, y0 + 355, scenario ? txt_basic.basic_report_141() : txt_basic.basic_report_102(),
                black);
    f.draw_text_right(x0 + 568, y0 + 355,
                      scenario ? txt_basic.basic_report_142() : txt_basic.basic_report_103(), black);
    f.draw_text_centered(
        x0 + 104, y0 + 343, x0 + 576, y0 + 353,
        txt_basic.basic_report_100(txt_basic.basic_date_span_between(game_clock.today, start, 0, 1)), black);
    f.draw_text(x0 + 112, y0 + 344, DateText::date_str(start, 0, 0), black);
    const double played_minutes = double(game_clock.get_time_played()) / 60.0;
    f.draw_text_centered(
        x0 + 104, y0 + 355, x0 + 576, y0 + 365,
        txt_basic.basic_report_101(txt_basic.basic_time_span_between(played_minutes, 0.0, 0, 1, 0)), black);
    f.draw_text_right(x0 + 568, y0 + 344, DateText::date_str(game.deadline, 0, 0), black);
    draw_condition_rows(game.goal_list, game.goal_count, goal_bar.get_position(), 136, 1);
    draw_condition_rows(game.goal_list2, game.goal_count2, losing_bar.get_position(), 240, 2);
}

void RepoGoal::draw_condition_rows(const EndCond* list, int count, int position, int16_t base,
                                   int list_number) {
    if (!list) return;
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    Font& f = font_verdana;
    const int days = Date::days_in_month(game_clock.month);
    for (int i = 0; i < count; ++i) {
        const int k = i - position;
        if (k < 0 || k >= list_rows) continue;
        const EndCond& c = list[i];
        const int t = c.get_type();
        const int y = y0 + base + 32 * k;
        const float estimate = t == 8 ? estimate_daily_profit(list_number, i) : 0.0f;
        const Columns col = condition_columns(c, estimate, days);
        f.draw_text_centered(x0 + 288, y, x0 + 390, y + 32, col.target, white);
        if (col.two_line_current) {
            f.draw_text(x0 + 400, y + 2, col.current, white, x0 + 509);
            f.draw_text(x0 + 400, y + 16, col.current2, white, x0 + 509);
        } else {
            f.draw_text_centered(x0 + 390, y, x0 + 519, y + 32, col.current, white);
        }
        const char* text = c.get_text(EndCond::this_month);
        if (col.two_line_description) {
            char heading[80];
            const char* name = restaurant_name(c.get_restaurant());
            if (!name && t == 44) name = restaurant_name(find_restaurant_name("Zezizu Vi!"));
            if (name)
                std::snprintf(heading, sizeof heading, "%.48s:", name);
            else
                copy(heading, sizeof heading, txt_basic.basic_report_158());
            f.draw_text(x0 + 88, y + 2, heading, white, x0 + 280);
            f.draw_text(x0 + 88, y + 16, text, white, x0 + 280);
        } else {
            f.draw_text(x0 + 88, y + 10, text, white, x0 + 280);
        }
        if (t == 7 || t == 8 || t == 13) {
            bool reached;
            if (t == 13) {
                reached = c.is_met(EndCond::this_month);
            } else {
                const float v = (t == 7 ? c.get_value(EndCond::this_month) : estimate) * float(days);
                reached = v >= c.get_threshold();
            }
            const Color colour = reached ? yellow : white;
            f.draw_text_centered(x0 + 519, y + 2, x0 + 592, y + 12,
                                 reached ? txt_basic.basic_report_167() : txt_basic.basic_report_168(),
                                 colour);
            f.draw_text_centered(x0 + 519, y + 16, x0 + 592, y + 26,
                                 txt_basic.basic_report_170(reached ? 2 : 1), colour);
        } else if (c.is_met(EndCond::this_month)) {
            f.draw_text_centered(x0 + 519, y, x0 + 592, y + 32, txt_basic.basic_report_167(), yellow);
        } else if (t == 50 && award_array.find_award("American Local Cooking Contest 11") != 0 &&
                   !is_market_corner_scenario()) {
            f.draw_text_centered(x0 + 519, y, x0 + 592, y + 32, txt_new2.new2_report_1(), red);
        } else {
            f.draw_text_centered(x0 + 519, y, x0 + 592, y + 32, txt_basic.basic_report_168(), white);
        }
    }
}
