// The image set of the end-of-month report ("ENDMONTH") with its texture.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/EndMonthImages.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

std::vector<uint8_t> make_endmonth_table() {
    return writers::make_image_table(writers::endmonth_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/ENDMONTH.TGA",
                  plat::make_tga(writers::endmonth_sheet_width, writers::endmonth_sheet_height,
                                 writers::endmonth_sheet(), true));
}

kit::SetTable endmonth("INTERFAC", "ENDMONTH", make_endmonth_table);
kit::Registration reg("end of month report", 200, write_data, nullptr);

}  // namespace
