#include "firm/Firm.h"

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/RecipeStat.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "core/data/GamePlayRes.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/CLocale.h"
#include "core/values/Misc.h"
#include "firm/FirmFileArray.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/GameClock.h"
#include "game/calendar/GameEventSys.h"
#include "game/calendar/MessageArray.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/world/AiResScr.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitRes.h"

#include <strings.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

Firm::Firm() {
    const RatingConstants& c = rating_constants;
    record.set<int8_t>(FirmBlock::open_state, -1);
    record.set<uint8_t>(FirmBlock::light_state, light_unset);
    record.set(FirmBlock::light_open, c.light_open);
    record.set(FirmBlock::light_closed, c.light_closed);
    record.set(FirmBlock::light_level, c.light_closed);
    set_times(c.earliest_open, c.latest_close, c.latest_close - 60);
    record.set<int16_t>(FirmBlock::entrance_lane1, -1);
    record.set<int16_t>(FirmBlock::entrance_lane2, -1);
    record.set<uint8_t>(FirmBlock::created_13843, 1);
    record.set<uint8_t>(FirmBlock::created_13852, 1);
    record.set<float>(FirmBlock::created_minute, game_clock.minute);
    record.set<int8_t>(FirmBlock::process_mode, 1);
}

bool Firm::is_ai_firm() const {
    const Group* g = group_array.get(get_group_id());
    return g && g->is_ai_group();
}

uint8_t Firm::get_play_kind() const {
    if (!is_ai_firm()) return get_restaurant_kind();
    return get_firm_storeys() >= 2 ? kind_ai_two_storeys : kind_ai_one_storey;
}

void Firm::set_name(const char* text) {
    char* name = reinterpret_cast<char*>(record.data() + FirmBlock::name);
    std::memset(name, 0, FirmBlock::name_size);
    if (text) std::memcpy(name, text, strnlen(text, name_size));
    set_name_record(0);
}

void Firm::set_name_from_table(int16_t n) {
    if (n < 1 || n > restaurant_name_res.count()) return;
    set_name(restaurant_name_res.get(n)->name);
    set_name_record(n);
}

const char* Firm::get_street_name() const {
    const char* name = Occupier::get_street_name(rotation);
    return name ? name : "";
}

void Firm::set_site(int16_t x, int16_t y, uint8_t size_x, uint8_t size_y) {
    record.set(FirmBlock::site_x, x);
    record.set(FirmBlock::site_y, y);
    record.set(FirmBlock::site_size_x, size_x);
    record.set(FirmBlock::site_size_y, size_y);
}

Franchise* Firm::get_franchise() const {
    const int16_t id = get_franchise_id();
    return id && !franchise_array.is_deleted(id) ? franchise_array.get(id) : nullptr;
}

float Firm::get_training_budget() const {
    const Franchise* f = get_franchise();
    return f ? f->get_training_budget() : record.get<float>(FirmBlock::training_budget);
}

float Firm::get_advertising_budget() const {
    const Franchise* f = get_franchise();
    return f ? f->get_advertising_budget() : record.get<float>(FirmBlock::advertising_budget);
}

void Firm::set_franchise(int16_t franchise) {
    Franchise* old = get_franchise();
    // Cleared first: the franchise's removal of a member leaves it nothing to leave again.
    record.set<int16_t>(FirmBlock::franchise_id, 0);
    if (old && old->get_id() != franchise) old->remove_firm_id(Occupier::id);
    Franchise* joined = franchise ? franchise_array.get(franchise) : nullptr;
    if (!joined) return;
    record.set(FirmBlock::franchise_id, franchise);
    joined->add_firm_id(Occupier::id);
}

void Firm::set_times(float opening, float closing, float last_order) {
    const float times[FirmBlock::time_count] = {opening, closing, last_order, last_order,
                                                opening, closing, last_order};
    for (int n = 0; n < int(FirmBlock::time_count); ++n) set_time(n, times[n]);
}

int16_t Firm::get_entrance_lane(int n) const {
    if (n == 1) return record.get<int16_t>(FirmBlock::entrance_lane1);
    if (n == 2) return record.get<int16_t>(FirmBlock::entrance_lane2);
    return -1;
}

