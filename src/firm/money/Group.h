// A company: the player's (`PlayerGroup`, type 1) or a computer-run one
// (`AiGroup`, type 3). Its 16612-byte block holds its identity, colour,
// cash, loan and the money book's accounts and statistics; beside it stand
// its stock, restaurant and supplier lists and its standing supply orders.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "firm/money/MoneyBook.h"

class Firm;
struct Supplier;
class PlayerGroup;
class AiGroup;

// A standing order of an ingredient from one of the company's suppliers
// (a 1-based position in its supplier list); bookkeeping only.
struct SupplyOrder {
    static constexpr int size = 6;
    int16_t supplier = 0;
    int16_t ingredient = 0;
    int16_t amount = 0;
    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);
};

// Counts and ratings over the live restaurants of a list of occupier ids,
// written into a book's entry 119: restaurant count (series 21), staff
// (H12) and seats (H17) summed, the ratings H1..H8 as means, and on request
// the month's dishes, drinks and customers (H9..H11) summed. The members'
// histories are read at `entry`: 119 during a month, 118 at its end, when
// the restaurants have already begun the next one.
struct FirmTotals {
    static constexpr int first_mean = 1, last_mean = 8, first_count = 9, last_count = 11;
    int count = 0, staff = 0, seats = 0;
    float mean_sum[last_mean + 1] = {};
    float count_sum[last_count + 1] = {};
    int8_t min_rating = 0, max_rating = 0;
    static FirmTotals of(const std::vector<int16_t>& firm_ids, int entry = MoneyBook::current);
    // Nothing without restaurants.
    void store(MoneyBook& book, bool with_counts) const;
};

// "GROUP" game parameters, read once at start; 0 until then.
struct GroupConstants {
    float cash_ai = 0, cash_sandbox = 0, deftc = 0, credit_multiple = 0;
};

class Group : public MoneyBook {
  public:
    static constexpr int block_size = 16612;
    static constexpr int16_t type_player = 1;
    static constexpr int16_t type_ai = 3;
    static constexpr int name_size = 31, short_name_size = 17, title_size = 65, default_name_size = 65;
    // Block offsets.
    static constexpr int32_t id_at = 0, type_at = 2, name_at = 3, short_name_at = 34, title_at = 51,
                             founded_at = 116, colour_at = 120, loan_at = 13444, extra_credit_at = 13448,
                             scenario_rate_at = 13456, franchise_count_at = 16532, deftc_at = 16540,
                             default_name_at = 16544;
    // Statistic series of the company beyond H1..H20.
    static constexpr int x_restaurants = 21, x_franchises = 22, x_cost_ratio = 23, x_satisfaction = 24;

    static inline GroupConstants constants;
    static void load_constants();

    virtual ~Group() = default;
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    virtual PlayerGroup* as_player_group() { return nullptr; }
    virtual AiGroup* as_ai_group() { return nullptr; }
    bool is_ai_group() const { return const_cast<Group*>(this)->as_ai_group() != nullptr; }

    // Number, names (cut to 30 and 16 characters), title, colour, today as
    // the founding date, the starting cash; a player company's tables.
    virtual void init(int16_t id, const char* name, const char* short_name, int32_t colour);

    int16_t get_id() const;
    uint8_t get_type() const { return block[type_at]; }
    const char* get_name() const { return text(name_at); }
    void set_company_name(const char* name);
    const char* get_short_name() const { return text(short_name_at); }
    const char* get_title() const { return text(title_at); }
    int32_t get_date_founded() const;
    int32_t get_colour() const;
    void set_colour(int32_t colour);
    const char* get_default_name() const { return text(default_name_at); }
    void set_default_name(const char* name);
    const uint8_t* get_block() const { return block.data(); }
    const std::vector<int16_t>& get_inventory_ids() const { return inventory_ids; }
    const std::vector<int16_t>& get_firm_ids() const { return firm_ids; }
    const std::vector<int16_t>& get_supplier_ids() const { return supplier_ids; }
    const std::vector<SupplyOrder>& get_supply_orders() const { return supply_orders; }
    // The block, lists and standing orders as a saved game gives them; the
    // type byte stays this class's and the texts stay terminated.
    void restore(const uint8_t* in, std::vector<int16_t> inventory, std::vector<int16_t> firms,
                 std::vector<int16_t> suppliers, std::vector<SupplyOrder> orders);

