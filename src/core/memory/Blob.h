// An owned byte buffer of a given size, allocated through the tracked allocator.
#pragma once
#include <cstdint>

class Blob {
  public:
    Blob() = default;
    explicit Blob(int32_t size);
    Blob(const Blob& other);
    ~Blob();
    Blob& operator=(const Blob& other);

    void clear();
    int32_t resize(int32_t size);
    uint8_t* get_ptr() const { return data; }
    int32_t get_size() const { return size; }

  private:
    uint8_t* data = nullptr;
    int32_t size = 0;
};
