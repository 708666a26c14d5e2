// The title menu's pictures: the image set "MAINTITL" (the bouncing title
// of the 800 x 600 and 1024 x 768 layouts on the texture "MAINTITL", the
// game's name on a banner, writers/TextPictures.h) and "MAINMENU" (each
// layout's menu frame and the up and over pictures of its five buttons on
// the texture "MAINMENU"), each menu picture a flat colour of its own with
// a border, so that a screen read back tells which it was.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int main_title_sheet_width = 1024, main_title_sheet_height = 512;
inline constexpr int main_menu_sheet_width = 512, main_menu_sheet_height = 1024;

std::vector<ImageRow> main_title_rows();
std::vector<ImageRow> main_menu_rows();
// The fill colour (0xAARRGGBB) of a picture of either set, by its name (the
// title's: its banner's).
uint32_t main_menu_picture_colour(const std::string& name);
// Texels of the two sheets, rows from the top; the title's is empty when its
// face cannot be read.
std::vector<uint32_t> main_title_sheet();
std::vector<uint32_t> main_menu_sheet();

}  // namespace writers
