// The image set of the list page ("REPOLIST"), with its texture.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/RepoListImages.h"

namespace {

std::vector<uint8_t> make_repo_list_table() {
    return writers::make_image_table(writers::repo_list_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/REPOLIST.TGA",
                  plat::make_tga(writers::repo_list_sheet_width, writers::repo_list_sheet_height,
                                 writers::repo_list_sheet(), true));
}

kit::SetTable repo_list("INTERFAC", "REPOLIST", make_repo_list_table);
kit::Registration reg("list page", 200, write_data, nullptr);

}  // namespace
