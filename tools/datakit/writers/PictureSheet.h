// Flat-colour picture sheets of the kit's screens: each picture is a colour of
// its own, so that a pixel read back from the screen tells which picture lies
// there.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

struct SheetPicture {
    std::string name;  // at most 8 characters
    int width = 0, height = 0;
    uint32_t colour = 0;  // 0xAARRGGBB
};

// Lays the pictures out in shelves from the top left, `gap` pixels apart; a
// picture that does not fit the rest of its shelf starts the next one. Throws
// std::runtime_error when a picture falls off the sheet.
std::vector<ImageRow> pack_sheet(const std::vector<SheetPicture>& pictures, const std::string& texture,
                                 int sheet_width, int sheet_height, int gap = 1);

// How a picture is painted: flat, or with a rim of half its colour when it is
// 8 × 8 or larger.
enum class SheetStyle { flat, rimmed };

// The texels (0xAARRGGBB) of a sheet with each row's rectangle in the colour
// `colour` gives its name; clear elsewhere. Throws std::runtime_error for a
// row off the sheet.
std::vector<uint32_t> paint_sheet(const std::vector<ImageRow>& rows, int sheet_width, int sheet_height,
                                  const std::function<uint32_t(const std::string&)>& colour,
                                  SheetStyle style = SheetStyle::flat);

// The colour of the named picture of the list, or 0 when it has none.
uint32_t sheet_colour(const std::vector<SheetPicture>& pictures, const std::string& name);

}  // namespace writers
