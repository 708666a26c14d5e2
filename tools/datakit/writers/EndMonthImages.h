// The pictures of the end-of-month report ("ENDMONTH" on the 512 x 256
// texture "ENDMONTH"): each picture a flat colour of its own, so that a
// pixel read back from the screen tells which picture lies there. The row
// bars under black labels are light, the others dark.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int endmonth_sheet_width = 512, endmonth_sheet_height = 256;

std::vector<ImageRow> endmonth_rows();
// The colour (0xFFRRGGBB) of a picture of the set.
uint32_t endmonth_colour(const std::string& name);
// The texels of the sheet, 0xAARRGGBB.
std::vector<uint32_t> endmonth_sheet();

}  // namespace writers
