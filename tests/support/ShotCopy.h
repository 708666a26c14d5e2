// A PNG copy of a test's screen picture, for a person to look at: written
// to the folder ZM_SHOT_DIR names, nothing when it is unset.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// Pixels as the back buffer holds them (0xAARRGGBB), rows from the top.
// True when a copy was written.
bool save_shot_copy(const std::string& name, const std::vector<uint32_t>& pixels, int width, int height);

}  // namespace test_support
