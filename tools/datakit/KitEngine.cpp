// Picture files for the engine's readers: fuzz seeds of every kind and
// layout the readers know.
#include <cstdint>
#include <vector>

#include "Kit.h"
#include "writers/ImageWriters.h"

namespace {

std::vector<uint32_t> gradient(uint32_t w, uint32_t h) {
    std::vector<uint32_t> px(size_t(w) * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            px[size_t(y) * w + x] =
                uint32_t(x * 40) << 24 | uint32_t(x * 30) << 16 | uint32_t(y * 50) << 8 | 0x80;
    return px;
}

void save(const std::string& path, const std::vector<uint8_t>& bytes) {
    kit::write_bytes(path, bytes.data(), bytes.size());
}

void write_bmp_seeds(const std::string& out) {
    save(out + "/bmp24-5x3", plat::make_bmp24(5, 3, gradient(5, 3)));
    save(out + "/bmp24-8x8", plat::make_bmp24(8, 8, gradient(8, 8)));
}

void write_tga_seeds(const std::string& out) {
    save(out + "/tga32-top-down", plat::make_tga(5, 3, gradient(5, 3), true));
    save(out + "/tga24-bottom-up", plat::make_tga(6, 4, gradient(6, 4), false));
    std::vector<uint32_t> bands(8 * 4, 0xFF2040C0u);
    for (uint32_t x = 0; x < 8; ++x) bands[8 + x] = 0x80000000u | x;  // a row of distinct pixels
    save(out + "/tga32-rle", plat::make_tga_rle(8, 4, bands));
}

void write_dds_seeds(const std::string& out) {
    std::vector<std::vector<uint8_t>> dxt1, dxt5;
    for (uint32_t e : {8u, 4u, 2u, 1u}) {
        uint32_t blocks = e < 4 ? 1 : (e / 4) * (e / 4);
        std::vector<uint8_t> l1, l5;
        for (uint32_t b = 0; b < blocks; ++b) {
            auto c = plat::dxt1_block(0xF800, 0x07E0, 0x1B1B1B1B);
            auto a = plat::dxt5_block(255, 10, 0x123456789ABCull, 0x001F, 0xFFFF, 0xE4E4E4E4);
            l1.insert(l1.end(), c.begin(), c.end());
            l5.insert(l5.end(), a.begin(), a.end());
        }
        dxt1.push_back(l1);
        dxt5.push_back(l5);
    }
    save(out + "/dxt1-mips", plat::make_dds(8, 8, 4, plat::dds_four_cc("DXT1"), false, dxt1));
    save(out + "/dxt5-mips", plat::make_dds(8, 8, 4, plat::dds_four_cc("DXT5"), false, dxt5));
    std::vector<std::vector<uint8_t>> faces(6, std::vector<uint8_t>(4 * 4 * 4, 0x7F));
    save(out + "/argb-cube",
         plat::make_dds(4, 4, 1, plat::dds_rgb(0x41, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000), true, faces));
    save(out + "/r5g6b5", plat::make_dds(2, 2, 1, plat::dds_rgb(0x40, 16, 0xF800, 0x7E0, 0x1F, 0), false,
                                         {std::vector<uint8_t>(8, 0x55)}));
    save(out + "/a4r4g4b4", plat::make_dds(2, 2, 1, plat::dds_rgb(0x41, 16, 0xF00, 0xF0, 0xF, 0xF000), false,
                                           {std::vector<uint8_t>(8, 0x99)}));
}

kit::Registration bmp("BmpFuzz", 400, nullptr, write_bmp_seeds);
kit::Registration tga("TgaFuzz", 400, nullptr, write_tga_seeds);
kit::Registration dds("DdsFuzz", 400, nullptr, write_dds_seeds);

}  // namespace
