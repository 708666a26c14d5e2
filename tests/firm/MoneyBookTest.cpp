// The money book over bare record bytes: bookings against cash, sums,
// histories and profit ratio in the company's and the restaurant's block,
// the month and year steps, the history readers' ranges and the goal series.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "firm/money/MoneyBook.h"
#include "platform/system/ByteOrder.h"

namespace firm_test {
namespace {

float float_at(const std::vector<uint8_t>& b, int32_t at) {
    return std::bit_cast<float>(le::get_u32(b.data() + at));
}

struct Record {
    const char* name;
    const MoneyLayout* layout;
    int32_t size;
    int32_t cash_at;     // asset entry 0
    int32_t asset3_at;   // asset entry 3
    int32_t income_at;   // income history
    int32_t sums_at;     // this month's sums
    int32_t account_at;  // account histories
    int32_t ratio_at;    // H19
};

const Record records[] = {
    {"company", &group_money_layout, 16612, 13452, 16516 + 8, 13460, 16340, 8164, 5764},
    {"restaurant", &firm_money_layout, 13870, 13720, 13720 + 12, 12584, 13544, 7290, 5850},
    {"franchise", &franchise_money_layout, 13660, 1204, 1204 + 12, 4, 964, 8304, 6864},
};

enum class Op { income, expense, book, transfer };

struct Booking {
    const char* what;
    Op op;
    int account;  // the `to` entry of a transfer
    int from;
    float amount;
    int flag;
    float cash;       // change of asset entry 0
    float asset3;     // change of asset entry 3
    float month_sum;  // change of this month's sum of `account`
    float income;     // change of the income history entry 119
    float expense;    // change of the expense history entry 119
    float ratio;      // profit ratio afterwards
};

// Each row starts from cash 1000 and an income of 100 on account 0.
const Booking bookings[] = {
    {"income", Op::income, 0, 0, 50, 0, 50, 0, 50, 50, 0, 1},
    {"income, cash left alone", Op::income, 10, 0, 50, 1, 0, 0, 50, 50, 0, 1},
    {"income of 0", Op::income, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {"negative income", Op::income, 0, 0, -5, 0, 0, 0, 0, 0, 0, 1},
    {"income on account 11", Op::income, 11, 0, 50, 0, 0, 0, 0, 0, 0, 1},
    {"expense", Op::expense, 3, 0, 20, 0, -20, 0, 20, 0, 20, 0.8f},
    {"expense 8 leaves the ratio", Op::expense, 8, 0, 30, 0, -30, 0, 30, 0, 30, 1},
    {"expense 9 leaves the ratio", Op::expense, 9, 0, 30, 0, -30, 0, 30, 0, 30, 1},
    {"expense of 0", Op::expense, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {"book positive other income", Op::book, 10, 0, 40, 0, 40, 0, 40, 40, 0, 1},
    {"book negative other income", Op::book, 10, 0, -60, 0, -60, 0, -60, -60, 0, 1},
    {"book on an expense account", Op::book, 1, 0, 25, 0, 25, 0, 25, 0, 25, 0.75f},
    {"book 0", Op::book, 10, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {"transfer 0 to 3", Op::transfer, 3, 0, 100, 0, -100, 100, 0, 0, 0, 1},
    {"transfer 3 to 0", Op::transfer, 0, 3, 100, 0, 100, -100, 0, 0, 0, 1},
    {"transfer 0 to 3 with statistics", Op::transfer, 3, 0, 100, 1, -100, 100, 100, 0, 0, 1},
    {"transfer of 0", Op::transfer, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {"transfer to entry 5", Op::transfer, 5, 0, 100, 0, 0, 0, 0, 0, 0, 1},
};

TEST(MoneyBook, BookingsReachCashSumsHistoriesAndProfitRatio) {
    for (const Record& r : records)
        for (const Booking& b : bookings) {
            SCOPED_TRACE(std::string(r.name) + ": " + b.what);
            std::vector<uint8_t> bytes(size_t(r.size));
            MoneyBook book(*r.layout, bytes.data());
            book.set_cash(1000);
            book.add_income(0, 100);
            const int account = b.account >= 0 && b.account < 11 ? b.account : 0;
            const float sum_before = book.get_month_sum(account);
            switch (b.op) {
                case Op::income:
                    book.add_income(b.account, b.amount, b.flag);
                    break;
                case Op::expense:
                    book.add_expense(b.account, b.amount, b.flag);
                    break;
                case Op::book:
                    book.book_amount(b.account, b.amount, b.flag);
                    break;
                case Op::transfer:
                    book.transfer_between_accounts(b.account, b.from, b.amount, b.flag);
                    break;
            }
            EXPECT_FLOAT_EQ(float_at(bytes, r.cash_at), 1100 + b.cash);
            EXPECT_FLOAT_EQ(float_at(bytes, r.asset3_at), b.asset3);
            EXPECT_FLOAT_EQ(book.get_month_sum(account) - sum_before, b.month_sum);
            EXPECT_FLOAT_EQ(float_at(bytes, r.sums_at + 4 * account) - sum_before, b.month_sum);
            if (b.op != Op::transfer) {
                EXPECT_FLOAT_EQ(book.get_year_sum(account) - (account == 0 ? 100 : 0), b.month_sum);
                EXPECT_FLOAT_EQ(
                    float_at(bytes, r.account_at + 480 * account + 4 * 119) - (account == 0 ? 100 : 0),
                    b.month_sum);
            } else {
                EXPECT_FLOAT_EQ(book.get_year_sum(account), account == 0 ? 100 : 0)
                    << "a transfer is no booking";
            }
            EXPECT_FLOAT_EQ(float_at(bytes, r.income_at + 4 * 119), 100 + b.income);
            EXPECT_FLOAT_EQ(book.get_income_total(0), 100 + b.income);
            EXPECT_FLOAT_EQ(book.get_expense_total(0), b.expense);
            EXPECT_FLOAT_EQ(book.get_profit(0), 100 + b.income - b.expense);
            EXPECT_FLOAT_EQ(float_at(bytes, r.ratio_at + 4 * 119), b.ratio);
        }
}

TEST(MoneyBook, ProfitRatioIsZeroWithoutIncomeAndCompanyKeepsProfitAndCash) {
    std::vector<uint8_t> bytes(16612);
    MoneyBook book(group_money_layout, bytes.data());
    book.add_expense(3, 20);
    EXPECT_EQ(book.get_profit_ratio(), 0.0f);
    book.add_income(0, 50);
    EXPECT_FLOAT_EQ(float_at(bytes, 13460 + 2 * 480 + 4 * 119), 30) << "profit history";
    EXPECT_FLOAT_EQ(float_at(bytes, 13460 + 4 * 480 + 4 * 119), 30) << "cash history";
    EXPECT_FLOAT_EQ(book.get_month_expenses(), 20);
    EXPECT_FLOAT_EQ(book.get_month_extra(), 0);
    book.add_expense(2, 5);
    EXPECT_FLOAT_EQ(book.get_month_extra(), 5);
}

// Every history of the block gets a value at entries 0, 118 and 119; after
// one month step entry 118 holds the old 119 and 119 follows its rule.
TEST(MoneyBook, MonthStepShiftsEveryHistoryAndCarriesOrResets) {
    struct Expect {
        const MoneyLayout* layout;
        int32_t size;
        int series;
        std::set<int> carried;
    };
    const std::set<int> shared = {1, 2, 3, 4, 5, 6, 7, 8, 12, 17};
    auto with = [&](std::initializer_list<int> extra) {
        std::set<int> s = shared;
        s.insert(extra);
        return s;
    };
    const Expect expects[] = {
        {&firm_money_layout, 13870, 21, shared},
        {&franchise_money_layout, 13660, 22, with({21, 22})},
        {&group_money_layout, 16612, 24, with({21, 22, 24})},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.series);
        ASSERT_EQ(e.layout->series_count, e.series);
        std::vector<uint8_t> bytes(size_t(e.size));
        MoneyBook book(*e.layout, bytes.data());
        for (int s = 1; s <= e.series; ++s) {
            book.set_history(s, 0, 1);
            book.set_history(s, 1, 2);
            book.set_history(s, 118, float(s));
            book.set_history(s, 119, float(s + 40));
        }
        for (int a = 0; a < 11; ++a) book.add_expense(a, float(a + 1));
        book.add_income(0, 500);
        book.set_loan_history(119, 300);
        book.set_interest_history(119, 3);
        book.set_asset(3, 70);
        const float ratio = book.get_profit_ratio();
        const float cash = book.get_cash();
        book.close_month();
        for (int s = 1; s <= e.series; ++s) {
            SCOPED_TRACE(s);
            const float old119 = s == MoneyBook::h_profit_ratio ? ratio : float(s + 40);
            EXPECT_FLOAT_EQ(book.get_history(s, 0), 2);
            EXPECT_FLOAT_EQ(book.get_history(s, 118), old119);
            EXPECT_FLOAT_EQ(book.get_history(s, 119), e.carried.count(s) ? old119 : 0.0f);
        }
        for (int a = 0; a < 11; ++a) {
            EXPECT_FLOAT_EQ(book.get_account_history(a, 118), float(a + 1) + (a == 0 ? 500 : 0));
            EXPECT_EQ(book.get_account_history(a, 119), 0.0f);
            EXPECT_FLOAT_EQ(book.get_last_month_sum(a), float(a + 1) + (a == 0 ? 500 : 0));
            EXPECT_EQ(book.get_month_sum(a), 0.0f);
            EXPECT_FLOAT_EQ(book.get_year_sum(a), float(a + 1) + (a == 0 ? 500 : 0)) << "until the year step";
        }
        EXPECT_FLOAT_EQ(book.get_income_total(-1), 500);
        EXPECT_EQ(book.get_income_total(0), 0.0f);
        EXPECT_FLOAT_EQ(book.get_expense_total(-1), 66);
        EXPECT_EQ(book.get_expense_total(0), 0.0f);
        EXPECT_FLOAT_EQ(book.get_last_month_expenses(), 54);
        EXPECT_FLOAT_EQ(book.get_last_month_extra(), 5);
        EXPECT_FLOAT_EQ(book.get_cash(), cash) << "the entries stay";
        if (e.layout->snapshot_at >= 0) {
            EXPECT_FLOAT_EQ(book.get_last_month_assets(), cash + 70);
        }
        if (e.layout->loan_at >= 0) {
            EXPECT_FLOAT_EQ(book.get_loan_history(119), 300) << "loan carries";
            EXPECT_FLOAT_EQ(book.get_cash_history(119), cash) << "cash carries";
            EXPECT_FLOAT_EQ(book.get_cash_history(118), cash);
            EXPECT_FLOAT_EQ(book.get_interest_history(118), 3);
            EXPECT_EQ(book.get_interest_history(119), 0.0f);
            EXPECT_FLOAT_EQ(float_at(bytes, 13460 + 2 * 480 + 4 * 118), 500 - 66) << "profit moved";
        }
    }
}

TEST(MoneyBook, YearStepAfterTheMonthStepOnJanuaryFirst) {
    std::vector<uint8_t> bytes(13870);
    MoneyBook book(firm_money_layout, bytes.data());
    book.add_income(0, 10);
    book.close_month();
    book.add_income(0, 30);
    // December ends: the month step, then the year step.
    book.close_month();
    book.close_year();
    EXPECT_FLOAT_EQ(book.get_last_month_sum(0), 30);
    EXPECT_FLOAT_EQ(book.get_last_year_sum(0), 40);
    EXPECT_EQ(book.get_year_sum(0), 0.0f);
    EXPECT_EQ(book.get_month_sum(0), 0.0f);
    book.add_expense(1, 4);
    book.add_expense(6, 2);
    book.close_month();
    book.close_year();
    EXPECT_FLOAT_EQ(book.get_last_year_extra(), 4);
    EXPECT_FLOAT_EQ(book.get_last_year_expenses(), 6);
    EXPECT_EQ(book.get_last_year_sum(0), 0.0f);
}

TEST(MoneyBook, HistoryReadersHoldTheirRanges) {
    std::vector<uint8_t> bytes(13660);
    MoneyBook book(franchise_money_layout, bytes.data());
    // Account 5 gets e + 1 in entry e of its history; income likewise.
    for (int month = 0; month < 120; ++month) {
        if (month) book.close_month();
        book.add_expense(5, float(month + 1));
        book.add_expense(1, 1);
        book.add_income(0, float(month + 1));
    }
    EXPECT_FLOAT_EQ(book.get_account_history(5, 119), 120);
    struct Case {
        int n;
        float sum;  // of the n months before this one
    };
    for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{1, 119}, Case{2, 237}, Case{119, 119 * 120 / 2},
                         Case{500, 119 * 120 / 2}}) {
        SCOPED_TRACE(c.n);
        EXPECT_FLOAT_EQ(book.sum_history(5, c.n), c.sum);
        EXPECT_FLOAT_EQ(book.sum_history_expenses(c.n), c.sum + float(std::clamp(c.n, 0, 119)));
        EXPECT_FLOAT_EQ(book.sum_history_extra(c.n), float(std::clamp(c.n, 0, 119)));
    }
    EXPECT_EQ(book.sum_history(11, 5), 0.0f);
    for (const int n : {0, -1, -118, -119}) EXPECT_FLOAT_EQ(book.get_income_total(n), float(120 + n)) << n;
    for (const int n : {1, -120, 119}) {
        EXPECT_EQ(book.get_income_total(n), 0.0f) << n;
        EXPECT_EQ(book.get_expense_total(n), 0.0f) << n;
        EXPECT_EQ(book.get_profit(n), 0.0f) << n;
    }
}

TEST(MoneyBook, GoalSeriesReadTheirStatistics) {
    std::vector<uint8_t> bytes(16612);
    MoneyBook book(group_money_layout, bytes.data());
    for (int s = 1; s <= 24; ++s) book.set_history(s, 118, float(s));
    const int expected[9] = {0, 7, 19, 16, 18, 11, 14, 15, 20};
    for (int k = 1; k <= 8; ++k) EXPECT_FLOAT_EQ(book.get_goal_series(k, 118), float(expected[k])) << k;
    EXPECT_EQ(book.get_goal_series(0, 118), 0.0f);
    EXPECT_EQ(book.get_goal_series(9, 118), 0.0f);
    EXPECT_EQ(book.get_goal_series(1, 120), 0.0f);
    // The one int16 series, at the company's customer count offset.
    EXPECT_EQ(le::get_i16(bytes.data() + 2644 + 2 * 118), 11);
}

TEST(MoneyBook, IntegerSeriesTruncateAndHoldToTheirWidth) {
    std::vector<uint8_t> bytes(13870);
    MoneyBook book(firm_money_layout, bytes.data());
    struct Case {
        int series;
        float value, stored;
        int32_t at;
    };
    for (const Case c : {Case{1, 64.9f, 64, 210}, Case{1, 300, 127, 210}, Case{11, 40000, 32767, 2730},
                         Case{11, -7.5f, -7, 2730}, Case{11, std::nanf(""), 0, 2730}}) {
        book.set_history(c.series, 119, c.value);
        EXPECT_EQ(book.get_history(c.series, 119), c.stored) << c.value;
        const int32_t p = c.at + (c.series == 1 ? 119 : 238);
        EXPECT_EQ(c.series == 1 ? float(int8_t(bytes[size_t(p)])) : float(le::get_i16(bytes.data() + p)),
                  c.stored);
    }
}

}  // namespace
}  // namespace firm_test
