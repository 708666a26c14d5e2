// The land-level bitmaps CITY\<city>_LV.BMP of the kit's cities: 32 x 32
// cells, 24 bits, one pixel a cell mirrored in x, the dearest land (level
// 2.0) in the middle and rings of 1.5, 1.25 and 0.8 around it, the corners
// plain (1.0). Seeds of the reader: 24 and 32 bits, a truncated and an
// 8-bit file.
#include "Kit.h"

#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int city_cells = 32;

constexpr uint32_t level_2_0 = 0xFF003300, level_1_5 = 0xFF336633, level_1_25 = 0xFF669966,
                   level_0_8 = 0xFFCCFFCC, plain = 0xFFFFFFFF;

uint32_t colour_of_cell(int x, int y, int cells) {
    const int dx = std::abs(2 * x + 1 - cells), dy = std::abs(2 * y + 1 - cells);
    const int ring = (dx > dy ? dx : dy) * 4 / cells;  // 0 centre .. 3 edge
    if (dx > cells * 3 / 4 && dy > cells * 3 / 4) return plain;
    static constexpr uint32_t rings[] = {level_2_0, level_1_5, level_1_25, level_0_8};
    return rings[ring < 3 ? ring : 3];
}

// Pixels top row first; column c shows cell x = cells - 1 - c.
std::vector<uint32_t> level_pixels(int cells) {
    std::vector<uint32_t> px(size_t(cells) * size_t(cells));
    for (int y = 0; y < cells; ++y)
        for (int c = 0; c < cells; ++c)
            px[size_t(y) * size_t(cells) + size_t(c)] = colour_of_cell(cells - 1 - c, y, cells);
    return px;
}

void write_data(const std::string& out) {
    kit::make_dirs(out + "/CITY");
    const std::vector<uint8_t> bmp = plat::make_bmp24(city_cells, city_cells, level_pixels(city_cells));
    for (const char* city : {"PARIS", "Rome", "Los Angeles"}) writers::save(out + "/CITY/" + city + "_LV.BMP", bmp);
}

// A 2 x 2 8-bit file with a four-colour palette.
std::vector<uint8_t> bmp8() {
    std::vector<uint8_t> v = {'B', 'M'};
    auto u32 = [&v](uint32_t x) {
        for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
    };
    auto u16 = [&v](uint16_t x) {
        v.push_back(uint8_t(x));
        v.push_back(uint8_t(x >> 8));
    };
    const uint32_t offset = 54 + 4 * 4, image = 2 * 4;
    u32(offset + image), u32(0), u32(offset);
    u32(40), u32(2), u32(2), u16(1), u16(8), u32(0), u32(image), u32(0), u32(0), u32(4), u32(0);
    for (uint32_t c : {level_2_0, level_1_5, level_1_25, level_0_8}) u32(c & 0xFFFFFF);
    for (uint8_t row : {0, 2})
        for (uint8_t b : {row, uint8_t(row + 1), uint8_t(0), uint8_t(0)}) v.push_back(b);
    return v;
}

void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    const std::vector<uint32_t> px = {level_2_0, level_2_0, level_0_8, plain};
    writers::save(dir + "/bmp24-2x2.bmp", plat::make_bmp24(2, 2, px));
    writers::save(dir + "/bmp32-2x2.bmp", plat::make_bmp32(2, 2, px));
    writers::save(dir + "/kit-city.bmp", plat::make_bmp24(city_cells, city_cells, level_pixels(city_cells)));
    std::vector<uint8_t> cut = plat::make_bmp24(5, 3, std::vector<uint32_t>(15, level_1_5));
    cut.resize(cut.size() - 7);
    writers::save(dir + "/truncated.bmp", cut);
    writers::save(dir + "/bmp8-2x2.bmp", bmp8());
}

kit::Registration reg("LandLevelFuzz", 160, write_data, write_seeds);

}  // namespace
