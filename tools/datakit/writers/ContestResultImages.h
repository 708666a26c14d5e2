// The pictures of the contest score board ("CCSCORE" on the texture
// "CCSCORE") and of the result screen ("CCWINLOS" on "CCWINLOS", the chef
// faces "CCWLCHEF" on "CCWLCHEF"), each a flat colour of its own.
#pragma once
#include <vector>

#include "writers/PictureSheet.h"

namespace writers {

constexpr int cc_score_sheet_size = 512;
constexpr int cc_winlose_sheet_size = 1024;
constexpr int cc_chef_sheet_size = 256;

std::vector<SheetPicture> cc_score_pictures();
std::vector<SheetPicture> cc_winlose_pictures();
std::vector<SheetPicture> cc_chef_pictures();

}  // namespace writers
