// The credits: the image sets "CREDITS0" to "CREDITS3" with their textures
// (writers/CreditImages.h); the two credit characters that no other table
// uses are among the people (KitPeople.cpp).
#include <stdexcept>
#include <string>

#include "Kit.h"
#include "writers/CreditImages.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"
#include "writers/TextPictures.h"

namespace {

template <int N>
std::vector<uint8_t> make_table() {
    return writers::make_image_table(writers::credit_page_rows(N));
}

void write_data(const std::string& out) {
    kit::make_dirs(out + "/TEXTUREL");
    for (int n = 0; n < writers::credit_page_count; ++n) {
        const std::vector<uint32_t> texels = writers::credit_page_texels(n);
        if (texels.empty())
            throw std::runtime_error(std::string("cannot read the credits' faces in ") +
                                     writers::dejavu_folder + " (scripts/setup installs fonts-dejavu-core)");
        writers::save(out + "/TEXTUREL/Credits" + std::to_string(n) + ".TGA",
                      plat::make_tga_rle(uint32_t(writers::credit_page_width(n)),
                                         uint32_t(writers::credit_page_height(n)), texels));
    }
}

kit::SetTable credits0("INTERFAC", "CREDITS0", make_table<0>);
kit::SetTable credits1("INTERFAC", "CREDITS1", make_table<1>);
kit::SetTable credits2("INTERFAC", "CREDITS2", make_table<2>);
kit::SetTable credits3("INTERFAC", "CREDITS3", make_table<3>);
kit::Registration reg("credits", 530, write_data, nullptr);

}  // namespace
