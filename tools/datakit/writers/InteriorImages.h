// The interior panel's rating pictures ("INTERIN" on the 128 x 32 texture
// "INTERIN"): "good" a white tick on green, "so-so" a black bar on yellow,
// "bad" a white cross on red, each 24 x 24 and opaque, so that a pixel
// read back from the screen tells which one lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int interior_sheet_width = 128, interior_sheet_height = 32;
inline constexpr int rating_picture_size = 24;

std::vector<ImageRow> interior_rows();
// The ground colour (0xFFRRGGBB) of a rating picture; 0 for another name.
uint32_t rating_colour(const std::string& name);
// The texels of the sheet, 0xAARRGGBB; transparent outside the pictures.
std::vector<uint32_t> interior_sheet();

}  // namespace writers
