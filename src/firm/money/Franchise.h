// A franchise: a chain of restaurants of one company sharing budgets. Its
// 13660-byte block holds its number, company, name, budgets and the money
// book; beside it stands the member list (occupier ids, the founder first).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "firm/money/MoneyBook.h"

class Firm;

class Franchise : public MoneyBook {
  public:
    static constexpr int block_size = 13660;
    static constexpr int name_size = 65;
    static constexpr int32_t id_at = 0, group_at = 2, training_at = 13584, advertising_at = 13588,
                             founded_at = 13592, level_at = 13594, name_at = 13595;
    // Series beyond H1..H20.
    static constexpr int x_members = 21, x_consistency = 22;

    Franchise() : MoneyBook(franchise_money_layout, nullptr) { attach(block.data()); }
    Franchise(const Franchise&) = delete;
    Franchise& operator=(const Franchise&) = delete;

    // Number, company, the founder as first member with its name.
    void init(int16_t id, int16_t group_id, int16_t founder_id);
    int16_t get_id() const;
    // The company of the first live member, else the stored one.
    int16_t get_group_id() const;
    const char* get_name() const { return reinterpret_cast<const char*>(block.data() + name_at); }
    // At most 64 characters.
    void set_name(const char* name);
    uint8_t get_level() const { return block[level_at]; }
    const uint8_t* get_block() const { return block.data(); }
    const std::vector<int16_t>& get_firm_ids() const { return firm_ids; }
    // The block and the members as a saved game gives them.
    void restore(const uint8_t* in, std::vector<int16_t> members);

    int get_firm_count() const { return int(firm_ids.size()); }
    int16_t get_firm_id(int n) const { return n >= 1 && n <= get_firm_count() ? firm_ids[size_t(n) - 1] : 0; }
    // Member n (from 1), null when gone.
    Firm* get_firm(int n) const;
    // Appends the restaurant unless it is a member.
    void add_firm_id(int16_t id);
    // Removes member n and clears its franchise; the record stays when the
    // last member leaves.
    void remove_firm(int n);
    void remove_firm_id(int16_t id);

    float get_training_budget() const;
    float get_advertising_budget() const;
    // Set the franchise's budget and every member's.
    void set_training_budget(float value);
    void set_advertising_budget(float value);

    // Member count, staff, seats and the month's dishes, drinks and
    // customers summed, H1..H8 as means over the live members (entry 119),
    // and the consistency 0..100, which it returns.
    // The members' histories at `entry` (FirmTotals).
    int update_ratings(int entry = MoneyBook::current);

    void process_new_day(int) { update_ratings(); }
    // The members closed their month first.
    void process_new_month() {
        update_ratings(MoneyBook::current - 1);
        close_month();
    }
    void process_new_year() { close_year(); }

  private:
    std::array<uint8_t, block_size> block{};
    std::vector<int16_t> firm_ids;
};
