// The loading screen's pictures: the image set "PROGRESS" (captions and bar
// per size suffix on the 256 x 256 texture "Progress") and the flat-colour
// background pictures "load", "newG" and "exit" + suffix (+ "1").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr const char* progress_suffixes[3] = {"6x4", "8x6", "1x7"};
inline constexpr int progress_sheet_width = 256, progress_sheet_height = 256;

std::vector<ImageRow> progress_rows();
// Texels of the sheet, 0xAARRGGBB, each image in a colour of its own.
std::vector<uint32_t> progress_sheet();
// Colour of a background picture by its name ("load8x6", "exit1x71").
uint32_t progress_picture_colour(const std::string& name);
// Every background picture's name.
std::vector<std::string> progress_picture_names();

}  // namespace writers
