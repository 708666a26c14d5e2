// The image sets of the interface data set and their textures: "LFLARE"
// with the flare pictures on the "LFlare" texture; seeds of the image-set
// fuzz target.
#include "Kit.h"

#include <cmath>

#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

std::vector<writers::ImageRow> flare_rows() {
    return {
        {"GLOW", "LFlare", 0, 0, 31, 31, 0, 32, 32},
        {"RING", "LFlare", 32, 0, 63, 31, 0, 32, 32},
        {"DISC", "LFlare", 0, 32, 31, 63, 0, 32, 32},
        {"SPOT", "LFlare", 32, 32, 63, 63, 0, 32, 32},
    };
}

std::vector<uint8_t> make_flare_table() {
    return writers::make_image_table(flare_rows());
}

// Four 32 x 32 pictures, white with alpha by shape: a soft glow, a ring,
// a hard disc and a small spot.
std::vector<uint32_t> flare_texels() {
    std::vector<uint32_t> px(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int quadrant = (y / 32) * 2 + x / 32;
            double dx = (x % 32) - 15.5, dy = (y % 32) - 15.5;
            double r = std::sqrt(dx * dx + dy * dy) / 16.0;
            double a = 0;
            if (quadrant == 0) a = r < 1 ? 1 - r : 0;
            if (quadrant == 1) a = std::fabs(r - 0.8) < 0.1 ? 1 : 0;
            if (quadrant == 2) a = r < 0.9 ? 0.5 : 0;
            if (quadrant == 3) a = r < 0.3 ? 1 : 0;
            px[size_t(y) * 64 + size_t(x)] = uint32_t(std::lround(a * 255)) << 24 | 0xFFFFFFu;
        }
    return px;
}

kit::SetTable lflare("INTERFAC", "LFLARE", make_flare_table);

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/LFLARE.TGA", plat::make_tga(64, 64, flare_texels(), true));
}

void write_seeds(const std::string& dir) {
    writers::save(dir + "/lflare.set",
                  writers::make_data_set("INTERFAC", "Interface data", {{"LFLARE", make_flare_table()}}));
    writers::save(
        dir + "/short-records.set",
        writers::make_data_set("INTERFAC", "Interface data",
                               {{"LFLARE", writers::DbfWriter().field("NAME", 'C', 8).row({"X"}).bytes()}}));
    writers::save(
        dir + "/blanks.set",
        writers::make_data_set("INTERFAC", "Interface data",
                               {{"LFLARE", writers::make_image_table({{"", "", 0, 0, 0, 0, 0, 0, 0}})}}));
}

kit::Registration reg("interface", 200, write_data, nullptr);
kit::Registration seeds("ImageSetFuzz", 900, nullptr, write_seeds);

}  // namespace
