// Reading and writing pixels of 1 to 4 bytes at any address, and the size
// header that every bitmap starts with.
#pragma once
#include <cstdint>
#include <type_traits>

#include "platform/system/ByteOrder.h"

template <int B>
inline uint32_t load_pixel(const uint8_t* p) {
    if constexpr (B == 1) return p[0];
    if constexpr (B == 2) return uint32_t(p[0] | p[1] << 8);
    if constexpr (B == 3) return uint32_t(p[0] | p[1] << 8 | p[2] << 16);
    if constexpr (B == 4)
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

template <int B>
inline void store_pixel(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    if constexpr (B >= 2) p[1] = uint8_t(v >> 8);
    if constexpr (B >= 3) p[2] = uint8_t(v >> 16);
    if constexpr (B >= 4) p[3] = uint8_t(v >> 24);
}

// Entry type of a remap table for a surface of B bytes a pixel.
template <int B>
using RemapEntry = std::conditional_t<B == 2, uint16_t, uint32_t>;

inline int bitmap_width(const uint8_t* bitmap) {
    return le::get_i16(bitmap);
}
inline int bitmap_height(const uint8_t* bitmap) {
    return le::get_i16(bitmap + 2);
}
constexpr int bitmap_header_size = 4;

// The first byte of a core library bitmap (Bitmap, BitmapW, BitmapT, BitmapD,
// BitmapM), as the blitters take it.
template <class T>
const uint8_t* bitmap_bytes(const T* bitmap) {
    return reinterpret_cast<const uint8_t*>(bitmap);
}
template <class T>
uint8_t* bitmap_bytes(T* bitmap) {
    return reinterpret_cast<uint8_t*>(bitmap);
}
