// datakit OUTDIR                 writes the sample data folder
// datakit --fuzz-seeds OUTDIR    writes the seed corpora of the fuzz targets
// datakit --setup-files OUTDIR   writes the files ZMSetup opens beside itself
#include "Kit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace kit {
namespace {
struct Entry {
    const char* name;
    int order;
    Writer data;
    Writer seeds;
};
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}
}  // namespace

Registration::Registration(const char* name, int order, Writer data, Writer seeds) {
    entries().push_back({name, order, data, seeds});
}

namespace {
struct SetTableEntry {
    std::string set;
    TableEntry table;
    bool empty_default;
};
std::vector<SetTableEntry>& set_tables() {
    static std::vector<SetTableEntry> list;
    return list;
}
}  // namespace

SetTable::SetTable(const char* set, const char* table, TableMaker make) {
    set_tables().push_back({set, {table, make}, false});
}

DefaultSetTable::DefaultSetTable(const char* set, const char* table, TableMaker make) {
    set_tables().push_back({set, {table, make}, true});
}

std::vector<TableEntry> tables_of_set(const std::string& set) {
    std::vector<TableEntry> out;
    for (const auto& e : set_tables())
        if (e.set == set && !e.empty_default) out.push_back(e.table);
    for (const auto& e : set_tables()) {
        if (e.set != set || !e.empty_default) continue;
        bool taken = false;
        for (const auto& t : out) taken = taken || t.name == e.table.name;
        if (!taken) out.push_back(e.table);
    }
    return out;
}

void make_dirs(const std::string& path) {
    std::filesystem::create_directories(path);
}

void write_bytes(const std::string& path, const void* data, size_t size) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!f) throw std::runtime_error("cannot write " + path);
}

void write_bytes(const std::string& path, const std::string& data) {
    write_bytes(path, data.data(), data.size());
}

}  // namespace kit

namespace kit {
void write_setup_files(const std::string& dir);
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--setup-files") == 0) {
        try {
            kit::write_setup_files(argv[2]);
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "datakit: %s\n", ex.what());
            return 1;
        }
        std::printf("datakit: wrote the setup files to %s\n", argv[2]);
        return 0;
    }
    bool seeds = argc == 3 && std::strcmp(argv[1], "--fuzz-seeds") == 0;
    if (!seeds && !(argc == 2 && argv[1][0] != '-')) {
        std::fprintf(stderr,
                     "usage: datakit OUTDIR | datakit --fuzz-seeds OUTDIR | datakit --setup-files OUTDIR\n");
        return 2;
    }
    std::string out = argv[argc - 1];
    auto list = kit::entries();
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    try {
        kit::make_dirs(out);
        for (const auto& e : list) {
            kit::Writer w = seeds ? e.seeds : e.data;
            if (w) w(seeds ? out + "/" + e.name : out);
        }
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "datakit: %s\n", ex.what());
        return 1;
    }
    std::printf("datakit: wrote %s to %s\n", seeds ? "fuzz seeds" : "sample data", out.c_str());
    return 0;
}
