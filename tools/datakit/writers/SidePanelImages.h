// The pictures of the restaurant panel ("RESTPANE" on the texture
// "RESTPANE"), the mini map ("MINIMAP" on "MINIMAP", with the landmark
// textures "PARIS", "ROME" and "LALV") and the message panel ("MESSAGIN" on
// "MESSAGIN"): each picture a flat colour of its own, so that a pixel read
// back from the screen tells which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int rest_pane_sheet_width = 512, rest_pane_sheet_height = 512;
inline constexpr int mini_map_sheet_width = 512, mini_map_sheet_height = 256;
inline constexpr int message_sheet_width = 512, message_sheet_height = 512;
inline constexpr int landmark_size = 32;

std::vector<ImageRow> rest_pane_rows();
std::vector<ImageRow> mini_map_rows();
std::vector<ImageRow> message_rows();
// The colour (0xAARRGGBB) of a picture of each set; 0 for none.
uint32_t rest_pane_colour(const std::string& name);
uint32_t mini_map_colour(const std::string& name);
uint32_t message_colour(const std::string& name);
// The landmark texture's one colour ("PARIS", "ROME", "LALV").
uint32_t landmark_colour(const std::string& texture);
// The texels of each sheet, 0xAARRGGBB.
std::vector<uint32_t> rest_pane_sheet();
std::vector<uint32_t> mini_map_sheet();
std::vector<uint32_t> message_sheet();

}  // namespace writers
