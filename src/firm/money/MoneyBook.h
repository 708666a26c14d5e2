// The money and statistics of a restaurant, a franchise or a company, kept in
// the record's own byte block (it does not own the bytes): 11 accounts
// (0 sales, 1..9 expenses, 10 other income), their sums of this and last
// month and year, 120-month histories (entry 119 the current month), five
// asset entries (0 the cash) and the statistic series H1..H20 with the
// record's extras. Fields are little-endian at the offsets of the record's
// `MoneyLayout`.
#pragma once
#include <array>
#include <cstdint>

enum class SeriesElem : uint8_t { i8, i16, f32 };

// One 120-entry history: its offset, element and whether the month step
// carries entry 118's value into the new entry 119 (else it starts at 0).
struct MoneySeries {
    int32_t at = -1;
    SeriesElem elem = SeriesElem::f32;
    bool carry = false;
};

struct MoneyLayout {
    static constexpr int max_series = 24;
    int32_t income_at = -1;    // float[120] total income per month
    int32_t expense_at = -1;   // float[120] total expense per month
    int32_t sums_at = -1;      // float[11] x4: this month, this year, last month, last year
    int32_t accounts_at = -1;  // float[11][120]
    int32_t assets_at = -1;    // float[5]; with cash_at set, float[4] of entries 1..4
    int32_t cash_at = -1;      // asset entry 0 kept apart (the company's cash), -1 none
    int32_t snapshot_at = -1;  // float[5] last month's asset entries, -1 none
    // The company's own histories (-1 none): profit and cash are kept by
    // the book, loan and interest by the company.
    int32_t profit_at = -1, loan_at = -1, cash_history_at = -1, interest_at = -1;
    // Series 1..20 are H1..H20, then the record's extras in block order.
    int series_count = 0;
    std::array<MoneySeries, max_series> series{};
};

// Block layouts of the three records.
extern const MoneyLayout firm_money_layout;
extern const MoneyLayout franchise_money_layout;
extern const MoneyLayout group_money_layout;

class MoneyBook {
  public:
    static constexpr int account_count = 11;
    static constexpr int asset_count = 5;
    static constexpr int history_size = 120;
    static constexpr int current = history_size - 1;
    // Series numbers the book itself reads or writes.
    static constexpr int h_food_rating = 2, h_service_rating = 3, h_profit_ratio = 19;

    MoneyBook(const MoneyLayout& layout, uint8_t* bytes) : layout(&layout), bytes(bytes) {}
    void attach(uint8_t* block) { bytes = block; }

    // Bookings: nothing for an amount not above 0 or an account outside
    // 0..10; a flag other than 0 leaves the cash alone.
    void add_income(int account, float amount, int flag = 0);
    void add_expense(int account, float amount, int flag = 0);
    // An amount of either sign (not 0) to the cash and to the income
    // (accounts 0 and 10) or expense total (1..9).
    void book_amount(int account, float amount, int flag = 0);
    // Moves the amount from asset entry `from` to `to`; flag 0 leaves the
    // statistics, another flag adds it to this month's sum of account `to`.
    void transfer_between_accounts(int to, int from, float amount, int flag = 0);

    float get_month_sum(int account) const { return sum(0, account); }
    float get_month_extra() const { return extra(0); }
    float get_month_expenses() const { return expenses(0); }
    float get_year_sum(int account) const { return sum(1, account); }
    float get_year_extra() const { return extra(1); }
    float get_year_expenses() const { return expenses(1); }
    float get_last_month_sum(int account) const { return sum(2, account); }
    float get_last_month_extra() const { return extra(2); }
    float get_last_month_expenses() const { return expenses(2); }
    float get_last_year_sum(int account) const { return sum(3, account); }
    float get_last_year_extra() const { return extra(3); }
    float get_last_year_expenses() const { return expenses(3); }

    // Over the n complete months before this one (n held to 0..119).
    float sum_history(int account, int n) const;
    float sum_history_extra(int n) const { return sum_history(1, n) + sum_history(2, n); }
    float sum_history_expenses(int n) const;

    // n from 0 (this month) down to -119; 0 outside.
    float get_income_total(int n) const { return month_entry(layout->income_at, n); }
    float get_expense_total(int n) const { return month_entry(layout->expense_at, n); }
    float get_profit(int n) const { return get_income_total(n) - get_expense_total(n); }

    float get_account_history(int account, int entry) const;
    // Series s (1..series_count) entry 0..119 as a float; 0 outside.
    float get_history(int s, int entry) const;
    // Stored in the series' element (integers truncated and held to range).
    void set_history(int s, int entry, float value);
    float get_profit_ratio() const { return get_history(h_profit_ratio, current); }
    // Goal series k 1..8 at entry h; 0 for another k or h.
    float get_goal_series(int k, int h) const;

    float get_asset(int entry) const;
    void set_asset(int entry, float value);
    float get_assets() const;
    float get_last_month_assets() const;
    float get_cash() const { return get_asset(0); }
    void set_cash(float value) { set_asset(0, value); }
    void add_cash(float amount) { set_cash(get_cash() + amount); }
    // The company's extra histories at entry 0..119 (0 without them).
    float get_loan_history(int entry) const { return entry_at(layout->loan_at, entry); }
    void set_loan_history(int entry, float v) { put_entry(layout->loan_at, entry, v); }
    float get_interest_history(int entry) const { return entry_at(layout->interest_at, entry); }
    void set_interest_history(int entry, float v) { put_entry(layout->interest_at, entry, v); }
    float get_cash_history(int entry) const { return entry_at(layout->cash_history_at, entry); }

    // Month step: sums to last month's, every history shifted by one with
    // entry 119 carried or reset, asset snapshot. Year step: this year's
    // sums to last year's.
    // With carry_all every statistic series carries (a computer-run
    // restaurant keeps its script's values).
    void close_month(bool carry_all = false);
    void close_year();

  private:
    float sum(int which, int account) const;
    float extra(int which) const { return sum(which, 1) + sum(which, 2); }
    float expenses(int which) const;
    void set_sum(int which, int account, float value);
    float month_entry(int32_t at, int n) const {
        return n <= 0 && n >= -current ? entry_at(at, current + n) : 0;
    }
    float entry_at(int32_t at, int entry) const;
    void put_entry(int32_t at, int entry, float value);
    void add_entry(int32_t at, int entry, float amount) {
        put_entry(at, entry, entry_at(at, entry) + amount);
    }
    void book(int account, float income, float expense, float cash, int flag);
    void update_profit_ratio();
    void shift(const MoneySeries& s);

    const MoneyLayout* layout;
    uint8_t* bytes;
};
