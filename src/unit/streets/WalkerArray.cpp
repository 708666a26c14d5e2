#include "unit/streets/WalkerArray.h"

#include <algorithm>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "core/data/GamePlayRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "system/Sys.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerEmitterArray.h"
#include "view/city/CityView.h"

WalkerArray walker_array;

namespace {

Road* road_at(const City& city, int x, int y) {
    if (x < 0 || y < 0 || x >= city.width || y >= city.height) return nullptr;
    Occupier* o = occupier_array.get(*city.get_cell(int16_t(x), int16_t(y)));
    return o ? o->as_road() : nullptr;
}

// One of the restaurant's entrance lanes (1-based; the firm keeps them
// 0-based), either with equal chance when both are set; 0 for none.
int8_t pick_entrance_lane(const Firm& firm) {
    const int a = firm.get_entrance_lane(1) + 1, b = firm.get_entrance_lane(2) + 1;
    if (a > 0 && b > 0) return int8_t(misc.random(2) ? b : a);
    return int8_t(a > 0 ? a : b > 0 ? b : 0);
}

}  // namespace

int32_t WalkerArray::add_walker(int16_t city_id) {
    int32_t id = 0;
    Walker* w = store.create(&id);
    w->id = id;
    w->city_id = city_id;
    if (City* city = city_array.get(city_id)) city->add_walker(id);
    return id;
}

void WalkerArray::load_params() {
    game_play_res.find_range("WALKER", "speed", &speed_min, &speed_max);
}

void WalkerArray::delete_walker(int32_t id) {
    Walker* w = get(id);
    if (!w) return;
    for (const int32_t actor : {w->body_actor, w->head_actor})
        if (actor) city_view.clear_actor_link(actor);
    if (City* city = city_array.get(w->city_id))
        if (const int n = city->find_walker(id)) city->remove_walker(n);
    w->unregister_at_door();
    store.destroy(id);
}

void WalkerArray::process() {
    process_step.mark();
    if (sys.speed == 0) return;
    // Marked walkers are deleted after every walker's step: those marked
    // before (a loaded game's among them) are seen on the way.
    bool marked = Walker::get_marks() != swept_marks;
    for (int32_t n = size(); n >= 1; --n)
        if (Walker* w = get(n)) {
            if (w->is_marked_for_deletion())
                marked = true;
            else
                w->process();
        }
    marked = marked || Walker::get_marks() != swept_marks;
    swept_marks = Walker::get_marks();
    if (!marked) return;
    for (int32_t n = size(); n >= 1; --n)
        if (const Walker* w = get(n); w && w->is_marked_for_deletion()) delete_walker(n);
}

int32_t WalkerArray::add_walker_for_visitor(int32_t visitor_id, int16_t firm_id, int16_t road, float x,
                                            float y, float heading, bool through_door) {
    Visitor* v = visitor_array.get(visitor_id);
    if (!v) return 0;
    v->drop_special(true);
    if (v->customer_unit || v->walker) return 0;
    Visitor* leader = v->get_leader();
    const bool party = leader && leader->party.count > 1;
    const uint8_t kind = !party            ? Walker::kind_single
                         : v->party_member ? Walker::kind_follower
                                           : Walker::kind_leader;
    const int32_t id = add_walker(v->city);
    Walker* w = get(id);
    w->init(Walker::road_of(road), kind, visitor_id, 1);
    w->x = x;
    w->y = y;
    w->heading = heading;
    w->leaving_firm = firm_id;
    Occupier* o = occupier_array.get(firm_id);
    const Firm* firm = o ? o->as_firm() : nullptr;
    if (firm) w->register_at_door(firm->get_door());
    v->walker = id;

    // Beside a member already out, else a random point before the frontage.
    Walker* other = nullptr;
    for (int k = 0; party && !other && k < leader->party.count && k < VisitorParty::max_members; ++k)
        if (const Visitor* m = visitor_array.get(leader->party.members[k]); m && m != v)
            if (Walker* mw = get(m->walker); mw && mw->leaving_firm == firm_id) other = mw;
    float own_dx = 0, own_dy = 0;
    w->get_offset(own_dx, own_dy, heading);
    if (other) {
        float dx = 0, dy = 0;
        other->get_offset(dx, dy, heading);
        w->target_x = other->target_x - dx + own_dx;
        w->target_y = other->target_y - dy + own_dy;
    } else if (firm) {
        const float x1 = float(firm->cell_x) * 256, y1 = float(firm->cell_y) * 256;
        const float x2 = float(firm->cell_x + firm->get_size_x()) * 256,
                    y2 = float(firm->cell_y + firm->get_size_y()) * 256;
        const float along_x = misc.random_float(x1 + 32, x2 - 32),
                    along_y = misc.random_float(y1 + 32, y2 - 32);
        switch (firm->rotation) {
            case 0:
                w->target_x = along_x, w->target_y = y1 - 29;
                break;
            case 2:
                w->target_x = x2 + 29, w->target_y = along_y;
                break;
            case 4:
                w->target_x = along_x, w->target_y = y2 + 29;
                break;
            default:
                w->target_x = x1 - 29, w->target_y = along_y;
                break;
        }
        w->target_x += own_dx;
        w->target_y += own_dy;
    } else {
        w->target_x = x, w->target_y = y;
    }
    w->sign_x = int8_t(w->target_x < w->x ? -1 : 1);
    w->sign_y = int8_t(w->target_y < w->y ? -1 : 1);
    // Done with the restaurant: it would turn in again at the door.
    v->will_go = 0;
    v->restaurant = 0;
    w->return_road = road;
    w->flags |= Walker::flag_leaving;
    if (!through_door) {
        w->x = w->target_x;
        w->y = w->target_y;
        w->unregister_at_door();
        w->stop_time = sys.game_time;
        w->set_walking(0);
    }
    return id;
}

