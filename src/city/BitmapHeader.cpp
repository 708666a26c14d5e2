#include "city/BitmapHeader.h"

#include "platform/system/ByteOrder.h"

bool BitmapHeader::read(const uint8_t* data, size_t size) {
    *this = BitmapHeader();
    if (!data || size < file_header_bytes + info_header_bytes || data[0] != 'B' || data[1] != 'M')
        return false;
    pixel_offset = le::get_u32(data + 10);
    const uint8_t* info = data + file_header_bytes;
    info_size = le::get_u32(info);
    width = le::get_i32(info + 4);
    height = le::get_i32(info + 8);
    bits = le::get_u16(info + 14);
    compression = le::get_u32(info + 16);
    colours_used = le::get_u32(info + 32);
    return true;
}

uint64_t BitmapHeader::rows_fit(size_t size) const {
    if (width <= 0 || height <= 0) return 0;
    const uint64_t row = (uint64_t(width) * (bits / 8) + 3) & ~uint64_t(3);
    if (pixel_offset > size || row * uint64_t(height) > size - pixel_offset) return 0;
    return row;
}
