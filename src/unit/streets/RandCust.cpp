#include "unit/streets/RandCust.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/memory/File.h"
#include "core/values/CLocale.h"
#include "core/values/Misc.h"
#include "firm/FirmTables.h"
#include "game/characters/UnitNameRes.h"
#include "game/world/SupplRes.h"
#include "platform/system/MessageBox.h"

RandCust rand_cust;

namespace {

const char* const type_names[RandCust::type_count] = {"TELL_RECIPE",   "TELL_INGRED", "SELL_INGRED",
                                                      "TELL_SUPPLIER", "BUY_RECIPE",  "CHEF_JOIN",
                                                      "INCREASE_SKILL"};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool same(std::string_view a, const char* b) {
    return a.size() == std::strlen(b) && strncasecmp(a.data(), b, a.size()) == 0;
}

int find_type(std::string_view name) {
    for (int t = 0; t < RandCust::type_count; ++t)
        if (same(name, type_names[t])) return t + 1;
    return 0;
}

// The comma-separated fields of a value, trimmed.
std::vector<std::string> fields(std::string_view value) {
    std::vector<std::string> out;
    for (;;) {
        const size_t comma = value.find(',');
        out.emplace_back(trim(value.substr(0, comma)));
        if (comma == std::string_view::npos) return out;
        value.remove_prefix(comma + 1);
    }
}

int32_t to_int(const std::string& s) {
    return int32_t(std::strtol(s.c_str(), nullptr, 10));
}

float to_float(const std::string& s) {
    return float(strtod_l(s.c_str(), nullptr, c_locale()));
}

int16_t ingredient_code(const std::string& s) {
    return ingred_res.find_ingredient(s.c_str());
}

void set_key(RandCustEntry& e, std::string_view key, std::string_view value) {
    const std::vector<std::string> f = fields(value);
    const std::string& v = f[0];
    if (same(key, "Script"))
        e.script = int16_t(to_int(v));
    else if (same(key, "SignificanceValue"))
        e.significance = uint8_t(to_int(v));
    else if (same(key, "RecipeCode"))
        e.recipe = int16_t(recipe_res.find_recipe(v.c_str()));
    else if (same(key, "Price"))
        e.price = to_float(v);
    else if (same(key, "Supplier"))
        e.supplier = int16_t(supplier_res.find_supplier(v.c_str()));
    else if (same(key, "ChefName")) {
        e.first_name = int16_t(unit_name_res.find_name(v.c_str()));
        e.last_name = f.size() > 1 ? int16_t(unit_name_res.find_name(f[1].c_str())) : 0;
    } else if (same(key, "Salary"))
        e.salary = to_int(v);
    else if (same(key, "IngredCount"))
        e.ingred_count = int16_t(to_int(v));
    else if (same(key, "Skill"))
        e.skill = int16_t(to_int(v));
    else if (same(key, "Ingred"))
        e.ingredients.push_back(ingredient_code(v));
    else if (same(key, "IngredRecord")) {
        RandCustOffer o;
        o.ingredient = ingredient_code(v);
        if (f.size() > 1) o.quality = int16_t(to_int(f[1]));
        if (f.size() > 2) o.amount = int16_t(to_int(f[2]));
        if (f.size() > 3) o.price = to_float(f[3]);
        e.offers.push_back(o);
    }
}

}  // namespace

void RandCust::reset() {
    entries.clear();
    shares.clear();
    pool.clear();
    std::fill(std::begin(script_counts), std::end(script_counts), 0);
    bad_line = 0;
}

bool RandCust::parse(const char* text, size_t size) {
    std::string_view rest(text, size);
    bool in_entry = !entries.empty();
    for (int line_no = 1; !rest.empty(); ++line_no) {
        size_t end = rest.find_first_of("\r\n");
        std::string_view raw = rest.substr(0, end);
        if (end == std::string_view::npos)
            rest = {};
        else {
            rest.remove_prefix(end + (rest.substr(end, 2) == "\r\n" ? 2 : 1));
        }
        if (raw.size() > max_line) {
            bad_line = line_no;
            return false;
        }
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '/' || line.front() == '\x1A') continue;
        if (line.front() == '[') {
            const size_t close = line.find(']');
            const int type = close == std::string_view::npos ? 0 : find_type(trim(line.substr(1, close - 1)));
            if (!type || entries.size() >= 30000) {
                bad_line = line_no;
                return false;
            }
            RandCustEntry e;
            e.number = int16_t(entries.size() + 1);
            e.type = uint8_t(type);
            entries.push_back(std::move(e));
            in_entry = true;
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            bad_line = line_no;
            return false;
        }
        const std::string_view key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
        if (in_entry) {
            set_key(entries.back(), key, value);
        } else if (same(key, "Scenario")) {
            shares.push_back(to_float(std::string(value)));
        } else if (const int type = find_type(key)) {
            script_counts[type - 1] = to_int(std::string(value));
        }
    }
    return true;
}

void RandCust::load(int scenario) {
    reset();
    if (Misc::file_exists(file_name)) {
        File file;
        file.open(file_name, 0);
        const int32_t size = file.size();
        std::string text(size_t(std::max(0, size)), '\0');
        if (size > 0 && file.read(text.data(), uint32_t(size)) && !parse(text.data(), text.size())) {
            char message[96];
            std::snprintf(message, sizeof message, "%s: line %d cannot be read", file_name, bad_line);
            plat::message_box(plat::BoxKind::error, "Zelmora", message);
        }
        file.close();
    }
    prepare(scenario);
}

void RandCust::init(int reload, int scenario) {
    if (reload || entries.empty())
        load(scenario);
    else
        prepare(scenario);
}

void RandCust::prepare(int scenario) {
    std::vector<int16_t> free;
    for (RandCustEntry& e : entries) {
        if (scenario == 0 && e.state == RandCustEntry::left_out) e.state = RandCustEntry::available;
        if (e.state == RandCustEntry::available) free.push_back(e.number);
    }
    pool.clear();
    if (free.empty()) return;
    const float share = scenario >= 1 && scenario <= int(shares.size()) ? shares[size_t(scenario) - 1] : 1.0f;
    const size_t wanted =
        size_t(std::clamp(Misc::round(double(share) * double(free.size())), 1, int(free.size())));
    while (pool.size() < wanted) {
        const size_t pick = size_t(misc.random(int(free.size())));
        pool.push_back(free[pick]);
        free.erase(free.begin() + std::ptrdiff_t(pick));
    }
    for (int16_t n : free) get_entry(n)->state = RandCustEntry::left_out;
}

int16_t RandCust::take_entry() {
    if (pool.empty()) return 0;
    const size_t pick = size_t(misc.random(int(pool.size())));
    const int16_t n = pool[pick];
    pool.erase(pool.begin() + std::ptrdiff_t(pick));
    get_entry(n)->state = RandCustEntry::taken;
    return n;
}

void RandCust::return_entry(int16_t n) {
    RandCustEntry* e = get_entry(n);
    if (!e || e->state != RandCustEntry::taken) return;
    e->state = RandCustEntry::available;
    pool.push_back(n);
}

const char* RandCust::get_type_name(int type) {
    return type >= 1 && type <= type_count ? type_names[type - 1] : "";
}

int32_t RandCust::get_type_script_count(int type) const {
    return type >= 1 && type <= type_count ? script_counts[type - 1] : 0;
}
