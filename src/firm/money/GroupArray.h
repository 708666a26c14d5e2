// The companies of the game, records from 1; record 1 is the player's.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "firm/money/Group.h"
#include "game/TickStep.h"

class GroupArray {
  public:
    // A constructed company of type 1 or 3; null for another type.
    static std::unique_ptr<Group> create_group(int16_t type);
    Group* get(int n) const { return n >= 1 && n <= size() ? groups[size_t(n) - 1].get() : nullptr; }
    bool is_deleted(int n) const { return get(n) == nullptr; }
    int size() const { return int(groups.size()); }
    // The new company's number, 0 for a type that makes none.
    int add_group(int16_t type, const char* name, const char* short_name = nullptr, int32_t colour = 0);
    // Loading: the company (null: an empty number) as the next number, and
    // the numbers the saved game lists as free, oldest first; the next new
    // company takes the last of them.
    int add_loaded(std::unique_ptr<Group> group);
    void set_free_ids(std::vector<int32_t> ids) { free_ids = std::move(ids); }
    const std::vector<int32_t>& get_free_ids() const { return free_ids; }
    void init_game() {}
    void delete_all() {
        groups.clear();
        free_ids.clear();
    }

    void process_new_day(int days);
    void process_new_month();
    void process_new_year();
    TickStep day_step, month_step, year_step;

  private:
    std::vector<std::unique_ptr<Group>> groups;
    std::vector<int32_t> free_ids;
};

extern GroupArray group_array;
