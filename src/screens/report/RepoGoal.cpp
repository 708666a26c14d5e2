// The goals page: its tabs, the score view with its period box and list,
// and the score graph.
#include <algorithm>
#include <cstdio>

#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "screens/ListBarLook.h"
#include "screens/frontend/OpMenu.h"
#include "screens/report/Report.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

namespace {

using report_look::BarPlace;
using report_look::black;
using report_look::place_bar;
using report_look::rgba;
using report_look::white;

int draw_goal_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1) || (layer & 2)) return 1;
    return list_bar_look::paint(*bar, report_goal_panel.image_set);
}

constexpr BarPlace goal_place{595, 136, 604, 200, 80, 120, 592, 200};
constexpr BarPlace losing_place{595, 240, 604, 304, 80, 224, 592, 304};

// The "REPOGOAL" factor text of a key, and the operator: the first
// character of the key with the trailing "_".
const char* factor_text(const char* key) {
    const char* v = game_play_res.get_value("REPOGOAL", key);
    return v ? v : "";
}
char factor_operator(const char* key) {
    const char* v = game_play_res.get_value("REPOGOAL", key);
    return v && v[0] ? v[0] : ' ';
}
int32_t factor_integer(const char* key) {
    return int32_t(std::atof(factor_text(key)));
}

}  // namespace

int16_t RepoGoal::count_months_played(int month, int year, int start_month, int start_year) {
    long long m = year != start_year
                      ? (static_cast<long long>(year) - start_year - 1) * 12 + month + (12 - start_month)
                      : month - start_month;
    return int16_t(std::min<long long>(m, 119));
}

RepoGoal::Span RepoGoal::graph_span(int p, int month, int year, int start_month, int start_year, int played) {
    switch (p) {
        case 1:
            return {118, 118};
        case 2:
            if (year != start_year) return {120 - month, 119};
            return {119 - (month - start_month), 119};
        case 3:
            if (year == start_year) return {0, 0};
            if (year - start_year == 1) return {120 - month - (12 - start_month + 1), 119 - month};
            return {108 - month, 119 - month};
        case 4:
            return {119 - std::clamp(played, 0, 119), 119};
        default:
            return {119, 119};
    }
}

bool RepoGoal::blocked() const {
    return !is_visible() || (tutorial.get_lesson() != 0 && option_menu.is_visible());
}

void RepoGoal::place_widgets() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    int16_t dx = 0, dy = 0;
    if (!placed.follow(x0, y0, dx, dy)) return;
    auto shift = [dx, dy](Button& b) {
        if (b.is_created()) b.move(dx, dy, -1, -1, 1);
    };
    for (Button* b : {&back_button, &next_button, &score_tab, &goal_tab}) shift(*b);
    for (Button& b : period_buttons) shift(b);
    place_bar(goal_bar, goal_place, x0, y0);
    place_bar(losing_bar, losing_place, x0, y0);
}

