// A food lift between storeys; its capacity, the most orders it carries
// ("FOODLIFT" "maxOrder"), comes from the game parameter table.
#pragma once
#include <cstdint>

class FoodLift {
  public:
    static void load_constants();
    static void free_constants() { max_order = 0; }
    static int32_t get_max_order() { return max_order; }

  private:
    static inline int32_t max_order = 0;
};
