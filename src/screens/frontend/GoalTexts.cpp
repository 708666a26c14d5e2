// The texts of the win and lose screen's goal lists: summaries, headings,
// one row per condition, the dates and times under the lists and, in the
// monthly box, the months left.
#include <strings.h>

#include <cstdio>

#include "core/text/DateText.h"
#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "game/EndCond.h"
#include "game/Game.h"
#include "game/calendar/AwardArray.h"
#include "game/calendar/GameClock.h"
#include "game/characters/RestaurantNameRes.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "screens/frontend/WinLosIn.h"
#include "screens/report/ReportLook.h"
#include "ui/Font.h"

namespace {

using report_look::rgba;

// "name:" of a restaurant-name record; empty for a number the table lacks.
std::string restaurant_heading(int record) {
    if (record < 1 || record > restaurant_name_res.count()) return "";
    char out[40];
    std::snprintf(out, sizeof out, "%.32s:", restaurant_name_res.get(record)->name);
    return out;
}

bool level_type(int t) {
    return (t >= 24 && t <= 35) || (t >= 39 && t <= 43) || t == 52;
}

}  // namespace

bool is_market_corner_scenario() {
    const int p = place_name_res.find_name("Dazez'a Duzodi Zediri");
    if (!p) return false;
    const Place* place = Place::find_by_name_record(int16_t(p));
    return place && strcasecmp(place->get_script_name(), "SCRIPT\\RPG\\Scenario_012-Delia2.txt") == 0;
}

int months_left(int32_t today, int32_t deadline) {
    return (Date::get_year(deadline) - Date::get_year(today)) * 12 +
           (Date::get_month(deadline) - Date::get_month(today));
}

const char* months_left_text(int m) {
    switch (m) {
        case 1:
            return txt_winlos.winlos_winlosin_6();
        case 2:
            return txt_winlos.winlos_winlosin_7();
        case 3:
            return txt_winlos.winlos_winlosin_8();
        default:
            return txt_winlos.winlos_winlosin_9(m);
    }
}

std::string goal_summary_text(int list, int met, int count) {
    if (list == 0)
        return count <= 1 ? txt_basic.basic_report_93(met, count) : txt_basic.basic_report_171(met, count);
    return count <= 1 ? txt_basic.basic_report_94(met, count) : txt_basic.basic_report_172(met, count);
}

GoalRowTexts goal_row_texts(const EndCond& c, const char* const level_texts[3]) {
    GoalRowTexts out;
    const int t = c.get_type();
    const float threshold = c.get_threshold();
    const float value = c.get_value(WinLosIn::history_month);
    const auto number = [](float v, int kind) { return std::string(Misc::format_number(int32_t(v), kind)); };
    switch (t) {
        case 2:
        case 12:
        case 13:
        case 14:
        case 18:
            out.target = number(threshold, 3);
            out.current = number(value, 3);
            break;
        case 3:
        case 4:
        case 5:
        case 6:
            out.target = Misc::format_float(threshold, 1);
            out.current = Misc::format_float(value, 1);
            break;
        case 7:
        case 8:
        case 17:
        case 19:
            out.target = number(threshold, 2);
            out.current = number(value, 2);
            break;
        case 23:
            out.target = number(threshold, 1);
            out.current = number(value, 1);
            out.two_lines = false;
            break;
        case 36:
        case 37:
        case 38:
        case 44:
        case 45:
        case 46:
        case 47:
        case 48:
        case 49:
        case 50:
        case 51:
            out.target = out.current = txt_basic.basic_report_157();
            out.two_lines = t == 44;
            break;
        default:
            if (level_type(t)) {
                const int level = int(threshold);
                out.target = level >= 1 && level <= 3 && level_texts && level_texts[level - 1]
                                 ? level_texts[level - 1]
                                 : "";
                out.current = value != 0 ? txt_basic.basic_report_146() : txt_basic.basic_report_147();
                out.two_lines = false;
            } else {
                out.target = number(threshold, 1);
                out.current = number(value, 1);
            }
            break;
    }
    if (out.two_lines) {
        if (c.get_restaurant() != 0)
            out.heading = restaurant_heading(c.get_restaurant());
        else if (t == 44)
            out.heading = restaurant_heading(restaurant_name_res.find_name("Zezizu Vi!"));
        else
            out.heading = txt_basic.basic_report_158();
    }
    out.label = c.get_text(WinLosIn::history_month);
    if (c.is_met(WinLosIn::history_month)) {
        out.status = txt_basic.basic_report_167();
        out.status_colour = rgba(255, 255, 0, 255);
    } else if (t == 50 && award_array.find_award("American Local Cooking Contest 11") != 0 &&
               !is_market_corner_scenario()) {
        out.status = txt_new2.new2_report_1();
        out.status_colour = rgba(255, 0, 0, 255);
    } else {
        out.status = txt_basic.basic_report_168();
        out.status_colour = rgba(255, 255, 255, 255);
    }
    return out;
}

