// The placement words of the set, item-type and texture tables: where a
// thing may go. Other texts name a room type.
#pragma once
#include <cstdint>
#include <cstring>

namespace placement {

constexpr int16_t any = -1;
constexpr int16_t floor = -2;
constexpr int16_t ground = -3;

// The code of "ANY", "FLOOR" or "GROUND" (exact case); 0 for any other text.
inline int16_t code_of_word(const char* text) {
    if (std::strcmp(text, "ANY") == 0) return any;
    if (std::strcmp(text, "FLOOR") == 0) return floor;
    if (std::strcmp(text, "GROUND") == 0) return ground;
    return 0;
}

}  // namespace placement
