// The image sets of the chef assignment panel ("CHEFASS"), the dialogue's
// chef picker ("CUST4SEL") and the chefs' portraits ("CHEFPORT") with their
// textures.
#include <string>

#include "Kit.h"
#include "writers/ChefPanelImages.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

std::vector<uint8_t> make_assignment_table() {
    return writers::make_image_table(writers::chef_panel_rows(writers::chef_assignment_set));
}
std::vector<uint8_t> make_picker_table() {
    return writers::make_image_table(writers::chef_panel_rows(writers::chef_picker_set));
}
std::vector<uint8_t> make_portrait_table() {
    return writers::make_image_table(writers::chef_panel_rows(writers::chef_portrait_set));
}

void write_data(const std::string& out) {
    for (const auto& [set, file] : {std::pair{writers::chef_assignment_set, "CHEFASS.TGA"},
                                    std::pair{writers::chef_picker_set, "CUST4SEL.TGA"},
                                    std::pair{writers::chef_portrait_set, "CHEFPORT.TGA"}})
        writers::save(out + "/TEXTUREL/" + file,
                      plat::make_tga(writers::chef_panel_sheet_width, writers::chef_panel_sheet_height,
                                     writers::chef_panel_sheet(set), true));
}

kit::SetTable assignment("INTERFAC", "CHEFASS", make_assignment_table);
kit::SetTable picker("INTERFAC", "CUST4SEL", make_picker_table);
kit::SetTable portraits("INTERFAC", "CHEFPORT", make_portrait_table);
kit::Registration reg("chef panels", 200, write_data, nullptr);

}  // namespace
