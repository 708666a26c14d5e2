// The city's market: its size, the six demand pools, the demand estimates of
// restaurants against their competitors and the recipe statistics.
#include <algorithm>
#include <cstdint>
#include <new>

#include "city/City.h"
#include "city/RecipeStat.h"
#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "firm/Firm.h"
#include "game/characters/CityRes.h"
#include "game/tables/GamePlayValue.h"

namespace {

// Pools 3, 4 and 5 taken together.
constexpr int16_t kind_three_pools = 7;

// A divisor from the game parameters; 0 stops the game naming the key.
int32_t read_divisor(const char* key) {
    const int32_t value = game_play_value::integer("DEMAND", key);
    if (value == 0) err.run("The game parameter [%s] of category {DEMAND} must not be 0.", key);
    return value;
}

// A restaurant's weight in the demand estimates: its rating while its CA
// rating is 100 or more, else 0.
int32_t firm_score(Firm* f) {
    return int32_t(f->get_rating()) * ((int32_t(f->get_ca_rating()) + 50) / 150);
}

int32_t clamp_pool(int64_t value) {
    return value < 0 ? 0 : int32_t(std::min<int64_t>(value, INT32_MAX));
}

}  // namespace

const CityRecord* City::get_city_record() const {
    return city_res_id >= 1 && city_res_id <= city_res.count() ? city_res.get(city_res_id) : nullptr;
}

int32_t City::get_market_size() const {
    const CityRecord* r = get_city_record();
    if (!r) return 0;
    return int32_t(int64_t(int8_t(r->values_a[12])) * market_factor / 100);
}

void City::init_demand() {
    const CityRecord* r = get_city_record();
    const int64_t m = get_market_size();
    const int64_t general = r ? int8_t(r->values_d[0]) : 0;
    const int64_t per_kind = r ? int8_t(r->values_d[1]) : 0;
    auto share = [&](int n) { return r ? int64_t(int8_t(r->values_a[n])) : 0; };
    int64_t pools[6];
    pools[0] = general * m / 100;
    pools[1] = per_kind * m * share(9) / 10000;
    pools[2] = per_kind * m * share(10) / 10000;
    const int64_t p = per_kind * m * share(11) / 10000;
    pools[3] = p / 3;
    pools[4] = p / 3;
    pools[5] = p - pools[3] - pools[4];

    // Well rated restaurants with many class-2 items draw more custom to
    // the kinds; no restaurant exists while the city is set up.
    int64_t bonus = 0;
    int64_t most = 0;
    if (get_firm_count() > 0) {
        const int32_t average = game_play_value::integer("DEMAND", "AVEORAT");
        const int32_t effect = game_play_value::integer("DEMAND", "MULTIEF");
        most = game_play_value::integer("DEMAND", "MAXADDDE");
        for (int n = get_firm_count(); n >= 1; --n) {
            Firm* f = get_firm(n);
            if (!f) continue;
            const int32_t rating = f->get_rating();
            if (rating > average) bonus += int64_t(rating - average) * f->count_items(2, 0) * effect / 100;
        }
    }
    stat_values[0].value = int32_t(pools[0]);
    for (int k = 1; k <= 5; ++k)
        stat_values[k].value = int32_t(pools[k] + std::min(most * pools[k] / 100, bonus));
}

int32_t City::get_stat_value(int16_t kind) const {
    if (kind >= 0 && kind <= 5) return stat_values[kind].value;
    if (kind == kind_three_pools) return stat_values[3].value + stat_values[4].value + stat_values[5].value;
    return 0;
}

void City::set_stat_value(int16_t kind, int32_t value) {
    if (kind >= 0 && kind <= 5) {
        stat_values[kind].value = clamp_pool(value);
    } else if (kind == kind_three_pools) {
        const int32_t third = value / 3;
        stat_values[3].value = clamp_pool(third);
        stat_values[4].value = clamp_pool(third);
        stat_values[5].value = clamp_pool(int64_t(value) - 2 * int64_t(third));
    }
}

