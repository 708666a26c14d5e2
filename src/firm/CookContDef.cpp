#include "firm/CookContDef.h"

#include <strings.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/values/CLocale.h"
#include "core/values/Date.h"
#include "firm/CookCont.h"
#include "firm/FirmTables.h"
#include "game/characters/CookContCompNameRes.h"
#include "game/characters/CookContNameRes.h"

namespace {

// The line's fields: split at commas, blanks around each trimmed.
std::vector<std::string> fields_of(const char* rest, int length) {
    std::vector<std::string> out;
    std::string field;
    auto push = [&] {
        const size_t a = field.find_first_not_of(" \t");
        const size_t b = field.find_last_not_of(" \t");
        out.push_back(a == std::string::npos ? std::string() : field.substr(a, b - a + 1));
        field.clear();
    };
    for (int i = 0; i < length && rest[i]; ++i) {
        if (rest[i] == ',')
            push();
        else
            field += rest[i];
    }
    push();
    return out;
}

const char* field(const std::vector<std::string>& f, size_t n) {
    return n < f.size() ? f[n].c_str() : "";
}

// The leading integer (0 for none), held to the int16 range.
int16_t read_int(const char* text) {
    const long v = std::strtol(text, nullptr, 10);
    return int16_t(std::clamp<long>(v, INT16_MIN, INT16_MAX));
}

// The leading real in the C locale (0 for none, an infinity or a NaN).
float read_real(const char* text) {
    const double v = strtod_l(text, nullptr, c_locale());
    return std::isfinite(v) ? float(std::clamp<double>(v, -FLT_MAX, FLT_MAX)) : 0.0f;
}

// A day number, or a date "dd/mm/yyyy"; 0 for a date that does not exist.
int32_t read_date(const char* text) {
    int d = 0, m = 0, y = 0;
    char tail = 0;
    if (std::sscanf(text, "%d/%d/%d%c", &d, &m, &y, &tail) == 3) {
        if (m < 1 || m > 12 || y < 1 || y > 9999 || d < 1) return 0;
        const int days = Date::days_in_month(m) + (m == 2 && Date::is_leap_year(y) ? 1 : 0);
        return d <= days ? Date::julian_date(y, m, d) : 0;
    }
    const long v = std::strtol(text, nullptr, 10);
    return int32_t(std::clamp<long>(v, INT32_MIN, INT32_MAX));
}

int16_t recipe_of(const char* code) {
    return code[0] ? int16_t(recipe_res.find_recipe(code)) : 0;
}
int16_t ingredient_of(const char* code) {
    return code[0] ? ingred_res.find_ingredient(code) : 0;
}
int16_t recipe_class_of(const char* code) {
    return code[0] ? int16_t(recipe_res.find_recipe_class(code)) : 0;
}
int16_t recipe_type_of(const char* code) {
    return code[0] ? int16_t(recipe_res.find_recipe_type(code)) : 0;
}

void copy_script(char* out, const char* name) {
    rpg_script_path(out, CookContDef::script_size, name);
}

}  // namespace

void CookContDef::parse_text(const char* text, int length) {
    parse(text, length);
}

void CookContDef::handle_section(const char* section, const char* rest, int length) {
    const std::vector<std::string> f = fields_of(rest, length);
    const char* first = field(f, 0);
    auto is = [section](const char* key) { return strcasecmp(section, key) == 0; };
    if (is("NAME")) {
        contest_name = int16_t(cook_cont_name_res.find_code(first));
    } else if (is("AWARD")) {
        std::snprintf(award, sizeof award, "%s", first);
    } else if (is("GRADE")) {
        grade = uint8_t(std::clamp<int>(read_int(first), 0, 5));
    } else if (is("DATE")) {
        date = read_date(first);
    } else if (is("FEE")) {
        fee = read_real(first);
    } else if (is("TEAMSIZE")) {
        team_size = uint8_t(std::clamp<int>(read_int(first), 0, 3));
    } else if (is("ROUND")) {
        if (int(rounds.size()) >= max_rounds) {
            ++dropped_rounds;
            return;
        }
        Round r;
        r.recipe_class = recipe_class_of(first);
        r.recipe_type = recipe_type_of(field(f, 1));
        r.recipe = recipe_of(field(f, 2));
        r.min_ingredients = int8_t(std::clamp<int>(read_int(field(f, 3)), 0, INT8_MAX));
        for (size_t n = 4; n < f.size(); ++n)
            if (!f[n].empty()) r.ingredients.push_back(ingredient_of(f[n].c_str()));
        rounds.push_back(std::move(r));
    } else if (is("SKILL")) {
        skills.push_back({read_int(first), recipe_class_of(field(f, 1)), recipe_type_of(field(f, 2)),
                          recipe_of(field(f, 3))});
    } else if (is("RIVAL")) {
        // The board has five rows: the player's and four rival teams.
        if (int(rivals.size()) >= max_rivals) {
            ++dropped_rivals;
            return;
        }
        rivals.push_back({int16_t(cook_cont_comp_name_res.find_name(first)), {}});
    } else if (is("MEMBER")) {
        // A member before any rival team belongs to none, one of a dropped
        // team to no kept one.
        if (rivals.empty() || dropped_rivals) return;
        Member m;
        m.name = int16_t(cook_cont_comp_name_res.find_name(first));
        m.points_low = read_int(field(f, 1));
        m.points_high = read_int(field(f, 2));
        m.points_offset = read_int(field(f, 3));
        for (size_t n = 4; n < f.size(); ++n) {
            const size_t colon = f[n].find(':');
            if (colon == std::string::npos) continue;
            const std::string code = f[n].substr(colon + 1);
            m.entries.push_back(
                {int8_t(std::clamp<int>(read_int(f[n].c_str()), 0, max_rounds)), recipe_of(code.c_str())});
        }
        rivals.back().members.push_back(std::move(m));
    } else if (is("PRIZE")) {
        Prize p;
        p.money = read_real(first);
        prizes.push_back(std::move(p));
    } else if (is("PRIZERECIPE") || is("PRIZEINGR")) {
        if (prizes.empty()) return;
        const bool recipes = is("PRIZERECIPE");
        for (const std::string& code : f)
            if (!code.empty())
                (recipes ? prizes.back().recipes : prizes.back().ingredients)
                    .push_back(recipes ? recipe_of(code.c_str()) : ingredient_of(code.c_str()));
    } else if (is("PRIZESKILL")) {
        if (prizes.empty()) return;
        Prize& p = prizes.back();
        p.fame = read_int(first);
        p.experience = read_int(field(f, 1));
        p.skill_gain = read_int(field(f, 2));
        p.cuisine = int8_t(std::clamp<int>(read_int(field(f, 3)), 0, 3));
        p.course = int8_t(std::clamp<int>(read_int(field(f, 4)), 0, 5));
        p.skill_recipe = recipe_of(field(f, 5));
    } else if (is("WINSCRIPT")) {
        copy_script(win_script, first);
    } else if (is("LOSESCRIPT")) {
        copy_script(lose_script, first);
    }
}
