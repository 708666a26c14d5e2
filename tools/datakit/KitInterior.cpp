// The image set of the interior panel ("INTERIN") with its texture: the
// hint line's rating pictures.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/InteriorImages.h"

namespace {

std::vector<uint8_t> make_interior_table() {
    return writers::make_image_table(writers::interior_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/INTERIN.TGA",
                  plat::make_tga(writers::interior_sheet_width, writers::interior_sheet_height,
                                 writers::interior_sheet(), true));
}

kit::SetTable interior("INTERFAC", "INTERIN", make_interior_table);
kit::Registration reg("interior panel", 200, write_data, nullptr);

}  // namespace
