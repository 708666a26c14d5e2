// A whole file written so that a failure loses nothing: the bytes go to
// "<name>.TMP" beside it, which is renamed over `name` only once all of them
// are on disk.
#pragma once
#include <cstdint>
#include <vector>

// False, with the old file kept and no temporary left, when the folder is
// missing or a step fails; never fatal. `name` is a game path.
bool write_whole_file(const char* name, const std::vector<uint8_t>& bytes);
