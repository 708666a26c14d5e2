// Every record layout of every city map section, read into and written from
// the records of CityMapRecords.h.
#pragma once
#include "city/mapfile/CityMapBytes.h"
#include "city/mapfile/CityMapRecords.h"

namespace citymap {

// Appends section s of the given layout to `map` (its width and height size
// the grids). False when the section is damaged: a count larger than the
// bytes left could hold, or a record cut short; the records read before it
// stay in `map`.
bool read_section(MapIn& in, int s, int layout, CityMap& map);

// Every section of the version, in order; -1 when all are whole, else the
// damaged section (those before it and its whole records stay in `map`).
int read_sections(MapIn& in, int version, CityMap& map);

// A list that the newest layout cannot count: what it holds and how many
// at most.
struct OverlongList {
    const char* what;
    int limit;
};
// The first list of `map` longer than its count field holds (the land
// textures: than the palette numbers), null when every list fits.
const OverlongList* find_overlong_list(const CityMap& map);

// Writes section s of `map` in its newest layout, records in `map`'s order.
void write_section(MapOut& out, int s, const CityMap& map);

// The header: kind 1 with the size (8 bytes) as the writer makes it.
void write_header(MapOut& out, int16_t version, int16_t width, int16_t height);

}  // namespace citymap
