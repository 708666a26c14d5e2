// The growable array of fixed-size records, numbered from 1 (0 means none),
// with a current position, sorted insertion and a file form that saved games
// use. Its buffer is one Mem block of type 201.
#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

class File;

class DynArray {
  public:
    using Compare = int (*)(const void* a, const void* b);

    // Bytes of the header in the file form.
    static constexpr int header_bytes = 29;

    DynArray(int record_size, int step, int initial_capacity = 0);
    ~DynArray();
    DynArray(const DynArray&) = delete;
    DynArray& operator=(const DynArray&) = delete;

    void clear(bool shrink = false);
    void resize_buffer(int records);

    int size() const { return count; }
    int get_cur_pos() const { return current; }
    int get_record_size() const { return record_size; }
    int get_capacity() const { return capacity; }
    int get_step() const { return step; }
    void* get(int n) const { return n >= 1 && n <= count ? slot(n) : nullptr; }
    // The pointer stored at the start of record n (arrays of object
    // pointers), null when n is out of range. Inline: every store of the
    // game's objects looks its records up through it.
    void* get_ptr(int n) const {
        if (n < 1 || n > count) return nullptr;
        if (record_size >= static_cast<int>(sizeof(void*))) {
            void* p = nullptr;
            std::memcpy(&p, slot(n), sizeof p);
            return p;
        }
        uint32_t v = 0;
        std::memcpy(&v, slot(n), record_size < 4 ? record_size : 4);
        return reinterpret_cast<void*>(uintptr_t{v});
    }
    void* get_short_index(int16_t n) const { return get_ptr(n); }
    void* get_current() const { return get(current); }
    void read_current(void* out) const;

    void go_first() { current = count > 0 ? 1 : 0; }
    void go_last() { current = count; }
    void go_to(int n);
    int next();
    bool is_at_end() const { return current >= count; }

    // A null record is an empty one: only its first byte is set to 0.
    void add(const void* record);
    void add_zeroed(int records);
    void add_unique(const void* record);
    void insert(const void* record);
    void insert_at(int n, const void* record);
    void update(const void* record, int n = -1);
    void remove(int n = -1);
    // offsets: a count, then that many byte offsets of pointers in a record.
    void clear_free(const int32_t* offsets);
    static void free_record_pointers(void* record, const int32_t* offsets);

    int find(const void* record);
    // Key types: 'C' text in the record, 'P' pointer to a text, 'c' char,
    // 'd' double, 'i' int32. `key` is the text for 'C' and 'P', else it
    // points to the value.
    int find_key(const void* key, int offset, char type, bool keep_position = false);
    bool match_key(const void* key, int offset, char type) const;
    // Sort types: 1 int32, 2 int16, 3 int8, 4 pointer to a text, 5 text.
    void set_sort_key(int offset, int type);
    int add_sorted(const void* record);
    // compare(new, existing) < 0 when the new record sorts first. Returns the
    // new record's position, or 0 when an equal record is there already.
    int add_sorted_by(const void* record, Compare compare);
    void sort(Compare compare);

    int write(File* file) const;
    // Refuses (returns 0, array unchanged) a header that does not fit the
    // array or the bytes left in the file.
    int read(File* file);
    // As read, but the stored current position is kept when it names a
    // record, so the array writes the same bytes again.
    int read_keeping_position(File* file);
    int write(File& file) const { return write(&file); }
    int read(File& file) { return read(&file); }
    // A list of int16 ids held in a vector, in the file form of the array
    // of that growth step it stands for; read back whole or not at all.
    static int write_ids(File& file, const std::vector<int16_t>& ids, int step);
    static int read_ids(File& file, std::vector<int16_t>& ids, int step);

  protected:
    uint8_t* slot(int n) const { return data + static_cast<int64_t>(n - 1) * record_size; }
    void store(int n, const void* record);
    void grow_to_fit();
    bool key_matches(const uint8_t* rec, const void* key, int offset, char type) const;
    int compare_sort_key(const void* a, const void* b) const;

    int32_t capacity;
    int32_t step;
    int32_t current = 0;
    int32_t count = 0;
    int32_t record_size;
    int32_t sort_offset = -1;
    uint8_t sort_type = 0;
    uint8_t* data = nullptr;
};
