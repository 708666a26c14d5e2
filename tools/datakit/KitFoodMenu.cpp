// The image sets of the food menu book ("FOODMENU" and the ten background
// sets "FDMUBK0" to "FDMUBK9") with their textures.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/FoodMenuImages.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

std::vector<uint8_t> make_food_menu_table() {
    return writers::make_image_table(writers::food_menu_rows());
}

template <int style>
std::vector<uint8_t> make_back_table() {
    return writers::make_image_table(writers::food_menu_back_rows(style));
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/FOODMENU.TGA",
                  plat::make_tga_rle(writers::food_menu_sheet_width, writers::food_menu_sheet_height,
                                     writers::food_menu_sheet()));
    for (int style = 0; style < 10; ++style)
        writers::save(out + "/TEXTUREL/FDMUBK" + std::to_string(style) + ".TGA",
                      plat::make_tga_rle(writers::food_menu_back_width, writers::food_menu_back_height,
                                         writers::food_menu_back_sheet(style)));
}

kit::SetTable food_menu("INTERFAC", "FOODMENU", make_food_menu_table);
kit::SetTable back0("INTERFAC", "FDMUBK0", make_back_table<0>);
kit::SetTable back1("INTERFAC", "FDMUBK1", make_back_table<1>);
kit::SetTable back2("INTERFAC", "FDMUBK2", make_back_table<2>);
kit::SetTable back3("INTERFAC", "FDMUBK3", make_back_table<3>);
kit::SetTable back4("INTERFAC", "FDMUBK4", make_back_table<4>);
kit::SetTable back5("INTERFAC", "FDMUBK5", make_back_table<5>);
kit::SetTable back6("INTERFAC", "FDMUBK6", make_back_table<6>);
kit::SetTable back7("INTERFAC", "FDMUBK7", make_back_table<7>);
kit::SetTable back8("INTERFAC", "FDMUBK8", make_back_table<8>);
kit::SetTable back9("INTERFAC", "FDMUBK9", make_back_table<9>);
kit::Registration reg("food menu book", 200, write_data, nullptr);

}  // namespace
