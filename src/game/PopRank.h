// The popularity rankings of chefs and recipes.
#pragma once
#include <cstdint>

class PopRank {
  public:
    void init() {}
    void deinit() { chef_unsorted = 0; }

    // A ranked chef's reputation changed: the chef ranking sorts again
    // before its next lookup.
    void mark_chefs_unsorted() { chef_unsorted = 1; }
    bool is_chef_unsorted() const { return chef_unsorted != 0; }

  private:
    uint8_t chef_unsorted = 0;
};

inline PopRank pop_rank;
