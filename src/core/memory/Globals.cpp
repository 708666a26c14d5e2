// The core's static objects, constructed before every other static object of
// the program: the allocator first, then the error reporter.
#include "core/memory/Err.h"
#include "core/memory/Mem.h"

Mem mem __attribute__((init_priority(101)));
Err err __attribute__((init_priority(102)));
