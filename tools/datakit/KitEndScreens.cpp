// The image sets of the in-game option menu ("OPMENU") and of the win and
// lose screen ("WINLOSIN") with their textures.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/EndScreenImages.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

std::vector<uint8_t> make_opmenu_table() {
    return writers::make_image_table(writers::opmenu_rows());
}

std::vector<uint8_t> make_winlosin_table() {
    return writers::make_image_table(writers::winlosin_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/OPMENU.TGA",
                  plat::make_tga(writers::opmenu_sheet_width, writers::opmenu_sheet_height,
                                 writers::end_screen_sheet(writers::opmenu_rows(), writers::opmenu_sheet_width,
                                                           writers::opmenu_sheet_height),
                                 true));
    writers::save(out + "/TEXTUREL/WINLOSIN.TGA",
                  plat::make_tga(writers::winlosin_sheet_width, writers::winlosin_sheet_height,
                                 writers::end_screen_sheet(writers::winlosin_rows(), writers::winlosin_sheet_width,
                                                           writers::winlosin_sheet_height),
                                 true));
}

kit::SetTable opmenu("INTERFAC", "OPMENU", make_opmenu_table);
kit::SetTable winlosin("INTERFAC", "WINLOSIN", make_winlosin_table);
kit::Registration reg("end screens", 200, write_data, nullptr);

}  // namespace
