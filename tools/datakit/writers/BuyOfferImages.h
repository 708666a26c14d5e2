// The pictures of the buy-ingredients panel ("BINGREIN" on the texture
// "BIngreIn") and of the offer-favourite-food dialog ("OFFERFD" on
// "OfferFd"), each a flat colour of its own.
#pragma once
#include <vector>

#include "writers/PictureSheet.h"

namespace writers {

constexpr int buy_ingredients_sheet_size = 256;
constexpr int offer_food_sheet_size = 512;

std::vector<SheetPicture> buy_ingredients_pictures();
std::vector<SheetPicture> offer_food_pictures();

}  // namespace writers