void City::add_stat_value(int16_t kind, int32_t amount) {
    if (kind >= 0 && kind <= 5) {
        stat_values[kind].value = clamp_pool(int64_t(stat_values[kind].value) + amount);
    } else if (kind == kind_three_pools && amount > 0) {
        const int32_t third = amount / 3;
        stat_values[3].value = clamp_pool(int64_t(stat_values[3].value) + third);
        stat_values[4].value = clamp_pool(int64_t(stat_values[4].value) + third);
        stat_values[5].value = clamp_pool(int64_t(stat_values[5].value) + amount - 2 * int64_t(third));
    } else if (kind == kind_three_pools && amount < 0) {
        // Drained in order; what the three cannot cover is dropped.
        int64_t remaining = amount;
        for (int k = 3; k <= 5 && remaining < 0; ++k) {
            const int64_t take = std::min<int64_t>(-remaining, stat_values[k].value);
            stat_values[k].value = int32_t(stat_values[k].value - take);
            remaining += take;
        }
    }
}

int32_t City::get_restaurant_demand(int16_t firm_occupier_id) const {
    const int64_t c = read_divisor("RESTCONS");
    Firm* own_firm = nullptr;
    for (int n = get_firm_count(); n >= 1 && !own_firm; --n)
        if (Firm* f = get_firm(n); f && f->id == firm_occupier_id) own_firm = f;
    // Only a restaurant of this city competes here.
    if (!own_firm) return 0;
    const int64_t own = firm_score(own_firm);
    int64_t count = 0, sum = 0;
    for (int n = get_firm_count(); n >= 1; --n) {
        Firm* f = get_firm(n);
        if (!f || f->get_cuisine() != own_firm->get_cuisine() ||
            f->get_price_range() != own_firm->get_price_range())
            continue;
        ++count;
        sum += firm_score(f);
    }
    const int64_t average = sum / count;
    return int32_t(get_market_size() / count * (c + average - own) / c);
}

int32_t City::get_segment_demand(int8_t price_range, int8_t cuisine) const {
    const int64_t c = read_divisor("MARKCONS");
    int64_t count_all = 0, sum_all = 0, count_segment = 0, sum_segment = 0;
    for (int n = get_firm_count(); n >= 1; --n) {
        Firm* f = get_firm(n);
        if (!f) continue;
        const int32_t score = firm_score(f);
        ++count_all;
        sum_all += score;
        if (f->get_price_range() == price_range && f->get_cuisine() == cuisine) {
            ++count_segment;
            sum_segment += score;
        }
    }
    // A segment no restaurant serves has no estimate.
    if (count_segment == 0) return 0;
    const int64_t average_all = sum_all / count_all;
    const int64_t average_segment = sum_segment / count_segment;
    return int32_t(int64_t(get_market_size() / 9) * (c + average_segment - average_all) / c);
}

void City::add_recipe_stat(int16_t recipe_id) {
    if (find_recipe_stat(recipe_id)) return;
    auto* stat = new (mem.add_zeroed(sizeof(RecipeStat), "City", __LINE__)) RecipeStat();
    stat->recipe_id = recipe_id;
    recipe_stats.add(&stat);
}

RecipeStat* City::append_recipe_stat() {
    auto* stat = new (mem.add_zeroed(sizeof(RecipeStat), "City", __LINE__)) RecipeStat();
    recipe_stats.add(&stat);
    return stat;
}

int City::find_recipe_stat(int16_t recipe_id) const {
    for (int n = recipe_stats.size(); n >= 1; --n)
        if (get_recipe_stat(n)->recipe_id == recipe_id) return n;
    return 0;
}

void City::remove_recipe_stat(int n) {
    RecipeStat* stat = get_recipe_stat(n);
    if (!stat) return;
    stat->~RecipeStat();
    mem.del(stat, "City", __LINE__);
    recipe_stats.remove(n);
}
