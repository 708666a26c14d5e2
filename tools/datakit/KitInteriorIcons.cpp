// The interior bar's entry icons and swatches in TEXTUREL\: "_" + code for
// the kit's item sets, bar items and room types (56 x 56), "#" + name for
// its wall (56 x 120) and floor (56 x 56) textures, a ready-made "!" swatch
// for each room type (92 x 92) and the "_alpha_T" mask, a disc, through
// which a texture without one is tiled. Each icon a flat colour of its own
// with a dark rim, so that a pixel read back tells which one lies there.
// Also a player's own wall texture in USERDATA\WALL_T\, offered everywhere.
#include <cstdint>
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"
#include "writers/InteriorIcons.h"

namespace {

std::vector<uint32_t> flat_icon(int w, int h, uint32_t colour) {
    std::vector<uint32_t> px(size_t(w) * size_t(h), colour);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2)
                px[size_t(y) * size_t(w) + size_t(x)] = 0xFF202020;
    return px;
}

void write_data(const std::string& out) {
    kit::make_dirs(out + "/TEXTUREL");
    for (const writers::InteriorIcon& icon : writers::interior_icons())
        writers::save(out + "/TEXTUREL/" + icon.name + ".TGA",
                      plat::make_tga(uint32_t(icon.width), uint32_t(icon.height),
                                     flat_icon(icon.width, icon.height, icon.colour), true));
    kit::make_dirs(out + "/USERDATA/WALL_T");
    std::vector<uint32_t> stripes(64);
    for (size_t i = 0; i < stripes.size(); ++i) stripes[i] = (i / 8) % 2 ? 0xFFE0D0A0 : 0xFF806040;
    writers::save(out + "/USERDATA/WALL_T/Stripes.bmp", plat::make_bmp24(8, 8, stripes));
    const int s = writers::swatch_size;
    writers::save(out + "/TEXTUREL/_alpha_T.TGA",
                  plat::make_tga(uint32_t(s), uint32_t(s), writers::swatch_mask(), true));
}

kit::Registration reg("interior icons", 205, write_data, nullptr);

}  // namespace
