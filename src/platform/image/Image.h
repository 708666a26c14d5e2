// Picture files decoded into device texel layouts: BMP and TGA (any depth
// the files hold, as A8R8G8B8 or X8R8G8B8), and DDS (block-compressed DXT1,
// DXT3 and DXT5 or plain RGB layouts, 2D or cube, with their mip levels).
// Readers check every size against the bytes they were given.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/Types.h"

namespace plat {

struct DecodedImage {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t levels = 0;  // in the file; 1 for BMP and TGA
    gfx::Format format = gfx::FMT_UNKNOWN;
    bool cube = false;
    // Face-major (face * levels + level), rows top to bottom, packed rows:
    // `level_pitch` bytes each (a row of 4 x 4 blocks when compressed).
    std::vector<std::vector<uint8_t>> surfaces;

    const std::vector<uint8_t>& surface(uint32_t face, uint32_t level) const {
        return surfaces[face * levels + level];
    }
};

// Largest edge a picture file may give; larger ones are refused.
constexpr uint32_t max_image_edge = 8192;

// Row length in bytes and row count of level data of a format.
uint32_t level_pitch(gfx::Format f, uint32_t width);
uint32_t level_rows(gfx::Format f, uint32_t height);

// BMP or TGA bytes; false for a damaged or unsupported file.
bool decode_bmp_tga(const uint8_t* data, size_t size, DecodedImage* out);
// DDS bytes (magic, 124-byte header, levels); false when damaged, truncated
// or of a layout this reader does not know.
bool decode_dds(const uint8_t* data, size_t size, DecodedImage* out);
// By the file name's extension (DDS, else BMP/TGA).
bool decode_image(const char* path, const uint8_t* data, size_t size, DecodedImage* out);

// Grows `levels` 32-bit levels by halving with a 2 x 2 box filter, down to
// 1 x 1 (a full chain); other formats are left as they are.
void build_mip_chain(DecodedImage* image);

// The DDS header's pixel-format block, as the alpha kind test reads it.
struct DdsPixelFormat {
    uint32_t size, flags, four_cc, bit_count, r_mask, g_mask, b_mask, a_mask;
};
constexpr uint32_t dds_header_size = 124;
constexpr uint32_t dds_pixel_format_at = 72;  // within the 124 bytes
DdsPixelFormat read_dds_pixel_format(const uint8_t* header124);

}  // namespace plat

namespace gfx {
class Device;
class Texture;
class CubeTexture;
}  // namespace gfx

namespace plat {

// A managed device texture holding the picture: DDS with its own levels,
// other files with a full mip chain. A 2D picture made into a cube texture
// shows on all six faces. Device results are passed back.
gfx::Result create_texture_from_image(gfx::Device* device, DecodedImage& image, gfx::Texture** out);
gfx::Result create_cube_texture_from_image(gfx::Device* device, DecodedImage& image, gfx::CubeTexture** out);

}  // namespace plat
