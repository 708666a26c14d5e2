// A food lift between storeys; its constants (the lift's capacity) come from
// the game parameter table.
#pragma once

class FoodLift {
  public:
    static void load_constants() {}
    static void free_constants() {}
};
