#include "game/EndCond.h"

#include <cstring>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/EndCondRes.h"
#include "game/Game.h"
#include "game/PopRank.h"
#include "game/calendar/AwardArray.h"
#include "game/calendar/AwardRes.h"
#include "game/characters/StaffRes.h"
#include "platform/system/ByteOrder.h"
#include "unit/UnitArray.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/people/UnitStaff.h"

namespace {

// Entry 0 this month, 1 last month, -1 for any other history entry.
int month_of(int h) {
    return h == EndCond::this_month ? 0 : h == EndCond::last_month ? 1 : -1;
}

// The goal series of each type that reads one, with its scale.
struct SeriesType {
    int type, series;
    float scale;
};
constexpr SeriesType series_types[] = {{2, 1, 1},  {12, 2, 100}, {13, 3, 100}, {14, 4, 100},
                                       {16, 5, 1}, {17, 6, 1},   {18, 7, 100}, {19, 8, 1}};

bool is_award_type(int type) {
    return (type >= 24 && type <= 35) || (type >= 39 && type <= 43) || type == 52;
}

// A restaurant's value of a type that sums or averages over the company.
float firm_value(const Firm& f, int type, int h) {
    const int m = month_of(h);
    switch (type) {
        case 3:
            return m < 0 ? 0.0f : f.get_stars(m);
        case 5:
            return f.get_food_rating() / 20.0f;
        case 6:
            return f.get_service_rating() / 20.0f;
        case 7:
            return m < 0 ? 0.0f : f.money().get_income_total(-m);
        case 8: {
            if (m < 0) return 0;
            const MoneyBook& b = f.money();
            return m == 0 ? b.get_month_sum(0) + b.get_month_sum(10) - b.get_month_expenses()
                          : b.get_last_month_sum(0) + b.get_last_month_sum(10) - b.get_last_month_expenses();
        }
        case 10:
            return float(f.count_staff());
        case 11:
            return float(f.count_items(2, 0));
        case 21:
            return float(f.get_opinion_count());
        case 22:
            return float(f.get_scenario_counter());
        default:
            break;
    }
    for (const SeriesType& s : series_types)
        if (s.type == type) return f.money().get_goal_series(s.series, h) * s.scale;
    return 0;
}

// The company's value of a type over its live restaurants.
float company_value(const Group& g, int type, int h) {
    for (const SeriesType& s : series_types)
        if (s.type == type) return g.get_goal_series(s.series, h) * s.scale;
    const int m = month_of(h);
    switch (type) {
        case 7:
            return m < 0 ? 0.0f : g.get_income_total(-m);
        case 8:
            if (m < 0) return 0;
            return m == 0 ? g.get_month_sum(0) + g.get_month_sum(10) - g.get_month_expenses()
                          : g.get_last_month_sum(0) + g.get_last_month_sum(10) - g.get_last_month_expenses();
        case 21:
            return float(opinion_array.get_live_count());
        default:
            break;
    }
    int count = 0;
    float sum = 0, lowest = 0;
    for (int n = 1; n <= g.get_firm_count(); ++n) {
        const Firm* f = g.get_firm(n);
        if (!f) continue;
        const float v = type == 4 ? f->money().get_history(1, h) / 20.0f : firm_value(*f, type, h);
        if (count == 0 || v < lowest) lowest = v;
        sum += v;
        ++count;
    }
    switch (type) {
        case 3:
            return lowest;
        case 4:
        case 5:
        case 6:
            return count ? sum / float(count) : 0.0f;
        case 9:
            return float(count);
        default:
            return sum;
    }
}

// The player's restaurant carrying the name record, null when none does.
const Firm* find_player_firm(const Group& g, int16_t name_record) {
    for (int n = 1; n <= g.get_firm_count(); ++n)
        if (const Firm* f = g.get_firm(n); f && f->get_name_record() == name_record) return f;
    return nullptr;
}

// The story's rival chef's rank in the chef ranking; 0 when absent.
float rival_chef_rank() {
    StaffPeople& people = staff_res.get_people();
    const int first = people.find_name("Armand"), last = people.find_name("LeBoeuf");
    const int record = first && last ? staff_res.find_by_names(first, last) : 0;
    if (!record) return 0;
    for (int id = unit_array.size(); id >= 1; --id) {
        Unit* u = unit_array.get(id);
        if (u && u->as_staff() && u->staff_record == record) return float(pop_rank.find_rank(id));
    }
    return 0;
}

// The threshold once an award of the type's name followed by a number from
// 1 up to the threshold has been won, else 0. The won awards are read rather
// than every number tried, so a huge threshold costs no more.
float award_value(const EndCondType& t, float threshold) {
    const size_t prefix = std::strlen(t.name);
    for (int n = 1; n <= award_array.size(); ++n) {
        const int definition = award_array.get(n)->award;
        if (definition < 1 || definition > award_res.get_count()) continue;
        const char* name = award_res.get(definition)->name;
        if (std::strncmp(name, t.name, prefix) != 0) continue;
        const char* digits = name + prefix;
        int32_t k = 0;
        for (const char* c = digits; *c && k < 100000000; ++c)
            if (*c >= '0' && *c <= '9') k = k * 10 + (*c - '0');
        if (k >= 1 && double(k) <= double(threshold) && std::strcmp(Misc::format_number(k, 1), digits) == 0)
            return threshold;
    }
    return 0;
}

bool has_type(int type) {
    return type >= 1 && type <= EndCond::max_type && type <= end_cond_res.count();
}

}  // namespace

void EndCond::clear() {
    std::memset(bytes, 0, sizeof bytes);
}

void EndCond::set(int type, float threshold, int32_t value, float bonus, int16_t restaurant) {
    bytes[type_at] = uint8_t(type);
    le::put_f32(bytes + threshold_at, threshold);
    le::put_u32(bytes + value_at, uint32_t(value));
    le::put_f32(bytes + bonus_at, bonus);
    le::put_u16(bytes + restaurant_at, uint16_t(restaurant));
}

float EndCond::get_threshold() const {
    return le::get_f32(bytes + threshold_at);
}

int32_t EndCond::get_second_value() const {
    return le::get_i32(bytes + value_at);
}

float EndCond::get_bonus() const {
    return le::get_f32(bytes + bonus_at);
}

int16_t EndCond::get_restaurant() const {
    return le::get_i16(bytes + restaurant_at);
}

float EndCond::get_value(int h) const {
    const int type = get_type();
    if (type < 1 || type > max_type) return 0;
    if (type == 1) {
        const int m = month_of(h);
        return m < 0 ? 0.0f : game.get_goal_score(0, 1, m);
    }
    if (type == 23) return rival_chef_rank();
    if (is_award_type(type))
        return has_type(type) ? award_value(*end_cond_res.get_type(type), get_threshold()) : 0;
    const Group* player = group_array.get(1);
    if (!player) return 0;
    // Types 4 and 9 always read the whole company.
    if (get_restaurant() != 0 && type != 4 && type != 9) {
        const Firm* f = find_player_firm(*player, get_restaurant());
        return f ? firm_value(*f, type, h) : 0.0f;
    }
    return company_value(*player, type, h);
}

bool EndCond::is_met(int h) const {
    const float v = get_value(h);
    const int type = get_type();
    return type == 21 || type == 23 ? v <= get_threshold() : v >= get_threshold();
}

const char* EndCond::get_text(int h) const {
    const int type = get_type();
    if (type == 20 || !has_type(type)) return "";
    return TxtRes::format_text(end_cond_res.get_type(type)->value_format, get_value(h));
}
