#include "unit/StoryCharacters.h"

#include <strings.h>

#include <cstring>

namespace {

// 1 and 13 are named after their clips in the unit action table.
const char* const names[story_character_count] = {"MIRA",  "UNCLE",  "DMITRI", "GUIDO", "ROBERT",
                                                  "JACOB", "GUSTAV", "LA",     "DELIA", "ARMAND",
                                                  "SON",   "BOSS",   "OTTO"};

constexpr int delia = 9;

bool contains_delia(const char* name) {
    const size_t n = std::strlen(names[delia - 1]);
    for (const char* p = name; *p; ++p)
        if (strncasecmp(p, names[delia - 1], n) == 0) return true;
    return false;
}

}  // namespace

int16_t find_story_character(const char* name) {
    if (strncasecmp(name, names[delia - 1], 5) == 0) return delia;
    for (int i = 0; i < story_character_count; ++i)
        if (strcasecmp(name, names[i]) == 0) return int16_t(i + 1);
    return 0;
}

int16_t find_story_character_anywhere(const char* name) {
    for (int i = 0; i < story_character_count; ++i) {
        const bool match = i + 1 == delia ? contains_delia(name) : strcasecmp(name, names[i]) == 0;
        if (match) return int16_t(i + 1);
    }
    return 0;
}

const char* get_story_character_name(int id) {
    return id >= 1 && id <= story_character_count ? names[id - 1] : nullptr;
}
