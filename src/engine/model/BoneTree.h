// Skeletons: the bone hierarchy of a model or an animation (bones numbered
// from 0, record -1 the root), read from ".AM3" files, and the global table
// of bone names through which two skeletons are matched bone by bone.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/memory/DynArray.h"

class File;

struct BoneNameRecord {
    int32_t id;
    char name[52];  // 50 characters, the last two bytes zero
};
static_assert(sizeof(BoneNameRecord) == 56, "bone-name records are 56 bytes");

// The 11 names the game puts in the table at resource load, ids 1 to 11.
constexpr int standard_bone_count = 11;
extern const char* const standard_bone_names[standard_bone_count];

class BoneNameTable {
  public:
    static constexpr int name_chars = 50;

    BoneNameTable() = default;
    BoneNameTable(const BoneNameTable&) = delete;
    BoneNameTable& operator=(const BoneNameTable&) = delete;

    void build_index(const BoneNameRecord* given, int n);
    // Fills the table with the standard names.
    void build_standard();
    void clear();
    int find(const char* name) const;
    int add(const char* name);
    int find_or_add(const char* name);
    const char* get_name(int id) const;
    const BoneNameRecord* get_record(int id) const;
    int size() const { return records.size(); }
    int get_index_capacity() const { return index_capacity; }

  private:
    const char* name_of(int32_t id) const;
    int search(const char* name, int* insert_position) const;

    DynArray records{int(sizeof(BoneNameRecord)), 30};
    int32_t index_capacity = 0;
    std::vector<int32_t> index;
    int32_t index_built = 0;
};

extern BoneNameTable bone_name_table;

struct Bone {
    int32_t index;
    int32_t name_id;
    int32_t parent;
    int32_t next;
    int32_t previous;
    int32_t first_child;
    int32_t last_child;
};

class BoneTree {
  public:
    static constexpr int root = -1;
    static constexpr int none = -999;
    // Bone i drives frame i of a mesh, whose frame count is a byte.
    static constexpr int max_bones = 255;

    BoneTree() = default;
    BoneTree(const BoneTree&) = delete;
    BoneTree& operator=(const BoneTree&) = delete;
    ~BoneTree() { free(); }

    void init(int n);
    void copy_from(const BoneTree& other);
    void free();

    // Reads an ".AM3" stream from the file's position to its end; 1, or 0
    // with a warning naming the file and no bones for a damaged stream.
    int read(File& file);
    int read_bytes(const uint8_t* data, size_t size, const char* file_name);

    void set_parent(int bone, int parent);
    int get_parent(int bone) const { return at(bone).parent; }
    int get_first_child(int bone) const { return at(bone).first_child; }
    int get_last_child(int bone) const { return at(bone).last_child; }
    int get_next_sibling(int bone) const { return at(bone).next; }
    int get_previous_sibling(int bone) const { return at(bone).previous; }
    int get_name_id(int bone) const { return at(bone).name_id; }
    const char* get_name(int bone) const;
    int find_bone(int name_id) const;
    int find_bone_by_name(const char* name) const;
    bool needs_map(const BoneTree& other) const;
    // out gets one entry per bone of the other tree.
    void build_map(int32_t* out, const BoneTree& other) const;

    int get_count() const { return count; }
    bool has_records() const { return !records.empty(); }

  private:
    const Bone& at(int bone) const { return records[size_t(bone + 1)]; }
    Bone& at(int bone) { return records[size_t(bone + 1)]; }
    bool has_named_bone() const;
    bool is_ancestor_or_self(int bone, int of) const;

    int32_t count = 0;
    std::vector<Bone> records;
};
