// Small picture file writers for the sample data kit, the fuzz seeds and
// tests: 8-bit grey, 24- and 32-bit BMP, TGA (plain and run-length) and DDS with any pixel-format block.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/image/Image.h"

namespace plat {

// Pixels are A8R8G8B8 values, rows top to bottom.
std::vector<uint8_t> make_bmp24(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb);
// 8 bits a pixel with a grey ramp palette (index i is grey i); values are
// rows top to bottom.
std::vector<uint8_t> make_bmp8_grey(uint32_t width, uint32_t height, const std::vector<uint8_t>& values);
// The same with four bytes a pixel (blue, green, red, alpha), uncompressed.
std::vector<uint8_t> make_bmp32(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb);
// 32 bits with alpha (rows stored top-down) or 24 bits (stored bottom-up).
std::vector<uint8_t> make_tga(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb, bool alpha);
// 32 bits with alpha, top-down, run-length coded: a run packet for each
// stretch of up to 128 equal pixels, raw packets between them.
std::vector<uint8_t> make_tga_rle(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb);

// The pixel-format blocks of the layouts the engine knows.
DdsPixelFormat dds_four_cc(const char code[4]);
DdsPixelFormat dds_rgb(uint32_t flags, uint32_t bits, uint32_t r, uint32_t g, uint32_t b, uint32_t a);
// Header and surfaces (face-major, each level's packed bytes) as they follow.
std::vector<uint8_t> make_dds(uint32_t width, uint32_t height, uint32_t levels, const DdsPixelFormat& pf,
                              bool cube, const std::vector<std::vector<uint8_t>>& surfaces);

// One 4 x 4 DXT1 colour block: two R5G6B5 end colours and 16 two-bit indices
// (pixel 0 in the lowest bits).
std::vector<uint8_t> dxt1_block(uint16_t c0, uint16_t c1, uint32_t indices);
// One DXT5 block: two alpha end values, 16 three-bit alpha indices, then a
// colour block.
std::vector<uint8_t> dxt5_block(uint8_t a0, uint8_t a1, uint64_t alpha_indices, uint16_t c0, uint16_t c1,
                                uint32_t indices);

}  // namespace plat
