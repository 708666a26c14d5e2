#include "firm/CookCont.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "firm/CookContDef.h"
#include "game/characters/CookContNameRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemPlacement.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Path.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"

namespace {

constexpr char rpg_folder[] = "SCRIPT\\RPG\\";
constexpr size_t rpg_folder_length = sizeof rpg_folder - 1;

}  // namespace

bool rpg_script_path(char* out, int size, const char* name) {
    out[0] = 0;
    if (!name || !name[0]) return true;
    if (name[0] == '\\' || name[0] == '/') return false;
    std::string path = name;
    for (char& c : path)
        if (c == '/') c = '\\';
    if (strncasecmp(path.c_str(), rpg_folder, rpg_folder_length) != 0) path = rpg_folder + path;
    if (path.size() + 1 > size_t(size) || path.size() == rpg_folder_length || !plat::is_confined_path(path))
        return false;
    std::memcpy(out, path.c_str(), path.size() + 1);
    return true;
}

int32_t CookCont::Entrant::total() const {
    int32_t sum = 0;
    for (int32_t p : points) sum += p;
    return sum;
}

CookCont::~CookCont() {
    drop_def();
}

void CookCont::drop_def() {
    delete def;
    def = nullptr;
}

void CookCont::reset() {
    drop_def();
    entrants.clear();
    competitors.clear();
    chosen_ingredients.clear();
    chosen_recipe = selected_entrant = followed_unit = step = 0;
    round = 0;
    score = 0;
    std::memset(round_recipes, 0, sizeof round_recipes);
    step_time = 0;
    waiting = done = closing_step = 0;
    current_contestant = 0;
    stage = 0;
}

void CookCont::set_script_name(const char* name) {
    reset();
    script_name[0] = 0;
    // Kept as given (a map holds "CONTEST1" and is saved back so); the
    // folder goes on where the script is opened.
    char path[script_name_size + rpg_folder_length];
    const bool fits = !name || std::strlen(name) < sizeof script_name;
    if (!fits || !rpg_script_path(path, int(sizeof path), name))
        err.msg("The contest script \"%.60s\" is no file of SCRIPT\\RPG\\; the place holds no contest.",
                name);
    else if (name)
        std::strcpy(script_name, name);
    state = script_name[0] ? state_set_up : state_none;
}

const CookContDef* CookCont::get_def() {
    if (def || !script_name[0]) return def;
    char opened[script_name_size + rpg_folder_length];
    if (!rpg_script_path(opened, int(sizeof opened), script_name) || !opened[0]) return nullptr;
    std::string path = opened;
    if (!Misc::file_exists(path.c_str())) {
        const char* base = std::strrchr(opened, '\\');
        if (std::strchr(base ? base : opened, '.')) return nullptr;
        path += ".TXT";
        if (!Misc::file_exists(path.c_str())) return nullptr;
    }
    auto* loaded = new CookContDef;
    if (!loaded->load(path.c_str())) {
        delete loaded;
        return nullptr;
    }
    if (loaded->dropped_rounds)
        err.msg("The contest \"%.60s\" has %d rounds; the first %d are played.", path.c_str(),
                max_rounds + loaded->dropped_rounds, max_rounds);
    if (loaded->dropped_rivals)
        err.msg("The contest \"%.60s\" has %d rival teams; the first %d take part.", path.c_str(),
                CookContDef::max_rivals + loaded->dropped_rivals, CookContDef::max_rivals);
    def = loaded;
    return def;
}

bool CookCont::is_final() {
    const CookContDef* d = get_def();
    const int final_name = cook_cont_name_res.find_name("FINAL");
    return d && final_name && d->contest_name == final_name;
}

Place* CookCont::get_place() const {
    Floor* f = floor_array.get(place_id);
    return f ? f->as_place() : nullptr;
}

// --- Contest persons ---

int CookCont::find_person(int16_t unit_id) const {
    const Place* hall = get_place();
    if (!hall || !unit_id || unit_id == hall->player_unit) return -1;
    int k = 0;
    for (int n = 1; n <= hall->get_unit_count(); ++n) {
        const int16_t id = hall->get_unit_id(n);
        Unit* u = unit_array.get(id);
        if (!u || !u->as_player() || id == hall->player_unit) continue;
        if (id == unit_id) return k;
        ++k;
    }
    return -1;
}

bool CookCont::get_point(const char* kind, int16_t unit_id, int16_t& x, int16_t& y, int& direction) const {
    const Place* hall = get_place();
    const int k = find_person(unit_id);
    const int type = item_res.find_item_type(kind);
    if (!hall || k < 0 || !type) return false;
    std::vector<int32_t> points;
    for (int n = 1; n <= hall->get_item_count(); ++n)
        if (const Item* item = item_array.get(hall->get_item(n)); item && item->item_type == type)
            points.push_back(item->id);
    if (size_t(k) >= points.size()) return false;
    std::sort(points.begin(), points.end());
    ItemPlacement p;
    if (!item_array.get_placement(points[size_t(k)], &p)) return false;
    uint8_t dir = 0;
    if (p.get_use_point(1, 2, 2, &x, &y, &dir)) {
        direction = dir;
    } else {
        x = p.x1;
        y = p.y1;
        direction = -1;
    }
    return true;
}