int32_t WalkerArray::start_for_visitor(int16_t emitter_id, int32_t visitor_id) {
    const WalkerEmitter* e = walker_emitter_array.get(emitter_id);
    const City* city = e ? city_array.get(e->city_id) : nullptr;
    if (!city) return 0;
    const int x = std::clamp(int(e->x / 256.0f), 0, std::max(0, city->width - 1));
    const int y = std::clamp(int(e->y / 256.0f), 0, std::max(0, city->height - 1));
    return spawn_group(int16_t(x), int16_t(y), visitor_id);
}

int32_t WalkerArray::spawn_group(int16_t cell_x, int16_t cell_y, int32_t visitor_id, Firm* restaurant) {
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
    Road* road = nullptr;
    int8_t lane = 0;
    uint8_t remembered[max_lanes_back] = {};  // the most recent first
    int remembered_count = 0;
    if (restaurant) {
        road = Walker::road_of(restaurant->get_entrance_road());
        if (!road) return 0;
        lane = pick_entrance_lane(*restaurant);
        // Back along the lanes that lead to the entrance lane.
        for (int back = 1 + misc.random(max_lanes_back); back > 0; --back) {
            const RoadSegment* s = Walker::lane_of(*road, lane);
            Road* previous = s ? road->locate_mover(lane, false, false) : nullptr;
            if (!previous) break;
            const RoadPoint& start = s->get_start();
            const float sx = start.x + float(road->cell_x) * 256, sy = start.y + float(road->cell_y) * 256;
            const int8_t previous_lane = previous->advance_mover(sx, sy, start.heading, false, false);
            if (previous_lane == 0) break;
            std::copy_backward(remembered, remembered + remembered_count, remembered + remembered_count + 1);
            remembered[0] = uint8_t(lane);
            ++remembered_count;
            road = previous;
            lane = previous_lane;
        }
        // Never starting on a crossing: forward again lane by lane.
        while (remembered_count > 0) {
            const RoadSegment* s = Walker::lane_of(*road, lane);
            Road* next = s && s->junction_flag ? road->locate_mover(lane, false, true) : nullptr;
            if (!next) break;
            road = next;
            lane = int8_t(remembered[0]);
            std::copy(remembered + 1, remembered + remembered_count, remembered);
            --remembered_count;
        }
    } else {
        static constexpr int around[5][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {0, 0}};
        for (const auto& d : around)
            if ((road = road_at(*city, cell_x + d[0], cell_y + d[1]))) break;
    }
    const RoadPiece* piece = road ? road->get_walker_piece() : nullptr;
    if (!piece || lane < 0 || lane > piece->get_segment_count()) return 0;
    // One lane for the whole party.
    if (lane == 0 && piece->get_segment_count() > 0)
        lane = int8_t(misc.random(piece->get_segment_count()) + 1);

    auto start = [&](Visitor& who, uint8_t kind) {
        const int32_t id = add_walker(who.city);
        Walker* w = get(id);
        who.walker = id;
        w->init(road, kind, who.id, lane);
        return w;
    };
    Walker* lead = start(*v, companion_count ? Walker::kind_leader : Walker::kind_single);
    for (int k = 0; k < companion_count; ++k) {
        lead->add_follower(start(*companions[k], Walker::kind_follower)->id);
    }
    for (int k = remembered_count - 1; k >= 0; --k) lead->push_route_lane(remembered[k], true);
    return lead->id;
}

bool WalkerArray::can_release(int32_t id) {
    const Walker* w = get(id);
    if (!w || w->kind == Walker::kind_follower || w->entering_firm) return false;
    Visitor* v = visitor_array.get(w->visitor);
    if (!v) return true;
    // Every other member must follow it; one gone or lost (neither seated
    // nor walking) is not waited for.
    for (int k = 0; v->in_party && k < v->party.count && k < VisitorParty::max_members; ++k) {
        const Visitor* m = visitor_array.get(v->party.members[k]);
        if (!m || m == v || !Visitor::is_out(*m)) continue;
        bool follows = false;
        for (int n = 1; n <= w->get_follower_count() && !follows; ++n)
            follows = w->get_follower_id(n) == m->walker;
        if (!follows) return false;
    }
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
    return spawn_group(firm->cell_x, firm->cell_y, visitor_id, firm);
}
