// The beverage panel's pictures "BEVERIN" (frame, column heads, check
// boxes, OK, Cancel, close and scroll-bar pictures, texture "BeverIn"),
// each a flat colour of its own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int beverin_sheet_width = 512, beverin_sheet_height = 512;

std::vector<ImageRow> beverin_rows();
// The colour (0xFFRRGGBB) of a picture, 0 for none.
uint32_t beverin_colour(const std::string& name);
std::vector<uint32_t> beverin_sheet();

}  // namespace writers
