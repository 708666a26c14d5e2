#include "game/world/AiResScr.h"

#include <strings.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "city/OccupierArray.h"
#include "core/values/CLocale.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/money/Franchise.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/world/BuildingRes.h"

namespace {

using V = AiResValues;

// How a keyword's value is read and held.
enum class Conv { rating, price, count, share, real, upgrade, open, close };

struct Keyword {
    const char* name;
    Conv conv;
    int8_t V::*i8 = nullptr;
    int16_t V::*i16 = nullptr;
    float V::*f32 = nullptr;
};

constexpr Keyword rating(const char* name, int8_t V::*m) {
    return {name, Conv::rating, m, nullptr, nullptr};
}
constexpr Keyword integer(const char* name, Conv conv, int16_t V::*m) {
    return {name, conv, nullptr, m, nullptr};
}
constexpr Keyword real(const char* name, Conv conv, float V::*m) {
    return {name, conv, nullptr, nullptr, m};
}

constexpr Keyword keywords[AiResScr::keyword_count] = {
    rating("FIRMRAT", &V::firm_rating),
    rating("FOODRAT", &V::food_rating),
    rating("SERVRAT", &V::service_rating),
    integer("PRICERAT", Conv::price, &V::price_rating),
    rating("ENVRAT", &V::environment_rating),
    rating("COMFRAT", &V::comfort_rating),
    rating("DECORRAT", &V::decoration_rating),
    rating("MUSICRAT", &V::music_rating),
    rating("VIEWRAT", &V::view_rating),
    rating("CA", &V::ca_value),
    rating("COMPEN", &V::compen_value),
    rating("SATISRAT", &V::satisfaction_rating),
    integer("SEATCO", Conv::count, &V::seat_count),
    real("SATIS", Conv::share, &V::satisfaction),
    integer("EMPLOCO", Conv::count, &V::employee_count),
    real("LREVENUE", Conv::real, &V::last_revenue),
    real("LEXPENSE", Conv::real, &V::last_expense),
    integer("CUSTCO", Conv::count, &V::customer_count),
    integer("RECIPCO", Conv::count, &V::recipe_count),
    integer("DRINKCO", Conv::count, &V::drink_count),
    real("AVGSEATO", Conv::share, &V::average_seat_occupancy),
    real("PERCOUR", Conv::share, &V::percour_value),
    real("AVGSPEND", Conv::real, &V::average_spending),
    real("AVGPROFI", Conv::real, &V::average_profit),
    {"FUPGRADE", Conv::upgrade},
    real("OPENT", Conv::open, &V::opening_time),
    real("CLOSET", Conv::close, &V::closing_time),
};

// The text's leading integer (0 for none), held to the int32 range.
int32_t read_int(const char* text) {
    const long v = std::strtol(text, nullptr, 10);
    return int32_t(std::clamp<long>(v, INT32_MIN, INT32_MAX));
}

// The text's leading real in the C locale (0 for none, and for an infinity
// or a NaN), held to the float range.
float read_real(const char* text) {
    const double v = strtod_l(text, nullptr, c_locale());
    return std::isfinite(v) ? float(std::clamp<double>(v, -FLT_MAX, FLT_MAX)) : 0.0f;
}

// The text's hours as minutes, held to the float range.
float read_minutes(const char* text) {
    return float(std::clamp<double>(double(read_real(text)) * 60.0, -FLT_MAX, FLT_MAX));
}

}  // namespace

void AiResScr::handle_section(const char* section, const char* rest, int length) {
    const Keyword* key = nullptr;
    for (const Keyword& k : keywords)
        if (strcasecmp(section, k.name) == 0) {
            key = &k;
            break;
        }
    if (!key) return;
    char text[max_line + 1];
    const size_t n = std::min<size_t>(size_t(std::max(length, 0)), max_line);
    std::memcpy(text, rest, n);
    text[n] = 0;
    switch (key->conv) {
        case Conv::rating:
            value.*key->i8 = int8_t(Misc::clamp(read_int(text), 0, 100));
            break;
        case Conv::price:
            value.*key->i16 = int16_t(Misc::clamp(read_int(text), 0, 200));
            break;
        case Conv::count:
            value.*key->i16 = int16_t(Misc::clamp(read_int(text), INT16_MIN, INT16_MAX));
            break;
        case Conv::share:
            value.*key->f32 = float(Misc::clamp_double(read_real(text), 0.0, 100.0));
            break;
        case Conv::real:
            value.*key->f32 = read_real(text);
            break;
        case Conv::upgrade:
            if (const int16_t record = firm_upgrade_item_res.find_upgrade(text)) upgrades.push_back(record);
            break;
        case Conv::open:
            value.*key->f32 = std::max(read_minutes(text), Firm::rating_constants.earliest_open);
            break;
        case Conv::close:
            value.*key->f32 = std::min(read_minutes(text), Firm::rating_constants.latest_close);
            break;
    }
}

void AiResScr::set_name(const char* script_name) {
    name[0] = 0;
    if (std::strlen(script_name) < sizeof name) std::strcpy(name, script_name);
}

