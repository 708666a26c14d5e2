// The report book's income statement page: sales, cost of goods, gross
// profit, operating expenses, the accounts 3 to 10 and the net profit of the
// company, a franchise or a restaurant for the book's period.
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

// One account's sum over a period of the book: 0 this month, 1 last month,
// 2 this year, 3 last year, 4 the n complete months since the start.
float account_period_sum(const MoneyBook& m, int account, int period, int n) {
    switch (period) {
        case 0:
            return m.get_month_sum(account);
        case 1:
            return m.get_last_month_sum(account);
        case 2:
            return m.get_year_sum(account);
        case 3:
            return m.get_last_year_sum(account);
        default:
            return m.sum_history(account, n);
    }
}

}  // namespace

RepoRepo::IncomeStatement RepoRepo::income_statement() const {
    IncomeStatement st;
    const Group* group = report_player_group();
    const int n = months_elapsed;
    auto accounts = [&](const MoneyBook& m, bool leave_out_month) {
        auto sum = [&](int a) {
            const float v = account_period_sum(m, a, period, n);
            return leave_out_month && period == 2 ? v - m.get_month_sum(a) : v;
        };
        st.sales = sum(0);
        const float extra = sum(1) + sum(2);
        float expenses = 0;
        for (int a = 1; a <= 9; ++a) expenses += sum(a);
        st.cost_of_goods = extra;
        st.operating = expenses - extra;
        // Accounts 3, 4, 6 and 7 keep this month in the year's figure.
        for (int a : {3, 4, 6, 7}) st.account[a] = account_period_sum(m, a, period, n);
        for (int a : {8, 9, 10}) st.account[a] = sum(a);
    };
    switch (report_panel.scope) {
        case ReportScope::franchise: {
            const Franchise* f = franchise_array.get(report_panel.franchise_index);
            if (!f) return st;
            accounts(*f, false);
            break;
        }
        case ReportScope::company:
        case ReportScope::restaurant: {
            const Firm* firm = nullptr;
            if (report_panel.scope == ReportScope::restaurant) {
                firm = group ? group->get_firm(report_panel.firm_index) : nullptr;
                if (!firm) return st;
            } else if (!group) {
                return st;
            }
            const MoneyBook& m = firm ? firm->money() : *group;
            accounts(m, true);
            if (period == 0) {
                // This month: the estimates of a whole month, a day's share.
                const float estimate =
                    firm ? firm->get_monthly_cost_estimate() : group->get_monthly_cost_estimate();
                st.operating = estimate / 30 - st.cost_of_goods;
                float salary = 0, training = 0, advertising = 0, upkeep = 0;
                auto add = [&](const Firm& f) {
                    salary += f.get_salary_total();
                    training += f.get_training_budget();
                    advertising += f.get_advertising_budget();
                    upkeep += f.get_upkeep_cost();
                };
                if (firm) {
                    add(*firm);
                } else {
                    for (int i = 1; i <= group->get_firm_count(); ++i)
                        if (const Firm* f = group->get_firm(i)) add(*f);
                }
                st.account[3] = salary / 30;
                st.account[4] = training / 30;
                st.account[6] = advertising / 30;
                st.account[7] = upkeep / 30;
                st.account[8] = m.get_month_sum(8) / 30;
            }
            break;
        }
        default:
            return st;
    }
    st.gross = st.sales - st.cost_of_goods;
    st.net = st.sales - st.cost_of_goods - st.operating + st.account[10];
    return st;
}

bool RepoRepo::shows_scenario_income() const {
    return game.scenario != 0 && report_panel.scope == ReportScope::company;
}

void RepoRepo::draw_income_frames() {
    const Color white = rgba(255, 255, 255, 255);
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    auto frame = [&](int y1, int y2, const char* stem) {
        view_2d.draw_nine_part_frame(int16_t(x0 + 128), int16_t(y0 + y1), int16_t(x0 + 560), int16_t(y0 + y2),
                                     stem, image_set, white);
    };
    frame(112, 127, "inStSlt");
    frame(136, 152, "inStDa");
    frame(160, 175, "inStSlt");
    frame(184, 199, "inStSlt");
    for (int i = 0; i < 8; ++i) frame(208 + 16 * i, 223 + 16 * i, i % 2 ? "inStLi" : "inStDa");
    frame(344, 367, "inStPro");
}

void RepoRepo::draw_income_texts() {
    if (!font_verdana.is_loaded()) return;
    const Color black = rgba(0, 0, 0, 255), white = rgba(255, 255, 255, 255);
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const TxtRes& t = txt_basic;
    font_verdana.draw_text(x0 + 72, y0 + 74, t.basic_report_43(), black);
    const struct {
        int y;
        const char* label;
        bool black;
    } labels[] = {
        {114, t.basic_endmonth_4(), true},   {137, t.basic_endmonth_5(), false},
        {162, t.basic_endmonth_6(), true},   {186, t.basic_endmonth_7(), true},
        {209, t.basic_endmonth_10(), false}, {225, t.basic_endmonth_11(), false},
        {241, t.basic_endmonth_12(), false}, {257, t.basic_endmonth_13(), false},
        {273, t.basic_endmonth_14(), false}, {289, t.basic_endmonth_18(), false},
        {348, t.basic_endmonth_16(), true},
    };
    for (const auto& l : labels) font_verdana.draw_text(x0 + 136, y0 + l.y, l.label, l.black ? black : white);
    if (shows_scenario_income()) font_verdana.draw_text(x0 + 136, y0 + 305, t.basic_endmonth_15(), white);
    if (player_group) draw_income_values();
}

void RepoRepo::draw_income_values() {
    const Color black = rgba(0, 0, 0, 255), white = rgba(255, 255, 255, 255);
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const IncomeStatement st = income_statement();
    auto value = [&](int y, float v, Color c) {
        font_verdana.draw_text_right(x0 + 552, y0 + y, Misc::format_number(EndMonth::whole_amount(v), 2), c);
    };
    value(114, st.sales, black);
    value(137, st.cost_of_goods, white);
    value(162, st.gross, black);
    value(186, st.operating, black);
    value(209, st.account[3], white);
    value(225, st.account[4], white);
    value(241, st.account[6], white);
    value(257, st.account[7], white);
    value(273, st.account[8], white);
    value(289, st.account[9], white);
    if (shows_scenario_income()) value(305, st.account[10], white);
    value(348, st.net, black);
}
