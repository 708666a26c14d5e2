// The pictures of the list page ("REPOLIST" on the texture "REPOLIST": tabs
// with disabled pictures, row stripes, sort buttons, the city box and its
// list, check boxes, the chooser's frame and rows, both scroll-bar skins,
// the award frame and classes, gauges, bars and cuisine flags). Each
// picture is a flat colour of its own, so that a pixel read back from the
// screen tells which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int repo_list_sheet_width = 1024, repo_list_sheet_height = 512;

std::vector<ImageRow> repo_list_rows();
uint32_t repo_list_colour(const std::string& name);
std::vector<uint32_t> repo_list_sheet();

}  // namespace writers
