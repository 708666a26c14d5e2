// The image set of the management page ("REPOMANA"), with its texture.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/RepoManaImages.h"

namespace {

std::vector<uint8_t> make_repo_mana_table() {
    return writers::make_image_table(writers::repo_mana_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/REPOMANA.TGA",
                  plat::make_tga(writers::repo_mana_sheet_width, writers::repo_mana_sheet_height,
                                 writers::repo_mana_sheet(), true));
}

kit::SetTable repo_mana("INTERFAC", "REPOMANA", make_repo_mana_table);
kit::Registration reg("management page", 200, write_data, nullptr);

}  // namespace
