// The beverage panel's image set "BEVERIN" and its texture "BeverIn".
#include "Kit.h"
#include "writers/BeverInImages.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

std::vector<uint8_t> make_table() {
    return writers::make_image_table(writers::beverin_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/BEVERIN.TGA",
                  plat::make_tga_rle(writers::beverin_sheet_width, writers::beverin_sheet_height,
                                     writers::beverin_sheet()));
}

kit::SetTable table("INTERFAC", "BEVERIN", make_table);
kit::Registration reg("beverage panel", 200, write_data, nullptr);

}  // namespace
