// The pictures of the contest score board ("CCSCORE") and of the result
// screen ("CCWINLOS", chef faces "CCWLCHEF"), each on a texture of the same
// name.
#include <string>

#include "Kit.h"
#include "writers/ContestResultImages.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

struct Sheet {
    const char* table;
    int size;
    std::vector<writers::SheetPicture> (*pictures)();
};

const Sheet sheets[] = {
    {"CCSCORE", writers::cc_score_sheet_size, writers::cc_score_pictures},
    {"CCWINLOS", writers::cc_winlose_sheet_size, writers::cc_winlose_pictures},
    {"CCWLCHEF", writers::cc_chef_sheet_size, writers::cc_chef_pictures},
};

template <int n>
std::vector<uint8_t> make_table() {
    const Sheet& s = sheets[n];
    return writers::make_image_table(writers::pack_sheet(s.pictures(), s.table, s.size, s.size));
}

void write_data(const std::string& out) {
    for (const Sheet& s : sheets) {
        const std::vector<writers::SheetPicture> pictures = s.pictures();
        const auto rows = writers::pack_sheet(pictures, s.table, s.size, s.size);
        const auto texels = writers::paint_sheet(rows, s.size, s.size, [&pictures](const std::string& name) {
            return writers::sheet_colour(pictures, name);
        });
        writers::save(out + "/TEXTUREL/" + std::string(s.table) + ".TGA",
                      plat::make_tga(s.size, s.size, texels, true));
    }
}

kit::SetTable score_set("INTERFAC", "CCSCORE", make_table<0>);
kit::SetTable result_set("INTERFAC", "CCWINLOS", make_table<1>);
kit::SetTable chef_set("INTERFAC", "CCWLCHEF", make_table<2>);
kit::Registration reg("contest score and result pictures", 231, write_data, nullptr);

}  // namespace
