#include "game/ScenarioRes.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/data/ResourceLx.h"
#include "core/memory/Err.h"
#include "core/values/CLocale.h"
#include "game/EndCondRes.h"
#include "game/characters/CityRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "platform/system/Path.h"

ScenarioRes scenario_res;

namespace {

// The entry's lines: each up to its line feed, less a closing carriage
// return, and cut at a zero byte; the last line may lack its line feed.
class Lines {
  public:
    Lines(const char* text, size_t size) : at(text), end(text + size) {}
    bool next(std::string_view& line) {
        if (at >= end) return false;
        const char* lf = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)));
        const char* stop = lf ? lf : end;
        line = std::string_view(at, size_t(stop - at));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A text line ends at a zero byte: no name may hide one.
        line = line.substr(0, line.find('\0'));
        at = lf ? lf + 1 : end;
        return true;
    }
    void skip(int n) {
        std::string_view unused;
        for (int i = 0; i < n && next(unused); ++i) {
        }
    }

  private:
    const char* at;
    const char* end;
};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool is_end(std::string_view line) {
    line = trim(line);
    return line.size() == 5 && strncasecmp(line.data(), "<end>", 5) == 0;
}

// The trimmed text after the first colon; false when there is none.
bool header_value(std::string_view line, std::string_view& value) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    value = trim(line.substr(colon + 1));
    return true;
}

void copy_text(char* slot, size_t size, std::string_view text) {
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(slot, text.data(), n);
    slot[n] = 0;
}

int32_t to_integer(std::string_view text) {
    const std::string s(trim(text));
    return int32_t(std::strtol(s.c_str(), nullptr, 10));
}

float to_real(std::string_view text) {
    const std::string s(trim(text));
    return float(strtod_l(s.c_str(), nullptr, c_locale()));
}

// The text up to the next comma (all of it without one); `text` keeps the
// rest after the comma, or becomes empty.
std::string_view next_part(std::string_view& text, bool& present) {
    present = !text.empty();
    const size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    return part;
}

void read_date(std::string_view value, Scenario& out) {
    int32_t* fields[] = {&out.year, &out.month, &out.day, &out.hour, &out.minute};
    bool present = false;
    for (int32_t* f : fields) {
        const std::string_view part = next_part(value, present);
        *f = present ? to_integer(part) : 0;
    }
}

std::string read_description(Lines& lines) {
    std::string text;
    std::string_view line;
    while (lines.next(line) && !is_end(line)) {
        text.append(line);
        text += '\n';
    }
    std::string squeezed;
    for (char c : text)
        if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += c;
    return squeezed;
}

// Two skipped lines, then "name=value" lines up to "<end>".
std::vector<ScenarioItem> read_list(Lines& lines) {
    lines.skip(2);
    std::vector<ScenarioItem> items;
    std::string_view line;
    while (lines.next(line) && !is_end(line)) {
        ScenarioItem item;
        const size_t eq = line.find('=');
        item.name = trim(line.substr(0, eq));
        if (eq != std::string_view::npos) {
            item.value = trim(line.substr(eq + 1));
            item.has_value = true;
        }
        items.push_back(std::move(item));
    }
    return items;
}

ScenarioGoal read_goal(std::string_view line) {
    ScenarioGoal goal;
    size_t op = line.find('+');
    goal.op = 1;
    if (op == std::string_view::npos) {
        op = line.find('-');
        goal.op = -1;
    }
    if (op == std::string_view::npos) {
        op = line.find('=');
        goal.op = 0;
    }
    const std::string name(trim(line.substr(0, op)));
    goal.type = uint8_t(end_cond_res.find_type(name.c_str()));
    std::string_view rest = op == std::string_view::npos ? std::string_view() : line.substr(op + 1);
    bool present = false;
    goal.threshold = to_real(next_part(rest, present));
    goal.bonus = to_real(next_part(rest, present));
    const std::string restaurant(trim(next_part(rest, present)));
    goal.restaurant = restaurant.empty() ? 0 : int16_t(restaurant_name_res.find_name(restaurant.c_str()));
    goal.factor = to_real(next_part(rest, present));
    return goal;
}

std::vector<ScenarioGoal> read_goals(Lines& lines) {
    lines.skip(2);
    std::vector<ScenarioGoal> goals;
    std::string_view line;
    while (lines.next(line) && !is_end(line)) goals.push_back(read_goal(line));
    return goals;
}

}  // namespace

const Scenario* ScenarioRes::get_scenario(int n) const {
    return n >= 1 && n <= get_count() ? &scenarios[size_t(n) - 1] : nullptr;
}

void ScenarioRes::parse(const char* text, size_t size, Scenario& out, const char* entry) {
    Lines lines(text, size);
    std::string_view line, value;
    if (lines.next(line) && header_value(line, value)) copy_text(out.name, sizeof out.name, value);
    if (lines.next(line) && header_value(line, value)) read_date(value, out);
    if (lines.next(line) && header_value(line, value)) out.duration = to_integer(value);
    if (lines.next(line) && header_value(line, value) && !value.empty()) {
        if (plat::is_confined_path(value) && value.size() < sizeof out.script)
            copy_text(out.script, sizeof out.script, value);
        else
            err.msg("%s: the script name is not a file under %s", entry, script_folder);
    }
    if (lines.next(line) && header_value(line, value)) out.visitor_script_chance = int16_t(to_integer(value));
    lines.skip(2);
    out.description = read_description(lines);
    for (const ScenarioItem& c : read_list(lines))
        out.cities.push_back({int16_t(city_res.find_city(c.name.c_str())), c.value});
    out.places = read_list(lines);
    out.restaurants = read_list(lines);
    out.recipes = read_list(lines);
    out.views = read_list(lines);
    out.goals = read_goals(lines);
    out.goals2 = read_goals(lines);
}

void ScenarioRes::load() {
    ResourceLx archive(file_name, 1, 0);
    scenarios.resize(size_t(archive.get_count()));
    for (int n = 1; n <= archive.get_count(); ++n) {
        Scenario& s = scenarios[size_t(n) - 1];
        s.number = int16_t(n);
        char entry[ResourceLx::name_size + 16];
        std::snprintf(entry, sizeof entry, "SCENARIO%d", n);
        const int at = archive.find(entry);
        const uint8_t* bytes = at ? archive.read_by_number(at) : nullptr;
        if (!bytes) {
            err.msg("%s holds no entry %s", file_name, entry);
            continue;
        }
        parse(reinterpret_cast<const char*>(bytes), size_t(archive.get_size(at)), s, entry);
    }
}

void ScenarioRes::free_records() {
    scenarios.clear();
    scenarios.shrink_to_fit();
}
