#include "engine/model/BoneTree.h"

#include <algorithm>
#include <cstring>

#include "core/memory/Err.h"
#include "core/memory/File.h"

const char* const standard_bone_names[standard_bone_count] = {
    "bip01 head",     "bip01 L Hand",   "bip01 R Hand",    "bip01",
    "Bone Eyebrows",  "Bone Eyes",      "Bone Upper Lip",  "Bone Lower Lips",
    "Bone Smile",     "Bone Middle Jaw", "Bone Jaw",
};

BoneNameTable bone_name_table;

namespace {

int compare_no_case(const char* a, const char* b) {
    for (;; ++a, ++b) {
        int x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
        if (x != y) return x - y;
        if (!x) return 0;
    }
}

BoneNameRecord make_record(int32_t id, const char* name) {
    BoneNameRecord r{};
    r.id = id;
    std::strncpy(r.name, name, BoneNameTable::name_chars);
    return r;
}

int32_t get_i32(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

}  // namespace

// BoneNameTable

void BoneNameTable::build_index(const BoneNameRecord* given, int n) {
    clear();
    for (int i = 0; i < n; ++i) records.add(&given[i]);
    index.clear();
    for (int i = 0; i < n; ++i) index.push_back(given[i].id);
    std::stable_sort(index.begin(), index.end(),
                     [this](int32_t a, int32_t b) { return compare_no_case(name_of(a), name_of(b)) < 0; });
    index_capacity = n;
    index_built = 1;
}

void BoneNameTable::build_standard() {
    BoneNameRecord r[standard_bone_count];
    for (int i = 0; i < standard_bone_count; ++i) r[i] = make_record(i + 1, standard_bone_names[i]);
    build_index(r, standard_bone_count);
}

void BoneNameTable::clear() {
    index.clear();
    index.shrink_to_fit();
    records.clear();
    index_capacity = 0;
    index_built = 0;
}

const char* BoneNameTable::name_of(int32_t id) const {
    auto* r = static_cast<const BoneNameRecord*>(records.get(id));
    return r ? r->name : "";
}

// The position of the first index entry whose name sorts at or after the
// name (0-based); the id when that entry matches, else 0.
int BoneNameTable::search(const char* name, int* insert_position) const {
    int low = 0, high = int(index.size());
    while (low < high) {
        int middle = (low + high) / 2;
        if (compare_no_case(name_of(index[size_t(middle)]), name) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    if (insert_position) *insert_position = low;
    if (low < int(index.size()) && compare_no_case(name_of(index[size_t(low)]), name) == 0)
        return index[size_t(low)];
    return 0;
}

int BoneNameTable::find(const char* name) const {
    if (!name) return 0;
    char bounded[name_chars + 1] = {};
    std::strncpy(bounded, name, name_chars);
    return search(bounded, nullptr);
}

int BoneNameTable::add(const char* name) {
    int32_t id = records.size() + 1;
    BoneNameRecord r = make_record(id, name);
    records.add(&r);
    if (index_capacity < records.size()) index_capacity = records.size() + records.get_step();
    int at = 0;
    search(r.name, &at);
    // After any equal names, so that the earlier id is found first.
    while (at < int(index.size()) && compare_no_case(name_of(index[size_t(at)]), r.name) == 0) ++at;
    index.insert(index.begin() + at, id);
    index_built = 1;
    return id;
}

int BoneNameTable::find_or_add(const char* name) {
    if (!name) return 0;
    int id = find(name);
    return id ? id : add(name);
}

const char* BoneNameTable::get_name(int id) const {
    return id == 0 ? "" : name_of(id);
}

const BoneNameRecord* BoneNameTable::get_record(int id) const {
    return static_cast<const BoneNameRecord*>(records.get(id));
}

// BoneTree

void BoneTree::init(int n) {
    free();
    count = std::max(n, 0);
    records.assign(size_t(count) + 1, Bone{});
    for (int i = -1; i < count; ++i) at(i) = Bone{i, 0, none, none, none, none, none};
}

void BoneTree::copy_from(const BoneTree& other) {
    free();
    count = other.count;
    records = other.records;
}

void BoneTree::free() {
    records.clear();
    records.shrink_to_fit();
    count = 0;
}

void BoneTree::set_parent(int bone, int parent) {
    Bone& b = at(bone);
    if (b.parent == parent) return;
    if (b.parent != none) {
        Bone& old = at(b.parent);
        if (b.previous != none)
            at(b.previous).next = b.next;
        else
            old.first_child = b.next;
        if (b.next != none)
            at(b.next).previous = b.previous;
        else
            old.last_child = b.previous;
        b.parent = b.next = b.previous = none;
    }
    if (parent == none) return;
    Bone& p = at(parent);
    if (p.last_child != none)
        at(p.last_child).next = bone;
    else
        p.first_child = bone;
    b.previous = p.last_child;
    b.next = none;
    p.last_child = bone;
    b.parent = parent;
}

bool BoneTree::is_ancestor_or_self(int bone, int of) const {
    // Walks up from `of`; the links form a tree, so the walk ends at the root.
    for (int b = of; b != none && b != root; b = at(b).parent)
        if (b == bone) return true;
    return false;
}

int BoneTree::read(File& file) {
    int32_t left = file.size() - file.tell();
    std::vector<uint8_t> bytes(size_t(std::max(left, 0)));
    if (!bytes.empty() && !file.read(bytes.data(), uint32_t(bytes.size()))) bytes.clear();
    return read_bytes(bytes.data(), bytes.size(), file.get_name());
}

int BoneTree::read_bytes(const uint8_t* data, size_t size, const char* file_name) {
    struct Record {
        int32_t bone;
        char name[BoneNameTable::name_chars + 1];
    };
    std::vector<Record> named;
    std::vector<std::pair<int32_t, int32_t>> pairs;  // (child, parent)
    free();

    size_t at_byte = 0;
    auto refuse = [&](const char* why) {
        free();
        err.msg("Damaged skeleton file %s (%s)", file_name ? file_name : "", why);
        return 0;
    };
    if (size < 4) return refuse("no bone count");
    int32_t n = get_i32(data);
    at_byte = 4;
    constexpr size_t record_min = 4 + 50 + 4;
    if (n < 0 || n > max_bones) return refuse("bone count out of range");
    if (size_t(n) * record_min > size - at_byte) return refuse("truncated");
    int32_t highest = n - 1;
    for (int32_t r = 0; r < n; ++r) {
        if (size - at_byte < record_min) return refuse("truncated");
        Record rec{};
        rec.bone = get_i32(data + at_byte);
        std::memcpy(rec.name, data + at_byte + 4, BoneNameTable::name_chars);
        int32_t m = get_i32(data + at_byte + 54);
        at_byte += record_min;
        if (rec.bone < 0 || rec.bone >= max_bones) return refuse("bone number out of range");
        if (m < 0 || size_t(m) > (size - at_byte) / 4) return refuse("child count out of range");
        highest = std::max(highest, rec.bone);
        for (int32_t c = 0; c < m; ++c) {
            int32_t child = get_i32(data + at_byte);
            at_byte += 4;
            if (child < 0 || child >= max_bones) return refuse("child number out of range");
            highest = std::max(highest, child);
            pairs.emplace_back(child, rec.bone);
        }
        named.push_back(rec);
    }

    init(highest + 1);
    for (int i = 0; i < count; ++i) set_parent(i, root);
    for (const auto& [child, parent] : pairs) {
        if (is_ancestor_or_self(child, parent)) return refuse("bones form a cycle");
        set_parent(child, parent);
    }
    for (const Record& rec : named) at(rec.bone).name_id = bone_name_table.find_or_add(rec.name);
    return 1;
}

const char* BoneTree::get_name(int bone) const {
    return bone_name_table.get_name(at(bone).name_id);
}

int BoneTree::find_bone(int name_id) const {
    for (int i = 0; i < count; ++i)
        if (at(i).name_id == name_id) return i;
    return none;
}

int BoneTree::find_bone_by_name(const char* name) const {
    int id = bone_name_table.find(name);
    return id ? find_bone(id) : none;
}

bool BoneTree::has_named_bone() const {
    for (int i = 0; i < count; ++i)
        if (at(i).name_id) return true;
    return false;
}

bool BoneTree::needs_map(const BoneTree& other) const {
    if (count < other.count) return true;
    bool all_match = true;
    for (int i = 0; i < other.count; ++i)
        if (other.at(i).name_id && other.at(i).name_id != at(i).name_id) all_match = false;
    return !(!other.has_named_bone() || all_match || !has_named_bone());
}

void BoneTree::build_map(int32_t* out, const BoneTree& other) const {
    if (!has_named_bone() || !other.has_named_bone()) {
        for (int i = 0; i < other.count; ++i) out[i] = i < count ? i : none;
        return;
    }
    for (int i = 0; i < other.count; ++i) {
        int id = other.at(i).name_id;
        out[i] = id ? find_bone(id) : none;
    }
}
