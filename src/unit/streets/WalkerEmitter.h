// A point of a city where pedestrians come from and go back to, with the
// visitors waiting there.
#pragma once
#include <cstdint>

#include "core/memory/DynArray.h"

class WalkerEmitter {
  public:
    // The stored fixed part; the visitor list follows it.
    static constexpr int block_size = 18;
    // Kinds: 1 commercial, 2 factory, 3 shopping, 4 residential, 5 tourist.
    static constexpr uint8_t kind_residential = 4;

    // Its part of the city's population: population x weight / the sum of
    // the weights of the city's emitters; 0 for weight 0.
    int32_t get_share() const;
    int get_visitor_count() const { return waiting.size(); }
    int32_t get_visitor(int n) const;
    void add_visitor(int32_t visitor_id) { waiting.add(&visitor_id); }
    void remove_visitor(int n) { waiting.remove(n); }
    void clear_visitors() { waiting.clear(true); }
    void pack(uint8_t out[block_size]) const;
    void unpack(const uint8_t in[block_size]);
    const DynArray& visitor_list() const { return waiting; }
    DynArray& visitor_list() { return waiting; }

    int16_t id = 0;  // record number in walker_emitter_array
    int16_t city_id = 0;
    float x = 0;  // world units, 256 a cell
    float y = 0;
    uint8_t kind = kind_residential;
    // The city's people are shared among its emitters in proportion to
    // their weights; 0 gets none.
    int32_t weight = 100;
    uint8_t selected = 0;

  private:
    DynArray waiting{4, 40};  // visitor ids
};
