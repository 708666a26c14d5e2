// The cooking contest of a place. Its script name comes first: an empty name
// means the place holds no contest.
#pragma once
#include <cstdint>
#include <cstdio>

class CookCont {
  public:
    static constexpr int script_name_size = 261;
    static constexpr int state_playing = 3;

    const char* get_script_name() const { return script_name; }
    // Keeps at most script_name_size - 1 characters; null empties it.
    void set_script_name(const char* name) {
        std::snprintf(script_name, sizeof script_name, "%s", name ? name : "");
    }
    bool is_playing() const { return state == state_playing; }
    // The floor id of the contest's place.
    void set_place_id(int16_t floor_id) { place_id = floor_id; }

    char script_name[script_name_size] = {};
    int32_t state = 0;
    int32_t score = 0;  // the player's
    int16_t place_id = 0;
};
