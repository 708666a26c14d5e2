// A growable byte buffer of variable-length records: records are appended at
// the end, consumed bytes dropped from the front.
#pragma once
#include <cstdint>

class VQueue {
  public:
    explicit VQueue(int32_t capacity = 0);
    VQueue(const VQueue& other);
    VQueue& operator=(const VQueue& other);
    ~VQueue();

    void clear();
    void assign(const VQueue& other);
    void free();
    void ensure_capacity(int32_t n);
    uint8_t* reserve(int32_t n);
    void append(const VQueue& other);
    int32_t consume(int32_t n);
    void rewind();
    void swap(VQueue& other);
    int32_t get_size() const { return used; }
    int32_t get_capacity() const { return capacity; }
    uint8_t* get_data() const { return data; }
    uint8_t* position = nullptr;  // the owner's reading position

  private:
    uint8_t* data = nullptr;
    int32_t capacity = 0;
    int32_t used = 0;
};
