// A dBASE III table (.DBF), read from its file one record at a time (cached
// mode), whole (read all), or from a memory image of the whole file. Records
// are handed out as raw field bytes; the loaders convert the fields.
#pragma once
#include "core/memory/File.h"

#include <cstdint>

class Database : public File {
  public:
    // The file layout, shared with the table writer of the data kit.
    enum : int {
        header_size = 32,
        descriptor_size = 32,
        descriptor_end = 0x0D,
        file_end = 0x1A,
        deletion_blank = 0x20,
        // Header fields.
        at_rec_count = 4,
        at_header_length = 8,
        at_rec_length = 10,
        // Descriptor fields.
        at_field_type = 11,
        at_field_position = 12,
        at_field_length = 16,
        at_field_decimals = 17,
        name_size = 11,
    };

    explicit Database(const char* name = nullptr, int read_all = 0, int read_fields = 0);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void open(const char* name, int read_all = 0, int read_fields = 0);
    // `image` holds `size` bytes of a whole table file and must stay in place
    // while the table is read; `name` names it in error messages.
    void open_memory(const uint8_t* image, int32_t size, int read_fields = 0, const char* name = "");
    void close();

    // Field bytes of record n (1-based; 0 or below: the current record), or
    // null outside 1 to the record count.
    const uint8_t* read(int32_t n = 0);
    // Record n's deletion byte (n as for read): a blank, or '*' for a record
    // marked deleted, which is read like any other; anything else shows a
    // damaged record. -1 outside the records.
    int get_deletion_byte(int32_t n = 0);
    int32_t get_rec_count() const;
    int32_t get_rec_length() const { return get_u16(at_rec_length) - 1; }

    int get_field_type(const char* name) const;
    int get_field_offset(const char* name) const;
    int get_field_length(const char* name) const;
    int get_field_decimals(const char* name) const;
    int get_field_count() const { return field_list ? field_count : -1; }
    const uint8_t* get_field(int i) const;

    // Writers: 1 when the whole file was written. The table must be opened
    // again before it is read after any of them.
    int save(const char* file);
    int save_with_record(const uint8_t* record, const char* file);
    int save_without_record(int32_t n, const char* file);
    int save_with_field(const uint8_t* descriptor, const char* file);
    int add_field(const char* name, char type, int length, const char* file);
    int save_without_field(const char* name, const char* file);

  private:
    struct WritePlan;

    int get_u16(int at) const;
    void set_u16(int at, int value);
    void set_i32(int at, int32_t value);
    int get_header_length() const { return get_u16(at_header_length); }
    void check_layout(int64_t available);
    [[noreturn]] void fail(const char* reason) const;
    void count_fields();
    const uint8_t* find_field(const char* name) const;
    static int descriptor_length(const uint8_t* descriptor);
    int field_offset_of(const uint8_t* descriptor) const;
    int write_table(const char* file, const WritePlan& plan);

    uint8_t header[header_size] = {};
    uint8_t* rec_cache = nullptr;
    int32_t current_rec = 1;
    int32_t cached_rec = -1;
    const uint8_t* records = nullptr;
    uint8_t owns_records = 0;
    uint8_t* field_list = nullptr;
    int32_t field_count = 0;
    int32_t field_list_size = 0;
    char label[261] = {};
};
