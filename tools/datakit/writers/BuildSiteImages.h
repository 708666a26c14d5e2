// The pictures of the building site panel ("BUILBDIN"), the independent
// restaurant panel ("BUILIPIN") and the naming panel ("BUILRRIN"), each on a
// 1024 x 512 texture of the same name: every picture a flat colour of its
// own, so that a pixel read back from the screen tells which picture lies
// there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int build_site_sheet_width = 1024, build_site_sheet_height = 512;

// `set` is "BUILBDIN", "BUILIPIN" or "BUILRRIN".
std::vector<ImageRow> build_site_rows(const std::string& set);
// The colour (0xFFRRGGBB) of a picture of the set; 0 for none.
uint32_t build_site_colour(const std::string& set, const std::string& name);
// The texels of the set's sheet, 0xAARRGGBB.
std::vector<uint32_t> build_site_sheet(const std::string& set);

}  // namespace writers
