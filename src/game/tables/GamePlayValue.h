// A game parameter's value text converted as the tuning constants store it.
// A missing category or key is fatal, naming both.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "core/data/GamePlayRes.h"
#include "core/values/CLocale.h"

namespace game_play_value {

// Text to double in the C locale, kept as a float.
inline float real(const char* category, const char* key) {
    return float(strtod_l(game_play_res.get_value(category, key), nullptr, c_locale()));
}

// Text to integer, truncated to the caller's width by its cast; "55.9" is 55.
inline int32_t integer(const char* category, const char* key) {
    return int32_t(std::strtol(game_play_res.get_value(category, key), nullptr, 10));
}

// 1 when the value begins with 'Y' or 'y'.
inline uint8_t yes(const char* category, const char* key) {
    const char c = game_play_res.get_value(category, key)[0];
    return c == 'Y' || c == 'y' ? 1 : 0;
}

}  // namespace game_play_value
