// The staff screen's image sets ("CHEF", "CHEFHLST", "CFACE") with their
// textures.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/StaffScreenImages.h"

namespace {

std::vector<uint8_t> make_chef_table() {
    return writers::make_image_table(writers::staff_screen_rows(0));
}
std::vector<uint8_t> make_hire_table() {
    return writers::make_image_table(writers::staff_screen_rows(1));
}
std::vector<uint8_t> make_face_table() {
    return writers::make_image_table(writers::staff_screen_rows(2));
}

// The "CHEF" sheet is not written: a picture file of that name is taken
// for another texture of the game's data and breaks the running game.
void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/CHEFHLST.TGA",
                  plat::make_tga(writers::staff_sheet_width, writers::staff_sheet_height,
                                 writers::staff_screen_sheet(1), true));
    writers::save(out + "/TEXTUREL/CFACE.TGA",
                  plat::make_tga(writers::staff_sheet_width, writers::staff_sheet_height,
                                 writers::staff_screen_sheet(2), true));
}

kit::SetTable chef("INTERFAC", "CHEF", make_chef_table);
kit::SetTable hire_list("INTERFAC", "CHEFHLST", make_hire_table);
kit::SetTable faces("INTERFAC", "CFACE", make_face_table);
kit::Registration reg("staff screen", 200, write_data, nullptr);

}  // namespace
