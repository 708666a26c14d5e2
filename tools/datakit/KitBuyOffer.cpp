// The pictures of the buy-ingredients panel ("BINGREIN", texture
// "BIngreIn") and of the offer-favourite-food dialog ("OFFERFD", texture
// "OfferFd").
#include <string>

#include "Kit.h"
#include "writers/BuyOfferImages.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

struct Sheet {
    const char* table;
    const char* texture;
    int size;
    std::vector<writers::SheetPicture> (*pictures)();
};

const Sheet sheets[] = {
    {"BINGREIN", "BIngreIn", writers::buy_ingredients_sheet_size, writers::buy_ingredients_pictures},
    {"OFFERFD", "OfferFd", writers::offer_food_sheet_size, writers::offer_food_pictures},
};

template <int n>
std::vector<uint8_t> make_table() {
    const Sheet& s = sheets[n];
    return writers::make_image_table(writers::pack_sheet(s.pictures(), s.texture, s.size, s.size));
}

void write_data(const std::string& out) {
    for (const Sheet& s : sheets) {
        const std::vector<writers::SheetPicture> pictures = s.pictures();
        const auto rows = writers::pack_sheet(pictures, s.texture, s.size, s.size);
        const auto texels = writers::paint_sheet(rows, s.size, s.size, [&pictures](const std::string& name) {
            return writers::sheet_colour(pictures, name);
        });
        writers::save(out + "/TEXTUREL/" + std::string(s.texture) + ".TGA",
                      plat::make_tga(s.size, s.size, texels, true));
    }
}

kit::SetTable buy_set("INTERFAC", "BINGREIN", make_table<0>);
kit::SetTable offer_set("INTERFAC", "OFFERFD", make_table<1>);
kit::Registration reg("buy and offer pictures", 213, write_data, nullptr);

}  // namespace
