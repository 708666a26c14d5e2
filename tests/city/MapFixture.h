// A writer of city map files of every version, for tests: the game writes
// only the newest. It lays each section out from the layout tables of the
// format (its own copy, not the reader's) and puts in the records it is
// given; fields an old layout lacks are left out, which the test then
// expects to read back as that layout's fixed values.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "city/mapfile/CityMapRecords.h"

namespace map_fixture {

// The version table as the format's description gives it: one row per
// version 1 to 33, columns in file order, "–" for an absent section.
extern const char* const version_table_text;
// Parsed: layouts[version][section], 0 for absent.
std::vector<std::vector<int>> parse_version_table();

// The file of `version` holding the records of `map` (its width and height
// too); kind 1 headers hold the size, kind 0 only kind and version.
std::vector<uint8_t> write_map(const citymap::CityMap& map, int version, int kind = 1);

// The records an old layout keeps of `full`: what a reader of that layout
// gives back (fields it lacks at their fixed values, texts cut to its
// field sizes).
citymap::CityMap expected_after(const citymap::CityMap& full, int version);

// A small map of every section, 6 x 5 cells: values that tell records apart.
citymap::CityMap sample_map();
// A map of that size with a flat terrain and nothing else.
citymap::CityMap flat_map(int16_t width, int16_t height, float height_of_all = 0.0f);
// The records of a whole file through the game's reader; `damaged` gets
// the damaged section or -1.
citymap::CityMap parse_map(const std::vector<uint8_t>& bytes, int* damaged = nullptr);

}  // namespace map_fixture

namespace map_fixture {
// Every field of every record as text, section by section (for comparing).
std::string describe(const citymap::CityMap& map);
// Records of the sections whose lists a save writes backwards, reversed.
citymap::CityMap reversed(const citymap::CityMap& map);
}  // namespace map_fixture
