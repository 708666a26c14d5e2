// The image sets of the dish and drink pictures ("RECIPREV", "BEVEPREV")
// with their textures.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/PreviewImages.h"

namespace {

std::vector<uint8_t> make_recipe_table() {
    return writers::make_image_table(writers::recipe_preview_rows());
}

std::vector<uint8_t> make_beverage_table() {
    return writers::make_image_table(writers::beverage_preview_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/RECIPREV.TGA",
                  plat::make_tga(writers::recipe_preview_sheet_width, writers::recipe_preview_sheet_height,
                                 writers::recipe_preview_sheet(), true));
    writers::save(out + "/TEXTUREL/BEVEPREV.TGA", plat::make_tga(writers::beverage_preview_sheet_width,
                                                                 writers::beverage_preview_sheet_height,
                                                                 writers::beverage_preview_sheet(), true));
}

kit::SetTable recipes("INTERFAC", "RECIPREV", make_recipe_table);
kit::SetTable beverages("INTERFAC", "BEVEPREV", make_beverage_table);
kit::Registration reg("dish and drink pictures", 200, write_data, nullptr);

}  // namespace
