// The image set of the franchise restaurant panel ("BUILFCIN") with its
// texture: the frame, the rows (296 x 80), the buttons in three shades each,
// the cuisine icons and the list's scroll bar, each a flat colour.
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/PictureSheet.h"

namespace {

constexpr int sheet_width = 512, sheet_height = 1024;

void states(std::vector<writers::SheetPicture>& out, const std::vector<std::string>& names, int w, int h,
            uint32_t rgb) {
    const uint32_t shades[3] = {0xFF000000u | rgb, 0xFF000000u | ((rgb >> 1) & 0x7F7F7F),
                                0xFF000000u | (rgb | 0x404040)};
    for (size_t i = 0; i < names.size(); ++i) out.push_back({names[i], w, h, shades[i % 3]});
}

std::vector<writers::SheetPicture> pictures() {
    std::vector<writers::SheetPicture> p = {
        {"fc-ftop", 343, 72, 0xFF2A3A5A},  {"fc-f1p", 343, 4, 0xFF2E3E5E},
        {"fc-fbot", 343, 87, 0xFF26364E},  {"fc-slot1", 296, 80, 0xFFC8D0E0},
        {"fc-slot2", 296, 80, 0xFFB8C0D0}, {"fc-slotd", 296, 80, 0xFFF0E0A0},
        {"fc-sloto", 296, 80, 0xFFD8E0F0}, {"fc-frech", 24, 16, 0xFF3050C0},
        {"fc-itali", 24, 16, 0xFF30A050},  {"fc-ameri", 24, 16, 0xFFC03030},
    };
    states(p, {"fc-closU", "fc-closD", "fc-closO"}, 16, 14, 0xB03030);
    states(p, {"fc-okU", "fc-okD", "fc-okH"}, 28, 24, 0x30A040);
    states(p, {"fc-cancU", "fc-cancD", "fc-cancH"}, 28, 24, 0xA06030);
    states(p, {"fc_indpo", "fc_indpd", "fc_indph"}, 44, 20, 0x6060A0);
    states(p, {"fc_fanco", "fc_fancd", "fc_fanch"}, 44, 20, 0xA06060);
    states(p, {"fc-1FU", "fc-1FD", "fc-1FO"}, 28, 24, 0x8080C0);
    states(p, {"fc-2FU", "fc-2FD", "fc-2FO"}, 28, 24, 0x80C080);
    states(p, {"fc-3x2U", "fc-3x2D", "fc-3x2O"}, 28, 24, 0xC08080);
    states(p, {"fc-3x3U", "fc-3x3D", "fc-3x3O"}, 28, 24, 0xC0C080);
    states(p, {"fc-4X3U", "fc-4X3D", "fc-4X3O"}, 28, 24, 0x80C0C0);
    const uint32_t base = 0xFF283848;
    p.push_back({"sbvtop", 10, 5, base});
    p.push_back({"sbvcen", 10, 4, base + 0x101010});
    p.push_back({"sbvbot", 10, 5, base});
    const char* letters[3] = {"u", "o", "d"};
    for (int i = 0; i < 3; ++i) {
        const uint32_t c = base + 0x303030u + uint32_t(i) * 0x101010u;
        p.push_back({std::string("sbvtop_") + letters[i], 14, 9, c});
        p.push_back({std::string("sbvcen_") + letters[i], 14, 4, c + 0x080808});
        p.push_back({std::string("sbvbot_") + letters[i], 14, 9, c});
    }
    return p;
}

std::vector<writers::ImageRow> rows() {
    return writers::pack_sheet(pictures(), "BUILFCIN", sheet_width, sheet_height);
}

void write_data(const std::string& out) {
    const std::vector<writers::SheetPicture> list = pictures();
    writers::save(out + "/TEXTUREL/BUILFCIN.TGA",
                  plat::make_tga(sheet_width, sheet_height,
                                 writers::paint_sheet(rows(), sheet_width, sheet_height,
                                                      [&](const std::string& name) {
                                                          return writers::sheet_colour(list, name);
                                                      }),
                                 true));
}

kit::SetTable franchise_set("INTERFAC", "BUILFCIN", [] { return writers::make_image_table(rows()); });
kit::Registration reg("franchise panel", 200, write_data, nullptr);

}  // namespace
