// The city ground's textures: the blend masks "LANDBLEND01" (four quadrant
// masks in the alpha), the images of the LAND_T records (GRASS and ROAD)
// and the road atlas under "RoadBig" and "RoadBigO"; the floor grid's tile
// and the city editor's road palettes.
#include <algorithm>
#include <cmath>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"

namespace {

constexpr uint32_t mask_side = 512, quadrant = 256;

// In 64 steps, which keeps the run-length coded file small.
uint32_t alpha_of(float f) {
    return uint32_t(std::lround(63.0f * std::clamp(f, 0.0f, 1.0f))) * 255 / 63;
}

// Alpha 255 where the corners that carry a texture lie, 0 where the others
// do: top right one corner (at its lower left), bottom right two adjacent
// corners (its left edge), top left two diagonal ones (its main diagonal),
// bottom left three (all but its upper left).
std::vector<uint32_t> blend_texels() {
    std::vector<uint32_t> texels(mask_side * mask_side);
    for (uint32_t y = 0; y < mask_side; ++y)
        for (uint32_t x = 0; x < mask_side; ++x) {
            const float s = (float(x % quadrant) + 0.5f) / quadrant,
                        t = (float(y % quadrant) + 0.5f) / quadrant;
            const bool right = x >= quadrant, bottom = y >= quadrant;
            float f;
            if (right && !bottom)
                f = 1 - std::hypot(s, 1 - t);
            else if (right)
                f = 1 - s;
            else if (!bottom)
                f = 1 - std::fabs(s - t);
            else
                f = std::hypot(s, t);
            texels[size_t(y) * mask_side + x] = alpha_of(f) << 24 | 0xFFFFFFu;
        }
    return texels;
}

// Two shades side by side, one per GRASS record (0..63 and 64..127).
std::vector<uint32_t> grass_texels() {
    std::vector<uint32_t> texels(128 * 64);
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < 128; ++x) texels[y * 128 + x] = x < 64 ? 0xFF30A030u : 0xFF207020u;
    return texels;
}

std::vector<uint32_t> road_texels() {
    return std::vector<uint32_t>(128 * 128, 0xFFA08060u);
}

// Asphalt in 128-texel blocks, each tinted by its place (red by column,
// blue by row) with a lighter rim and a white line along its middle, so
// that every piece's rectangle shows where it lies.
std::vector<uint32_t> road_atlas_texels() {
    std::vector<uint32_t> texels(1024 * 512);
    for (uint32_t y = 0; y < 512; ++y)
        for (uint32_t x = 0; x < 1024; ++x) {
            const uint32_t bx = x % 128, by = y % 128;
            uint32_t c = 0xFF000000u | (40 + 20 * (x / 128)) << 16 | 60u << 8 | (40 + 40 * (y / 128));
            if (bx < 2 || by < 2 || bx > 125 || by > 125) c = 0xFF909090u;
            if (bx >= 62 && bx <= 65 && by > 8 && by < 120) c = 0xFFF0F0F0u;
            texels[size_t(y) * 1024 + x] = c;
        }
    return texels;
}

// The cell-kind grid's tile "GRID_EXT": white with a grey line on two edges,
// so that a repeat a cell draws the grid.
std::vector<uint32_t> grid_texels() {
    std::vector<uint32_t> texels(16 * 16, 0xFFFFFFFFu);
    for (int i = 0; i < 16; ++i) texels[size_t(i)] = texels[size_t(i) * 16] = 0xFF606060u;
    return texels;
}

// A road palette: cells of `step` pixels less a two-pixel border between
// them (the last and first pixel of each step), each cell a shade of its
// place in the grid.
std::vector<uint32_t> road_palette_texels(uint32_t w, uint32_t h, uint32_t step) {
    std::vector<uint32_t> texels(size_t(w) * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const bool border =
                x % step == 0 || x % step == step - 1 || y % step == 0 || y % step == step - 1;
            const uint32_t r = 60 + 20 * (x / step % 8), b = 60 + 20 * (y / step % 8);
            texels[size_t(y) * w + x] = border ? 0xFF303030u : 0xFF000000u | r << 16 | 0x70u << 8 | b;
        }
    return texels;
}

void write_data(const std::string& out) {
    kit::make_dirs(out + "/TEXTUREL");
    writers::save(out + "/TEXTUREL/GRID_EXT.TGA", plat::make_tga(16, 16, grid_texels(), false));
    // Run-length coded: the kit stays small.
    writers::save(out + "/TEXTUREL/LANDBLEND01.TGA",
                  plat::make_tga_rle(mask_side, mask_side, blend_texels()));
    writers::save(out + "/TEXTUREL/GRASS.TGA", plat::make_tga_rle(128, 64, grass_texels()));
    writers::save(out + "/TEXTUREL/ROAD.TGA", plat::make_tga_rle(128, 128, road_texels()));
    const auto atlas = plat::make_tga_rle(1024, 512, road_atlas_texels());
    for (const char* name : {"ROADBIG", "ROADBIGO"})
        kit::write_bytes(out + "/TEXTUREL/" + name + ".TGA", atlas.data(), atlas.size());
    // The city editor's road palettes.
    writers::save(out + "/TEXTUREL/_ROAD1X1.TGA",
                  plat::make_tga_rle(192, 192, road_palette_texels(192, 192, 48)));
    writers::save(out + "/TEXTUREL/_ROAD2X2.TGA",
                  plat::make_tga_rle(864, 432, road_palette_texels(864, 432, 96)));
    writers::save(out + "/TEXTUREL/_ROAD4X4.TGA",
                  plat::make_tga_rle(720, 576, road_palette_texels(720, 576, 144)));
}

kit::Registration reg("land", 155, write_data, nullptr);

}  // namespace