void WinLosIn::draw_goal_texts() {
    const Color white = rgba(255, 255, 255, 255), black = rgba(0, 0, 0, 255);
    const int cx = box_x(), cy = box_y(), off = list_offset;
    Font& f = font_verdana;
    const EndCond* lists[2] = {game.goal_list, game.goal_list2};
    const int counts[2] = {lists[0] ? game.goal_count : 0, lists[1] ? game.goal_count2 : 0};
    for (int l = 0; l < 2; ++l) {
        int met = 0;
        for (int i = 0; i < counts[l]; ++i)
            if (lists[l][i].is_met(history_month)) ++met;
        const std::string summary = goal_summary_text(l, met, counts[l]);
        f.draw_text(cx + (l == 0 ? 152 : 156), cy + (l == 0 ? 22 : 126) - off, summary.c_str(), white);
    }
    for (int l = 0; l < 2; ++l) {
        const int dy = 104 * l;
        f.draw_text(cx + 16, cy + 42 + dy - off, txt_basic.basic_report_95(), black);
        const int y1 = cy + 40 + dy - off, y2 = cy + 57 + dy - off;
        f.draw_text_centered(cx + 216, y1, cx + 318, y2, txt_basic.basic_report_96(), black);
        f.draw_text_centered(cx + 318, y1, cx + 447, y2, txt_basic.basic_report_97(), black);
        f.draw_text_centered(cx + 447, y1, cx + 520, y2, txt_basic.basic_report_98(), black);
    }
    const int32_t start = game.scenario != 0 ? game.start_date : game_clock.start_day;
    f.draw_text(cx + 40, cy + 275 - off, txt_basic.basic_report_141(), black);
    f.draw_text_right(cx + 496, cy + 275 - off, txt_basic.basic_report_142(), black);
    const double played_minutes = double(game_clock.get_time_played()) / 60.0;
    f.draw_text_centered(
        cx + 32, cy + 275 - off, cx + 504, cy + 285 - off,
        txt_basic.basic_report_101(txt_basic.basic_time_span_between(played_minutes, 0.0, 0, 1, 0)), black);
    f.draw_text_right(cx + 496, cy + 264 - off, DateText::date_str(game.deadline, 0, 0), black);
    f.draw_text_centered(
        cx + 32, cy + 263 - off, cx + 504, cy + 273 - off,
        txt_basic.basic_report_100(txt_basic.basic_date_span_between(game_clock.today, start, 0, 1)), black);
    f.draw_text(cx + 40, cy + 264 - off, DateText::date_str(start, 0, 0), black);
    if (form == 2) {
        f.draw_text_centered(cx, cy + 245 - off, cx + 536, cy + 255 - off,
                             months_left_text(months_left(game_clock.today, game.deadline)), white);
        f.draw_text(cx, cy - 2 - off, txt_winlos.winlos_winlosin_10(), white);
        f.draw_text(cx + 8, cy + 21 - off, txt_winlos.winlos_winlosin_13(), white);
        f.draw_text_right(cx + 500, cy + 312 - off, txt_winlos.winlos_winlosin_12(), white);
    }
    for (int l = 0; l < 2; ++l) {
        const int first = (l == 0 ? list1_bar : list2_bar).get_position();
        const int base = l == 0 ? 56 : 160;
        for (int i = 0; i < counts[l]; ++i) {
            const int k = i - first;
            if (k < 0 || k >= rows_shown) continue;
            const int y0 = cy + base + 32 * k - off;
            const GoalRowTexts r = goal_row_texts(lists[l][i], level_texts);
            f.draw_text_centered(cx + 216, y0, cx + 318, y0 + 32, r.target.c_str(), white);
            f.draw_text_centered(cx + 318, y0, cx + 447, y0 + 32, r.current.c_str(), white);
            if (r.two_lines) {
                f.draw_text(cx + 16, y0 + 2, r.heading.c_str(), white);
                f.draw_text(cx + 16, y0 + 16, r.label.c_str(), white, cx + 208);
            } else {
                f.draw_text(cx + 16, y0 + 10, r.label.c_str(), white, cx + 208);
            }
            f.draw_text_centered(cx + 447, y0, cx + 520, y0 + 32, r.status.c_str(), r.status_colour);
        }
    }
}