namespace {

constexpr int current = MoneyBook::current;
// Statistic series the script's totals go to.
constexpr int h_customers = 11, h_spending = 14, h_per_seat = 15, h_occupancy = 16, h_dish_share = 18,
              h_profit = 20;

float per_seat(float customers, float seats) {
    return seats != 0 ? customers / seats : 0.0f;
}

// Bought upgrades (those with stars) come off, then the script's go up
// where they fit the restaurant's kind and footprint.
void put_up_upgrades(Firm& firm, const std::vector<int16_t>& upgrades) {
    for (int n = firm.get_upgrade_count(); n >= 1; --n) {
        const FirmUpgrade* u = firm.get_upgrade(n);
        if (u && u->record >= 1 && u->record <= firm_upgrade_item_res.count() &&
            firm_upgrade_item_res.get(u->record)->stars != 0)
            firm_upgrade_array.remove_upgrade(u->id);
    }
    if (firm.building_type < 1 || firm.building_type > building_res.count()) return;
    const BuildingRecord* b = building_res.get(firm.building_type);
    for (const int16_t record : upgrades) {
        const FirmUpgradeRecord* r = firm_upgrade_item_res.get(record);
        if (r->kind == firm.get_play_kind() && r->size_x == b->footprint_width &&
            r->size_y == b->footprint_depth)
            firm_upgrade_array.add_upgrade(record, firm.id);
    }
}

void copy_into(Firm& firm, const AiResValues& v) {
    firm.set_ai_rating(v.firm_rating);
    firm.set_ai_food_rating(v.food_rating);
    firm.set_ai_service_rating(v.service_rating);
    firm.set_ai_price_rating(v.price_rating);
    firm.set_ai_environment(v.environment_rating, v.comfort_rating, v.decoration_rating, v.music_rating,
                            v.view_rating);
    firm.set_ai_ca_rating(v.ca_value);
    firm.set_ai_complaint_level(v.compen_value);
    firm.set_ai_satisfaction(v.satisfaction_rating, v.satisfaction);
    firm.set_ai_seat_count(v.seat_count);
    firm.set_ai_employee_count(v.employee_count);
    firm.set_ai_counts(v.customer_count, v.recipe_count, v.drink_count);
    firm.set_ai_occupancy(v.average_seat_occupancy);
    firm.set_ai_dish_share(v.percour_value);
    // No seats, no customers per seat.
    firm.set_ai_spending(v.average_spending, v.average_profit, per_seat(v.customer_count, v.seat_count));
}

// The totals of a franchise or a company over its live restaurants: the
// counts summed and the ratings' means (`FirmTotals`), then satisfaction,
// dish share, spending and profit as plain means, the occupancy weighted by
// each restaurant's samples (0 without any) and the customers per seat of
// the sums. The company keeps the satisfaction in `satisfaction_series`.
void store_totals(MoneyBook& book, const std::vector<int16_t>& ids, int satisfaction_series) {
    const FirmTotals totals = FirmTotals::of(ids);
    totals.store(book, true);
    if (!totals.count) return;
    float satisfaction = 0, dish_share = 0, spending = 0, profit = 0, occupancy = 0, weights = 0;
    for (const int16_t id : ids) {
        const Firm* f = occupier_array.get_firm(id);
        if (!f) continue;
        const MoneyBook& fb = f->money();
        satisfaction += f->get_satisfaction();
        dish_share += fb.get_history(h_dish_share, current);
        spending += fb.get_history(h_spending, current);
        profit += fb.get_history(h_profit, current);
        const float weight = float(f->get_occupancy_samples());
        occupancy += fb.get_history(h_occupancy, current) * weight;
        weights += weight;
    }
    const float n = float(totals.count);
    if (satisfaction_series) book.set_history(satisfaction_series, current, satisfaction / n);
    book.set_history(h_dish_share, current, dish_share / n);
    book.set_history(h_spending, current, spending / n);
    book.set_history(h_profit, current, profit / n);
    book.set_history(h_occupancy, current, weights != 0 ? occupancy / weights : 0.0f);
    book.set_history(h_per_seat, current, per_seat(totals.count_sum[h_customers], float(totals.seats)));
}

template <class Owner>
std::vector<int16_t> member_ids(const Owner& owner) {
    std::vector<int16_t> ids;
    for (int n = 1; n <= owner.get_firm_count(); ++n) ids.push_back(owner.get_firm_id(n));
    return ids;
}

void book_revenue_and_expense(MoneyBook& book, const AiResValues& v) {
    book.add_income(0, v.last_revenue);
    book.add_expense(8, v.last_expense);
}

}  // namespace

void AiResScr::apply(Firm& firm) const {
    if (!upgrades.empty() && !firm.is_script_applied()) put_up_upgrades(firm, upgrades);
    copy_into(firm, value);
    book_revenue_and_expense(firm.money(), value);
    const float last_order =
        value.closing_time - 60 >= value.opening_time ? value.closing_time - 60 : value.opening_time;
    firm.set_times(value.opening_time, value.closing_time, last_order);
    if (Franchise* franchise = firm.get_franchise()) {
        store_totals(*franchise, member_ids(*franchise), 0);
        book_revenue_and_expense(*franchise, value);
    }
    if (Group* company = group_array.get(firm.get_group_id()); company && company->as_ai_group()) {
        store_totals(*company, member_ids(*company), Group::x_satisfaction);
        book_revenue_and_expense(*company, value);
    }
    firm.set_script_applied(true);
}
