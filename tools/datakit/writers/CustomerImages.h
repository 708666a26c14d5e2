// The pictures of the customer screen ("CUSTOM" on the 512 x 256 texture
// "CUSTOM"): each picture a flat colour of its own, so that a pixel read
// back from the screen tells which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int customer_sheet_width = 512, customer_sheet_height = 256;

std::vector<ImageRow> customer_rows();
// The colour (0xFFRRGGBB) of a picture of the set.
uint32_t customer_colour(const std::string& name);
// The texels of the sheet, 0xAARRGGBB.
std::vector<uint32_t> customer_sheet();

}  // namespace writers
