// Indexed archives with entry names of up to 33 characters and a 32-bit count.
#pragma once
#include "core/data/ResourceIdx.h"

class ResourceLx : public ResourceIndexed {
  public:
    enum : int { count_size = 4, name_size = 34, entry_size = 38 };
    ResourceLx() : ResourceIndexed(count_size, name_size) {}
    ResourceLx(const char* name, int read_whole, int shared) : ResourceLx() {
        open(name, read_whole, shared);
    }
};
