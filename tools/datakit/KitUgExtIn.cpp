// The exterior upgrade screen's image set ("UGEXTIN") and its texture.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/UpgradeScreenImages.h"

namespace {

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/UGEXTIN.TGA",
                  plat::make_tga(writers::upgrade_screen_sheet_width, writers::upgrade_screen_sheet_height,
                                 writers::upgrade_screen_sheet(), true));
}

kit::SetTable upgrade_set("INTERFAC", "UGEXTIN",
                          [] { return writers::make_image_table(writers::upgrade_screen_rows()); });
kit::Registration reg("upgrade screen", 200, write_data, nullptr);

}  // namespace
