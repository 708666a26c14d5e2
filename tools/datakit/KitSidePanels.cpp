// The image sets of the restaurant panel ("RESTPANE"), the mini map
// ("MINIMAP", with the landmark pictures) and the message panel
// ("MESSAGIN"), with their textures.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/SidePanelImages.h"

namespace {

std::vector<uint8_t> make_rest_pane_table() {
    return writers::make_image_table(writers::rest_pane_rows());
}

std::vector<uint8_t> make_mini_map_table() {
    return writers::make_image_table(writers::mini_map_rows());
}

std::vector<uint8_t> make_message_table() {
    return writers::make_image_table(writers::message_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/RESTPANE.TGA",
                  plat::make_tga(writers::rest_pane_sheet_width, writers::rest_pane_sheet_height,
                                 writers::rest_pane_sheet(), true));
    writers::save(out + "/TEXTUREL/MINIMAP.TGA",
                  plat::make_tga(writers::mini_map_sheet_width, writers::mini_map_sheet_height,
                                 writers::mini_map_sheet(), true));
    writers::save(out + "/TEXTUREL/MESSAGIN.TGA",
                  plat::make_tga(writers::message_sheet_width, writers::message_sheet_height,
                                 writers::message_sheet(), true));
    const int n = writers::landmark_size;
    for (const char* name : {"PARIS", "ROME", "LALV"})
        writers::save(
            out + "/TEXTUREL/" + name + ".TGA",
            plat::make_tga(n, n, std::vector<uint32_t>(size_t(n * n), writers::landmark_colour(name)), true));
}

kit::SetTable rest_pane("INTERFAC", "RESTPANE", make_rest_pane_table);
kit::SetTable mini_map("INTERFAC", "MINIMAP", make_mini_map_table);
kit::SetTable messages("INTERFAC", "MESSAGIN", make_message_table);
kit::Registration reg("side panels", 200, write_data, nullptr);

}  // namespace
