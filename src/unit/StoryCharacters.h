// The game's story characters, recognised by the name of a unit's unique
// model: numbers 1 to 13, 0 for anyone else.
#pragma once
#include <cstdint>

inline constexpr int story_character_count = 13;

// 9 when the name begins with "DELIA" (any case, any ending), else the
// character of that name without regard to case; 0 when none.
int16_t find_story_character(const char* name);
// The rule of a unit's cached character: 1 to 8 by name without regard to
// case, 9 when "DELIA" stands anywhere in the name (any case), then 10 to
// 13 by name; 0 when none.
int16_t find_story_character_anywhere(const char* name);
// The character's name, or null outside 1 to 13.
const char* get_story_character_name(int id);
