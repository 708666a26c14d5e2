#include "firm/money/MoneyBook.h"

#include <algorithm>
#include <cmath>

#include "platform/system/ByteOrder.h"

namespace {

constexpr int32_t elem_size(SeriesElem e) {
    return e == SeriesElem::i8 ? 1 : e == SeriesElem::i16 ? 2 : 4;
}

constexpr int32_t history_bytes(SeriesElem e) {
    return elem_size(e) * MoneyBook::history_size;
}

constexpr int32_t float_history = history_bytes(SeriesElem::f32);
constexpr int32_t sums_bytes = 4 * MoneyBook::account_count;

struct SeriesKind {
    SeriesElem elem;
    bool carry;
};

// H1..H20: the ratings and levels carry, the month's counts and shares
// start at 0; staff and seat counts carry.
constexpr SeriesKind shared_series[20] = {
    {SeriesElem::i8, true},   {SeriesElem::f32, true},  {SeriesElem::f32, true},  {SeriesElem::i8, true},
    {SeriesElem::i8, true},   {SeriesElem::i8, true},   {SeriesElem::f32, true},  {SeriesElem::i8, true},
    {SeriesElem::i16, false}, {SeriesElem::i16, false}, {SeriesElem::i16, false}, {SeriesElem::i16, true},
    {SeriesElem::f32, false}, {SeriesElem::f32, false}, {SeriesElem::f32, false}, {SeriesElem::f32, false},
    {SeriesElem::i16, true},  {SeriesElem::f32, false}, {SeriesElem::f32, false}, {SeriesElem::f32, false},
};

// The series stand one after another from `at`: H1..H20, then the extras.
template <size_t N>
constexpr MoneyLayout with_series(MoneyLayout l, int32_t at, const SeriesKind (&extras)[N]) {
    l.series_count = 0;
    auto push = [&](SeriesKind k) {
        l.series[size_t(l.series_count++)] = {at, k.elem, k.carry};
        at += history_bytes(k.elem);
    };
    for (const SeriesKind& k : shared_series) push(k);
    for (const SeriesKind& k : extras) push(k);
    return l;
}

// Cost ratio.
constexpr SeriesKind firm_extras[] = {{SeriesElem::f32, false}};
// Member count, consistency.
constexpr SeriesKind franchise_extras[] = {{SeriesElem::i16, true}, {SeriesElem::i16, true}};
// Restaurant count, franchise count, cost ratio, average satisfaction.
constexpr SeriesKind group_extras[] = {
    {SeriesElem::i16, true}, {SeriesElem::i16, true}, {SeriesElem::f32, false}, {SeriesElem::f32, true}};

// A restaurant's or franchise's block: income and expense histories one
// after the other, the cash as asset entry 0.
constexpr MoneyLayout record_layout(int32_t income_at, int32_t sums_at, int32_t accounts_at,
                                    int32_t assets_at, int32_t snapshot_at) {
    return {.income_at = income_at,
            .expense_at = income_at + float_history,
            .sums_at = sums_at,
            .accounts_at = accounts_at,
            .assets_at = assets_at,
            .snapshot_at = snapshot_at};
}

constexpr MoneyLayout firm_layout =
    with_series(record_layout(12584, 13544, 7290, 13720, 13740), 210, firm_extras);
constexpr MoneyLayout franchise_layout =
    with_series(record_layout(4, 964, 8304, 1204, 1140), 1224, franchise_extras);

// The company's six float histories from 13460: income, expense, profit,
// loan, cash, interest paid; its cash stands apart from entries 1..4.
constexpr MoneyLayout group_layout = with_series({.income_at = 13460,
                                                  .expense_at = 13460 + float_history,
                                                  .sums_at = 16340,
                                                  .accounts_at = 8164,
                                                  .assets_at = 16516,
                                                  .cash_at = 13452,
                                                  .profit_at = 13460 + 2 * float_history,
                                                  .loan_at = 13460 + 3 * float_history,
                                                  .cash_history_at = 13460 + 4 * float_history,
                                                  .interest_at = 13460 + 5 * float_history},
                                                 124, group_extras);

constexpr int32_t series_end(const MoneyLayout& l) {
    const MoneySeries& s = l.series[size_t(l.series_count - 1)];
    return s.at + history_bytes(s.elem);
}

// The series end where the next field of each block begins.
static_assert(firm_layout.series[18].at == 5850 && series_end(firm_layout) == firm_layout.accounts_at);
static_assert(franchise_layout.series[20].at == 7824 && series_end(franchise_layout) == 8304);
static_assert(group_layout.series[23].at == 7684 && series_end(group_layout) == group_layout.accounts_at);
static_assert(group_layout.accounts_at + 11 * float_history == 13444);
static_assert(group_layout.interest_at + float_history == group_layout.sums_at);
static_assert(group_layout.sums_at + 4 * sums_bytes == group_layout.assets_at);
static_assert(firm_layout.sums_at + 4 * sums_bytes == firm_layout.assets_at);
static_assert(franchise_layout.sums_at + 4 * sums_bytes == franchise_layout.snapshot_at);

bool valid_account(int account) {
    return account >= 0 && account < MoneyBook::account_count;
}

bool valid_entry(int entry) {
    return entry >= 0 && entry < MoneyBook::history_size;
}

// Goal series 1..8 as statistic series.
constexpr int goal_series[8] = {7, 19, 16, 18, 11, 14, 15, 20};

}  // namespace

