// The image sets of the report frame ("REPORT") and of the report book's
// frame ("REPOREPO"), with their textures.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/ReportImages.h"

namespace {

std::vector<uint8_t> make_report_table() {
    return writers::make_image_table(writers::report_rows());
}

std::vector<uint8_t> make_repo_repo_table() {
    return writers::make_image_table(writers::repo_repo_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/REPORT.TGA",
                  plat::make_tga(writers::report_sheet_width, writers::report_sheet_height,
                                 writers::report_sheet(), true));
    writers::save(out + "/TEXTUREL/REPOREPO.TGA",
                  plat::make_tga(writers::repo_repo_sheet_width, writers::repo_repo_sheet_height,
                                 writers::repo_repo_sheet(), true));
}

kit::SetTable report("INTERFAC", "REPORT", make_report_table);
kit::SetTable repo_repo("INTERFAC", "REPOREPO", make_repo_repo_table);
kit::Registration reg("report frame", 200, write_data, nullptr);

}  // namespace
