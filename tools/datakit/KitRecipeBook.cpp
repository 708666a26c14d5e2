// The image sets of the recipe book and the supplier dialog ("RECIPGEN",
// "SUPPLIST") with their textures; "RECIPREV" comes with the previews.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/RecipeBookImages.h"

namespace {

template <int set>
std::vector<uint8_t> make_table() {
    return writers::make_image_table(writers::recipe_book_rows(set));
}

void write_data(const std::string& out) {
    const char* files[] = {"RECIPGEN", "SUPPLIST"};
    for (int set = 0; set < 2; ++set)
        writers::save(
            out + "/TEXTUREL/" + files[set] + ".TGA",
            plat::make_tga_rle(writers::recipe_book_sheet_width, writers::recipe_book_sheet_height(set),
                               writers::recipe_book_sheet(set)));
}

kit::SetTable general("INTERFAC", "RECIPGEN", make_table<0>);
kit::SetTable suppliers("INTERFAC", "SUPPLIST", make_table<1>);
kit::Registration reg("recipe book", 200, write_data, nullptr);

}  // namespace
