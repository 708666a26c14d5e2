// The one shared read buffer into which archive readers in shared mode read
// their entries. The engine's system object owns it and installs it here;
// an entry read that way stays valid until the next shared read.
#pragma once
#include <cstdint>

class SharedBuffer {
  public:
    static constexpr uint32_t size = 65536;
    static uint8_t* get() { return buffer; }
    static void set(uint8_t* owned_buffer) { buffer = owned_buffer; }

  private:
    static inline uint8_t* buffer = nullptr;
};
