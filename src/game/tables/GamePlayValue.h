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

// A pair "a/b" of numbers; a missing second number is 0.
inline void real_pair(const char* category, const char* key, float out[2]) {
    const char* text = game_play_res.get_value(category, key);
    char* end = nullptr;
    out[0] = float(strtod_l(text, &end, c_locale()));
    out[1] = *end == '/' ? float(strtod_l(end + 1, nullptr, c_locale())) : 0.0f;
}

// A pair "a/b" of letters: 1 for each that is 'T' or 't'.
inline void true_pair(const char* category, const char* key, uint8_t out[2]) {
    const char* text = game_play_res.get_value(category, key);
    auto is_true = [](char c) { return c == 'T' || c == 't' ? uint8_t(1) : uint8_t(0); };
    out[0] = is_true(text[0]);
    out[1] = text[0] && text[1] == '/' ? is_true(text[2]) : uint8_t(0);
}

}  // namespace game_play_value
