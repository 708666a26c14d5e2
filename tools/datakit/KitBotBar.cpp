// The image sets of the bottom bar ("BOTBAR") and of the close and reopen
// box ("CLOSEIN") with their textures.
#include <string>

#include "Kit.h"
#include "writers/BotBarImages.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

std::vector<uint8_t> make_botbar_table() {
    return writers::make_image_table(writers::botbar_rows());
}

std::vector<uint8_t> make_closein_table() {
    return writers::make_image_table(writers::closein_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/BOTBAR.TGA",
                  plat::make_tga(writers::botbar_sheet_width, writers::botbar_sheet_height,
                                 writers::botbar_sheet(), true));
    writers::save(out + "/TEXTUREL/CLOSEIN.TGA",
                  plat::make_tga(writers::closein_sheet_width, writers::closein_sheet_height,
                                 writers::closein_sheet(), true));
}

kit::SetTable botbar("INTERFAC", "BOTBAR", make_botbar_table);
kit::SetTable closein("INTERFAC", "CLOSEIN", make_closein_table);
kit::Registration reg("bottom bar", 200, write_data, nullptr);

}  // namespace
