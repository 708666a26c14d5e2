// The game's story characters, recognised by the name of a unit's unique
// model: numbers 1 to 13, 0 for anyone else.
#pragma once
#include <cstdint>

inline constexpr int story_character_count = 13;

// 9 when the name begins with "DELIA" (any case, any ending), else the
// character of that name without regard to case; 0 when none.
int16_t find_story_character(const char* name);
// The character's name, or null outside 1 to 13.
const char* get_story_character_name(int id);
