// The franchises of the game by id (from 1): chains of restaurants of one
// company, with their day, month and year steps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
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
    void init_game() {}
    void delete_all() { franchises.clear(); }
    TickStep day_step, month_step, year_step;

  private:
    std::vector<std::unique_ptr<Franchise>> franchises;
};

extern FranchiseArray franchise_array;
