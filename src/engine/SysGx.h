// The 3D engine's system object. For now it holds the one shared read
// buffer of 65,536 bytes that archive readers in shared mode read into.
#pragma once
#include <cstdint>

class SysGx {
  public:
    SysGx();
    ~SysGx();
    SysGx(const SysGx&) = delete;
    SysGx& operator=(const SysGx&) = delete;

    uint8_t* get_shared_buffer() const { return shared_buffer; }

  private:
    uint8_t* shared_buffer = nullptr;
};
