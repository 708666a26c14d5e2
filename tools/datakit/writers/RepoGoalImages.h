// The pictures of the goals page ("REPOGOAL" on the texture "REPOGOAL": view
// tabs, period box, arrows and list, score rows and graph box, condition
// list headers and rows, scroll bars, the time gauge and the info bar). Each
// picture is a flat colour of its own, so that a pixel read back from the
// screen tells which picture lies there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int repo_goal_sheet_width = 1024, repo_goal_sheet_height = 512;

std::vector<ImageRow> repo_goal_rows();
uint32_t repo_goal_colour(const std::string& name);
std::vector<uint32_t> repo_goal_sheet();

}  // namespace writers
