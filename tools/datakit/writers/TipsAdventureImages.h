// The pictures of the tips window ("TIPSIN" on the texture "TipsIn") and of
// the adventure panel ("ADVENT" on "ADVENT"). Each picture is a flat colour
// of its own, so that a pixel read back from the screen tells which picture
// lies there. The chefs' faces of the adventure panel are in "CFACE"
// (StaffScreenImages.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int tips_sheet_width = 512, tips_sheet_height = 256;
inline constexpr int adventure_sheet_width = 512, adventure_sheet_height = 512;
// The drop-down's top piece "opTop" is drawn 9 rows into the 17-row category
// box: its upper rows are clear, so that the box and its name show through
// and only its last rows join the box to the first entry.
inline constexpr int tips_list_top_clear_rows = 8;

// The sets' rows: 0 "TIPSIN", 1 "ADVENT".
std::vector<ImageRow> tips_adventure_rows(int set);
// The colour (0xFFRRGGBB) of a picture of a set, 0 when it has none.
uint32_t tips_adventure_colour(int set, const std::string& name);
// The texels of a set's sheet, 0xAARRGGBB.
std::vector<uint32_t> tips_adventure_sheet(int set);

}  // namespace writers
