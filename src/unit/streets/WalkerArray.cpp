#include "unit/streets/WalkerArray.h"

#include <algorithm>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "firm/Firm.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerEmitterArray.h"

WalkerArray walker_array;

int32_t WalkerArray::add_walker(int16_t city_id) {
    int32_t id = 0;
    Walker* w = store.create(&id);
    w->id = id;
    w->city_id = city_id;
    if (City* city = city_array.get(city_id)) city->add_walker(id);
    return id;
}

void WalkerArray::delete_walker(int32_t id) {
    Walker* w = get(id);
    if (!w) return;
    if (City* city = city_array.get(w->city_id))
        if (const int n = city->find_walker(id)) city->remove_walker(n);
    store.destroy(id);
}

int32_t WalkerArray::add_walker_for_visitor(int32_t visitor_id, int16_t firm_id, int16_t road, float x,
                                            float y, float heading, bool) {
    Visitor* v = visitor_array.get(visitor_id);
    if (v) v->drop_special(true);
    if (!v || v->customer_unit || v->walker) return 0;
    const int32_t id = add_walker(v->city);
    Walker* w = get(id);
    w->visitor = visitor_id;
    w->leaving_firm = firm_id;
    w->road = road;
    w->x = x;
    w->y = y;
    w->heading = heading;
    w->flags |= Walker::flag_leaving;
    v->walker = id;
    return id;
}

namespace {

Road* road_at(const City& city, int x, int y) {
    if (x < 0 || y < 0 || x >= city.width || y >= city.height) return nullptr;
    Occupier* o = occupier_array.get(*city.get_cell(int16_t(x), int16_t(y)));
    return o ? o->as_road() : nullptr;
}

}  // namespace

int32_t WalkerArray::start_for_visitor(int16_t emitter_id, int32_t visitor_id) {
    const WalkerEmitter* e = walker_emitter_array.get(emitter_id);
    const City* city = e ? city_array.get(e->city_id) : nullptr;
    if (!city) return 0;
    const int x = std::clamp(int(e->x / 256.0f), 0, std::max(0, city->width - 1));
    const int y = std::clamp(int(e->y / 256.0f), 0, std::max(0, city->height - 1));
    return spawn_group(int16_t(x), int16_t(y), visitor_id);
}

int32_t WalkerArray::spawn_group(int16_t cell_x, int16_t cell_y, int32_t visitor_id) {
    Visitor* v = visitor_array.get(visitor_id);
    City* city = v ? city_array.get(v->city) : nullptr;
    if (!city || city->get_road_count() == 0 || v->customer_unit || v->walker) return 0;
    Visitor* companions[VisitorParty::max_members] = {};
    int companion_count = 0;
    if (v->in_party)
        for (int k = 0; k < v->party.count && k < VisitorParty::max_members; ++k) {
            Visitor* m = visitor_array.get(v->party.members[k]);
            if (!m || m == v) continue;
            if (m->customer_unit || m->walker) return 0;
            if (m->party_member) companions[companion_count++] = m;
        }
    static constexpr int around[5][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {0, 0}};
    Road* road = nullptr;
    for (const auto& d : around)
        if ((road = road_at(*city, cell_x + d[0], cell_y + d[1]))) break;
    if (!road) return 0;

    auto start = [&](Visitor& who, uint8_t kind) {
        const int32_t id = add_walker(who.city);
        Walker* w = get(id);
        w->visitor = who.id;
        w->kind = kind;
        w->road = road->id;
        w->x = (float(road->cell_x) + 0.5f) * 256.0f;
        w->y = (float(road->cell_y) + 0.5f) * 256.0f;
        who.walker = id;
        return w;
    };
    Walker* lead = start(*v, companion_count ? Walker::kind_leader : Walker::kind_single);
    const int32_t lead_id = lead->id;
    for (int k = 0; k < companion_count && k < Walker::max_followers; ++k) {
        Walker* f = start(*companions[k], Walker::kind_follower);
        f->leader = lead_id;
        lead = get(lead_id);  // the store may have moved on growing
        lead->followers[lead->follower_count++] = f->id;
    }
    return lead_id;
}

bool WalkerArray::can_release(int32_t id) {
    const Walker* w = get(id);
    if (!w || w->kind == Walker::kind_follower || w->entering_firm) return false;
    Visitor* v = visitor_array.get(w->visitor);
    if (!v) return true;
    if (v->in_party && w->follower_count + 1 != v->party.count) return false;
    if (Occupier* o = occupier_array.get(v->restaurant))
        if (const Firm* f = o->as_firm(); f && f->is_open_for_customers()) return false;
    if (v->script_visitor) return true;
    return v->special_id || w->interval > 400;
}

void WalkerArray::release_walker(int32_t id) {
    const Walker* w = get(id);
    if (!w) return;
    Visitor* v = visitor_array.get(w->visitor);
    if (!v) {
        delete_walker(id);
        return;
    }
    auto send_home = [this](Visitor& who) {
        const int32_t walker_id = who.walker;
        who.walker = 0;
        who.drop_special();
        visitor_array.send_home(who.id);
        delete_walker(walker_id);
    };
    if (!v->in_party) {
        v->walker = id;
        send_home(*v);
        return;
    }
    Visitor* leader = v->get_leader();
    const VisitorParty party = leader ? leader->party : v->party;
    for (int k = std::min(party.count, VisitorParty::max_members) - 1; k >= 0; --k)
        if (Visitor* m = visitor_array.get(party.members[k]); m && m->party_member) send_home(*m);
    if (leader) send_home(*leader);
}

int32_t WalkerArray::send_group_to_restaurant(int16_t firm_id, int32_t visitor_id) {
    Visitor* v = visitor_array.get(visitor_id);
    Occupier* o = occupier_array.get(firm_id);
    Firm* firm = o ? o->as_firm() : nullptr;
    if (!v || !firm) return 0;
    v->will_go = 1;
    for (int k = 0; v->in_party && k < v->party.count && k < VisitorParty::max_members; ++k)
        if (Visitor* m = visitor_array.get(v->party.members[k]); m && m != v) {
            m->will_go = 1;
            m->restaurant = v->restaurant;
            m->choose_special();
        }
    v->choose_special();
    Occupier* entrance = occupier_array.get(firm->get_entrance_road());
    Road* road = entrance ? entrance->as_road() : nullptr;
    if (!road) return 0;
    return spawn_group(road->cell_x, road->cell_y, visitor_id);
}
