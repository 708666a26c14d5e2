// The pictures of the tutorial window ("TUTORIN" on the 256 x 128 texture
// "TUTORIN"): the frame's nine pieces, the minimise, maximise and next
// buttons in their three states and the eight pointer arrows, each a flat
// colour of its own so that a pixel read back tells which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int tutor_sheet_width = 256, tutor_sheet_height = 128;

std::vector<ImageRow> tutor_rows();
// The colour (0xFFRRGGBB) of a picture of the set; 0 for none.
uint32_t tutor_colour(const std::string& name);
// The texels of the sheet, 0xAARRGGBB.
std::vector<uint32_t> tutor_sheet();

}  // namespace writers
