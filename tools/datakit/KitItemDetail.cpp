// The image set of the item detail panel ("IDETAIIN"), its texture
// "IDetaiIn" and the icons "_" + model of the table decorations.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/ItemDetailImages.h"

namespace {

std::vector<uint8_t> make_item_detail_table() {
    return writers::make_image_table(writers::item_detail_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/IDetaiIn.TGA",
                  plat::make_tga(writers::item_detail_sheet_width, writers::item_detail_sheet_height,
                                 writers::item_detail_sheet(), true));
    for (const writers::DecorationIcon& icon : writers::decoration_icons())
        writers::save(out + "/TEXTUREL/_" + icon.code + ".TGA",
                      plat::make_tga(16, 16, std::vector<uint32_t>(256, icon.colour), true));
}

kit::SetTable item_detail("INTERFAC", "IDETAIIN", make_item_detail_table);
kit::Registration reg("item detail panel", 200, write_data, nullptr);

}  // namespace
