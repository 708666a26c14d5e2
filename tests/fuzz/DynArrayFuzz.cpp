// Arbitrary bytes as a saved array. The first byte picks the form: bit 0 size
// prefixes, bit 1 the slot-reuse array, bit 2 its object form, bit 3 a plain
// record run. After a read that succeeds, the array must stay usable.
#include <cstdint>
#include <cstdio>
#include <string>

#include "DataFuzz.h"
#include "core/memory/DynArrayB.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"

namespace {

void use(DynArray& a) {
    int64_t sum = 0;
    for (int n = 0; n <= a.size() + 1; ++n)
        if (auto* p = static_cast<const uint8_t*>(a.get(n))) sum += p[0] + p[a.get_record_size() - 1];
    uint8_t record[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 12; ++i) a.add(record);
    a.add_sorted(record);
    a.remove(1);
    a.remove(a.size());
    a.go_first();
    (void)sum;
}

void use(DynArrayB& b) {
    uint8_t record[8] = {};
    for (int i = 0; i < b.get_free_count() + 3; ++i) b.add(record);
    b.remove(1);
    b.add(record);
}

DynArrayB* objects = nullptr;

void* create_object() {
    void* p = mem.add(12, __FILE__, __LINE__);
    objects->add(&p);
    return p;
}

void free_objects(DynArrayB& b) {
    for (int n = 1; n <= b.size(); ++n)
        if (void* p = b.get_ptr(n)) mem.del(p, __FILE__, __LINE__);
}

void read_one(const char* path, uint8_t mode) {
    File f;
    f.open(path, 0, mode & 1);
    f.seek(1, -1);
    if (mode & 8) {
        uint8_t records[5 * 6];
        while (f.read_records(records, 5, 6) && f.tell() < f.size()) {
        }
    } else if (mode & 4) {
        DynArrayB b(sizeof(void*), 4, 0);
        objects = &b;
        int ok = b.read_objects(&f, 12, create_object);
        free_objects(b);
        if (ok) b.clear();
        objects = nullptr;
    } else if (mode & 2) {
        DynArrayB b(8, 4, 0);
        if (b.read(&f)) use(b);
    } else {
        DynArray a(8, 4);
        if (a.read(&f)) use(a);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = fuzz::scratch_file("dynarray", data, size);
    fuzz::refuse_by_exception();
    try {
        read_one(path, size ? data[0] : 0);
    } catch (const FatalReport&) {
    }
    std::remove(path);
    return 0;
}
