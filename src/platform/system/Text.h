// Conversions at the boundary between the game's code page and the host.
#pragma once
#include <string>
#include <string_view>

namespace plat {

// Code page 1252 bytes to UTF-8 (the five unassigned bytes become U+FFFD).
std::string cp1252_to_utf8(std::string_view text);

}  // namespace plat
