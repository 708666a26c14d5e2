// A listing of the file system entries that match a wildcard pattern (a game
// path such as "CITY\\*.MAP"), one 273-byte record each.
#pragma once
#include <cstdint>

#include "core/memory/DynArray.h"

#pragma pack(push, 1)
struct DirEntry {
    char name[261];  // without the folder, NUL-terminated
    uint32_t size;   // low 32 bits of the file size
    // Last write time in 100-nanosecond intervals since 1601, low half first.
    uint32_t write_time_low;
    uint32_t write_time_high;

    uint64_t get_write_time() const { return uint64_t(write_time_high) << 32 | write_time_low; }
};
#pragma pack(pop)

static_assert(sizeof(DirEntry) == 273);

class Dir : public DynArray {
  public:
    Dir() : DynArray(sizeof(DirEntry), 20) {}

    // Appends the matching entries (the listing is not emptied first), sorted
    // by name without regard to case when sort is set; returns the size.
    int read(const char* pattern, bool sort);
    DirEntry* get(int n) const { return static_cast<DirEntry*>(DynArray::get(n)); }

    static int compare_names(const void* a, const void* b);
};
