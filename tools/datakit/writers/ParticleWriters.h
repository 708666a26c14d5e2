// The sample particle effect: the smoke script (SCRIPT\PSCRIPT\SMOKE.TXT)
// and its texture, a soft white disc (SMOKE.TGA).
#pragma once
#include <cstdint>
#include <vector>

namespace writers {

const char* smoke_script();
std::vector<uint8_t> smoke_texture();

}  // namespace writers
