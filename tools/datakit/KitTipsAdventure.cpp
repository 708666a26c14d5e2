// The image sets of the tips window ("TIPSIN") and the adventure panel
// ("ADVENT") with their textures; the chefs' faces are the staff screen's
// "CFACE".
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/TipsAdventureImages.h"

namespace {

std::vector<uint8_t> make_tips_table() {
    return writers::make_image_table(writers::tips_adventure_rows(0));
}
std::vector<uint8_t> make_adventure_table() {
    return writers::make_image_table(writers::tips_adventure_rows(1));
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/TipsIn.TGA",
                  plat::make_tga(writers::tips_sheet_width, writers::tips_sheet_height,
                                 writers::tips_adventure_sheet(0), true));
    writers::save(out + "/TEXTUREL/ADVENT.TGA",
                  plat::make_tga(writers::adventure_sheet_width, writers::adventure_sheet_height,
                                 writers::tips_adventure_sheet(1), true));
}

kit::SetTable tips("INTERFAC", "TIPSIN", make_tips_table);
kit::SetTable adventure("INTERFAC", "ADVENT", make_adventure_table);
kit::Registration reg("tips window and adventure panel", 200, write_data, nullptr);

}  // namespace
