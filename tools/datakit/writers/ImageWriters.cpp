#include "writers/ImageWriters.h"

#include <initializer_list>

#include "platform/system/ByteOrder.h"

namespace plat {

namespace {

std::vector<uint8_t> make_bmp(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb, int bytes) {
    uint32_t row = (width * uint32_t(bytes) + 3) & ~3u, image = row * height;
    std::vector<uint8_t> v;
    le::append_u16(v, 0x4D42);
    le::append_u32(v, 54 + image);
    le::append_u32(v, 0);
    le::append_u32(v, 54);
    le::append_u32(v, 40);
    le::append_u32(v, width);
    le::append_u32(v, height);
    le::append_u16(v, 1);
    le::append_u16(v, uint16_t(bytes * 8));
    le::append_u32(v, 0);
    le::append_u32(v, image);
    for (int i = 0; i < 4; ++i) le::append_u32(v, 0);
    for (uint32_t y = height; y-- > 0;) {
        for (uint32_t x = 0; x < width; ++x) {
            uint32_t p = argb[size_t(y) * width + x];
            for (int b = 0; b < bytes; ++b) v.push_back(uint8_t(p >> (8 * b)));
        }
        for (uint32_t pad = width * uint32_t(bytes); pad < row; ++pad) v.push_back(0);
    }
    return v;
}

}  // namespace

std::vector<uint8_t> make_bmp24(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb) {
    return make_bmp(width, height, argb, 3);
}

std::vector<uint8_t> make_bmp8_grey(uint32_t width, uint32_t height, const std::vector<uint8_t>& values) {
    const uint32_t row = (width + 3) & ~3u, image = row * height, offset = 54 + 256 * 4;
    std::vector<uint8_t> v;
    le::append_u16(v, 0x4D42);
    le::append_u32(v, offset + image);
    le::append_u32(v, 0);
    le::append_u32(v, offset);
    le::append_u32(v, 40);
    le::append_u32(v, width);
    le::append_u32(v, height);
    le::append_u16(v, 1);
    le::append_u16(v, 8);
    le::append_u32(v, 0);
    le::append_u32(v, image);
    le::append_u32(v, 0);
    le::append_u32(v, 0);
    le::append_u32(v, 256);
    le::append_u32(v, 0);
    for (uint32_t i = 0; i < 256; ++i) le::append_u32(v, i * 0x010101u);
    for (uint32_t y = height; y-- > 0;) {
        for (uint32_t x = 0; x < width; ++x) v.push_back(values[size_t(y) * width + x]);
        for (uint32_t pad = width; pad < row; ++pad) v.push_back(0);
    }
    return v;
}

std::vector<uint8_t> make_bmp32(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb) {
    return make_bmp(width, height, argb, 4);
}

std::vector<uint8_t> make_tga(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb,
                              bool alpha) {
    std::vector<uint8_t> v = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    le::append_u16(v, width);
    le::append_u16(v, height);
    v.push_back(alpha ? 32 : 24);
    v.push_back(alpha ? 0x28 : 0x00);  // 32 bits: top-left origin, 8 alpha bits
    for (uint32_t i = 0; i < height; ++i) {
        uint32_t y = alpha ? i : height - 1 - i;
        for (uint32_t x = 0; x < width; ++x) {
            uint32_t p = argb[size_t(y) * width + x];
            v.push_back(uint8_t(p));
            v.push_back(uint8_t(p >> 8));
            v.push_back(uint8_t(p >> 16));
            if (alpha) v.push_back(uint8_t(p >> 24));
        }
    }
    return v;
}

std::vector<uint8_t> make_tga_rle(uint32_t width, uint32_t height, const std::vector<uint32_t>& argb) {
    std::vector<uint8_t> v = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    le::append_u16(v, width);
    le::append_u16(v, height);
    v.push_back(32);
    v.push_back(0x28);
    auto put = [&v](uint32_t p) {
        for (int k = 0; k < 4; ++k) v.push_back(uint8_t(p >> (8 * k)));
    };
    const size_t n = size_t(width) * height;
    for (size_t i = 0; i < n;) {
        size_t run = 1;
        while (i + run < n && run < 128 && argb[i + run] == argb[i]) ++run;
        if (run > 1) {
            v.push_back(uint8_t(0x80 | (run - 1)));
            put(argb[i]);
            i += run;
            continue;
        }
        // Raw pixels up to the start of the next run.
        size_t raw = 1;
        while (i + raw < n && raw < 128 && (i + raw + 1 == n || argb[i + raw] != argb[i + raw + 1])) ++raw;
        v.push_back(uint8_t(raw - 1));
        for (size_t k = 0; k < raw; ++k) put(argb[i + k]);
        i += raw;
    }
    return v;
}

DdsPixelFormat dds_four_cc(const char code[4]) {
    uint32_t c = uint32_t(uint8_t(code[0])) | uint32_t(uint8_t(code[1])) << 8 |
                 uint32_t(uint8_t(code[2])) << 16 | uint32_t(uint8_t(code[3])) << 24;
    return {32, 4, c, 0, 0, 0, 0, 0};
}

DdsPixelFormat dds_rgb(uint32_t flags, uint32_t bits, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return {32, flags, 0, bits, r, g, b, a};
}

std::vector<uint8_t> make_dds(uint32_t width, uint32_t height, uint32_t levels, const DdsPixelFormat& pf,
                              bool cube, const std::vector<std::vector<uint8_t>>& surfaces) {
    std::vector<uint8_t> v = {'D', 'D', 'S', ' '};
    le::append_u32(v, dds_header_size);
    le::append_u32(v, 0x1007 | (levels > 1 ? 0x20000 : 0));  // caps, height, width, pixel format, mip count
    le::append_u32(v, height);
    le::append_u32(v, width);
    le::append_u32(v, 0);
    le::append_u32(v, 0);
    le::append_u32(v, levels);
    for (int i = 0; i < 11; ++i) le::append_u32(v, 0);
    for (uint32_t x :
         {pf.size, pf.flags, pf.four_cc, pf.bit_count, pf.r_mask, pf.g_mask, pf.b_mask, pf.a_mask})
        le::append_u32(v, x);
    le::append_u32(v, 0x1000 | (levels > 1 ? 0x400008 : 0) | (cube ? 8 : 0));
    le::append_u32(v, cube ? 0xFE00 : 0);
    for (int i = 0; i < 3; ++i) le::append_u32(v, 0);
    for (const auto& s : surfaces) v.insert(v.end(), s.begin(), s.end());
    return v;
}

std::vector<uint8_t> dxt1_block(uint16_t c0, uint16_t c1, uint32_t indices) {
    std::vector<uint8_t> v;
    le::append_u16(v, c0);
    le::append_u16(v, c1);
    le::append_u32(v, indices);
    return v;
}

std::vector<uint8_t> dxt5_block(uint8_t a0, uint8_t a1, uint64_t alpha_indices, uint16_t c0, uint16_t c1,
                                uint32_t indices) {
    std::vector<uint8_t> v = {a0, a1};
    for (int i = 0; i < 6; ++i) v.push_back(uint8_t(alpha_indices >> (8 * i)));
    std::vector<uint8_t> colour = dxt1_block(c0, c1, indices);
    v.insert(v.end(), colour.begin(), colour.end());
    return v;
}

}  // namespace plat
