// Textures the meshes draw with: the sky box's cube map, one plain colour a
// face so that each direction can be told apart.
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

kit::Registration sky("skycube", 300, write_sky_cube, nullptr);

}  // namespace
