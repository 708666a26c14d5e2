#include <algorithm>
#include <cstring>

#include "platform/gfx/Resource.h"
#include "platform/image/Image.h"
#include "platform/system/ByteOrder.h"

namespace plat {

namespace {

constexpr uint32_t flag_four_cc = 0x4;
constexpr uint32_t flag_rgb = 0x40;
constexpr uint32_t flag_alpha_pixels = 0x1;
constexpr uint32_t caps2_cubemap = 0x200;
constexpr uint32_t caps2_all_faces = 0xFC00;
constexpr uint32_t header_mip_count_at = 24;
constexpr uint32_t header_caps2_at = 108;

constexpr uint32_t four_cc(char a, char b, char c, char d) {
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 |
           uint32_t(uint8_t(d)) << 24;
}

bool is_compressed(gfx::Format f) {
    return f == gfx::FMT_DXT1 || f == gfx::FMT_DXT3 || f == gfx::FMT_DXT5;
}

// The device format of a pixel-format block; FMT_UNKNOWN when not supported.
gfx::Format format_of(const DdsPixelFormat& pf) {
    if (pf.flags & flag_four_cc) {
        switch (pf.four_cc) {
            case four_cc('D', 'X', 'T', '1'):
                return gfx::FMT_DXT1;
            case four_cc('D', 'X', 'T', '2'):
            case four_cc('D', 'X', 'T', '3'):
                return gfx::FMT_DXT3;
            case four_cc('D', 'X', 'T', '4'):
            case four_cc('D', 'X', 'T', '5'):
                return gfx::FMT_DXT5;
            default:
                return gfx::FMT_UNKNOWN;
        }
    }
    if (!(pf.flags & flag_rgb)) return gfx::FMT_UNKNOWN;
    uint32_t a = (pf.flags & flag_alpha_pixels) ? pf.a_mask : 0;
    struct Layout {
        uint32_t bits, r, g, b, a;
        gfx::Format format;
    };
    static const Layout layouts[] = {
        {32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, gfx::FMT_A8R8G8B8},
        {32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0, gfx::FMT_X8R8G8B8},
        {24, 0x00FF0000, 0x0000FF00, 0x000000FF, 0, gfx::FMT_R8G8B8},
        {16, 0xF800, 0x07E0, 0x001F, 0, gfx::FMT_R5G6B5},
        {16, 0x7C00, 0x03E0, 0x001F, 0x8000, gfx::FMT_A1R5G5B5},
        {16, 0x7C00, 0x03E0, 0x001F, 0, gfx::FMT_X1R5G5B5},
        {16, 0x0F00, 0x00F0, 0x000F, 0xF000, gfx::FMT_A4R4G4B4},
        {16, 0x0F00, 0x00F0, 0x000F, 0, gfx::FMT_X4R4G4B4},
    };
    for (const Layout& l : layouts)
        if (pf.bit_count == l.bits && pf.r_mask == l.r && pf.g_mask == l.g && pf.b_mask == l.b && a == l.a)
            return l.format;
    return gfx::FMT_UNKNOWN;
}

}  // namespace

uint32_t level_pitch(gfx::Format f, uint32_t width) {
    if (is_compressed(f)) return std::max(1u, (width + 3) / 4) * (f == gfx::FMT_DXT1 ? 8 : 16);
    int bytes = gfx::format_bytes(f);
    return width * uint32_t(bytes > 0 ? bytes : 4);
}

uint32_t level_rows(gfx::Format f, uint32_t height) {
    return is_compressed(f) ? std::max(1u, (height + 3) / 4) : height;
}

DdsPixelFormat read_dds_pixel_format(const uint8_t* header) {
    const uint8_t* p = header + dds_pixel_format_at;
    return {le::get_u32(p),      le::get_u32(p + 4),  le::get_u32(p + 8),  le::get_u32(p + 12),
            le::get_u32(p + 16), le::get_u32(p + 20), le::get_u32(p + 24), le::get_u32(p + 28)};
}

bool decode_dds(const uint8_t* data, size_t size, DecodedImage* out) {
    *out = DecodedImage{};
    if (!data || size < 4 + dds_header_size || std::memcmp(data, "DDS ", 4) != 0) return false;
    const uint8_t* h = data + 4;
    if (le::get_u32(h) != dds_header_size) return false;
    uint32_t height = le::get_u32(h + 8), width = le::get_u32(h + 12);
    if (width == 0 || height == 0 || width > max_image_edge || height > max_image_edge) return false;
    gfx::Format format = format_of(read_dds_pixel_format(h));
    if (format == gfx::FMT_UNKNOWN) return false;
    uint32_t full = gfx::full_level_count(width, height);
    uint32_t levels = std::clamp(le::get_u32(h + header_mip_count_at), 1u, full);
    uint32_t caps2 = le::get_u32(h + header_caps2_at);
    bool cube = (caps2 & caps2_cubemap) != 0;
    if (cube && ((caps2 & caps2_all_faces) != caps2_all_faces || width != height)) return false;

    out->width = width;
    out->height = height;
    out->levels = levels;
    out->format = format;
    out->cube = cube;
    size_t at = 4 + dds_header_size;
    for (uint32_t face = 0; face < (cube ? 6u : 1u); ++face) {
        for (uint32_t level = 0; level < levels; ++level) {
            uint32_t w = std::max(1u, width >> level), hh = std::max(1u, height >> level);
            size_t bytes = size_t(level_pitch(format, w)) * level_rows(format, hh);
            if (bytes > size - at) {
                *out = DecodedImage{};
                return false;
            }
            out->surfaces.emplace_back(data + at, data + at + bytes);
            at += bytes;
        }
    }
    return true;
}

bool decode_image(const char* path, const uint8_t* data, size_t size, DecodedImage* out) {
    size_t n = path ? std::strlen(path) : 0;
    bool dds =
        n >= 3 && (path[n - 3] | 0x20) == 'd' && (path[n - 2] | 0x20) == 'd' && (path[n - 1] | 0x20) == 's';
    return dds ? decode_dds(data, size, out) : decode_bmp_tga(data, size, out);
}

void build_mip_chain(DecodedImage* image) {
    if (gfx::format_bytes(image->format) != 4 || image->levels != 1 || image->cube) return;
    uint32_t w = image->width, h = image->height;
    while (w > 1 || h > 1) {
        const std::vector<uint8_t>& src = image->surfaces.back();
        uint32_t nw = std::max(1u, w / 2), nh = std::max(1u, h / 2);
        std::vector<uint8_t> dst(size_t(nw) * nh * 4);
        for (uint32_t y = 0; y < nh; ++y)
            for (uint32_t x = 0; x < nw; ++x)
                for (int c = 0; c < 4; ++c) {
                    uint32_t x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                    uint32_t y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
                    uint32_t sum = src[(size_t(y0) * w + x0) * 4 + c] + src[(size_t(y0) * w + x1) * 4 + c] +
                                   src[(size_t(y1) * w + x0) * 4 + c] + src[(size_t(y1) * w + x1) * 4 + c];
                    dst[(size_t(y) * nw + x) * 4 + c] = uint8_t((sum + 2) / 4);
                }
        image->surfaces.push_back(std::move(dst));
        ++image->levels;
        w = nw;
        h = nh;
    }
}

}  // namespace plat
