// The street population by the hour: population control and the visitor
// groups heading for the player's restaurants.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/values/CLocale.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "game/calendar/GameClock.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitter.h"
#include "unit/streets/WalkerEmitterArray.h"

namespace {

void read_float(const char* category, const char* key, float* out) {
    if (const GamePlayEntry* e = game_play_res.find_key(category, key))
        *out = float(strtod_l(e->value, nullptr, c_locale()));
}

int party_size(const Visitor& v) {
    return v.in_party ? std::max(1, int(v.party.count)) : 1;
}

}  // namespace

void VisitorArray::load_params() {
    hours = VisitorHours{};
    for (int h = 0; h < 24; ++h) {
        char key[8];
        std::snprintf(key, sizeof key, "C%02d00", h);
        if (const GamePlayEntry* e = game_play_res.find_key("GENERATE", key))
            hours.weights[h] = int8_t(std::strtol(e->value, nullptr, 10));
    }
    read_float("GVISITOR", "GVISINT", &hours.visit_interval);
    read_float("GENERATE", "GVISMOD", &hours.visit_factor);
    read_float("WALKER", "POPRATIO", &hours.pop_ratio);
}

int16_t VisitorArray::get_day_total() {
    if (hours.day_total == 0)
        for (int8_t w : hours.weights) hours.day_total = int16_t(hours.day_total + w);
    return hours.day_total;
}

int32_t VisitorArray::create_group(int16_t city_id, int type, int16_t restaurant) {
    if (type == -1) type = misc.random(5);
    if (type < 0 || type > 4) return 0;
    City* city = city_array.get(city_id);
    auto make = [&]() {
        const int id = add_visitor(city_id);
        if (city) city->add_visitor(id);
        return get(id);
    };
    Visitor* lead = make();
    lead->origin = Visitor::origin_local;
    lead->choose_class();
    if (type == 0) {
        lead->set_expectations(restaurant);
        lead->choose_look(true);
        return lead->id;
    }
    VisitorParty party;
    party.count = 1;
    party.roles[0] = VisitorParty::role_leader;
    party.members[0] = lead->id;
    party.relation = uint8_t(type == 1 ? 1 : type);
    const int companions = type == 1 ? 1 : type - 1;
    for (int k = 0; k < companions; ++k) {
        const int32_t lead_id = lead->id;
        Visitor* m = make();
        lead = get(lead_id);  // the array may have grown
        if (type == 1) {
            m->gender = lead->gender == 1 ? 2 : 1;
            m->age = int16_t(std::clamp(
                lead->gender == 1 ? lead->age - misc.random(5) : lead->age + misc.random(5), 0, 99));
        }
        m->origin = lead->origin;
        m->visitor_class = lead->visitor_class;
        m->party_member = m->in_party = 1;
        party.roles[party.count] = type == 1 ? VisitorParty::role_partner : VisitorParty::role_companion;
        party.members[party.count++] = m->id;
    }
    lead->in_party = 1;
    for (int k = 0; k < party.count; ++k) get(party.members[k])->party = party;
    for (int k = 0; k < party.count; ++k) {
        Visitor* m = get(party.members[k]);
        m->set_expectations(restaurant);
        m->choose_look(true);
    }
    return lead->id;
}

int32_t VisitorArray::add_script_visitor(int16_t city_id, uint8_t origin, uint8_t visitor_class, int16_t age,
                                         uint8_t gender, const std::string& name, const std::string& script,
                                         int16_t restaurant, int16_t look_type, int16_t a, int16_t b,
                                         int16_t c) {
    const int32_t id = create_group(city_id, 0, restaurant);
    Visitor* v = get(id);
    if (!v) return 0;
    v->origin = origin;
    v->visitor_class = visitor_class;
    v->age = age;
    v->gender = gender;
    v->set_name(name);
    v->set_script(script);
    v->restaurant = restaurant;
    v->script_visitor = 1;
    if (look_type == 1) {
        v->look.body_type = 1;
        v->look.unique_model = a;
        v->look.head = v->look.body = 0;
    } else if (look_type == 2 || look_type == 5 || look_type == 6 || look_type == 9) {
        v->look.body_type = look_type;
        v->look.head = a;
        v->look.body = b;
        v->look.unique_model = 0;
    } else {
        return id;
    }
    v->look.extra_texture = c;
    walker_array.send_group_to_restaurant(restaurant, id);
    return id;
}

