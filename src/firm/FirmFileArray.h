// The restaurant templates: each a layout file of FIRM\ and the footprint
// its SIZE line gives, sorted by file name without regard to case.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct FirmFileEntry {
    char path[261];
    int16_t footprint_x;
    int16_t footprint_y;
};

class FirmFileArray {
  public:
    // Lists FIRM\*.FRM anew; a file that is no template is left out with a
    // warning naming it.
    void load();
    void clear() { entries.clear(); }
    // Adds a template; its number (from 1).
    int add(const char* path, int16_t footprint_x, int16_t footprint_y);
    int size() const { return int(entries.size()); }
    // Entry n (from 1), null outside.
    const FirmFileEntry* get(int n) const {
        return n >= 1 && n <= size() ? &entries[size_t(n) - 1] : nullptr;
    }
    // The template whose file name, folders and extension taken off, equals
    // the name's, case ignored; 0 when none.
    int find(const char* file_name) const;

  private:
    std::vector<FirmFileEntry> entries;
};

inline FirmFileArray firm_file_array;
