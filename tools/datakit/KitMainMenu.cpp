// The title menu's image sets "MAINTITL" and "MAINMENU" and their textures.
#include "Kit.h"

#include <stdexcept>
#include <string>

#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/MainMenuImages.h"
#include "writers/TextPictures.h"

namespace {

std::vector<uint8_t> make_main_title_table() {
    return writers::make_image_table(writers::main_title_rows());
}

std::vector<uint8_t> make_main_menu_table() {
    return writers::make_image_table(writers::main_menu_rows());
}

kit::SetTable main_title("INTERFAC", "MAINTITL", make_main_title_table);
kit::SetTable main_menu("INTERFAC", "MAINMENU", make_main_menu_table);

void write_data(const std::string& out) {
    const std::vector<uint32_t> title = writers::main_title_sheet();
    if (title.empty())
        throw std::runtime_error(std::string("cannot read the title's face in ") + writers::dejavu_folder +
                                 " (scripts/setup installs fonts-dejavu-core)");
    writers::save(
        out + "/TEXTUREL/MAINTITL.TGA",
        plat::make_tga_rle(writers::main_title_sheet_width, writers::main_title_sheet_height, title));
    writers::save(out + "/TEXTUREL/MAINMENU.TGA",
                  plat::make_tga_rle(writers::main_menu_sheet_width, writers::main_menu_sheet_height,
                                     writers::main_menu_sheet()));
}

kit::Registration reg("main menu", 205, write_data, nullptr);

}  // namespace
