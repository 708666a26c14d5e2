// The dish and drink pictures of the order lines ("RECIPREV" on the 256 x 256
// texture "RECIPREV", "BEVEPREV" on the 256 x 64 texture "BEVEPREV"): one
// 46 x 32 picture a dish picture name of the kit's recipes or a beverage
// code, each a flat colour of its own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int preview_width = 46, preview_height = 32;
inline constexpr int recipe_preview_sheet_width = 256, recipe_preview_sheet_height = 256;
inline constexpr int beverage_preview_sheet_width = 256, beverage_preview_sheet_height = 128;

// The kit's dish picture names: the recipe codes "A1_1" to "I5_2" (class
// letter, course 1 to 5, first or second recipe of the course).
std::vector<std::string> recipe_preview_names();
std::vector<std::string> beverage_preview_names();

std::vector<ImageRow> recipe_preview_rows();
std::vector<ImageRow> beverage_preview_rows();
// The colour (0xFFRRGGBB) of a picture, 0 for a name the set lacks.
uint32_t recipe_preview_colour(const std::string& name);
uint32_t beverage_preview_colour(const std::string& name);
// The texels of the sheets, 0xAARRGGBB.
std::vector<uint32_t> recipe_preview_sheet();
std::vector<uint32_t> beverage_preview_sheet();

}  // namespace writers
