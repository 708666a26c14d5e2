// The grid path search of the restaurants' storeys.
#pragma once

class PathFinder {
  public:
    void init() {}
    void free() {}
};

inline PathFinder path_finder;
