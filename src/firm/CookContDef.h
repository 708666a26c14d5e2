// A cooking contest's definition, read from its section script: the
// contest's name, award, grade, date, fee and team size, its rounds with the
// recipes and ingredients they ask for, the skills a chef needs, the rival
// teams with their members, the prizes by place and the scripts that follow
// a win or a loss. Codes name records of the contest, competitor, recipe and
// ingredient tables; an unknown code gives 0, a number that does not parse 0.
#pragma once
#include <cstdint>
#include <vector>

#include "script/ScriptBase.h"

class CookContDef : public ScriptBase {
  public:
    static constexpr int max_rounds = 5;
    static constexpr int award_size = 65;
    static constexpr int script_size = 261;

    struct Round {
        int16_t recipe_class = 0;
        int16_t recipe_type = 0;
        int16_t recipe = 0;  // 0 any
        int8_t min_ingredients = 0;
        std::vector<int16_t> ingredients;
    };
    struct Skill {
        int16_t value = 0;
        int16_t recipe_class = 0;
        int16_t recipe_type = 0;
        int16_t recipe = 0;
    };
    struct Entry {
        int8_t round = 0;
        int16_t recipe = 0;
    };
    struct Member {
        int16_t name = 0;
        int16_t points_low = 0;
        int16_t points_high = 0;
        int16_t points_offset = 0;  // 0: a random value from low to high
        int16_t current_entry = 0;
        std::vector<Entry> entries;
    };
    struct Rival {
        int16_t name = 0;
        std::vector<Member> members;
    };
    struct Prize {
        float money = 0;
        std::vector<int16_t> recipes;
        std::vector<int16_t> ingredients;
        int16_t fame = 0;
        int16_t experience = 0;
        int16_t skill_gain = 0;
        int8_t cuisine = 0;
        int8_t course = 0;
        int16_t skill_recipe = 0;
    };

    // Reads the definition from the script text; rounds past the fifth are
    // dropped with a warning once the text is read.
    void parse_text(const char* text, int length);
    void handle_section(const char* section, const char* rest, int length) override;
    // Round n (1-based); null outside the rounds.
    const Round* get_round(int n) const {
        return n >= 1 && n <= int(rounds.size()) ? &rounds[std::size_t(n - 1)] : nullptr;
    }

    int16_t contest_name = 0;
    char award[award_size] = {};
    uint8_t grade = 0;  // 1 International .. 5 Local
    int32_t date = 0;   // a day number
    float fee = 0;
    uint8_t team_size = 0;
    std::vector<Round> rounds;
    std::vector<Skill> skills;
    std::vector<Rival> rivals;
    std::vector<Prize> prizes;
    char win_script[script_size] = {};
    char lose_script[script_size] = {};
    // Rounds the file gave beyond the fifth.
    int dropped_rounds = 0;
};