int RepoGoal::init() {
    image_set = &report_goal_res;
    texture = nullptr;
    hide_time = 0;
    view = score_view;
    period = 2;
    period_list_open = 0;
    months_played = 0;
    Panel::hide();
    placed = {0, 0};
    back_button.create(80, 224, image_set, "back_u", "back_d", "back_o", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    back_button.set_help_key("LstPeri");
    next_button.create(248, 224, image_set, "next_u", "next_d", "next_o", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    next_button.set_help_key("NxtPeri");
    score_tab.create(184, 24, image_set, "scoreU", "scoreD", "scoreO", nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
    score_tab.set_help_key("ReScore");
    goal_tab.create(232, 24, image_set, "goalU", "goalD", "goalO", nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
    goal_tab.set_help_key("ReGoal");
    for (VScrollBar* bar : {&goal_bar, &losing_bar}) {
        bar->init(0, 0, 9, 9, list_rows, draw_goal_bar, 0, 1, 1);
        bar->enable_wheel();
        bar->set_range(0, 1, 0);
    }
    place_widgets();
    build_period_rows();
    return 1;
}

int RepoGoal::deinit() {
    image_set = nullptr;
    release_texture();
    for (Button* b : {&back_button, &next_button, &score_tab, &goal_tab}) b->deinit();
    for (Button& b : period_buttons)
        if (b.is_created()) b.deinit();
    goal_bar.deinit();
    losing_bar.deinit();
    return 1;
}

void RepoGoal::release_texture() {
    release(texture);
    images_loaded = 0;
}

void RepoGoal::prepare() {
    if (!texture) texture = texture_array.get_texture("REPOGOAL", Texture::kind_2d);
    build_period_rows();
}

void RepoGoal::hide() {
    if (is_visible()) hide_time = sys.now;
    Panel::hide();
}

void RepoGoal::process() {
    mark();
    if (release_due(is_shown(), hide_time)) release_texture();
    months_played =
        count_months_played(game_clock.month, game_clock.year, Date::get_month(game_clock.start_day),
                            Date::get_year(game_clock.start_day));
    if (view == score_view) {
        score_tab.set_down();
        goal_tab.set_up();
    } else {
        score_tab.set_up();
        goal_tab.set_down();
    }
    if (is_visible() && view == conditions_view) update_scroll_ranges();
}

void RepoGoal::build_period_rows() {
    for (Button& b : period_buttons)
        if (b.is_created()) b.deinit();
    for (PeriodRow& r : period_rows) r = PeriodRow{};
    const int16_t x0 = int16_t(placed.x), y0 = int16_t(placed.y);
    int16_t row = 0;
    for (int p = 2; p <= 4; ++p) {
        if (p == period) continue;
        period_rows[p] = PeriodRow{row, 1};
        if (image_set)
            period_buttons[p].create(int16_t(x0 + 94), int16_t(y0 + 240 + 16 * row), image_set, "periodU",
                                     "periodD", "periodO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
        ++row;
    }
}

void RepoGoal::update_scroll_ranges() {
    goal_bar.set_max(game.goal_count > list_rows ? game.goal_count - list_rows + 1 : 0);
    losing_bar.set_max(game.goal_count2 > list_rows ? game.goal_count2 - list_rows + 1 : 0);
}

int RepoGoal::on_detect(uint8_t) {
    if (blocked()) return 0;
    place_widgets();
    if (score_tab.detect(0, 0, -1, 0, 0, 0) > 0) {
        view = score_view;
        return 1;
    }
    if (goal_tab.detect(0, 0, -1, 0, 0, 0) > 0) {
        update_scroll_ranges();
        view = conditions_view;
        return 1;
    }
    if (view == conditions_view) return detect_conditions_view();
    if (back_button.detect(0, 0, -1, 0, 0, 1) != 0) {
        period = period_before(period);
        build_period_rows();
        return 1;
    }
    if (next_button.detect(0, 0, -1, 0, 0, 1) != 0) {
        period = period_after(period);
        build_period_rows();
        return 1;
    }
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const bool pressed = mouse.any_press(0) != 0;
    const int32_t px = mouse.tracks[0].press_x - x0, py = mouse.tracks[0].press_y - y0;
    if (!report_panel.list_open && !period_list_open && pressed && px > 99 && px < 245 && py > 224 &&
        py < 240) {
        period_list_open = 1;
        report_panel.list_open = 0;
        return 1;
    }
    if (period_list_open && pressed && !(px >= 80 && px <= 264 && py >= 240 && py <= 304)) {
        period_list_open = 0;
        return 1;
    }
    if (period_list_open)
        for (int p = 2; p <= 4; ++p) {
            if (!period_rows[p].shown || period_buttons[p].detect(0, 0, -1, 0, 0, 0) == 0) continue;
            period = int16_t(p);
            period_list_open = 0;
            build_period_rows();
            return 1;
        }
    return 0;
}

int RepoGoal::on_draw(uint8_t layer) {
    if (blocked()) return 0;
    place_widgets();
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    if (!(layer & 2)) {
        if (layer & 1) {
            if (view == score_view)
                draw_score_view();
            else
                draw_conditions_view();
        } else if ((layer & 4) && font_verdana.is_loaded()) {
            char title[96];
            if (game.scenario != 0)
                std::snprintf(title, sizeof title, "%s", txt_basic.basic_winlosin_3(game.scenario));
            else
                std::snprintf(title, sizeof title, "%s", txt_gameop.gameop_gmoptiin_41());
            font_verdana.draw_text_centered(x0 + 475, y0 + 80, x0 + 595, y0 + 100, title, black);
            if (view == score_view)
                draw_score_texts();
            else
                draw_conditions();
        }
    }
    score_tab.draw(layer);
    goal_tab.draw(layer);
    return 1;
}

void RepoGoal::draw_top(uint8_t layer) {
    if (!is_visible() || view != score_view || !period_list_open || (layer & 2)) return;
    place_widgets();
    for (int p = 2; p <= 4; ++p) {
        if (!period_rows[p].shown) continue;
        Button& b = period_buttons[p];
        if (layer & 1) {
            b.draw(7);
        } else if ((layer & 4) && font_verdana.is_loaded()) {
            font_verdana.draw_text_centered(b.x1, b.y1, b.x2, b.y2, report_look::period_name(p), white);
        }
    }
}

void RepoGoal::draw_score_view() {
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + 224), "restName", image_set, white);
    help.set_item(int16_t(x0 + 100), int16_t(y0 + 224), int16_t(x0 + 244), int16_t(y0 + 240), "TimeBar");
    for (int i = 0; i < 5; ++i)
        view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + 104 + 24 * i), "scoreLst", image_set, white);
    view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + 248), "scoreGra", image_set, white);
    view_2d.draw_image(int16_t(x0 + 392), int16_t(y0 + 344), "scoreTo", image_set, white);
    back_button.draw(7);
    next_button.draw(7);
    draw_score_graph();
}

