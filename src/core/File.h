// The binary file: little-endian transfers, optional 16-bit size prefixes on
// every block (so records can grow between versions), and error reporting
// that is fatal for writes and a retry question for reads.
#pragma once
#include <cstdint>

class File {
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int open(const char* name, int report_errors = 1, int size_prefixes = 0);
    int open_update(const char* name, int report_errors = 1, int size_prefixes = 0);
    int create(const char* name, int report_errors = 1, int size_prefixes = 0);
    int append(const char* name, int report_errors = 1, int size_prefixes = 0);
    void close();
    bool is_open() const { return handle >= 0; }

    int write(const void* buffer, uint32_t n);
    int read(void* buffer, uint32_t n);
    int write_records(const void* buffer, uint32_t count, uint32_t size);
    int read_records(void* buffer, uint32_t count, uint32_t size);

    int put_short(int16_t value);
    int put_word(uint16_t value);
    int put_long(int32_t value);
    int16_t get_short();
    uint16_t get_word();
    int32_t get_long();

    // origin -1: from the start, 1: from the current position, 2: from the end.
    int32_t seek(int32_t offset, int origin);
    int32_t tell();
    int32_t size();

    static int remove(const char* name);

    const char* get_name() const { return name; }

private:
    char name[261] = {};
    int handle = -1;
    int32_t report_errors = 1;
    uint8_t size_prefixes = 0;
};
