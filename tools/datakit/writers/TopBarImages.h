// The pictures of the top bar and its level-up box ("TOPBAR" on the
// 512 x 512 texture "topbar"): each a flat colour of its own, so that a
// pixel read back from the screen tells which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int topbar_sheet_width = 512, topbar_sheet_height = 512;

std::vector<ImageRow> topbar_rows();
// The colour (0xFFRRGGBB) of a picture of the set.
uint32_t topbar_colour(const std::string& name);
// The texels of the sheet, 0xAARRGGBB.
std::vector<uint32_t> topbar_sheet();

}  // namespace writers
