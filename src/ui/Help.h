// The context help table, read whole from "RESOURCE\" + its file name.
#pragma once
#include <cstdint>

class Help {
  public:
    ~Help() { free(); }
    // A missing file leaves the table empty.
    void load(const char* name);
    void free();
    bool is_loaded() const { return data != nullptr; }
    uint32_t get_size() const { return size; }

  private:
    uint8_t* data = nullptr;
    uint32_t size = 0;
};

extern Help help;
