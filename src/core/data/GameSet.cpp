#include "core/data/GameSet.h"

#include "core/memory/Dir.h"
#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "platform/system/Path.h"

#include <cstdio>
#include <string>

// The source name of this file's blocks in the allocator's reports.
constexpr const char* source_tag = "gameset";

GameSet game_set;

namespace {

enum : int { header_name_length = 8, header_description_at = 8, header_description_length = 60 };

}  // namespace

void GameSet::init() {
    set_open = 0;
    scan_sets();
    initialised = 1;
}

void GameSet::deinit() {
    if (!initialised) return;
    close_set();
    free_list();
    initialised = 0;
}

void GameSet::free_list() {
    if (set_list) mem.del(set_list, source_tag, __LINE__);
    set_list = nullptr;
    set_count = 0;
}

void GameSet::scan_sets() {
    free_list();
    Dir files;
    int found = files.read("RESOURCE\\*.SET", true);
    set_count = int16_t(found > 32767 ? 32767 : found);
    if (!set_count) return;
    set_list = static_cast<SetInfo*>(
        mem.add_zeroed(uint32_t(sizeof(SetInfo)) * uint32_t(set_count), source_tag, __LINE__));
    for (int i = 0; i < set_count; ++i) {
        std::string path = std::string("RESOURCE\\") + files.get(i + 1)->name;
        archive.open(path.c_str(), 0, 0);
        int n = archive.find("HEADER");
        if (!n) err.run("Error Loading HEADER (%s)", path.c_str());
        table.open_memory(archive.read_by_number(n), archive.get_size(n), 0, path.c_str());
        const uint8_t* record = table.read(1);
        if (!record || table.get_rec_length() < header_description_at + header_description_length)
            err.run("Error Loading HEADER (%s)", path.c_str());
        const char* field = reinterpret_cast<const char*>(record);
        Misc::get_field_trimmed(set_list[i].name, field, header_name_length);
        Misc::get_field_trimmed(set_list[i].description, field + header_description_at,
                                header_description_length);
        table.close();
    }
}

int GameSet::find_set(const char* name) const {
    for (int i = 0; i < set_count; ++i)
        if (std::string(set_list[i].name) == name) return i + 1;
    return 0;
}

const GameSet::SetInfo* GameSet::get_set(int n) const {
    return n >= 1 && n <= set_count ? &set_list[n - 1] : nullptr;
}

// The file is named after the set's HEADER name, which comes from the data
// file: it must stay a plain name inside RESOURCE.
void GameSet::open_set(int n) {
    if (n < 1 || n > set_count) err.run("Error Loading data set %d: no such set in RESOURCE\\*.SET", n);
    current_set = int16_t(n);
    std::string name = set_list[n - 1].name;
    std::string path = "RESOURCE\\" + name + ".SET";
    if (name.empty() || name.find_first_of("\\/") != std::string::npos || !plat::is_confined_path(path))
        err.run("Error Loading data set %s", name.c_str());
    archive.open(path.c_str(), 0, 0);
    set_open = 1;
}

void GameSet::close_set() {
    archive.close();
    set_open = 0;
}

Database* GameSet::open_table(const char* table_name) {
    int n = set_open ? archive.find(table_name) : 0;
    if (!n) {
        if (std::string(table_name) == "RELEASE") err.run("Open Beta Version Resource Incompatible !");
        err.run("Error Loading %s", table_name);
    }
    table.open_memory(archive.read_by_number(n), archive.get_size(n), 0, table_name);
    return &table;
}
