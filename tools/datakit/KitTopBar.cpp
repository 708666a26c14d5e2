// The image set of the top bar and its level-up box ("TOPBAR") with its
// texture "topbar".
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/TopBarImages.h"

namespace {

std::vector<uint8_t> make_topbar_table() {
    return writers::make_image_table(writers::topbar_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/TOPBAR.TGA", plat::make_tga(writers::topbar_sheet_width,
                                                               writers::topbar_sheet_height,
                                                               writers::topbar_sheet(), true));
}

kit::SetTable topbar("INTERFAC", "TOPBAR", make_topbar_table);
kit::Registration reg("top bar", 200, write_data, nullptr);

}  // namespace