    // Restaurants by occupier id.
    int get_firm_count() const { return int(firm_ids.size()); }
    // Entry n (from 1), 0 outside the list.
    int16_t get_firm_id(int n) const { return n >= 1 && n <= get_firm_count() ? firm_ids[size_t(n) - 1] : 0; }
    // The restaurant of entry n, null when it is gone.
    Firm* get_firm(int n) const;
    void add_firm_id(int16_t id) { firm_ids.push_back(id); }
    void remove_firm_at(int n) {
        if (n >= 1 && n <= get_firm_count()) firm_ids.erase(firm_ids.begin() + (n - 1));
    }
    int16_t get_franchise_count() const;
    void set_franchise_count(int16_t count);
    // Restaurant count, staff and seats summed and H1..H8 as means over the
    // live restaurants (entry 119), the first restaurant's ratings refreshed
    // before; nothing without restaurants.
    void update_totals(int entry = MoneyBook::current);
    // A month's costs as they stand: 30 x this month's accounts 1 and 2,
    // the pay, training, advertising and upkeep of every restaurant, and this
    // month's accounts 8 and 9.
    float get_monthly_cost_estimate() const;

    // Cash is asset entry 0 (`get_cash`, `set_cash`, `add_cash`); no account is touched.
    void book_income(int account, float amount) { book_amount(account, amount); }
    float get_last_month_account(int account) const { return get_last_month_sum(account); }
    float get_last_month_income() const { return get_last_month_sum(0); }
    float get_last_month_other() const { return get_last_month_sum(10); }
    float get_last_month_result() const {
        return get_last_month_income() - get_last_month_expenses() + get_last_month_other();
    }

    // Loans.
    float get_loan() const;
    float get_extra_credit() const;
    void set_credit_limit(float extra_credit);
    float get_scenario_rate() const;
    void set_interest_rate(float rate);
    // Loan x rate / 1200: the scenario rate during a campaign scenario when
    // above 0, else the economy's.
    float get_monthly_interest() const;
    // max(0, assets - loan) x "GROUP" "CLMULT" - loan, plus the extra
    // credit during a campaign scenario.
    float get_credit_limit() const;
    void borrow(float amount);
    void repay(float amount);

    // Suppliers (supplier-table records) and standing orders, 1-based.
    void add_supplier(int16_t supplier) { supplier_ids.push_back(supplier); }
    int get_supplier_count() const { return int(supplier_ids.size()); }
    int16_t get_supplier_id(int n) const {
        return n >= 1 && n <= get_supplier_count() ? supplier_ids[size_t(n) - 1] : 0;
    }
    // The supplier-table record of entry n, null outside the list or table.
    const Supplier* get_supplier(int n) const;
    int get_entry_count() const { return int(supply_orders.size()); }
    SupplyOrder* get_supply_order(int n);
    // The last order of the pair, 0 when none.
    int find_supply_order(int16_t supplier, int16_t ingredient) const;
    // The new order's number; 0 when the pair has one already.
    int add_supply_order(int16_t supplier, int16_t ingredient, int16_t amount);
    void remove_supply_order(int n);
    void remove_all_supply_orders() { supply_orders.clear(); }

    // An AI company knows every ingredient.
    virtual bool knows_ingredient(int ingredient) const { return ingredient >= 1; }
    virtual void make_ingredient_available(int) {}
    virtual bool is_candidate_available(int) const { return false; }

    void process_new_day(int) {}
    // Interest as expense account 7, the totals, then the book's month step.
    void process_new_month();
    void process_new_year() { close_year(); }

  protected:
    Group() : MoneyBook(group_money_layout, nullptr) { attach(block.data()); }

  private:
    const char* text(int32_t at) const { return reinterpret_cast<const char*>(block.data() + at); }
    void put_text(int32_t at, int size, const char* value);
    float get_float(int32_t at) const;
    void set_float(int32_t at, float value);

    std::array<uint8_t, block_size> block{};
    std::vector<int16_t> inventory_ids;
    std::vector<int16_t> firm_ids;
    std::vector<int16_t> supplier_ids;
    std::vector<SupplyOrder> supply_orders;
};

// The player's company: its ingredient table (byte i for ingredient i,
// 1 available) and staff table (one byte per staff record).
class PlayerGroup : public Group {
  public:
    static constexpr int block_size = 13;
    PlayerGroup* as_player_group() override { return this; }
    void init(int16_t id, const char* name, const char* short_name, int32_t colour) override;
    bool knows_ingredient(int ingredient) const override;
    void make_ingredient_available(int ingredient) override;
    // Without the table, outside 1 .. record count or in another city than
    // the city view shows: false; else the availability byte.
    bool is_candidate_available(int record) const override;
    float training_multiplier = 1.0f;
    uint8_t enable_all_upgrade_items = 0;
    void pack_player(uint8_t* out) const;
    void unpack_player(const uint8_t* in);
    const std::vector<uint8_t>& get_ingredient_table() const { return ingredient_table; }
    const std::vector<uint8_t>& get_staff_table() const { return staff_table; }
    // A saved game's tables as stored (empty: none); their readers index
    // below these lengths.
    void restore_tables(std::vector<uint8_t> ingredients, std::vector<uint8_t> staff);

  private:
    std::vector<uint8_t> ingredient_table;
    std::vector<uint8_t> staff_table;
};

class AiGroup : public Group {
  public:
    AiGroup* as_ai_group() override { return this; }
};
