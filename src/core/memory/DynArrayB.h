// A DynArray whose records keep their numbers for life: a removed record is
// zero-filled and its number goes on a free list, and the next add takes the
// most recently freed number again.
#pragma once
#include <cstdint>

#include "core/memory/DynArray.h"

class DynArrayB : public DynArray {
  public:
    // Bytes of one free entry in memory and in files: the record number, then
    // 4 bytes without meaning.
    static constexpr int free_entry_bytes = 8;

    DynArrayB(int record_size, int step, int number, int initial_capacity = 0);
    ~DynArrayB();

    void add(const void* record);
    void remove(int n = -1);
    void clear();
    void clear_free(const int32_t* offsets) {
        DynArray::clear_free(offsets);
        free_count = 0;
    }

    int get_used_count() const { return count - free_count; }
    int get_free_count() const { return free_count; }
    // The record number of free entry i (1 is the oldest).
    int get_free(int i) const;
    void* get_current_ptr() const { return get_ptr(current); }
    int get_live_index(int n) const;
    int get_number() const { return number; }

    int write_free_list(File* file) const;
    // Refuses (returns 0) a count that does not fit the array, and numbers
    // out of range, repeated or naming a record that is not empty.
    int read_free_list(File* file);
    int write(File* file) const;
    int read(File* file);
    int write(File& file) const { return write(&file); }
    int read(File& file) { return read(&file); }

    // For arrays of object pointers: each object's bytes follow a 16-bit flag
    // (1 present, 0 empty). create() returns a new object that it has placed
    // in this array itself.
    using Create = void* (*)();
    int write_objects(File* file, int object_size) const;
    int read_objects(File* file, int object_size, Create create);

  private:
    bool record_is_empty(int n) const;
    int32_t* free_slot(int i) const {
        return reinterpret_cast<int32_t*>(free_list + int64_t{i} * free_entry_bytes);
    }

    uint8_t* free_list = nullptr;
    int32_t free_capacity = 0;
    int32_t free_count = 0;
    int32_t number;
    uint8_t flag = 0;
};
