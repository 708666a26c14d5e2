// The pictures of the in-game option menu ("OPMENU" on the 512 x 512
// texture "OPMENU") and of the win and lose screen ("WINLOSIN" on the
// 1024 x 256 texture "WINLOSIN"): each picture a flat colour of its own, so
// that a pixel read back from the screen tells which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int opmenu_sheet_width = 512, opmenu_sheet_height = 512;
inline constexpr int winlosin_sheet_width = 1024, winlosin_sheet_height = 256;

std::vector<ImageRow> opmenu_rows();
std::vector<ImageRow> winlosin_rows();
// The colour (0xFFRRGGBB) of a picture of either set.
uint32_t end_screen_colour(const std::string& name);
// The texels of a sheet, 0xAARRGGBB, from its rows.
std::vector<uint32_t> end_screen_sheet(const std::vector<ImageRow>& rows, int width, int height);

}  // namespace writers
