// The two headers of a Windows bitmap as the city's picture readers check
// them (the land-level map, the terrain heights).
#pragma once
#include <cstddef>
#include <cstdint>

struct BitmapHeader {
    static constexpr size_t file_header_bytes = 14, info_header_bytes = 40;

    uint32_t pixel_offset = 0;
    uint32_t info_size = 0;
    int32_t width = 0, height = 0;
    uint16_t bits = 0;
    uint32_t compression = 0;
    uint32_t colours_used = 0;

    // False when the bytes are too short for both headers or do not start
    // with "BM".
    bool read(const uint8_t* data, size_t size);
    // The row size (padded to 4 bytes) of a picture of positive sides, when
    // all its rows lie in the file after the pixel offset; else 0.
    uint64_t rows_fit(size_t size) const;
};
