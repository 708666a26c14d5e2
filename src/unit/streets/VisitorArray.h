// The visitor groups of the game (1-based): for now each group's target
// restaurant, which the month step clears.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/TickStep.h"
#include "unit/UnitRecords.h"

struct Visitor {
    int16_t restaurant = 0;  // occupier number of the target restaurant, 0 for none
    std::string name;
    UnitLook look;  // its members' own look when it names a head or a body
};

class VisitorArray {
  public:
    Visitor* get(int n) { return n >= 1 && n <= size() ? &visitors[size_t(n) - 1] : nullptr; }
    int size() const { return int(visitors.size()); }
    // The new visitor group's id.
    int add_visitor() {
        visitors.emplace_back();
        return size();
    }
    void clear_restaurant_links() {
        for (Visitor& v : visitors) v.restaurant = 0;
    }
    // The visitor parameters from the game parameter table.
    void load_params() {}
    void clear() { visitors.clear(); }
    // One step of the visitor generation; the generation comes with the
    // streets.
    void process() { process_step.mark(); }
    TickStep process_step;

  private:
    std::vector<Visitor> visitors;
};

extern VisitorArray visitor_array;
