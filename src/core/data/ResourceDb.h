// A data file of unnamed items, each an i32 size and that many bytes, found
// by the file offset of its size word. The offsets may stand in a dBASE
// table as 4 raw bytes of a character field; blanks there mean no item.
#pragma once
#include "core/memory/File.h"

#include <cstdint>

class Database;

class ResourceDb : public File {
  public:
    ResourceDb() = default;
    ~ResourceDb();
    ResourceDb(const ResourceDb&) = delete;
    ResourceDb& operator=(const ResourceDb&) = delete;

    void open(const char* name, int read_whole = 0, int shared = 0);
    void open_indexed(const char* name, Database* index_table, int32_t offset_position, int shared = 0);
    void close();
    bool is_loaded() const { return opened; }

    const uint8_t* read_by_offset(int32_t offset);
    // Null when record n's 4 offset bytes are blanks.
    const uint8_t* read_by_record(int32_t n);
    // Past the size word of the current record's item; null when the 8 bytes
    // at the offset position are blanks.
    File* seek_current_item();
    // The size of the last item read (the file size in read-whole mode).
    int32_t get_item_size() const { return item_size; }

  private:
    [[noreturn]] void fail(const char* reason) const;
    const uint8_t* read_item(int32_t offset);
    bool get_record_offset(const uint8_t* record, int32_t& offset, int blank_bytes) const;

    uint8_t opened = 0;
    Database* index_table = nullptr;
    int32_t offset_position = 0;
    int32_t shared = 0;
    uint8_t* data = nullptr;
    int32_t item_size = 0;
    uint8_t whole = 0;
    int32_t file_size = 0;
    int32_t capacity = 0;
    char label[261] = {};
};
