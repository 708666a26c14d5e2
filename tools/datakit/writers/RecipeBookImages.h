// The pictures of the recipe book and the supplier dialog: "RECIPGEN"
// (frame, buttons, course tabs and drop-down, texture "RECIPGEN") and
// "SUPPLIST" (frame, buttons, row stripes, stars, gauge and scroll bar,
// texture "Supplist"); the recipes' pictures "RECIPREV" are the previews'
// (PreviewImages.h). Each picture is a flat colour of its
// own, so that a pixel read back from the screen tells which picture lies
// there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"
#include "writers/PictureSheet.h"

namespace writers {

inline constexpr int recipe_book_sheet_width = 1024;
// "RECIPGEN" is 1024 high, the others 512.
inline constexpr int recipe_book_sheet_height(int set) {
    return set == 0 ? 1024 : 512;
}

// The sets: 0 "RECIPGEN", 1 "SUPPLIST".
std::vector<ImageRow> recipe_book_rows(int set);
// The colour (0xFFRRGGBB) of a picture of a set.
uint32_t recipe_book_colour(int set, const std::string& name);
// The texels of a set's sheet, 0xAARRGGBB.
std::vector<uint32_t> recipe_book_sheet(int set);
// The recipe page's own pictures of "RECIPGEN" (RecipePageImages.cpp).
void add_recipe_page_pictures(std::vector<SheetPicture>& out);
// The texture (and picture file) name of a set.
const char* recipe_book_texture(int set);

}  // namespace writers
