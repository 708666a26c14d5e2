// A food lift between storeys; its capacity, the most orders it carries
// ("FOODLIFT" "maxOrder"), comes from the game parameter table.
#pragma once
#include <cstdint>

class FoodLift {
  public:
    static void load_constants();
    static void free_constants() { max_order = 0; }
    static int32_t get_max_order() { return max_order; }

    // The restaurant's active orders at this lift not yet served.
    int count_orders() const;

    int16_t id = 0;       // own record number
    int16_t firm_id = 0;  // the restaurant's occupier id

  private:
    static inline int32_t max_order = 0;
};
