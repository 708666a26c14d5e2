// Arrays of a city object's saved record that follow its block as one chunk
// of little-endian values. A reader checks the stored count against the
// bytes left before it allocates.
#pragma once
#include <cstdint>

class File;

namespace saved_values {

int write_shorts(File& file, const int16_t* values, int count);
// A new tracked buffer of `count` values (room for at least one), or null
// for a negative count, one the file cannot hold or a failed read.
int16_t* read_shorts(File& file, int32_t count, const char* source);
int write_longs(File& file, const int32_t* values, int count);
// Reads `count` values into a new buffer of `capacity` (at least `count`).
int32_t* read_longs(File& file, int32_t count, int32_t capacity, const char* source);

}  // namespace saved_values
