#include "game/calendar/GameEventSys.h"

#include <algorithm>

#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "game/calendar/MessageArray.h"
#include "unit/UnitArray.h"

GameEventSys game_event_sys;

Occupier* GameEvent::get_occupier() const {
    if (message) {
        const GameMessage* m = message_array.get(message);
        return m ? occupier_array.get(m->occupier) : nullptr;
    }
    if (unit) {
        const Unit* u = unit_array.get(unit);
        return u ? u->get_firm() : nullptr;
    }
    return nullptr;
}

int GameEvent::get_city() const {
    const Occupier* o = get_occupier();
    return o ? o->city_id : 0;
}

int GameEvent::get_occupier_id() const {
    const Occupier* o = get_occupier();
    return o ? o->id : 0;
}

void GameEventSys::clear() {
    if (!enabled) return;
    events.clear();
    events.shrink_to_fit();
    enabled = 0;
}

void GameEventSys::restore(uint8_t enabled_flag, const std::vector<GameEvent>& list) {
    events.clear();
    events.shrink_to_fit();
    for (const GameEvent& e : list) events.push_back(std::make_unique<GameEvent>(e));
    enabled = enabled_flag;
}

GameEvent* GameEventSys::add_event(int value, int kind) {
    auto e = std::make_unique<GameEvent>();
    if (kind == GameEvent::kind_message) e->message = int16_t(value);
    if (kind == GameEvent::kind_unit) e->unit = int16_t(value);
    GameEvent* added = e.get();
    events.push_back(std::move(e));
    sort();
    return added;
}

int GameEventSys::find_event(int value, int kind) const {
    for (int n = get_count(); n >= 1; --n) {
        const GameEvent& e = *events[size_t(n) - 1];
        const int16_t field = kind == GameEvent::kind_message ? e.message
                              : kind == GameEvent::kind_unit  ? e.unit
                                                              : 0;
        if (field != 0 && field == value) return n;
    }
    return 0;
}

void GameEventSys::remove_event(int value, int kind) {
    remove_event_at(find_event(value, kind));
}

void GameEventSys::remove_event_at(int n) {
    if (n < 1 || n > get_count()) return;
    events.erase(events.begin() + (n - 1));
}

GameEvent* GameEventSys::get_event(int n) const {
    return n >= 1 && n <= get_count() ? events[size_t(n) - 1].get() : nullptr;
}

void GameEventSys::sort() {
    if (events.size() < 2) return;
    struct Key {
        int city, occupier;
    };
    // The keys are looked up once per event, not once per comparison.
    std::vector<std::pair<Key, std::unique_ptr<GameEvent>>> keyed;
    keyed.reserve(events.size());
    for (auto& e : events) keyed.emplace_back(Key{e->get_city(), e->get_occupier_id()}, std::move(e));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first.city != b.first.city) return a.first.city < b.first.city;
        if (a.first.occupier != b.first.occupier) return a.first.occupier < b.first.occupier;
        const GameEvent &x = *a.second, &y = *b.second;
        if (x.message == y.message) return x.unit < y.unit;
        return x.message < y.message;
    });
    events.clear();
    for (auto& [key, e] : keyed) events.push_back(std::move(e));
}
