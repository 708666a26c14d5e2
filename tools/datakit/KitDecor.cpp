// The decoration models under MODEL\EXTERIOR\DECOR\: a facade whose bottom,
// middle and top faces merge, a building mesh two sub-folders down, a static
// model with a building part and one without; the building atlas "BDM01"
// and the decorations' textures; the seeds of the building mesh reader.
#include "Kit.h"
#include "writers/BdmWriter.h"
#include "writers/ImageWriters.h"

namespace {

using writers::BdmFace;
using writers::make_bdm;

// Eight atlas columns of 128 texels; each column's left and right halves
// differ, and so do its top, middle and bottom-strip bands.
std::vector<uint32_t> atlas_texels() {
    std::vector<uint32_t> texels(1024 * 1024);
    for (uint32_t y = 0; y < 1024; ++y)
        for (uint32_t x = 0; x < 1024; ++x) {
            const uint32_t column = x / 128, right = (x % 128) >= 64 ? 1 : 0;
            const uint32_t band = y < 256 ? 0 : y < 512 ? 1 : 2;
            const uint32_t r = 30 * column + 20, g = 60 + 90 * band, b = right ? 220 : 40;
            texels[y * 1024 + x] = 0xFF000000u | r << 16 | g << 8 | b;
        }
    return texels;
}

std::vector<uint32_t> flat(uint32_t argb, int n) {
    return std::vector<uint32_t>(size_t(n), argb);
}

void write_data(const std::string& out) {
    const std::string dir = out + "/MODEL/EXTERIOR/DECOR";
    kit::make_dirs(dir + "/TOWN/OLD");
    const auto facade = writers::kit_facade_bdm();
    kit::write_bytes(dir + "/FACADE01.BDM", facade.data(), facade.size());
    std::vector<BdmFace> shop = writers::bdm_facade(2, 5, 256);
    shop.push_back(writers::bdm_wall(256, 512, 0, 0, 512, 2, 3, 2, 6));
    const auto bytes = make_bdm(3, shop);
    kit::write_bytes(dir + "/TOWN/OLD/SHOP02.BDM", bytes.data(), bytes.size());
    const auto kiosk = writers::decor_smo({"STONE", "BDMWIN"});
    kit::write_bytes(dir + "/KIOSK.SMO", kiosk.data(), kiosk.size());
    const auto bench = writers::decor_smo({"STONE"});
    kit::write_bytes(dir + "/BENCH.SMO", bench.data(), bench.size());

    kit::make_dirs(out + "/TEXTUREL");
    const auto atlas = plat::make_tga(1024, 1024, atlas_texels(), false);
    kit::write_bytes(out + "/TEXTUREL/BDM01.TGA", atlas.data(), atlas.size());
    const auto window = plat::make_tga(4, 4, flat(0xFF3050A0u, 16), false);
    kit::write_bytes(out + "/TEXTUREL/BDMWIN.TGA", window.data(), window.size());
    const auto stone = plat::make_tga(4, 4, flat(0xFF909088u, 16), false);
    kit::write_bytes(out + "/TEXTUREL/STONE.TGA", stone.data(), stone.size());
}

void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    auto put = [&](const char* name, const std::vector<uint8_t>& b) {
        kit::write_bytes(dir + "/" + name, b.data(), b.size());
    };
    std::vector<BdmFace> faces = writers::bdm_facade(3, 2, 300);
    faces[0].texture = "wall_4";
    put("facade.bdm", writers::kit_facade_bdm());
    put("v1.bdm", make_bdm(1, faces));
    put("v2.bdm", make_bdm(2, faces));
    BdmFace odd = writers::bdm_wall(0, 10, 0, 0, 10, 3, 1, 2, 4);
    odd.colour[1][0] = 9;
    put("bands.bdm", make_bdm(3, {odd, writers::bdm_wall(0, 10, 5, 0, 10, 2, 3, 5, 8)}));
}

kit::Registration reg("decor", 520, write_data, nullptr);
kit::Registration seeds("BuildingMeshFuzz", 520, nullptr, write_seeds);

}  // namespace
