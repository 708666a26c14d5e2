// The list of the city map files of the CITY folder, each entry a `CityFile`
// holding the file's name and header; record 1 is the file listed last.
#pragma once
#include <cstdint>

#include "city/mapfile/CityFile.h"
#include "core/memory/DynArray.h"

class File;

class CityFileArray {
  public:
    CityFileArray() = default;
    ~CityFileArray() { deinit(); }
    CityFileArray(const CityFileArray&) = delete;
    CityFileArray& operator=(const CityFileArray&) = delete;

    void init() { scan(); }
    // Lists "CITY\*.MAP" afresh.
    void scan();
    // An entry with the open file's name and header, or an empty one.
    int16_t add_file(File* file);
    CityFile* get(int n) const {
        return n >= 1 && n <= files.size() ? *static_cast<CityFile**>(files.get(n)) : nullptr;
    }
    void remove_file(int16_t n);
    int size() const { return files.size(); }
    // Frees every entry, last first.
    void deinit();

  private:
    DynArray files{int(sizeof(CityFile*)), 10, 0};
};

extern CityFileArray city_file_array;
