// The franchises of the game by id (from 1): chains of restaurants of one
// company, with their day, month and year steps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "firm/money/Franchise.h"
#include "game/TickStep.h"

class FranchiseArray {
  public:
    // A franchise of the company founded by the restaurant; its id.
    int16_t create_franchise(int16_t firm_id, int16_t group_id);
    // Null when empty or out of range.
    Franchise* get(int id) const {
        return id >= 1 && id <= size() ? franchises[size_t(id) - 1].get() : nullptr;
    }
    bool is_deleted(int id) const { return get(id) == nullptr; }
    int size() const { return int(franchises.size()); }

    void process_new_day(int days);
    void process_new_month();
    void process_new_year();
    // Loading: the franchise (null: an empty number) as the next number, and
    // the numbers the saved game lists as free, oldest first; the next new
    // franchise takes the last of them.
    int add_loaded(std::unique_ptr<Franchise> franchise);
    void set_free_ids(std::vector<int32_t> ids) { free_ids = std::move(ids); }
    const std::vector<int32_t>& get_free_ids() const { return free_ids; }
    void init_game() {}
    void delete_all() {
        franchises.clear();
        free_ids.clear();
    }
    TickStep day_step, month_step, year_step;

  private:
    std::vector<std::unique_ptr<Franchise>> franchises;
    std::vector<int32_t> free_ids;
};

extern FranchiseArray franchise_array;
