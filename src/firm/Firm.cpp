#include "firm/Firm.h"

#include "core/data/GamePlayRes.h"
#include "core/memory/Err.h"
#include "firm/GroupArray.h"
#include "game/calendar/GameEventSys.h"
#include "game/calendar/MessageArray.h"
#include "game/characters/RestaurantNameRes.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"

#include <strings.h>

#include <cstddef>
#include <cstring>

bool Firm::is_ai_firm() const {
    const Group* g = group_array.get(company);
    return g && g->is_ai_group();
}

uint8_t Firm::get_play_kind() const {
    if (!is_ai_firm()) return restaurant_kind;
    return firm_storeys >= 2 ? kind_ai_two_storeys : kind_ai_one_storey;
}

int Firm::add_message(int definition, const char* text) {
    const int id = message_array.add_message(definition, text, Occupier::id);
    messages.push_back(int16_t(id));
    return id;
}

int Firm::get_message(int n) const {
    return n >= 1 && n <= get_message_count() ? messages[size_t(n) - 1] : 0;
}

void Firm::remove_message(int n) {
    const int id = get_message(n);
    if (!id) return;
    messages.erase(messages.begin() + (n - 1));
    game_event_sys.remove_event(id, GameEvent::kind_message);
    message_array.remove_message(id);
}

void Firm::remove_all_messages() {
    for (int n = get_message_count(); n >= 1; --n) remove_message(n);
}

void Firm::load_rating_constants() {
    earliest_open = float(game_play_res.get_int("RESTATT", "EOPEN") * 60);
    latest_close = float(game_play_res.get_int("RESTATT", "LCLOSE") * 60);
}

uint8_t Firm::get_kind_from_name(const char* name) {
    static constexpr struct {
        const char* name;
        uint8_t kind;
    } kinds[] = {{"STEAK_HOUSE", 0}, {"STEAK", 0},   {"FRENCH", 1}, {"MUSIC", 2}, {"SEAFOOD", 3},
                 {"ITALIAN", 4},     {"FORSALE", 5}, {"AI1", 6},    {"AI2", 7}};
    for (const auto& k : kinds)
        if (strcasecmp(k.name, name) == 0) return k.kind;
    return kind_any;
}

void Firm::init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type, int16_t storey_count,
                int16_t firm_storey_count, int16_t company_id, int8_t cuisine_code, int8_t price,
                uint8_t kind, const char* name_text, int16_t franchise, int16_t template_number,
                int16_t view) {
    company = company_id;
    firm_storeys = firm_storey_count;
    cuisine = cuisine_code;
    price_range = price;
    const bool ai = is_ai_firm();
    restaurant_kind = kind;
    set_name(name_text ? std::string(name_text).substr(0, name_size).c_str() : "");
    Building::init(city, x, y, facing, type, storey_count, view);
    if (ai) fade_level = fade_done;
    site_x = cell_x;
    site_y = cell_y;
    site_size_x = uint8_t(get_size_x());
    site_size_y = uint8_t(get_size_y());
    firm_template = template_number;
    if (franchise) set_franchise(franchise);
}

void Firm::deinit() {
    Building::deinit();
}

int16_t Firm::get_opinion_id(int n) const {
    return n >= 1 && n <= get_opinion_count() ? opinion_ids[size_t(n) - 1] : 0;
}

void Firm::remove_opinion_id(int16_t opinion_id) {
    for (size_t i = opinion_ids.size(); i-- > 0;)
        if (opinion_ids[i] == opinion_id) {
            opinion_ids.erase(opinion_ids.begin() + ptrdiff_t(i));
            return;
        }
}

int Firm::get_staff_count() const {
    int count = 0;
    for (int n = 1; n <= unit_array.size(); ++n)
        if (const Unit* u = unit_array.get(n); u && u->firm_occupier == id) ++count;
    return count;
}

Unit* Firm::get_staff(int n) const {
    for (int u_n = 1, k = 0; u_n <= unit_array.size(); ++u_n)
        if (Unit* u = unit_array.get(u_n); u && u->firm_occupier == id && ++k == n) return u;
    return nullptr;
}

int Firm::count_items(int, int) const {
    return 0;
}

void Firm::set_name_from_table(int16_t n) {
    if (n < 1 || n > restaurant_name_res.count()) return;
    set_name(restaurant_name_res.get(n)->name);
    name_record = n;
}

void Firm::load_script(const char* script_name, int) {
    ai_script_name[0] = 0;
    if (!script_name || !script_name[0]) return;
    // The name comes from a city map: it picks a file of SCRIPT\FIRM\ only.
    const size_t length = std::strlen(script_name);
    if (length >= sizeof ai_script_name || std::strpbrk(script_name, "\\/:") ||
        std::strstr(script_name, "..")) {
        err.msg(
            "The AI script name \"%.40s\" of restaurant %d is no file name of SCRIPT\\FIRM; it is not used.",
            script_name, id);
        return;
    }
    std::memcpy(ai_script_name, script_name, length + 1);
}