using le::get_f32;
using le::put_f32;

const MoneyLayout firm_money_layout = firm_layout;
const MoneyLayout franchise_money_layout = franchise_layout;
const MoneyLayout group_money_layout = group_layout;

float MoneyBook::entry_at(int32_t at, int entry) const {
    return at >= 0 && valid_entry(entry) ? get_f32(bytes + at + 4 * entry) : 0.0f;
}

void MoneyBook::put_entry(int32_t at, int entry, float value) {
    if (at >= 0 && valid_entry(entry)) put_f32(bytes + at + 4 * entry, value);
}

float MoneyBook::sum(int which, int account) const {
    return valid_account(account) ? get_f32(bytes + layout->sums_at + which * sums_bytes + 4 * account)
                                  : 0.0f;
}

void MoneyBook::set_sum(int which, int account, float value) {
    put_f32(bytes + layout->sums_at + which * sums_bytes + 4 * account, value);
}

float MoneyBook::expenses(int which) const {
    float total = 0;
    for (int a = 1; a <= 9; ++a) total += sum(which, a);
    return total;
}

float MoneyBook::sum_history(int account, int n) const {
    n = std::clamp(n, 0, current);
    float total = 0;
    for (int e = current - n; e < current; ++e) total += get_account_history(account, e);
    return total;
}

float MoneyBook::sum_history_expenses(int n) const {
    float total = 0;
    for (int a = 1; a <= 9; ++a) total += sum_history(a, n);
    return total;
}

float MoneyBook::get_account_history(int account, int entry) const {
    return valid_account(account) ? entry_at(layout->accounts_at + account * float_history, entry) : 0.0f;
}

void MoneyBook::book(int account, float income, float expense, float cash, int flag) {
    const float amount = income + expense;
    add_entry(layout->income_at, current, income);
    add_entry(layout->expense_at, current, expense);
    set_sum(0, account, sum(0, account) + amount);
    set_sum(1, account, sum(1, account) + amount);
    add_entry(layout->accounts_at + account * float_history, current, amount);
    if (flag == 0) add_cash(cash);
    put_entry(layout->profit_at, current, get_profit(0));
    put_entry(layout->cash_history_at, current, get_cash());
    update_profit_ratio();
}

void MoneyBook::add_income(int account, float amount, int flag) {
    if (amount > 0 && valid_account(account)) book(account, amount, 0, amount, flag);
}

void MoneyBook::add_expense(int account, float amount, int flag) {
    if (amount > 0 && valid_account(account)) book(account, 0, amount, -amount, flag);
}

void MoneyBook::book_amount(int account, float amount, int flag) {
    if (amount == 0 || !valid_account(account)) return;
    const bool income = account == 0 || account == 10;
    book(account, income ? amount : 0, income ? 0 : amount, amount, flag);
}

void MoneyBook::transfer_between_accounts(int to, int from, float amount, int flag) {
    if (amount == 0 || to < 0 || to >= asset_count || from < 0 || from >= asset_count) return;
    set_asset(from, get_asset(from) - amount);
    set_asset(to, get_asset(to) + amount);
    if (flag != 0) set_sum(0, to, sum(0, to) + amount);
    put_entry(layout->cash_history_at, current, get_cash());
}

