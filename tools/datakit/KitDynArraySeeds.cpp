// Seeds for the saved-array fuzz target: a form byte, then an array as the
// game writes it (plain, with size prefixes, slot reuse, objects), or runs of
// records.
#include <cstdint>
#include <string>

#include "Kit.h"
#include "core/memory/DynArrayB.h"
#include "core/memory/File.h"

namespace {

enum : uint8_t { prefixes = 1, slot_reuse = 2, objects = 4, record_run = 8 };

void start(const std::string& path, uint8_t form, File& f) {
    kit::write_bytes(path, &form, 1);
    f.append(path.c_str(), 1, form & prefixes);
}

void fill(DynArray& a, int records) {
    for (int i = 1; i <= records; ++i) {
        uint8_t record[8] = {static_cast<uint8_t>(i), 0, 0, 0, static_cast<uint8_t>(100 - i), 0, 0, 0};
        a.add(record);
    }
}

void write_plain(const std::string& path, uint8_t form, int records) {
    DynArray a(8, 4);
    fill(a, records);
    a.set_sort_key(0, 1);
    File f;
    start(path, form, f);
    a.write(f);
}

void write_reuse(const std::string& path, uint8_t form) {
    DynArrayB b(8, 3, 0);
    fill(b, 7);
    b.remove(5);
    b.remove(2);
    File f;
    start(path, form, f);
    b.write(f);
}

void write_objects(const std::string& path, uint8_t form) {
    uint8_t bodies[3][12] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    DynArrayB b(sizeof(void*), 4, 0);
    for (auto& body : bodies) {
        void* p = body;
        b.add(&p);
    }
    b.remove(2);
    File f;
    start(path, form, f);
    b.write_objects(&f, 12);
}

void write_runs(const std::string& path, uint8_t form) {
    uint8_t records[64] = {};
    for (size_t i = 0; i < sizeof records; ++i) records[i] = static_cast<uint8_t>(i * 7);
    File f;
    start(path, form, f);
    f.write_records(records, 3, 12);
    f.write_records(records, 2, 4);
    f.write_records(records, 0, 0);
}

void write_seeds(const std::string& out) {
    kit::make_dirs(out);
    write_plain(out + "/plain.bin", 0, 5);
    write_plain(out + "/empty.bin", 0, 0);
    write_plain(out + "/prefixed.bin", prefixes, 9);
    write_reuse(out + "/reuse.bin", slot_reuse);
    write_reuse(out + "/reuse_prefixed.bin", slot_reuse | prefixes);
    write_objects(out + "/objects.bin", slot_reuse | objects | prefixes);
    write_runs(out + "/runs.bin", record_run | prefixes);
}

kit::Registration reg("DynArrayFuzz", 900, nullptr, write_seeds);

}  // namespace
