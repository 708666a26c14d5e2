// The binary file: little-endian transfers, optional 16-bit size prefixes on
// every block (so records can grow between versions), and error reporting
// that is fatal for writes and a retry question for reads. A File can also
// lie in memory: read from given bytes or written to a growing buffer, with
// the same transfers, positions and end-of-file rules as on disk.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class File {
  public:
    // Longest name an open takes, without its terminator.
    static constexpr int max_name = 260;

    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Names are game paths (resolved through plat::resolve_path). A name that
    // cannot be opened or created is fatal whatever report_errors says.
    int open(const char* name, int report_errors = 1, int size_prefixes = 0);
    int open_update(const char* name, int report_errors = 1, int size_prefixes = 0);
    int create(const char* name, int report_errors = 1, int size_prefixes = 0);
    int append(const char* name, int report_errors = 1, int size_prefixes = 0);
    // In memory: `bytes` read from position 0; or an empty buffer to write.
    // Neither can fail; `label` names the File in error texts.
    void open_memory(std::vector<uint8_t> bytes, int size_prefixes = 0, const char* label = "memory");
    void create_memory(int size_prefixes = 0, const char* label = "memory");
    // The bytes of a File in memory (empty for one on disk); it is closed.
    std::vector<uint8_t> take_memory();
    void close();
    bool is_open() const { return handle >= 0 || in_memory; }

    int write(const void* buffer, uint32_t n);
    int read(void* buffer, uint32_t n);
    // As read, but 0 (nothing read) when the chunk's length word or its
    // stored bytes run past the end of the file instead of reading zeros.
    int read_strict(void* buffer, uint32_t n);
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
    // Renames the finished `temp` over `name` (game paths): how a save
    // replaces a file only once it is complete. A failure removes `temp` and
    // is fatal with "Error writing file <name>".
    static void replace(const char* temp, const char* name);
    // The whole file opened without an error report; empty when it cannot
    // be opened, is empty or cannot be read in full.
    static std::vector<uint8_t> read_whole(const char* name);

    const char* get_name() const { return name; }

  private:
    int open_as(const char* name, int flags, const char* failure, int report_errors, int size_prefixes);
    void set_name(const char* file_name, int report_errors, int size_prefixes);
    int64_t position();
    int64_t move_to(int64_t offset, int whence);
    int64_t length();
    int64_t read_raw(void* buffer, size_t n);
    bool write_raw(const void* buffer, size_t n);
    int write_checked(const void* buffer, size_t n);
    bool ask_retry();
    bool read_with_retry(void* buffer, size_t n, int64_t from);
    void skip(uint64_t n);
    uint32_t get_number(int n);

    char name[max_name + 1] = {};
    int handle = -1;
    int32_t report_errors = 1;
    uint8_t size_prefixes = 0;
    bool in_memory = false;
    std::vector<uint8_t> memory;
    size_t memory_at = 0;
};
