// The pictures of the item detail panel ("IDETAIIN" on the texture
// "IDetaiIn": the frame and panes as nine parts, the bars, buttons,
// arrows, sliders, list rows and scroll bar pieces) and the icons of the
// table decorations. Each picture is a flat colour of its own, so that a
// pixel read back from the screen tells which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int item_detail_sheet_width = 512, item_detail_sheet_height = 256;

std::vector<ImageRow> item_detail_rows();
// The colour of a picture, of a nine-part frame's part (its stem and the
// part's digit) or 0.
uint32_t item_detail_colour(const std::string& name);
std::vector<uint32_t> item_detail_sheet();

// The decorations' icons "_" + model: name and flat colour.
struct DecorationIcon {
    const char* code;
    uint32_t colour;
};
const std::vector<DecorationIcon>& decoration_icons();

}  // namespace writers