void VisitorArray::control_population(int hour) {
    const int w = hours.weights[std::clamp(hour, 0, 23)];
    for (int c = city_array.size(); c >= 1; --c) {
        // A city of no people sends no one out, but calls back the guests its
        // restaurants drew, who would walk its streets for ever.
        City* city = city_array.get(c);
        if (!city) continue;
        int count = 0;
        for (int n = city->get_walker_count(); n >= 1; --n) {
            const Walker* walker = city->get_walker(n);
            if (!walker) continue;
            const Visitor* v = get(walker->visitor);
            if (v && (v->script_visitor || v->special_id) && walker_array.can_release(walker->id))
                walker_array.release_walker(walker->id);
            else
                ++count;
        }
        const int target =
            Misc::round(double(city->population) * city->walker_percent * hours.pop_ratio * w / 100 / 100);
        // No people: a target of 0, so no one is sent out.
        for (int e = city->get_walker_emitter_count(); e >= 1 && count < target; --e) {
            WalkerEmitter* emitter = city->get_walker_emitter(e);
            if (!emitter || emitter->get_visitor_count() == 0) continue;
            const int share = emitter->get_share();
            const int quota = std::max(1, int(int64_t(target - count) * share / city->population));
            int taken = 0;
            for (int i = emitter->get_visitor_count(); i >= 1 && taken < quota; --i) {
                i = std::min(i, emitter->get_visitor_count());
                if (i < 1) break;
                Visitor* v = get(emitter->get_visitor(i));
                if (!v || v->walker || v->customer_unit || !v->current_emitter || v->in_party ||
                    v->get_age_group() == 1 || v->send_out(true) == 0)
                    continue;
                const int size = party_size(*v);
                v->origin = Visitor::origin_local;
                v->choose_class();
                for (int k = 0; v->in_party && k < v->party.count; ++k)
                    if (Visitor* m = get(v->party.members[k])) {
                        m->origin = Visitor::origin_local;
                        m->visitor_class = v->visitor_class;
                    }
                count += size;
                taken += size;
            }
        }
        if (count <= target) continue;
        std::vector<int32_t> callable;
        for (int n = city->get_walker_count(); n >= 1; --n)
            if (const Walker* walker = city->get_walker(n))
                if (const Visitor* v = get(walker->visitor);
                    (!v || !v->party_member) && walker_array.can_release(walker->id))
                    callable.push_back(walker->id);
        int excess = count - target;
        while (!callable.empty() && excess > 0) {
            const size_t pick = size_t(misc.random(int(callable.size())));
            const int32_t id = callable[pick];
            callable.erase(callable.begin() + std::ptrdiff_t(pick));
            const Walker* walker = walker_array.get(id);
            const Visitor* v = walker ? get(walker->visitor) : nullptr;
            excess -= v ? party_size(*v) : 1;
            walker_array.release_walker(id);
        }
    }
}

void VisitorArray::generate_visits(int hour) {
    const int16_t day_total = get_day_total();
    if (day_total == 0) return;
    const auto slice = int8_t(float(hours.weights[std::clamp(hour, 0, 23)]) * hours.visit_interval / 60);
    for (int c = city_array.size(); c >= 1; --c) {
        City* city = city_array.get(c);
        if (!city) continue;
        for (int n = city->get_firm_count(); n >= 1; --n) {
            Firm* firm = city->get_firm(n);
            if (!firm) continue;
            const int d = int(firm->get_demand_value());
            if (d == 0 || firm->is_ai_firm()) continue;
            const float acc = firm->get_visit_accumulator() +
                              float(d) * hours.visit_factor * float(slice) / float(day_total);
            firm->set_visit_accumulator(acc);
            const int due = int(acc);
            if (due < 1 || (due < 2 && misc.random(4) != 0)) continue;
            const int type = due == 1 ? 0 : misc.random_range(0, std::min(due, 4));
            const int32_t lead_id = create_group(city->id, type, firm->id);
            Visitor* lead = get(lead_id);
            if (!lead) continue;
            lead->restaurant = firm->is_open_for_customers() ? firm->id : 0;
            const int size = party_size(*lead);
            const VisitorParty party = lead->party;
            if (!walker_array.send_group_to_restaurant(firm->id, lead_id)) {
                // Without a walker the group would wait nowhere for ever.
                for (int k = size - 1; k >= 0; --k) send_home(size > 1 ? party.members[k] : lead_id);
            }
            firm->set_visit_accumulator(std::max(0.0f, acc - float(size)));
        }
    }
}

void VisitorArray::run_timers(bool front_end_shown) {
    if (population_interval.generation != game_play_res.get_generation()) {
        population_interval = {game_play_res.get_generation(), 10};
        read_float("GVISITOR", "GVISINTR", &population_interval.minutes);
    }
    const float interval = population_interval.minutes;
    const int hour = std::clamp(int(game_clock.get_hours()), 0, 23);
    if (game_clock.minutes_since(population_stamp) > interval) {
        population_stamp = game_clock.minute;
        control_population(hour);
    }
    if (front_end_shown) return;
    if (visit_stamp < 0) visit_stamp = game_clock.minute;
    if (game_clock.minutes_since(visit_stamp) > hours.visit_interval) {
        visit_stamp = game_clock.minute;
        generate_visits(hour);
    }
}
