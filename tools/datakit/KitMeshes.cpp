// Textures the meshes draw with: the sky box's cube map, one plain colour a
// face so that each direction can be told apart; the car signal lights' white
// and the sun.
#include <cstdint>
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/ImageWriters.h"

namespace {

constexpr uint32_t edge = 8;
// Faces in file order +x, -x, +y, -y, +z, -z, as 0xAARRGGBB.
constexpr uint32_t face_colours[6] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                      0xFFFFFF00u, 0xFFFF00FFu, 0xFF00FFFFu};

void write_sky_cube(const std::string& out) {
    std::vector<std::vector<uint8_t>> faces;
    for (uint32_t colour : face_colours) {
        std::vector<uint8_t> face;
        for (uint32_t i = 0; i < edge * edge; ++i)
            for (int b = 0; b < 4; ++b) face.push_back(uint8_t(colour >> (8 * b)));
        faces.push_back(face);
    }
    std::vector<uint8_t> file = plat::make_dds(
        edge, edge, 1, plat::dds_rgb(0x41, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000), true, faces);
    kit::make_dirs(out + "/TEXTUREL");
    kit::write_bytes(out + "/TEXTUREL/SKYCUBE.DDS", file.data(), file.size());
}

// The car signal lights' plain white and the sun's disc, bright in the middle
// and fading out to its rim.
void write_billboard_textures(const std::string& out) {
    kit::make_dirs(out + "/TEXTUREL");
    const std::vector<uint8_t> white =
        plat::make_tga(64, 64, std::vector<uint32_t>(64 * 64, 0xFFFFFFFFu), true);
    kit::write_bytes(out + "/TEXTUREL/WHITE_64X64.TGA", white.data(), white.size());
    constexpr uint32_t size = 64;
    std::vector<uint32_t> sun(size * size);
    for (uint32_t y = 0; y < size; ++y)
        for (uint32_t x = 0; x < size; ++x) {
            const float dx = (float(x) + 0.5f) / size * 2 - 1, dy = (float(y) + 0.5f) / size * 2 - 1;
            const float r = dx * dx + dy * dy;
            const uint32_t alpha = r >= 1 ? 0 : uint32_t(255 * (1 - r));
            sun[y * size + x] = alpha << 24 | 0xFFFFFFu;
        }
    const std::vector<uint8_t> disc = plat::make_tga(size, size, sun, true);
    kit::write_bytes(out + "/TEXTUREL/SUN.TGA", disc.data(), disc.size());
}

kit::Registration sky("skycube", 300, write_sky_cube, nullptr);
kit::Registration billboards("billboard textures", 300, write_billboard_textures, nullptr);

}  // namespace
