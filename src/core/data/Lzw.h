// Variable-width LZW packing (9 to 15 bit codes, least significant bit
// first), for whole buffers (`Lzw`) and whole files (`LzwFile`).
#pragma once
#include <cstdint>

// Bit streams: a running bit position over a caller's buffer, or a counter.
class BitStream {
  public:
    virtual ~BitStream() = default;
    virtual uint32_t read_bits(int n) = 0;
    virtual void write_bits(uint32_t value, int n) = 0;
    uint32_t get_position() const { return position; }

  protected:
    uint32_t position = 0;
};

// Only counts bits.
class BitCounter final : public BitStream {
  public:
    uint32_t read_bits(int n) override {
        position += n;
        return 0;
    }
    void write_bits(uint32_t, int n) override { position += n; }
};

// Reads and writes whole 32-bit little-endian words. Writing needs 3 spare
// bytes behind the last byte in use. Reading is bounded by `size`: bits past
// the end read as zero and set `overrun`.
class BitBuffer final : public BitStream {
  public:
    BitBuffer(uint8_t* buffer, uint32_t size) : data(buffer), size(size) {}
    uint32_t read_bits(int n) override;
    void write_bits(uint32_t value, int n) override;
    bool has_overrun() const { return overrun; }

  private:
    uint8_t* data;
    uint32_t size;
    bool overrun = false;
};

class Lzw {
  public:
    enum : int {
        code_end = 256,
        code_widen = 257,
        code_reset = 258,
        code_first = 259,
        table_size = 35023,
        min_width = 9,
        max_width = 15,
    };

    Lzw() = default;
    ~Lzw();
    Lzw(const Lzw&) = delete;
    Lzw& operator=(const Lzw&) = delete;

    // Packed size in bits.
    int32_t get_compressed_size(const void* source, int32_t length);
    // Bits written; `destination` holds (bits + 7) / 8 + 3 bytes at least.
    int32_t compress(const void* source, int32_t length, void* destination);
    // Bytes produced (only counted when `destination` is null), or -1 when
    // the stream is damaged: a code not yet defined, a width past 15, no end
    // code before the source ends, or more output than `destination_size`.
    int32_t expand(const void* source, int32_t length, void* destination = nullptr,
                   int32_t destination_size = 0);
    // Expands in one pass into a tracked block that grows as needed (null
    // on entry; the caller frees it, also on failure). Bytes produced, or -1
    // as above.
    int32_t expand_to_block(const void* source, int32_t length, uint8_t** block);
    // Bytes `compress` may write for `length` source bytes, spare bytes included.
    static uint32_t max_compressed_bytes(int32_t length);

    // Both ends of a packing that streams: `read` fills up to `size` bytes
    // and answers how many (0 at the end, -1 when it failed); `write` takes
    // the packed bytes in order.
    struct Streams {
        virtual ~Streams() = default;
        virtual int32_t read(uint8_t* buffer, int32_t size) = 0;
        virtual bool write(const uint8_t* data, int32_t size) = 0;
    };
    // The bytes `compress` writes for the whole source, in chunks; bits
    // written, or -1 when a read or a write failed.
    int32_t compress_stream(Streams& io);

  private:
    struct Slot {
        uint16_t prefix;
        uint16_t length;  // of the code's string
        uint8_t character;
    };

    void alloc_tables();
    void alloc_encoder();
    void reset();
    template <class Source, class Stream>
    int32_t encode(Source& in, Stream& out);
    template <class Grow>
    int32_t decode(const void* source, int32_t length, uint8_t* out, int64_t limit, Grow grow);

    // The decoder's table, indexed by code.
    Slot* table = nullptr;
    // The encoder's (prefix, character) to code map: open addressing at no
    // more than half load, so probes stay short up to the last code. A slot
    // holds a code (0: empty), `code_keys` the key of each code: both small
    // enough to stay in a core's cache.
    static constexpr uint32_t hash_size = 1u << 16;
    uint16_t* hash_slots = nullptr;
    uint32_t* code_keys = nullptr;
    uint16_t next_code = 0;
    int32_t code_width = 0;
    uint16_t width_limit = 0;
};

// Packs and unpacks whole files; the packed copy is "<name>.lzw". The
// directory tools pack a folder tree into one archive (or each file beside
// itself) and unpack such an archive below the current folder.
class LzwFile {
  public:
    // An entry of the tree archive: 158 bytes on disk.
    struct TreeEntry {
        char folder[100];  // relative, ending in '\\'; empty for the top folder
        char name[50];
        int32_t offset;
        int32_t size;
    };
    enum : int { tree_entry_size = 158 };

    LzwFile() = default;
    ~LzwFile();
    LzwFile(const LzwFile&) = delete;
    LzwFile& operator=(const LzwFile&) = delete;

    int compress_file(const char* file_name);
    // 1 when the expanded file was written; 0 when the packed file is missing,
    // damaged, or its name has no extension.
    int expand_file(const char* file_name);

    int count_files(const char* folder_prefix = "");
    // Files packed into the archive, or -1 when a file could not be read.
    int pack_tree(const char* archive_name);
    int index_tree(const char* index_name);
    // 1 done; 0 the archive cannot be opened or a folder cannot be made;
    // -1 the archive is shorter than its entries say or holds a damaged file.
    int unpack_tree(const char* archive_name);

    int32_t get_entry_count() const { return entry_count; }
    const TreeEntry* get_entry(int i) const { return i >= 0 && i < entry_count ? &entries[i] : nullptr; }

  private:
    void set_entries(int32_t n);

    int32_t entry_count = 0;
    TreeEntry* entries = nullptr;
    Lzw lzw;
};
