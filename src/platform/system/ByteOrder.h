// Little-endian numbers in byte buffers (every file format of the game is
// little-endian, whatever the host).
#pragma once
#include <bit>
#include <cstdint>
#include <vector>

namespace le {

inline uint16_t get_u16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
inline int16_t get_i16(const uint8_t* p) {
    return int16_t(get_u16(p));
}
inline uint32_t get_u32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline int32_t get_i32(const uint8_t* p) {
    return int32_t(get_u32(p));
}
inline void put_u16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void put_u32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
inline float get_f32(const uint8_t* p) {
    return std::bit_cast<float>(get_u32(p));
}
inline void put_f32(uint8_t* p, float v) {
    put_u32(p, std::bit_cast<uint32_t>(v));
}

inline void append_u16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void append_u32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace le
