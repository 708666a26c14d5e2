// The interior panel's pictures ("INTERIN" on the texture "INTERIN"): the
// hint line's ratings in the top row, "good" a white tick on green, "so-so"
// a black bar on yellow, "bad" a white cross on red, each 24 x 24 and
// opaque; below them the edit bar's background, buttons, entry frames,
// information box pictures (price, rule, rating bar, kind icons) and
// scroll bar parts, each a flat colour of its own (the entry marks only a
// 2-pixel rim), so that a pixel read back from the screen tells which one
// lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"
#include "writers/PictureSheet.h"

namespace writers {

inline constexpr int interior_sheet_width = 512, interior_sheet_height = 512;
inline constexpr int rating_picture_size = 24;

std::vector<ImageRow> interior_rows();
// The edit bar's pictures (names and flat colours).
const std::vector<SheetPicture>& interior_bar_pictures();
// The ground colour (0xFFRRGGBB) of a rating picture; 0 for another name.
uint32_t rating_colour(const std::string& name);
// The texels of the sheet, 0xAARRGGBB; transparent outside the pictures.
std::vector<uint32_t> interior_sheet();

}  // namespace writers
