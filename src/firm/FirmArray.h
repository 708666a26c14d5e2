// The occupier ids of the game's restaurants in the order they were added
// (1-based). The occupier array owns the restaurants.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/TickStep.h"

class Firm;

class FirmArray {
  public:
    int size() const { return int(firm_ids.size()); }
    // Entry n (from 1), 0 outside the list.
    int16_t get_id(int n) const { return n >= 1 && n <= size() ? firm_ids[size_t(n) - 1] : 0; }
    // The restaurant of entry n, null outside the list or when it is gone.
    Firm* get(int n) const;
    void add(int16_t id) { firm_ids.push_back(id); }
    void remove(int n) {
        if (n >= 1 && n <= size()) firm_ids.erase(firm_ids.begin() + (n - 1));
    }
    void clear() { firm_ids.clear(); }
    // The whole list, for the saved game.
    const std::vector<int16_t>& get_ids() const { return firm_ids; }
    void set_ids(std::vector<int16_t> ids) { firm_ids = std::move(ids); }
    void init_game() {}
    void delete_all() { clear(); }

    // The processing cursor: the entry whose business step runs next (from
    // 1). Saved games do not keep it.
    int get_cursor() const { return cursor; }
    void reset_cursor() { cursor = 1; }
    void set_cursor(int n) { cursor = n; }

    // A frame of every restaurant's people, then one business step of the
    // restaurant at the cursor; the cursor then moves on, wrapping to 1.
    void process();
    // The day, month and year steps of every restaurant.
    void process_new_day(int days);
    void process_new_month();
    void process_new_year();
    TickStep day_step, month_step, year_step;

  private:
    std::vector<int16_t> firm_ids;
    int cursor = 1;
};

extern FirmArray firm_array;
