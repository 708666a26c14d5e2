#include "save/StreetSections.h"

#include <cstring>
#include <vector>

#include "core/memory/DynArrayB.h"
#include "core/memory/File.h"
#include "game/calendar/GameClock.h"
#include "game/world/CarRes.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Path.h"
#include "save/SaveCodec.h"
#include "system/Sys.h"
#include "unit/streets/CarArray.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitterArray.h"

namespace save_sections {

namespace {

using C = SaveCodec;

}  // namespace

void repair_look(UnitLook& look) {
    look.repair_models();
}

// --- 1.9 visitors ---

int save_visitors(File& f) {
    return C::write_records<int32_t>(
        f, visitor_array.records(), [](int n) { return visitor_array.is_deleted(n); },
        [&](int n) {
            const Visitor& v = *visitor_array.get(n);
            if (!C::write_block<Visitor::block_size>(f, [&](uint8_t* b) { v.pack(b); })) return 0;
            if (!v.in_party) return 1;
            return C::write_block<VisitorParty::block_size>(f, [&](uint8_t* b) { v.party.pack(b); });
        });
}

namespace {

int read_visitor_records(File& f) {
    DynArrayB& records = visitor_array.records();
    if (!C::read_records<int32_t>(f, records, [&](int n) {
            uint8_t b[Visitor::block_size];
            if (!C::read_chunk(f, b, sizeof b)) return 0;
            int32_t number = 0;
            Visitor* v = visitor_array.add_loaded(&number);
            v->unpack(b);
            if (le::get_u32(b + Visitor::party_slot_at)) {
                uint8_t p[VisitorParty::block_size];
                if (!C::read_chunk(f, p, sizeof p) || !v->party.unpack(p)) return 0;
            } else {
                v->in_party = v->party_member = 0;
            }
            repair_look(v->look);
            // The script name is a file of the script folder.
            if (v->has_script() && !plat::is_confined_path(v->script)) return 0;
            return v->id == n && number == n ? 1 : 0;
        }))
        return 0;
    // Games saved before numbers were given out again keep their empty
    // records off the free list: they go on it, the lowest taken first.
    std::vector<bool> listed(size_t(records.size()) + 1);
    for (int i = 1; i <= records.get_free_count(); ++i) listed[size_t(records.get_free(i))] = true;
    for (int n = records.size(); n >= 1; --n)
        if (visitor_array.is_deleted(n) && !listed[size_t(n)]) records.remove(n);
    // Each follower's party is its leader's; names of empty records are
    // passed over.
    for (int n = visitor_array.size(); n >= 1; --n) {
        Visitor* v = visitor_array.get(n);
        if (!v || !v->in_party || !v->party_member) continue;
        const Visitor* leader = v->get_leader();
        uint8_t own[VisitorParty::block_size], lead[VisitorParty::block_size];
        v->party.pack(own);
        if (leader) leader->party.pack(lead);
        if (!leader || std::memcmp(own, lead, sizeof own) != 0) return 0;
    }
    return 1;
}

}  // namespace

int load_visitors(File& f) {
    if (visitor_array.size() != 0) return 0;
    if (!read_visitor_records(f)) {
        visitor_array.clear();
        return 0;
    }
    // The saved game keeps no population stamp. Counted from the clock
    // loaded before the visitors, population control waits its interval
    // instead of calling the saved streets back on the first frame.
    visitor_array.population_stamp = game_clock.minute;
    return 1;
}

// --- 1.14 walkers ---

int save_walkers(File& f) {
    return C::write_records<int32_t>(
        f, walker_array.records(), [](int n) { return walker_array.is_deleted(n); },
        [&](int n) {
            const Walker& w = *walker_array.get(n);
            return C::write_block<Walker::record_bytes>(f, [&](uint8_t* b) { w.pack(b); }) &&
                           w.follower_list().write(f)
                       ? 1
                       : 0;
        });
}

int load_walkers(File& f) {
    return C::read_records<int32_t>(f, walker_array.records(), [&](int n) {
        uint8_t b[Walker::record_bytes];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        int32_t number = 0;
        Walker* w = walker_array.add_loaded(&number);
        w->unpack(b);
        if (!C::read_dump(f, w->follower_list())) return 0;
        repair_look(w->look);
        w->choose_animation_set();
        return number == n && w->id == n ? 1 : 0;
    });
}

// --- 1.15 cars ---

int save_cars(File& f) {
    return C::write_records<int32_t>(
        f, car_array.records(), [](int n) { return car_array.is_deleted(n); },
        [&](int n) {
            return C::write_block<Car::saved_bytes>(f, [&](uint8_t* b) { car_array.get(n)->pack(b); });
        });
}

int load_cars(File& f) {
    // The saved game time (section 1.2) has had its second's generation run.
    car_array.last_generation = sys.game_time;
    return C::read_records<int32_t>(f, car_array.records(), [&](int n) {
        uint8_t b[Car::saved_bytes];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        // The type wraps into the car table, which must have a type.
        const int32_t types = car_res.count();
        if (types < 1) return 0;
        int32_t number = 0;
        Car* car = car_array.add_loaded(&number);
        car->unpack(b);
        car->type = int16_t(((int32_t{car->type} - 1) % types + types) % types + 1);
        return number == n && car->id == n ? 1 : 0;
    });
}

// --- 2.13 walker emitters ---

int save_walker_emitters(File& f) {
    return C::write_records<int16_t>(
        f, walker_emitter_array.records(), [](int n) { return walker_emitter_array.is_deleted(n); },
        [&](int n) {
            const WalkerEmitter& e = *walker_emitter_array.get(n);
            return C::write_block<WalkerEmitter::block_size>(f, [&](uint8_t* b) { e.pack(b); }) &&
                           e.visitor_list().write(f)
                       ? 1
                       : 0;
        });
}

int load_walker_emitters(File& f) {
    return C::read_records<int16_t>(f, walker_emitter_array.records(), [&](int n) {
        uint8_t b[WalkerEmitter::block_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        int32_t number = 0;
        WalkerEmitter* e = walker_emitter_array.add_loaded(&number);
        e->unpack(b);
        return C::read_dump(f, e->visitor_list()) && number == n && e->id == n ? 1 : 0;
    });
}

}  // namespace save_sections
