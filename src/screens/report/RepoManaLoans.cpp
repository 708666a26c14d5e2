// The management page's loans tab: the company's loan, interest, credit
// limit and rate, borrowing and repaying in steps of 5000, and the loan
// over this year.
#include <algorithm>
#include <cstdio>

#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "firm/money/Group.h"
#include "game/Economy.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "screens/report/Report.h"
#include "screens/report/ReportLook.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

namespace {

using report_look::black;
using report_look::rgba;
using report_look::white;

constexpr float loan_step = 5000;

}  // namespace

float RepoMana::step_borrow(float amount, bool up, float credit_limit) {
    if (up) {
        amount += loan_step;
        if (credit_limit <= amount) amount = credit_limit;
    } else {
        amount -= loan_step;
        if (amount <= 0) amount = 0;
    }
    return amount;
}

float RepoMana::step_repay(float amount, bool up, float loan) {
    if (up) {
        amount += loan_step;
        if (loan <= amount) amount = loan;
    } else {
        amount -= loan_step;
        if (amount <= 0) amount = 0;
    }
    return amount;
}

RepoMana::YearRange RepoMana::get_year_range(int month, int year, int start_month, int start_year) {
    if (year == start_year) return {119 - (month - start_month), 119};
    return {120 - month, 119};
}

float RepoMana::shown_rate(const Group& g) {
    if (game.scenario != 0 && g.get_scenario_rate() > 0) return g.get_scenario_rate();
    return economy.interest_rate;
}

int RepoMana::detect_loans() {
    Group* g = player_group;
    if (!g) return 0;
    if (loan_buttons[2].detect(0, 0, -1, 0, 0, 0) > 0) {
        g->borrow(borrow_amount);
        borrow_amount = 0;
        return 1;
    }
    if (loan_buttons[5].detect(0, 0, -1, 0, 0, 0) > 0) {
        g->repay(repay_amount);
        repay_amount = 0;
        return 1;
    }
    const int steps[4] = {0, 1, 3, 4};
    for (int b : steps) {
        if (loan_buttons[b].detect(0, 0, -1, 0, 0, 1) == 0) continue;
        if (b < 3)
            borrow_amount = step_borrow(borrow_amount, b == 0, g->get_credit_limit());
        else
            repay_amount = step_repay(repay_amount, b == 3, g->get_loan());
        return 1;
    }
    return 0;
}

void RepoMana::draw_loans_tab() {
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    for (int i = 0; i < 4; ++i)
        view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + 104 + 40 * i), "loanLo", image_set, white);
    view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + 272), "loanSh", image_set, white);
    view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + 312), "loanSh", image_set, white);
    view_2d.draw_image(int16_t(x0 + 344), int16_t(y0 + 104), "graph", image_set, white);
    for (Button& b : loan_buttons) b.draw(7);
    draw_loan_graph();
}

void RepoMana::draw_loan_graph() {
    const Group* g = player_group;
    if (!g) return;
    int values[120];
    int max = 0, min = 0;
    for (int i = 0; i < 120; ++i) {
        values[i] = int(g->get_loan_history(i));
        max = std::max(max, values[i]);
        min = std::min(min, values[i]);
    }
    const YearRange r =
        get_year_range(game_clock.month, game_clock.year, Date::get_month(game_clock.start_day),
                       Date::get_year(game_clock.start_day));
    if (max == min || r.first == r.last || r.first < 0 || r.first > 119) return;
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    report_panel.plot_line_graph(x0 + 349, y0 + 109, x0 + 589, y0 + 237, values, r.first, r.last, max, min,
                                 white);
}

void RepoMana::draw_loans_texts() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    Font& f = font_verdana;
    f.draw_text(x0 + 72, y0 + 74, txt_basic.basic_report_7(), black);
    const char* labels[6] = {txt_basic.basic_report_8(),  txt_basic.basic_report_9(),
                             txt_basic.basic_report_10(), txt_basic.basic_report_11(),
                             txt_basic.basic_report_12(), txt_basic.basic_report_13()};
    const int label_y[6] = {110, 150, 190, 230, 278, 318};
    for (int i = 0; i < 6; ++i) f.draw_text(x0 + 88, y0 + label_y[i], labels[i], black);
    f.draw_text(x0 + 416, y0 + 86, txt_basic.basic_report_14(), black);
    const Group* g = player_group;
    if (!g) return;
    f.draw_text_right(x0 + 320, y0 + 110, Misc::format_number(int32_t(g->get_loan()), 2), black);
    f.draw_text_right(x0 + 320, y0 + 150, Misc::format_float(g->get_monthly_interest(), 2), black);
    f.draw_text_right(x0 + 320, y0 + 190, Misc::format_number(int32_t(g->get_credit_limit()), 2), black);
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.1f%%", double(shown_rate(*g)));
    f.draw_text_right(x0 + 320, y0 + 230, rate, black);
    f.draw_text_right(x0 + 272, y0 + 278, Misc::format_number(int32_t(borrow_amount), 2), black);
    f.draw_text_right(x0 + 272, y0 + 318, Misc::format_number(int32_t(repay_amount), 2), black);
}