void RepoGoal::draw_score_graph() {
    int values[history_length];
    int max = 0, min = 0;
    for (int i = 0; i < history_length; ++i) {
        values[i] = int(game.goal_score_history[i]);
        max = std::max(max, values[i]);
        min = std::min(min, values[i]);
    }
    const Span s =
        graph_span(period, game_clock.month, game_clock.year, Date::get_month(game_clock.start_day),
                   Date::get_year(game_clock.start_day), months_played);
    if (max == min || s.first == s.last || s.first < 0 || s.last >= history_length) return;
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    report_panel.plot_line_graph(x0 + 85, y0 + 253, x0 + 253, y0 + 357, values, s.first, s.last, max, min,
                                 white);
}

void RepoGoal::draw_score_texts() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    font_verdana.draw_text(x0 + 72, y0 + 74, txt_basic.basic_report_85(), black);
    const char* rows[5] = {txt_basic.basic_report_86(), txt_basic.basic_report_87(),
                           txt_basic.basic_report_88(), txt_basic.basic_report_89(),
                           txt_basic.basic_report_90()};
    for (int i = 0; i < 5; ++i) font_verdana.draw_text(x0 + 88, y0 + 107 + 24 * i, rows[i], black);
    font_verdana.draw_text(x0 + 392, y0 + 326, txt_basic.basic_report_91(), black);
    font_verdana.draw_text_centered(x0 + 80, y0 + 224, x0 + 264, y0 + 240, report_look::period_name(period),
                                    black);
    build_goal_lines();
}

void RepoGoal::build_goal_lines() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    char part[160], left[64], right[64];
    auto line = [&](int x, int y, const char* l, const char* value) {
        if (l) font_verdana.draw_text(x0 + x, y0 + y, l, black);
        font_verdana.draw_text_right(x0 + 592, y0 + y, value, black);
    };
    std::snprintf(left, sizeof left, "%s", Misc::format_float(game.get_goal_score(1, 0, 0), 1));
    std::snprintf(part, sizeof part, "(%s %c %s)", left, factor_operator("FRATIMU_"),
                  factor_text("FRATIMUL"));
    line(276, 107, part, Misc::format_float(game.get_goal_score(1, 1, 0), 1));

    std::snprintf(left, sizeof left, "%s", Misc::format_float(game.get_goal_score(3, 0, 0), 2));
    std::snprintf(right, sizeof right, "%s", Misc::format_number(factor_integer("MAXREVEN"), 2));
    std::snprintf(part, sizeof part, "(%s %c %s)", left, factor_operator("MAXREVE_"), right);
    line(206, 131, part, Misc::format_number(int32_t(game.get_goal_score(3, 1, 0)), 1));

    std::snprintf(left, sizeof left, "%s", Misc::format_float(game.get_goal_score(4, 0, 0), 2));
    std::snprintf(right, sizeof right, "%s", Misc::format_number(factor_integer("MAXPROFI"), 2));
    std::snprintf(part, sizeof part, "(%s %c %s)", left, factor_operator("MAXPROF_"), right);
    line(194, 155, part, Misc::format_number(int32_t(game.get_goal_score(4, 1, 0)), 1));

    line(0, 179, nullptr, Misc::format_number(int32_t(game.get_goal_score(5, 1, 0)), 1));

    const int32_t chefs = int32_t(game.get_goal_score(2, 0, 0));
    std::snprintf(part, sizeof part, "(%d %c %s)", int(chefs), factor_operator("STARCHE_"),
                  factor_text("STARCHEF"));
    line(228, 203, part, Misc::format_number(chefs * factor_integer("STARCHEF"), 1));

    line(0, 348, nullptr, Misc::format_number(int32_t(game.get_goal_score(0, 1, 0)), 1));
}
