// The occupiers of every city by number (1-based); it owns them. A removed
// occupier's number is free again for the next one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "city/Occupier.h"

class OccupierArray {
  public:
    Occupier* get(int n) const;
    bool is_deleted(int n) const { return get(n) == nullptr; }
    int size() const { return int(occupiers.size()); }

    // Creates a restaurant of the company in the city and registers it in
    // the firm array, the city and the company; its occupier number.
    int16_t add_firm(int16_t city, int16_t company);
    // Unlinks the occupier from its city and every list and deletes it.
    void remove(int n);
    void init() {}
    void deinit();

  private:
    int16_t add(std::unique_ptr<Occupier> occupier);

    std::vector<std::unique_ptr<Occupier>> occupiers;
};

extern OccupierArray occupier_array;
