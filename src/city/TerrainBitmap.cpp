#include "city/TerrainBitmap.h"

#include <algorithm>

#include "city/BitmapHeader.h"
#include "city/City.h"

TerrainBitmap::Status TerrainBitmap::parse(const uint8_t* data, size_t size) {
    *this = TerrainBitmap();
    BitmapHeader head;
    if (!head.read(data, size)) return not_a_bitmap;
    const int32_t w = head.width, h = head.height;
    if (head.info_size < BitmapHeader::info_header_bytes || w < 1 || h < 1 || w > max_side || h > max_side)
        return bad_header;
    if (head.bits < 8 || head.compression != 0) return bad_depth;
    const uint64_t row = head.rows_fit(size);
    if (!row) return pixels_missing;
    if (head.bits == 8) {
        // The palette follows the info header: its stated count, else 256,
        // as many entries as the file holds.
        const uint64_t at = BitmapHeader::file_header_bytes + uint64_t(head.info_size);
        const uint64_t wanted = head.colours_used == 0 || head.colours_used > 256 ? 256 : head.colours_used;
        const uint64_t room = at < size ? (size - at) / 4 : 0;
        palette_count = int(std::min(wanted, room));
        if (palette_count > 0) palette = data + at;
    }
    pixels = data + head.pixel_offset;
    width = w;
    height = h;
    pixel_bytes = head.bits / 8;
    row_bytes = size_t(row);
    return ok;
}

const char* TerrainBitmap::describe(Status status) {
    switch (status) {
        case ok:
            return "read";
        case not_a_bitmap:
            return "is not a bitmap";
        case bad_header:
            return "has a bad header";
        case bad_depth:
            return "is compressed or has fewer than 8 bits a pixel";
        case pixels_missing:
            return "ends before its last row";
    }
    return "cannot be read";
}

uint8_t TerrainBitmap::value_at(int x, int y) const {
    if (!pixels || x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint8_t first = pixels[size_t(y) * row_bytes + size_t(x) * size_t(pixel_bytes)];
    return palette && first < palette_count ? palette[size_t(first) * 4] : first;
}

void TerrainBitmap::apply(City& city, float z0, float z255) const {
    const int columns = std::min(int(city.width) + 1, width), rows = std::min(int(city.height) + 1, height);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            city.get_vertex(int16_t(x), int16_t(y))->height =
                z0 + (z255 - z0) * float(value_at(x, y)) / 255.0f;
}
