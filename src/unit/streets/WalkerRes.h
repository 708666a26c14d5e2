// The walker types.
#pragma once

class WalkerRes {
  public:
    void init() {}
    void free() {}
};

inline WalkerRes walker_res;
