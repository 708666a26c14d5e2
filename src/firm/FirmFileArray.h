// The restaurant templates.
#pragma once

class FirmFileArray {
  public:
    void load() {}
    void clear() {}
};

inline FirmFileArray firm_file_array;
