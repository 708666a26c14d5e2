// A food lift between storeys: one lift item per storey, in storey order.
// Its capacity, the most orders it carries ("FOODLIFT" "maxOrder"), comes
// from the game parameter table.
#pragma once
#include <cstddef>
#include <cstdint>

#include "interior/IdList.h"

class FoodLift {
  public:
    static void load_constants();
    static void free_constants() { max_order = 0; }
    static int32_t get_max_order() { return max_order; }

    // The restaurant's active orders at this lift not yet served.
    int count_orders() const;
    int get_item_count() const { return item_ids.size(); }
    // Entry 1 to the count, 0 outside.
    int32_t get_item_id(int n) const { return item_ids.get(n); }
    void add_item_id(int32_t item) { item_ids.add(item); }
    // The item list, for its array dump in saved games.
    DynArray& get_item_list() { return item_ids.array(); }
    const DynArray& get_item_list() const { return item_ids.array(); }
    // The lift's item on that floor; 0 none.
    int32_t get_item_on_floor(int16_t floor_id) const;
    // While any of its items is used or has a use point taken.
    bool is_in_use() const;

    int16_t id = 0;       // own record number
    int16_t firm_id = 0;  // the restaurant's occupier id

  private:
    static inline int32_t max_order = 0;
    IdList<int32_t> item_ids{2};
};
