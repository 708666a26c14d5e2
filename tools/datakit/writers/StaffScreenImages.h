// The pictures of the staff screen: "CHEF" (frame, tabs, page and action
// buttons, list rows, gauges, division and course headers, scroll bars) on
// the texture "chef", "CHEFHLST" (the hire list) on "chefhlst" and "CFACE"
// (candidates' faces, and the chef picker's portraits) on "cface". Each
// picture is a flat colour of its own, so that a pixel read back from the
// screen tells which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int staff_sheet_width = 1024, staff_sheet_height = 512;
// The "CHEF" sheet is twice as high: it holds the pages' pictures too.
inline constexpr int staff_sheet_height_of(int set) {
    return set == 0 ? 2 * staff_sheet_height : staff_sheet_height;
}

// The sets' rows: 0 "CHEF", 1 "CHEFHLST", 2 "CFACE".
std::vector<ImageRow> staff_screen_rows(int set);
// The colour (0xFFRRGGBB) of a picture of a set.
uint32_t staff_screen_colour(int set, const std::string& name);
// The texels of a set's sheet, 0xAARRGGBB.
std::vector<uint32_t> staff_screen_sheet(int set);

}  // namespace writers
