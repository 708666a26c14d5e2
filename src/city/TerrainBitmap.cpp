#include "city/TerrainBitmap.h"

#include <algorithm>

#include "city/City.h"
#include "platform/system/ByteOrder.h"

namespace {

constexpr size_t file_header_bytes = 14, info_header_bytes = 40;

}  // namespace

TerrainBitmap::Status TerrainBitmap::parse(const uint8_t* data, size_t size) {
    *this = TerrainBitmap();
    if (!data || size < file_header_bytes + info_header_bytes || data[0] != 'B' || data[1] != 'M')
        return not_a_bitmap;
    const uint32_t pixel_offset = le::get_u32(data + 10);
    const uint8_t* info = data + file_header_bytes;
    const uint32_t info_size = le::get_u32(info);
    const int32_t w = le::get_i32(info + 4), h = le::get_i32(info + 8);
    const uint16_t bits = le::get_u16(info + 14);
    const uint32_t compression = le::get_u32(info + 16);
    if (info_size < info_header_bytes || w < 1 || h < 1 || w > max_side || h > max_side) return bad_header;
    if (bits < 8 || compression != 0) return bad_depth;
    const uint64_t row = (uint64_t(w) * (bits / 8) + 3) & ~uint64_t(3);
    if (pixel_offset > size || row * uint64_t(h) > size - pixel_offset) return pixels_missing;
    if (bits == 8) {
        // The palette follows the info header: its stated count, else 256,
        // as many entries as the file holds.
        const uint64_t at = file_header_bytes + uint64_t(info_size);
        const uint32_t used = le::get_u32(info + 32);
        const uint64_t wanted = used == 0 || used > 256 ? 256 : used;
        const uint64_t room = at < size ? (size - at) / 4 : 0;
        palette_count = int(std::min(wanted, room));
        if (palette_count > 0) palette = data + at;
    }
    pixels = data + pixel_offset;
    width = w;
    height = h;
    pixel_bytes = bits / 8;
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