void Firm::add_once(std::vector<int16_t>& list, int16_t id) {
    if (id && std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

void Firm::remove_from(std::vector<int16_t>& list, int16_t id) {
    if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) list.erase(it);
}

Unit* Firm::get_staff(int n) const {
    const int16_t unit_id = entry(staff_ids, n);
    return unit_id ? unit_array.get(unit_id) : nullptr;
}

void Firm::add_opinion_id(int16_t opinion_id) {
    add_once(opinion_ids, opinion_id);
    record.set(FirmBlock::month_opinions, int16_t(get_month_opinion_count() + 1));
}

void Firm::finish_food_order(int16_t order_id) {
    auto it = std::find(active_order_ids.begin(), active_order_ids.end(), order_id);
    if (it == active_order_ids.end()) return;
    active_order_ids.erase(it);
    add_once(finished_order_ids, order_id);
}

void Firm::add_food_lift_id(int16_t lift_id) {
    if (food_lift_ids.empty()) add_once(food_lift_ids, lift_id);
}

void Firm::change_dirty_dish_count(int16_t delta) {
    const int count = std::clamp(get_dirty_dish_count() + delta, 0, int(INT16_MAX));
    record.set(FirmBlock::dirty_dishes, int16_t(count));
}

int Firm::add_message(int definition, const char* text) {
    const int id = message_array.add_message(definition, text, Occupier::id);
    message_ids.push_back(int16_t(id));
    record.set<uint8_t>(FirmBlock::new_message, 1);
    if (messages_changed) messages_changed();
    return id;
}

void Firm::remove_message(int n) {
    const int id = get_message(n);
    if (!id) return;
    message_ids.erase(message_ids.begin() + (n - 1));
    game_event_sys.remove_event(id, GameEvent::kind_message);
    message_array.remove_message(id);
    if (messages_changed) messages_changed();
}

void Firm::remove_all_messages() {
    for (int n = get_message_count(); n >= 1; --n) remove_message(n);
}

namespace {

// A game parameter as a float; 0 when it is missing.
float parameter(const char* category, const char* key) {
    const GamePlayEntry* e = game_play_res.find_key(category, key);
    return e ? float(strtod_l(e->value, nullptr, c_locale())) : 0.0f;
}

}  // namespace

void Firm::load_rating_constants() {
    RatingConstants& c = rating_constants;
    c.food = parameter("FIRMRATI", "FOOD");
    c.service = parameter("FIRMRATI", "SERVICE");
    c.environment = parameter("FIRMRATI", "ENVIR");
    c.franchise_consistency = parameter("FIRMRATI", "FRANCONS");
    c.five_star = game_play_res.find_key("FIRMRATI", "5STAR") ? parameter("FIRMRATI", "5STAR") : -1.0f;
    c.decoration = parameter("ENVIRATI", "DECORATE");
    c.comfort = parameter("ENVIRATI", "COMFORT");
    c.music = parameter("ENVIRATI", "MUSIC");
    c.view = parameter("ENVIRATI", "VIEW");
    c.view_attraction = parameter("VIEWRATI", "VIEWATTR");
    c.view_upgrades = parameter("VIEWRATI", "UPGRADEI");
    c.earliest_open = float(int32_t(parameter("RESTATT", "EOPEN")) * 60);
    c.latest_close = float(int32_t(parameter("RESTATT", "LCLOSE")) * 60);
    c.price_rating = parameter("RESTATT", "PRICERAT");
    c.drink_cost = parameter("RESTATT", "DRINKCST");
    c.min_daily_demand = parameter("DEMAND", "MINDADE");
    c.alcohol_licence = parameter("BEERWINE", "ALCLICEN");
    c.maintenance = parameter("MAINTAIN", "MAINCON2");
    c.max_training = parameter("FIRMMISC", "MaxTrSpn");
    c.max_advertising = parameter("FIRMMISC", "MaxAdSpn");
    c.light_open = parameter("LIGHT", "AMBBRIGO");
    c.light_closed = parameter("LIGHT", "AMBBRIGC");
    c.min_score = int16_t(parameter("CUSTSAT", "MINSCORE"));
    for (int n = 0; n < RatingConstants::level_count; ++n) {
        char key[16];
        std::snprintf(key, sizeof key, "POINTS%d", n + 1);
        c.level_points[n] = int16_t(parameter("CUSTSAT", key));
        std::snprintf(key, sizeof key, "CABONUS%d", n + 1);
        c.ca_bonus[n] = int16_t(parameter("CUSTSAT", key));
        std::snprintf(key, sizeof key, "DEMBON%d", n + 1);
        c.demand_bonus[n] = parameter("CUSTSAT", key);
    }
    // The shared `mcounter` of the recipe statistics.
    RecipeStat::counter_limit = int16_t(parameter("GAMEPLAY", "MCOUNTER"));
}

int16_t Firm::get_level_points(int level) {
    return level >= 0 && level < RatingConstants::level_count ? rating_constants.level_points[level] : 0;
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

void Firm::get_price_class_from_name(const char* name, uint8_t& cuisine, uint8_t& price_range) {
    static constexpr struct {
        const char* part;
        uint8_t value;
    } cuisines[] = {{"AMERICAN_", 1}, {"FRENCH_", 2}, {"ITALIAN_", 3}},
      prices[] = {{"HIGH_PRICE", 0}, {"MEDIUM_PRICE", 1}, {"LOW_PRICE", 2}};
    cuisine = 1;
    price_range = 1;
    if (!name) return;
    for (const auto& c : cuisines)
        if (strcasestr(name, c.part)) cuisine = c.value;
    for (const auto& p : prices)
        if (strcasestr(name, p.part)) price_range = p.value;
}

void Firm::init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type, int16_t storey_count,
                int16_t firm_storey_count, int16_t company_id, int8_t cuisine_code, int8_t price,
                uint8_t kind, const char* name_text, int16_t franchise, int16_t template_number,
                int16_t view) {
    record.set(FirmBlock::group_id, company_id);
    record.set(FirmBlock::firm_storeys, firm_storey_count);
    record.set(FirmBlock::cuisine, uint8_t(cuisine_code));
    record.set(FirmBlock::price_range, uint8_t(price));
    const bool ai = is_ai_firm();
    record.set(FirmBlock::restaurant_kind, kind);
    set_name(name_text);
    Building::init(city, x, y, facing, type, storey_count, view);
    if (ai) fade_level = fade_done;
    set_site(cell_x, cell_y, uint8_t(get_size_x()), uint8_t(get_size_y()));
    record.set(FirmBlock::opening_date, game_clock.today);
    record.set(FirmBlock::food_menu_id, food_menu_array.add_menu(Occupier::id));
    create_floors();
    set_up_entrance();
    record.set(FirmBlock::firm_template, template_number);
    if (template_number) apply_firm_file(template_number);
    // Customers need a way in, also when the template gives none.
    if (!get_door()) add_default_door();
    if (franchise) set_franchise(franchise);
    if (ai) {
        set_closing_state(state_open);
        set_open_state(1);
    } else if (const City* home = city_array.get(city_id); home && home->get_market_size() != 0) {
        // Guests come from the first day, not only after the first month
        // (a city without a market gives no demand to share).
        update_demand_value();
    }
}

void Firm::deinit() {
    remove_all_messages();
    delete_floors();
    delete_food_lift();
    delete_menu_and_orders();
    Franchise* f = get_franchise();
    record.set<int16_t>(FirmBlock::franchise_id, 0);
    if (f) f->remove_firm_id(Occupier::id);
    delete_ai_script();
    Building::deinit();
}

namespace {

// The world point at the middle of the footprint's side that a facing
// looks to, and the city cell in front of it.
struct FrontEdge {
    float x, y;
    int cell_x, cell_y;
};

bool front_edge(const Occupier& o, uint8_t facing, FrontEdge& out) {
    const int sx = o.get_size_x(), sy = o.get_size_y();
    const int mid_x = o.cell_x + sx / 2, mid_y = o.cell_y + sy / 2;
    const float half_x = float(o.cell_x) * 256 + float(sx) * 128,
                half_y = float(o.cell_y) * 256 + float(sy) * 128;
    switch (facing) {
        case 0:
            out = {half_x, float(o.cell_y) * 256, mid_x, o.cell_y - 1};
            return true;
        case 2:
            out = {float(o.cell_x + sx) * 256, half_y, o.cell_x + sx, mid_y};
            return true;
        case 4:
            out = {half_x, float(o.cell_y + sy) * 256, mid_x, o.cell_y + sy};
            return true;
        case 6:
            out = {float(o.cell_x) * 256, half_y, o.cell_x - 1, mid_y};
            return true;
        default:
            return false;
    }
}

}  // namespace

void Firm::set_up_entrance() {
    record.set<int16_t>(FirmBlock::entrance_road, 0);
    record.set<int16_t>(FirmBlock::entrance_lane1, -1);
    record.set<int16_t>(FirmBlock::entrance_lane2, -1);
    const City* city = city_array.get(city_id);
    FrontEdge front{};
    if (!city || !city->cells || !front_edge(*this, rotation, front)) return;
    if (front.cell_x < 0 || front.cell_y < 0 || front.cell_x >= city->width || front.cell_y >= city->height)
        return;
    Occupier* o = occupier_array.get(*city->get_cell(int16_t(front.cell_x), int16_t(front.cell_y)));
    const Road* road = o ? o->as_road() : nullptr;
    if (!road) return;
    record.set(FirmBlock::entrance_road, road->id);
    const RoadPiece* piece = road_res.find_walker_piece(road->code);
    if (!piece) return;
    // The two nearest walker paths; the earlier path wins a tie.
    int best[2] = {-1, -1};
    float best_distance[2] = {0, 0};
    for (int n = 1; n <= piece->get_segment_count(); ++n) {
        const RoadSegment* s = piece->get_segment(n);
        if (s->junction_flag) continue;  // a crossing
        const float dx = float(road->cell_x) * 256 + s->x_at(s->length / 2) - front.x;
        const float dy = float(road->cell_y) * 256 + s->y_at(s->length / 2) - front.y;
        const float d = dx * dx + dy * dy;
        if (best[0] < 0 || d < best_distance[0]) {
            best[1] = best[0], best_distance[1] = best_distance[0];
            best[0] = n - 1, best_distance[0] = d;
        } else if (best[1] < 0 || d < best_distance[1]) {
            best[1] = n - 1, best_distance[1] = d;
        }
    }
    record.set(FirmBlock::entrance_lane1, int16_t(best[0]));
    record.set(FirmBlock::entrance_lane2, int16_t(best[1]));
}

int Firm::get_grade() const {
    const int area = int(get_site_size_x()) * int(get_site_size_y());
    return area < 12 ? 1 : area < 16 ? 2 : 3;
}

bool Firm::has_room_for_staff(int16_t unit_type) const {
    if (unit_type < 1 || unit_type > unit_res.count()) return false;
    const UnitKind* k = unit_res.get(unit_type);
    const int grade = get_grade();
    const int limit = grade == 1 ? k->staff_limit1 : grade == 2 ? k->staff_limit2 : k->staff_limit3;
    int count = 0;
    for (int n = 1; n <= get_staff_count(); ++n) {
        const Unit* u = get_staff(n);
        if (u && u->type == unit_type) ++count;
    }
    return count < limit;
}

bool Firm::get_start_location(int unit_type, int16_t& storey, int16_t& x, int16_t& y) const {
    if (unit_type < 1 || unit_type > FirmFile::max_unit_type || !start_spots[unit_type].storey) return false;
    const StartSpot& s = start_spots[unit_type];
    storey = s.storey;
    x = s.x;
    y = s.y;
    return true;
}

void Firm::set_start_locations(const FirmFile& file) {
    for (StartSpot& s : start_spots) s = {};
    for (const FirmFileStart& s : file.starts) {
        StartSpot& spot = start_spots[s.unit_type];
        if (!spot.storey) spot = {s.storey, s.x, s.y};
    }
}

void Firm::read_start_locations() {
    FirmFile file;
    // Only the start spots are wanted: codes need not resolve.
    const FirmFileCodes any = {[](const char*) { return 1; }, [](const char*) { return 1; }};
    if (get_firm_template() && file.load(get_firm_template(), get_firm_storeys(), any))
        set_start_locations(file);
    else
        set_start_locations(FirmFile{});
}

void Firm::delete_ai_script() {
    delete ai_script;
    ai_script = nullptr;
}

void Firm::load_script(const char* script_name, int flag) {
    ai_script_name[0] = 0;
    delete_ai_script();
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
    char path[File::max_name + 1];
    std::snprintf(path, sizeof path, "%s%s.TXT", AiResScr::folder, ai_script_name);
    ai_script = new AiResScr;
    ai_script->load(path);
    if (flag) ai_script->apply(*this);
}

float round_cents(float value) {
    return Misc::round_decimals(value, 2, 0);
}
