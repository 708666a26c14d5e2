// The pictures of the management page ("REPOMANA" on the texture
// "REPOMANA": tab buttons, the rename box and button, the hour boxes and
// their steps, the customer-share radios, the loans tab's boxes, OK
// buttons and graph box). Each picture is a flat colour of its own, so
// that a pixel read back from the screen tells which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int repo_mana_sheet_width = 1024, repo_mana_sheet_height = 512;

std::vector<ImageRow> repo_mana_rows();
uint32_t repo_mana_colour(const std::string& name);
std::vector<uint32_t> repo_mana_sheet();

}  // namespace writers
