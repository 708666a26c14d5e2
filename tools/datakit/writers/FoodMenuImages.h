// The pictures of the food menu book: the strip, buttons and marks of
// "FOODMENU" (texture "FOODMENU", 512 x 256) and the pages of the ten
// background sets "FDMUBK0" to "FDMUBK9" (textures of the same names,
// 1024 x 1024). Each picture is a flat colour of its own, so that a pixel
// read back from the screen tells which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int food_menu_sheet_width = 512, food_menu_sheet_height = 256;
inline constexpr int food_menu_back_width = 1024, food_menu_back_height = 1024;

std::vector<ImageRow> food_menu_rows();
// The colour (0xFFRRGGBB) of a picture of "FOODMENU".
uint32_t food_menu_colour(const std::string& name);
std::vector<uint32_t> food_menu_sheet();

// Background style 0 to 9: "cover", "pageleft", "pagerigh" and "BackIn".
std::vector<ImageRow> food_menu_back_rows(int style);
// The colour of a picture of a background style.
uint32_t food_menu_back_colour(int style, const std::string& name);
std::vector<uint32_t> food_menu_back_sheet(int style);

}  // namespace writers
