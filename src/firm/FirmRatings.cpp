// Ratings, stars, satisfaction levels, demand and occupancy.
#include <algorithm>
#include <cmath>

#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/money/Franchise.h"
#include "game/Game.h"

namespace {

constexpr int current = MoneyBook::current;
constexpr int h_rating = 1, h_food = 2, h_service = 3, h_environment = 4, h_complaint = 6, h_score = 7,
              h_customers = 11;

float clamp_rating(float v) {
    return std::clamp(std::isnan(v) ? 0.0f : std::trunc(v), 0.0f, 100.0f);
}

// The weighted mean of the values; 0 when the weights sum to 0.
template <size_t N>
float weighted_mean(const float (&weights)[N], const float (&values)[N]) {
    float sum = 0, weight = 0;
    for (size_t i = 0; i < N; ++i) {
        sum += weights[i] * values[i];
        weight += weights[i];
    }
    return weight == 0 ? 0.0f : sum / weight;
}

}  // namespace

float Firm::get_stars(int mode) const {
    const float fixed = rating_constants.five_star;
    if (fixed >= 0 && fixed <= 5) return fixed;
    if (is_ai_firm()) return float(get_star_byte());
    return rating_to_stars(money_book.get_history(h_rating, mode == 1 ? current - 1 : current), nullptr);
}

const FirmUpgradeRecord* Firm::get_upgrade_record(int n) const {
    const FirmUpgrade* u = get_upgrade(n);
    return u && u->record >= 1 && u->record <= firm_upgrade_item_res.count()
               ? firm_upgrade_item_res.get(u->record)
               : nullptr;
}

int8_t Firm::compute_view_rating() const {
    float shares = 0;
    for (int n = 1; n <= get_upgrade_count(); ++n)
        if (const FirmUpgradeRecord* r = get_upgrade_record(n)) shares += float(r->price_share);
    return rate_view(shares);
}

int8_t Firm::rate_view(float share_sum) const {
    const RatingConstants& c = rating_constants;
    // A kind without a share sum (or "any") takes the plain sum.
    const float divisor = float(firm_upgrade_item_res.get_kind_share_sum(get_play_kind())) / 3.0f;
    const float score = std::clamp(divisor == 0 ? share_sum : share_sum * 100.0f / divisor, 0.0f, 100.0f);
    return int8_t(clamp_rating(float(view_value) * c.view_attraction + score * c.view_upgrades));
}

void Firm::update_environment_rating() {
    if (is_ai_firm()) return;
    const RatingConstants& c = rating_constants;
    int8_t decoration = 0, comfort = 0, music = 0;
    compute_item_ratings(decoration, comfort, music);
    const int8_t view = compute_view_rating();
    record.set(FirmBlock::decoration_rating, decoration);
    record.set(FirmBlock::comfort_rating, comfort);
    record.set(FirmBlock::music_rating, music);
    record.set(FirmBlock::view_rating, view);
    const float environment =
        clamp_rating(weighted_mean({c.decoration, c.comfort, c.music, c.view},
                                   {float(decoration), float(comfort), float(music), float(view)}));
    record.set(FirmBlock::environment_rating, int8_t(environment));
    money_book.set_history(h_environment, current, environment);
    update_overall_rating();
}

void Firm::update_service_rating() {
    if (is_ai_firm()) return;
    const float customers = money_book.get_history(h_customers, current);
    if (customers > 0) {
        const float service = get_accumulator(4) / customers, food = get_accumulator(5) / customers;
        record.set(FirmBlock::service_rating, service);
        record.set(FirmBlock::food_rating, food);
        money_book.set_history(h_service, current, service);
        money_book.set_history(h_food, current, food);
    }
    const float complaints =
        std::clamp(float(get_month_opinion_count()) * 100.0f / std::max(10.0f, customers), 0.0f, 100.0f);
    record.set(FirmBlock::complaint_level, complaints);
    money_book.set_history(h_complaint, current, complaints);
    const float score = money_book.get_history(h_score, current);
    record.set(FirmBlock::satisfaction_rating, score);
    record.set(FirmBlock::satisfaction, score);
}

void Firm::update_overall_rating() {
    if (is_ai_firm()) return;
    const RatingConstants& c = rating_constants;
    const Franchise* f = get_franchise();
    const float consistency = f ? f->get_history(Franchise::x_consistency, current) : 0.0f;
    const float base = weighted_mean(
        {c.food, c.service, c.environment, f ? c.franchise_consistency : 0.0f},
        {get_food_rating(), get_service_rating(), float(get_environment_rating()), consistency});
    const float penalty =
        0.5f * std::max(0.0f, float(get_price_rating()) - 100.0f) + 0.3f * get_complaint_level();
    const float rating = clamp_rating(base - penalty);
    set_rating(int8_t(rating));
    money_book.set_history(h_rating, current, rating);
}

bool Firm::can_raise_satisfaction_level() const {
    return !is_max_satisfaction_level() && get_satisfaction_points() >= get_points_for_next_level();
}

void Firm::raise_satisfaction_level() {
    if (!can_raise_satisfaction_level()) return;
    const RatingConstants& c = rating_constants;
    while (can_raise_satisfaction_level()) {
        const int level = get_satisfaction_level();
        set_ca_rating(int8_t(std::clamp(get_ca_rating() + int(c.ca_bonus[level]), 0, 100)));
        record.set(FirmBlock::demand_extra, get_demand_extra() + c.demand_bonus[level]);
        record.set(FirmBlock::satisfaction_points,
                   int16_t(get_satisfaction_points() - get_level_points(level)));
        set_satisfaction_level(int16_t(level + 1));
    }
    money_book.set_history(8, current, float(get_ca_rating()));
    update_overall_rating();
}

float Firm::get_demand() const {
    return get_demand_value() +
           rating_constants.min_daily_demand * float(get_site_size_x()) * float(get_site_size_y() - 1) *
               float(get_firm_storeys()) +
           get_demand_extra();
}

float Firm::get_occupancy() const {
    if (is_ai_firm()) return money_book.get_history(16, current);
    const int seats = get_seat_count();
    return seats > 0 ? float(count_seated_customers()) / float(seats) : 0.0f;
}

void Firm::add_customer_score(float score, float food_score, float service_score) {
    money_book.set_history(h_customers, current, money_book.get_history(h_customers, current) + 1);
    const int32_t n = record.get<int32_t>(FirmBlock::score_samples) + 1;
    record.set(FirmBlock::score_samples, n);
    const float average = money_book.get_history(h_score, current);
    money_book.set_history(h_score, current, (score + average * float(n - 1)) / float(n));
    add_accumulator(4, service_score);
    add_accumulator(5, food_score);
    if (score >= float(rating_constants.min_score) && get_satisfaction_points() < INT16_MAX)
        record.set(FirmBlock::satisfaction_points, int16_t(get_satisfaction_points() + 1));
}
