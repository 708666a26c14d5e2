// The image set of the customer screen ("CUSTOM") with its texture.
#include <string>

#include "Kit.h"
#include "writers/CustomerImages.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

std::vector<uint8_t> make_customer_table() {
    return writers::make_image_table(writers::customer_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/CUSTOM.TGA",
                  plat::make_tga(writers::customer_sheet_width, writers::customer_sheet_height,
                                 writers::customer_sheet(), true));
}

kit::SetTable customer("INTERFAC", "CUSTOM", make_customer_table);
kit::Registration reg("customer screen", 200, write_data, nullptr);

}  // namespace