// (income - expense + this month's accounts 8 and 9) / income, 0 without income.
void MoneyBook::update_profit_ratio() {
    const float income = get_income_total(0);
    const float ratio = income == 0 ? 0.0f : (income - get_expense_total(0) + sum(0, 8) + sum(0, 9)) / income;
    set_history(h_profit_ratio, current, ratio);
}

float MoneyBook::get_history(int s, int entry) const {
    if (s < 1 || s > layout->series_count || !valid_entry(entry)) return 0;
    const MoneySeries& series = layout->series[size_t(s - 1)];
    const uint8_t* p = bytes + series.at + elem_size(series.elem) * entry;
    switch (series.elem) {
        case SeriesElem::i8:
            return float(int8_t(p[0]));
        case SeriesElem::i16:
            return float(le::get_i16(p));
        case SeriesElem::f32:
            return get_f32(p);
    }
    return 0;
}

void MoneyBook::set_history(int s, int entry, float value) {
    if (s < 1 || s > layout->series_count || !valid_entry(entry)) return;
    const MoneySeries& series = layout->series[size_t(s - 1)];
    uint8_t* p = bytes + series.at + elem_size(series.elem) * entry;
    const float whole = std::isnan(value) ? 0.0f : std::trunc(value);
    switch (series.elem) {
        case SeriesElem::i8:
            p[0] = uint8_t(int8_t(std::clamp(whole, -128.0f, 127.0f)));
            break;
        case SeriesElem::i16:
            le::put_u16(p, uint16_t(int16_t(std::clamp(whole, -32768.0f, 32767.0f))));
            break;
        case SeriesElem::f32:
            put_f32(p, value);
            break;
    }
}

float MoneyBook::get_goal_series(int k, int h) const {
    return k >= 1 && k <= 8 ? get_history(goal_series[k - 1], h) : 0.0f;
}

float MoneyBook::get_asset(int entry) const {
    if (entry < 0 || entry >= asset_count) return 0;
    if (layout->cash_at >= 0)
        return get_f32(bytes + (entry == 0 ? layout->cash_at : layout->assets_at + 4 * (entry - 1)));
    return get_f32(bytes + layout->assets_at + 4 * entry);
}

void MoneyBook::set_asset(int entry, float value) {
    if (entry < 0 || entry >= asset_count) return;
    if (layout->cash_at >= 0)
        put_f32(bytes + (entry == 0 ? layout->cash_at : layout->assets_at + 4 * (entry - 1)), value);
    else
        put_f32(bytes + layout->assets_at + 4 * entry, value);
}

float MoneyBook::get_assets() const {
    float total = 0;
    for (int e = 0; e < asset_count; ++e) total += get_asset(e);
    return total;
}

float MoneyBook::get_last_month_assets() const {
    float total = 0;
    if (layout->snapshot_at >= 0)
        for (int e = 0; e < asset_count; ++e) total += get_f32(bytes + layout->snapshot_at + 4 * e);
    return total;
}

void MoneyBook::shift(const MoneySeries& s) {
    if (s.at < 0) return;
    const int32_t size = elem_size(s.elem);
    uint8_t* p = bytes + s.at;
    std::copy(p + size, p + history_bytes(s.elem), p);
    if (!s.carry) std::fill(p + current * size, p + history_bytes(s.elem), uint8_t(0));
}

void MoneyBook::close_month(bool carry_all) {
    for (int a = 0; a < account_count; ++a) {
        set_sum(2, a, sum(0, a));
        set_sum(0, a, 0);
    }
    put_entry(layout->cash_history_at, current, get_cash());
    for (int i = 0; i < layout->series_count; ++i) {
        MoneySeries s = layout->series[size_t(i)];
        s.carry = s.carry || carry_all;
        shift(s);
    }
    for (int a = 0; a < account_count; ++a)
        shift({layout->accounts_at + a * float_history, SeriesElem::f32, false});
    for (int32_t at : {layout->income_at, layout->expense_at, layout->profit_at, layout->interest_at})
        shift({at, SeriesElem::f32, false});
    for (int32_t at : {layout->loan_at, layout->cash_history_at}) shift({at, SeriesElem::f32, true});
    if (layout->snapshot_at >= 0)
        for (int e = 0; e < asset_count; ++e) put_f32(bytes + layout->snapshot_at + 4 * e, get_asset(e));
}

void MoneyBook::close_year() {
    for (int a = 0; a < account_count; ++a) {
        set_sum(3, a, sum(1, a));
        set_sum(1, a, 0);
    }
}
