// The sample data kit: every loader of the game adds a writer here for what it
// reads, so that the game always starts on the kit's output.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

using Writer = void (*)(const std::string& out_dir);

// A writer registers itself from its own file:
//   static kit::Registration reg("dbase", 100, write_data, write_seeds);
// Writers run in ascending order; either function may be null.
struct Registration {
    Registration(const char* name, int order, Writer data, Writer fuzz_seeds);
};

// A table that a writer adds to one of the kit's data sets (RESOURCE\<set>.SET):
//   static kit::SetTable table("STD", "SOUND", make_sound_table);
using TableMaker = std::vector<uint8_t> (*)();
struct SetTable {
    SetTable(const char* set, const char* table, TableMaker make);
};
// A stand-in table (an empty one, say) that the set holds until a writer
// registers a SetTable of the same name, which then takes its place.
struct DefaultSetTable {
    DefaultSetTable(const char* set, const char* table, TableMaker make);
};
struct TableEntry {
    std::string name;
    TableMaker make;
};
// The tables registered for a data set, in registration order, then the
// stand-ins no writer has replaced.
std::vector<TableEntry> tables_of_set(const std::string& set);

// Helpers shared by the writers.
void make_dirs(const std::string& path);
// A floor map ("FlrM") of side x side cells: the cell letters column by
// column, as runs of (letter, count).
std::vector<uint8_t> floor_map(int side, char (*letter)(int x, int y));
void write_bytes(const std::string& path, const void* data, size_t size);
void write_bytes(const std::string& path, const std::string& data);

}  // namespace kit
