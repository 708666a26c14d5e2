// The pictures of the bottom bar ("BOTBAR" on the texture "botbar") and of
// the close and reopen box ("CLOSEIN" on the texture "CLOSEIN"): each
// picture a flat colour of its own with a darker rim, so that a pixel read
// back from the screen tells which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int botbar_sheet_width = 512, botbar_sheet_height = 512;
inline constexpr int closein_sheet_width = 512, closein_sheet_height = 512;

std::vector<ImageRow> botbar_rows();
std::vector<ImageRow> closein_rows();
// The inside colour (0xFFRRGGBB) of a picture of either set.
uint32_t botbar_colour(const std::string& name);
uint32_t closein_colour(const std::string& name);
// The texels of the sheets, 0xAARRGGBB.
std::vector<uint32_t> botbar_sheet();
std::vector<uint32_t> closein_sheet();

}  // namespace writers
