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

    void* add(uint32_t size, const char* file, int line, int type = 0);
    void* add_zeroed(uint32_t size, const char* file, int line, int type = 0);
    void* resize(void* p, uint32_t size, const char* file, int line, int type = 0);
    void* resize_keep(void* p, uint32_t keep, uint32_t size, const char* file, int line);
    void del(void* p, const char* file, int line);
    uint32_t get_mem_size(const void* p);

    int32_t get_count() const { return count; }

private:
    struct Header;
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
