// The tracked allocator: every heap buffer of the program's own goes through
// the one global `mem`. Each block carries a guarded, checksummed header with
// the caller's file and line, and a tail guard behind the data.
#pragma once
#include <cstdint>

class Mem {
  public:
    // Block types in use (the caller's classification; Mem never reads it).
    enum : int {
        type_default = 0,
        type_decoration = 1,
        type_firm = 2,
        type_floor = 3,
        type_ingredient = 4,
        type_occupier = 6,
        type_recipe = 7,
        type_visitor = 9,
        type_animation = 103,
        type_array = 201,
        type_text = 202,
    };

    // Bytes a block costs beyond its data: the header and the tail guard.
    static constexpr uint32_t header_size = 48;
    static constexpr uint32_t tail_size = 4;

    // The destructor does nothing: blocks still live at exit are not reported.
    ~Mem() {}

    void* add(uint32_t size, const char* file, int line, int type = 0);
    void* add_zeroed(uint32_t size, const char* file, int line, int type = 0);
    void* resize(void* p, uint32_t size, const char* file, int line, int type = 0);
    void* resize_keep(void* p, uint32_t keep, uint32_t size, const char* file, int line);
    void del(void* p, const char* file, int line);
    uint32_t get_mem_size(const void* p);

    int32_t get_count() const { return count; }

    // The list from oldest to newest (tests and diagnostics).
    const void* get_oldest() const;
    const void* get_newest() const;
    static const void* get_next(const void* p);
    // The file and line recorded in block p's header.
    static const char* get_file(const void* p);
    static int get_line(const void* p);

    struct Header;

  private:
    // A new block as the newest, its data filled with `value`.
    void* add_filled(uint32_t size, const char* file, int line, int type, uint8_t value);

    int32_t count = 0;
    Header* oldest = nullptr;
    Header* newest = nullptr;
};

extern Mem mem;

#define mem_add(size) mem.add((size), __FILE__, __LINE__)
#define mem_add_type(size, type) mem.add((size), __FILE__, __LINE__, (type))
#define mem_add_zeroed(size) mem.add_zeroed((size), __FILE__, __LINE__)
#define mem_resize(p, size) mem.resize((p), (size), __FILE__, __LINE__)
#define mem_resize_type(p, size, type) mem.resize((p), (size), __FILE__, __LINE__, (type))
#define mem_del(p) mem.del((p), __FILE__, __LINE__)
