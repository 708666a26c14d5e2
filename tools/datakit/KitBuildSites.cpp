// The image sets of the building site, independent restaurant and naming
// panels ("BUILBDIN", "BUILIPIN", "BUILRRIN") with their textures.
#include <string>

#include "Kit.h"
#include "writers/BuildSiteImages.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

const char* const sets[] = {"BUILBDIN", "BUILIPIN", "BUILRRIN"};

void write_data(const std::string& out) {
    for (const char* set : sets)
        writers::save(out + "/TEXTUREL/" + set + ".TGA",
                      plat::make_tga(writers::build_site_sheet_width, writers::build_site_sheet_height,
                                     writers::build_site_sheet(set), true));
}

kit::SetTable site_set("INTERFAC", "BUILBDIN",
                       [] { return writers::make_image_table(writers::build_site_rows("BUILBDIN")); });
kit::SetTable independent_set("INTERFAC", "BUILIPIN",
                              [] { return writers::make_image_table(writers::build_site_rows("BUILIPIN")); });
kit::SetTable naming_set("INTERFAC", "BUILRRIN",
                         [] { return writers::make_image_table(writers::build_site_rows("BUILRRIN")); });
kit::Registration reg("building site panels", 200, write_data, nullptr);

}  // namespace
