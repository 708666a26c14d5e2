// The popularity rankings of chefs and recipes.
#pragma once

class PopRank {
  public:
    void init() {}
    void deinit() {}
};

inline PopRank pop_rank;
