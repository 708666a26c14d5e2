// Indexed archives: a count, N + 1 index entries of a name and a file offset
// (the last one marks the end of the data), then the entries' data. Read
// whole, through a buffer of the reader's own, or through the shared buffer.
#pragma once
#include "core/memory/File.h"

#include <cstdint>

// The reader both archive kinds share; they differ in the width of the count
// and of the names.
class ResourceIndexed : public File {
  public:
    struct Entry {
        char name[35];
        int32_t offset;
    };

    ~ResourceIndexed();
    ResourceIndexed(const ResourceIndexed&) = delete;
    ResourceIndexed& operator=(const ResourceIndexed&) = delete;

    void open(const char* name, int read_whole = 0, int shared = 0);
    void close();
    bool is_loaded() const { return opened; }
    int32_t get_count() const { return count; }

    // 1-based entry number, 0 when absent (names compare byte by byte).
    int find(const char* name) const;
    // Entry n's bytes, or null when n is outside 1 to N (or a target is too small).
    const uint8_t* read_by_number(int n);
    const uint8_t* read_by_name(const char* name);
    // 1 when the named entry, less its first `skip` bytes, was read into the buffer.
    int read_into(const char* name, void* buffer, uint32_t size, int32_t skip);
    int32_t get_size(int n) const;
    int32_t get_size_by_name(const char* name) const;
    File* seek_by_name(const char* name, int32_t* size);
    File* seek_by_number(int n, int32_t* size);
    const Entry* get_entry(int n) const;

  protected:
    ResourceIndexed(int count_bytes, int name_bytes) : count_bytes(count_bytes), name_bytes(name_bytes) {}

  private:
    [[noreturn]] void fail(const char* reason) const;
    // The source name of the reader's blocks in the allocator's reports.
    const char* tag() const { return count_bytes == 2 ? "resx" : "RESLX"; }
    void read_index(int32_t file_size);
    void build_sorted();

    Entry* index = nullptr;
    uint8_t* data = nullptr;
    int32_t capacity = 0;
    Entry* sorted = nullptr;
    uint8_t opened = 0;
    uint8_t whole = 0;
    uint8_t shared = 0;
    int32_t count = 0;
    int32_t last_read = -1;
    void* target = nullptr;
    uint32_t target_size = 0;
    int32_t skip = 0;
    const int count_bytes;
    const int name_bytes;
    char label[261] = {};
};

// Entry names of at most 8 characters, a 16-bit count.
class ResourceIdx : public ResourceIndexed {
  public:
    enum : int { count_size = 2, name_size = 9, entry_size = 13 };
    ResourceIdx() : ResourceIndexed(count_size, name_size) {}
    ResourceIdx(const char* name, int read_whole, int shared) : ResourceIdx() {
        open(name, read_whole, shared);
    }
};