namespace {

// Another contest person works there.
bool has_users(const Item& item) {
    return std::any_of(std::begin(item.users), std::end(item.users), [](int16_t u) { return u != 0; });
}

void hall_centre(const Place* hall, int16_t& x, int16_t& y, int& direction) {
    x = hall ? int16_t(hall->get_width() / 2) : 0;
    y = hall ? int16_t(hall->get_height() / 2) : 0;
    direction = -1;
}

}  // namespace

void CookCont::get_station_point(int16_t unit_id, int16_t& x, int16_t& y, int& direction) const {
    if (!get_point("CCSTATION", unit_id, x, y, direction)) hall_centre(get_place(), x, y, direction);
}

void CookCont::get_second_point(int16_t unit_id, int16_t& x, int16_t& y) const {
    int direction = 0;
    if (!get_point("CCPOINT2", unit_id, x, y, direction)) hall_centre(get_place(), x, y, direction);
}

void CookCont::get_third_point(int16_t unit_id, int16_t& x, int16_t& y) const {
    int direction = 0;
    if (!get_point("CCPOINT3", unit_id, x, y, direction)) hall_centre(get_place(), x, y, direction);
}

void CookCont::get_presentation_point(int16_t unit_id, int16_t& x, int16_t& y, int& direction) const {
    if (!get_point("CCPRESENT", unit_id, x, y, direction)) hall_centre(get_place(), x, y, direction);
}

int32_t CookCont::get_work_item(int16_t unit_id, int16_t item_type) const {
    const Place* hall = get_place();
    if (!hall) return 0;
    int16_t sx = 0, sy = 0;
    int direction = 0;
    get_station_point(unit_id, sx, sy, direction);
    int32_t best = 0;
    int64_t best_distance = 0;
    for (int n = hall->get_item_count(); n >= 1; --n) {
        Item* item = item_array.get(hall->get_item(n));
        if (!item || item->item_type != item_type || item->is_in_use() || has_users(*item)) continue;
        const int64_t dx = item->x1 - sx, dy = item->y1 - sy, d = dx * dx + dy * dy;
        if (!best || d < best_distance) {
            best = item->id;
            best_distance = d;
        }
    }
    return best;
}

int16_t CookCont::get_entry_recipe(int8_t team, int16_t member) {
    const CookContDef* d = get_def();
    if (!d || team < 0 || size_t(team) >= d->rivals.size()) return 0;
    const auto& members = d->rivals[size_t(team)].members;
    if (member < 0 || size_t(member) >= members.size()) return 0;
    for (const CookContDef::Entry& e : members[size_t(member)].entries)
        if (e.round == round) return e.recipe;
    return 0;
}

void CookCont::add_entrant(int8_t team, int rounds) {
    entrants.push_back({team, std::vector<int32_t>(size_t(rounds > 0 ? rounds : 0), 0)});
}

void CookCont::set_points(int row, int round_number, int32_t points) {
    if (row < 1 || row > int(entrants.size())) return;
    std::vector<int32_t>& p = entrants[size_t(row - 1)].points;
    if (round_number >= 1 && round_number <= int(p.size())) p[size_t(round_number - 1)] = points;
}

void CookCont::pack(uint8_t* out) const {
    std::memset(out, 0, block_size);
    // Only the name: what lies after its end in the field is not written.
    std::memcpy(out, script_name, strnlen(script_name, script_name_size - 1));
    le::put_u16(out + place_id_at, uint16_t(place_id));
    out[state_at] = state;
    le::put_u16(out + chosen_recipe_at, uint16_t(chosen_recipe));
    le::put_u16(out + selected_entrant_at, uint16_t(selected_entrant));
    le::put_u16(out + followed_unit_at, uint16_t(followed_unit));
    le::put_u16(out + step_at, uint16_t(step));
    out[round_at] = uint8_t(round);
    le::put_u16(out + bonus_at, uint16_t(score));
    for (int i = 0; i < max_rounds; ++i)
        le::put_u16(out + round_recipes_at + 2 * i, uint16_t(round_recipes[i]));
    le::put_u32(out + step_time_at, uint32_t(step_time));
    out[waiting_at] = waiting;
    out[done_at] = done;
    le::put_u16(out + contestant_at, uint16_t(current_contestant));
    out[closing_step_at] = closing_step;
    le::put_u32(out + stage_at, uint32_t(stage));
}

void CookCont::unpack(const uint8_t* in) {
    drop_def();
    std::memcpy(script_name, in, script_name_size);
    script_name[script_name_size - 1] = 0;
    place_id = le::get_i16(in + place_id_at);
    state = in[state_at];
    chosen_recipe = le::get_i16(in + chosen_recipe_at);
    selected_entrant = le::get_i16(in + selected_entrant_at);
    followed_unit = le::get_i16(in + followed_unit_at);
    step = le::get_i16(in + step_at);
    round = int8_t(in[round_at]);
    score = le::get_i16(in + bonus_at);
    for (int i = 0; i < max_rounds; ++i) round_recipes[i] = le::get_i16(in + round_recipes_at + 2 * i);
    step_time = le::get_i32(in + step_time_at);
    waiting = in[waiting_at];
    done = in[done_at];
    current_contestant = le::get_i16(in + contestant_at);
    closing_step = in[closing_step_at];
    stage = le::get_i32(in + stage_at);
}

void CookCont::process() {
    if (!get_def()) return;
    if (state != state_started)
        process_setup();
    else if (step < 20)
        process_round();
    else
        process_closing();
}
