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

void write_data(const std::string& out) {
    const char* files[3] = {"/TEXTUREL/CHEF.TGA", "/TEXTUREL/CHEFHLST.TGA", "/TEXTUREL/CFACE.TGA"};
    for (int set = 0; set < 3; ++set)
        writers::save(out + files[set],
                      plat::make_tga(writers::staff_sheet_width, writers::staff_sheet_height_of(set),
                                     writers::staff_screen_sheet(set), true));
}

kit::SetTable chef("INTERFAC", "CHEF", make_chef_table);
kit::SetTable hire_list("INTERFAC", "CHEFHLST", make_hire_table);
kit::SetTable faces("INTERFAC", "CFACE", make_face_table);
kit::Registration reg("staff screen", 200, write_data, nullptr);

}  // namespace
