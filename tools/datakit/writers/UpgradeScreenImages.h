// The pictures of the exterior upgrade screen ("UGEXTIN") on a 1024 x 512
// texture of the same name: every picture a flat colour of its own, so that
// a pixel read back from the screen tells which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int upgrade_screen_sheet_width = 1024, upgrade_screen_sheet_height = 512;

std::vector<ImageRow> upgrade_screen_rows();
// The colour (0xFFRRGGBB) of a picture; 0 for none.
uint32_t upgrade_screen_colour(const std::string& name);
// The texels of the sheet, 0xAARRGGBB.
std::vector<uint32_t> upgrade_screen_sheet();

}  // namespace writers
