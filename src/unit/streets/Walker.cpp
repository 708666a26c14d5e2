#include "unit/streets/Walker.h"

#include <algorithm>
#include <cmath>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "city/roads/TrafficLightArray.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "interior/Floor.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "platform/system/ByteOrder.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "view/city/CityView.h"

namespace {

constexpr float deg = 3.14159265358979f / 180.0f;

Firm* firm_of(int16_t id) {
    Occupier* o = occupier_array.get(id);
    return o ? o->as_firm() : nullptr;
}

// Formation codes (a, b) by party size, slot and the leader's visitor id
// modulo 3; 9 gives no offset.
struct Code {
    int8_t a, b;
};
constexpr Code none{9, 9};
constexpr Code formation[4][4][3] = {
    {{{1, 0}, {0, 0}, {-1, 0}}, {none, none, none}, {none, none, none}, {none, none, none}},
    {{{1, 0}, {1, 0}, {1, 0}}, {{-1, 0}, {-1, 0}, {-1, 0}}, {none, none, none}, {none, none, none}},
    {{{1, 0}, {1, 0}, {1, 0}}, {{-1, 0}, {-1, 0}, {-1, 0}}, {{1, -1}, {0, -1}, {-1, -1}}, {none, none, none}},
    {{{1, 0}, {1, 0}, {1, 0}},
     {{-1, 0}, {-1, 0}, {-1, 0}},
     {{1, -1}, {1, -1}, {1, -1}},
     {{-1, -1}, {-1, -1}, {-1, -1}}},
};

// v moved by sign x step; true, v snapped to the target, once it gets there.
bool reach(float& v, int8_t sign, float step, float target) {
    v += float(sign) * step;
    if (sign < 0 ? v > target : v < target) return false;
    v = target;
    return true;
}

// Whether v lies between a and b, both included.
bool between(float v, float a, float b) {
    return v >= std::min(a, b) && v <= std::max(a, b);
}

}  // namespace

Road* Walker::road_of(int16_t occupier_id) {
    Occupier* o = occupier_array.get(occupier_id);
    return o ? o->as_road() : nullptr;
}

const RoadSegment* Walker::lane_of(const Road& piece, int n) {
    const RoadPiece* lanes = piece.get_walker_piece();
    return lanes && n >= 1 && n <= lanes->get_segment_count() ? lanes->get_segment(n) : nullptr;
}

Visitor* Walker::get_visitor() const {
    return visitor_array.get(visitor);
}

int32_t Walker::get_follower_id(int n) const {
    const auto* p = static_cast<const int32_t*>(followers.get(n));
    return p ? *p : 0;
}

Walker* Walker::get_follower(int n) const {
    return walker_array.get(get_follower_id(n));
}

void Walker::set_walking(uint8_t state) {
    if (walking == state) return;
    walking = state;
    if (state > 1) return;
    action = state;
    clip = 0;
    anim_start = sys.game_time - uint32_t(misc.random(6000));
}

void Walker::place_on_lane(const Road& piece, const RoadSegment& segment) {
    float dx = 0, dy = 0;
    heading = segment.heading_at(distance);
    get_offset(dx, dy, heading);
    x = segment.x_at(distance) + float(piece.cell_x) * 256 + dx;
    y = segment.y_at(distance) + float(piece.cell_y) * 256 + dy;
}

void Walker::init(const Road* piece, uint8_t walker_kind, int32_t visitor_id, int8_t lane_number) {
    visitor = visitor_id;
    const Visitor* v = get_visitor();
    if (v) city_id = v->city;
    kind = walker_kind;
    lane = lane_number;
    if (piece) {
        road = int16_t(piece->id);
        const RoadPiece* p = piece->get_walker_piece();
        const int count = p ? p->get_segment_count() : 0;
        if (lane == 0 && count > 0) lane = int8_t(misc.random(count) + 1);
        if (const RoadSegment* s = lane_of(*piece, lane)) place_on_lane(*piece, *s);
    }
    speed = misc.random_float(walker_array.speed_min, walker_array.speed_max);
    if (v && (v->look.body || v->look.unique_model)) look = v->look;
    choose_animation_set();
    set_walking(1);
    last_update = sys.game_time;
}

void Walker::choose_animation_set() {
    anim_set = look.animation_set();
}

void Walker::get_offset(float& dx, float& dy, float at_heading) {
    dx = dy = 0;
    Visitor* v = get_visitor();
    if (!v) return;
    Visitor* leader = v->get_leader();
    if (!leader) leader = v;
    const int size = v->in_party ? std::clamp(int(leader->party.count), 1, 4) : 1;
    if (!(flags & slot_mask)) {
        int slot = 0;
        if (v->in_party && v->party_member && size > 1) {
            slot = 1;
            for (int k = 0; k < leader->party.count && k < VisitorParty::max_members; ++k)
                if (const Visitor* m = visitor_array.get(leader->party.members[k]);
                    m && m->party_member && m->id < v->id)
                    ++slot;
        }
        flags = uint8_t((flags & ~slot_mask) | ((std::min(slot, 3) + 1) << 4));
    }
    const int slot = ((flags & slot_mask) >> 4) - 1;
    const Code code = formation[size - 1][slot][leader->id % 3];
    const float c = 32 * std::cos(at_heading * deg), s = 32 * std::sin(at_heading * deg);
    if (code.a == -1) dx += c / 2, dy += s / 2;
    if (code.a == 1) dx -= c / 2, dy -= s / 2;
    if (code.b == -1) dx -= s, dy += c;
}

void Walker::update_members() {
    float lx = 0, ly = 0;
    get_offset(lx, ly, heading);
    for (int n = 1; n <= get_follower_count(); ++n) {
        Walker* f = get_follower(n);
        if (!f) continue;
        f->road = road;
        f->lane = lane;
        f->distance = distance;
        f->heading = heading;
        f->set_walking(walking);
        float fx = 0, fy = 0;
        f->get_offset(fx, fy, heading);
        f->x = x - lx + fx;
        f->y = y - ly + fy;
    }
}

void Walker::register_at_door(int32_t door) {
    unregister_at_door();
    Item* item = item_array.get(door);
    ItemDoor* d = item ? item->as_door() : nullptr;
    if (!d) return;
    d->add_waiting(id);
    door_item = door;
}

void Walker::unregister_at_door() {
    if (!door_item) return;
    if (Item* item = item_array.get(door_item))
        if (ItemDoor* d = item->as_door()) d->remove_waiting(id);
    door_item = 0;
}

void Walker::push_route_lane(uint8_t lane_number, bool at_end) {
    if (route_count >= route_size) return;
    if (at_end) {
        route[route_count++] = lane_number;
        return;
    }
    for (int k = route_count; k > 0; --k) route[k] = route[k - 1];
    route[0] = lane_number;
    ++route_count;
}

uint8_t Walker::pop_route_lane(bool from_end) {
    if (route_count <= 0) return 0;
    --route_count;
    if (from_end) return route[route_count];
    const uint8_t first = route[0];
    for (int k = 0; k < route_count; ++k) route[k] = route[k + 1];
    return first;
}

void Walker::process() {
    const uint32_t now = sys.game_time;
    if (now - last_update < interval) return;
    const float step = float(now - last_update) * speed * 0.001f;
    last_update = now;
    const Visitor* v = get_visitor();
    if (v && firm_of(v->restaurant)) {
        interval = near_interval;
    } else {
        const uint32_t cap = city_id == city_view.city_id ? shown_interval_cap : other_interval_cap;
        if (interval <= cap) interval += 50;
    }
    if (entering_firm)
        process_move_to_restaurant(step);
    else if (flags & flag_leaving)
        process_move_from_restaurant_to_waiting_area(step);
    else if (flags & flag_to_road)
        process_move_from_waiting_area_to_road(step);
    else
        process_move(step);
}

bool Walker::test_door(const Road& next, int8_t next_lane) {
    const City* city = city_array.get(city_id);
    if (!city) return false;
    for (int n = city->get_firm_count(); n >= 1; --n) {
        Firm* f = city->get_firm(n);
        // The firm keeps its entrance lanes 0-based.
        if (!f || f->get_entrance_road() != next.id ||
            (f->get_entrance_lane(1) + 1 != next_lane && f->get_entrance_lane(2) + 1 != next_lane))
            continue;
        door_firm = int16_t(f->id);
        flags |= flag_door;
        f->get_door_position(door_x, door_y);
        return true;
    }
    return false;
}

bool Walker::test_entering(float old_x, float old_y) {
    Visitor* v = get_visitor();
    if (!v) return false;
    const bool has_target = firm_of(v->restaurant) != nullptr;
    if (!v->will_go && !has_target) return false;
    if (v->restaurant && v->restaurant != door_firm) return false;
    Firm* f = firm_of(door_firm);
    // Nobody would serve a guest in a restaurant the computer runs: its
    // people are not processed, so the guest would stay inside for good.
    if (!f || !f->is_open_for_customers() || f->is_ai_firm()) return false;
    const int facing = f->rotation;
    const bool along_x = facing == 0 || facing == 4;
    if (along_x ? !between(door_x, old_x, x) : !between(door_y, old_y, y)) return false;
    heading = facing == 0 ? 180.0f : facing == 2 ? 270.0f : facing == 4 ? 0.0f : 90.0f;
    if (along_x)
        x = door_x;
    else
        y = door_y;
    float dx = 0, dy = 0;
    get_offset(dx, dy, heading);
    x += dx;
    y += dy;
    target_x = door_x + dx;
    target_y = door_y + dy;
    switch (facing) {
        case 0:
            target_y += 64;
            break;
        case 2:
            target_x -= 64;
            break;
        case 4:
            target_y -= 64;
            break;
        default:
            target_x += 64;
            break;
    }
    register_at_door(f->get_door());
    entering_firm = door_firm;
    for (int n = 1; n <= get_follower_count(); ++n)
        if (Walker* w = get_follower(n)) w->entering_firm = door_firm;
    return true;
}

void Walker::process_move(float step) {
    if (kind == kind_follower) return;
    const Road* piece = road_of(road);
    const RoadSegment* seg = piece ? lane_of(*piece, lane) : nullptr;
    if (!seg) {
        walker_array.release_walker(id);
        return;
    }
    const int16_t start_road = road;
    const float old_x = x, old_y = y;
    if (distance + step < seg->length) {
        distance += step;
        place_on_lane(*piece, *seg);
    } else {
        const RoadPoint& end = seg->get_end();
        const float end_x = end.x + float(piece->cell_x) * 256;
        const float end_y = end.y + float(piece->cell_y) * 256;
        const float end_heading = end.heading;
        Road* next = piece->locate_mover(lane, false, true);
        int8_t next_lane = 0;
        if (route_count > 0)
            next_lane = int8_t(pop_route_lane(true));
        else if (next)
            next_lane = next->advance_mover(end_x, end_y, end_heading, false, true);
        const RoadSegment* next_seg = next ? lane_of(*next, next_lane) : nullptr;
        if (!next_seg) {
            // The network is open here.
            walker_array.release_walker(id);
            return;
        }
        bool door_found = false;
        bool blocked = false;
        if (next_seg->junction_flag)
            blocked = !traffic_light_array.can_walker_cross(next);
        else
            door_found = test_door(*next, next_lane);
        if (blocked) {
            distance = seg->length;
            place_on_lane(*piece, *seg);
            push_route_lane(uint8_t(next_lane), true);
            set_walking(0);
        } else {
            const float over = distance + step - seg->length;
            road = int16_t(next->id);
            lane = next_lane;
            distance = std::min(over, next_seg->length);
            place_on_lane(*next, *next_seg);
            set_walking(1);
        }
        if ((flags & flag_door) && test_entering(old_x, old_y)) {
            return_road = start_road;
            if (Firm* f = firm_of(door_firm)) f->add_arriving_party();
        }
        if (!door_found) flags &= uint8_t(~flag_door);
        if (kind == kind_leader) update_members();
        return;
    }
    if ((flags & flag_door) && test_entering(old_x, old_y)) {
        return_road = start_road;
        if (Firm* f = firm_of(door_firm)) f->add_arriving_party();
    }
    if (kind == kind_leader) update_members();
}

void Walker::process_move_to_restaurant(float step) {
    if (kind == kind_follower) return;
    const int h = int(std::lround(heading)) % 360;
    bool passed = false;
    switch (h) {
        case 0:
            y -= step;
            passed = y < target_y;
            break;
        case 90:
            x += step;
            passed = x > target_x;
            break;
        case 180:
            y += step;
            passed = y > target_y;
            break;
        default:
            x -= step;
            passed = x < target_x;
            break;
    }
    if (kind == kind_leader) update_members();
    if (passed) enter_restaurant();
}

void Walker::enter_restaurant() {
    Firm* f = firm_of(entering_firm);
    if (!f) return;
    unregister_at_door();
    Floor* floor = f->get_floor(f->get_first_storey());
    const float* m = floor ? floor->matrix : nullptr;
    auto become_customer = [&](Walker& w) {
        Visitor* v = w.get_visitor();
        if (!v || !floor || !m) return;
        // Into the floor's units: the inverse of its x, y transform.
        const float det = m[0] * m[5] - m[1] * m[4];
        if (det == 0) return;
        const float dx = w.x - m[12], dy = w.y - m[13];
        const float fx = (dx * m[5] - dy * m[4]) / det, fy = (dy * m[0] - dx * m[1]) / det;
        int16_t cx = 0, cy = 0;
        // Any room: the entrance may open straight into the dining room.
        if (!floor->get_best_passable_floor_location(int(fx / 16) - 1, int(fy / 16) - 1, cx, cy, -1, 10, 1))
            return;
        const int16_t unit_id = floor->add_unit(Unit::type_customer, cx, cy, UnitLook{}, v->id, 0);
        if (!unit_id) return;
        v->customer_unit = unit_id;
        if (Unit* u = unit_array.get(unit_id))
            if (UnitCustomer* c = u->as_customer()) c->set_return_road(return_road);
    };
    become_customer(*this);
    for (int n = get_follower_count(); n >= 1; --n)
        if (Walker* w = get_follower(n)) become_customer(*w);
    for (int n = get_follower_count(); n >= 1; --n) {
        if (Walker* w = get_follower(n)) {
            if (Visitor* v = w->get_visitor()) v->walker = 0;
            w->mark_for_deletion();
        }
        remove_follower(n);
    }
    if (Visitor* v = get_visitor()) v->walker = 0;
    mark_for_deletion();
}

bool Walker::step_to_target(float step) {
    if (heading == 90 || heading == 270) {
        if (reach(x, sign_x, step, target_x)) heading = sign_y < 0 ? 0.0f : 180.0f;
        return false;
    }
    if (!reach(y, sign_y, step, target_y)) return false;
    heading = sign_x < 0 ? 270.0f : 90.0f;
    return true;
}

void Walker::process_move_from_restaurant_to_waiting_area(float step) {
    if (walking) {
        if (step_to_target(step)) unregister_at_door();
        if (x == target_x && y == target_y) {
            stop_time = sys.game_time;
            const Firm* f = firm_of(leaving_firm);
            heading = f ? float(f->rotation) * 45.0f : heading;
            set_walking(0);
        }
        return;
    }
    if (kind == kind_follower) return;
    // The whole party must have stood here long enough.
    Visitor* v = get_visitor();
    if (!v) return;
    auto ready = [&](const Visitor& m) {
        const Walker* w = walker_array.get(m.walker);
        return w && (w->flags & flag_leaving) && !w->entering_firm && w->leaving_firm == leaving_firm &&
               !w->walking && sys.game_time - w->stop_time > gather_ms;
    };
    Visitor* leader = v->get_leader();
    if (v->in_party && leader) {
        const VisitorParty party = leader->party;
        // A member gone, or left with neither a seat inside nor a walker,
        // will never come out: waiting for it would hold the party here for
        // good, where nothing may call it back.
        for (int k = 0; k < party.count && k < VisitorParty::max_members; ++k) {
            const Visitor* m = visitor_array.get(party.members[k]);
            if (m && Visitor::is_out(*m) && !ready(*m)) return;
        }
        for (int k = 0; k < party.count && k < VisitorParty::max_members; ++k) {
            Visitor* m = visitor_array.get(party.members[k]);
            if (!m || !m->party_member || m->walker == id) continue;
            if (Walker* w = walker_array.get(m->walker)) {
                w->kind = kind_follower;
                add_follower(w->id);
            }
        }
        if (get_follower_count() > 0) kind = kind_leader;
    } else if (!ready(*v)) {
        return;
    }
    leave_waiting_area();
}

void Walker::leave_waiting_area() {
    auto start = [](Walker& w) {
        w.leaving_firm = 0;
        w.flags = uint8_t((w.flags & ~flag_leaving) | flag_to_road);
    };
    start(*this);
    for (int n = 1; n <= get_follower_count(); ++n)
        if (Walker* w = get_follower(n)) start(*w);
    const City* city = city_array.get(city_id);
    const int cx = get_cell_x(), cy = get_cell_y();
    Occupier* o = city && cx >= 0 && cy >= 0 && cx < city->width && cy < city->height
                      ? occupier_array.get(*city->get_cell(int16_t(cx), int16_t(cy)))
                      : nullptr;
    Road* piece = o ? o->as_road() : nullptr;
    if (!piece) piece = road_of(return_road);
    const RoadPiece* lanes = piece ? piece->get_walker_piece() : nullptr;
    if (!lanes) return;
    int best = 0;
    float best_d = 0, end_x = 0, end_y = 0, end_heading = 0;
    for (int n = lanes->get_segment_count(); n >= 1; --n) {
        if (piece->locate_mover(int8_t(n), false, true) == piece) continue;
        const RoadSegment* s = lanes->get_segment(n);
        const RoadPoint& end = s->get_end();
        const float ex = end.x + float(piece->cell_x) * 256;
        const float ey = end.y + float(piece->cell_y) * 256;
        const float d = (ex - x) * (ex - x) + (ey - y) * (ey - y);
        if (best == 0 || d < best_d) {
            best = n, best_d = d;
            end_x = ex, end_y = ey, end_heading = end.heading;
        }
    }
    if (best == 0) return;
    // The piece half a cell beyond that end point.
    const float bx = end_x + 128 * std::sin(end_heading * deg),
                by = end_y - 128 * std::cos(end_heading * deg);
    Road* next = nullptr;
    if (city && bx >= 0 && by >= 0 && int(bx / 256) < city->width && int(by / 256) < city->height) {
        Occupier* n = occupier_array.get(*city->get_cell(int16_t(bx / 256), int16_t(by / 256)));
        next = n ? n->as_road() : nullptr;
    }
    if (!next) return;
    const int8_t next_lane = next->advance_mover(end_x, end_y, end_heading, false, true);
    road = int16_t(next->id);
    lane = next_lane;
    sign_x = int8_t(end_x < x ? -1 : 1);
    sign_y = int8_t(end_y < y ? -1 : 1);
    // A heading against the needed sign on its axis turns round.
    const int h = int(std::lround(heading)) % 360;
    if ((h == 0 && sign_y > 0) || (h == 180 && sign_y < 0) || (h == 90 && sign_x < 0) ||
        (h == 270 && sign_x > 0))
        heading = float((h + 180) % 360);
    float dx = 0, dy = 0;
    get_offset(dx, dy, end_heading);
    target_x = end_x + dx;
    target_y = end_y + dy;
    resume_heading = end_heading;
    distance = 0;
    set_walking(1);
    for (int n = 1; n <= get_follower_count(); ++n)
        if (Walker* w = get_follower(n)) w->set_walking(1);
}

void Walker::process_move_from_waiting_area_to_road(float step) {
    if (kind == kind_follower) return;
    step_to_target(step);
    if (x == target_x && y == target_y) {
        heading = resume_heading;
        flags &= uint8_t(~flag_to_road);
        for (int n = 1; n <= get_follower_count(); ++n)
            if (Walker* w = get_follower(n)) w->flags &= uint8_t(~flag_to_road);
    }
    if (kind == kind_leader) update_members();
}

void Walker::pack(uint8_t* out) const {
    std::fill(out, out + record_bytes, uint8_t(0));
    le::put_u32(out + 0, uint32_t(id));
    le::put_u32(out + 4, uint32_t(visitor));
    le::put_u16(out + 8, uint16_t(city_id));
    out[10] = flags;
    le::put_u16(out + 11, uint16_t(road));
    out[13] = uint8_t(lane);
    le::put_f32(out + 14, distance);
    le::put_f32(out + 18, x);
    le::put_f32(out + 22, y);
    le::put_f32(out + 26, z);
    le::put_f32(out + 30, speed);
    le::put_f32(out + 34, heading);
    std::copy(route, route + route_size, out + 38);
    out[43] = uint8_t(route_count);
    le::put_u16(out + 44, uint16_t(door_firm));
    le::put_f32(out + 46, door_x);
    le::put_f32(out + 50, door_y);
    le::put_u16(out + 54, uint16_t(entering_firm));
    le::put_f32(out + 56, target_x);
    le::put_f32(out + 60, target_y);
    le::put_f32(out + 64, resume_heading);
    le::put_u16(out + 68, uint16_t(return_road));
    out[70] = uint8_t(sign_x);
    out[71] = uint8_t(sign_y);
    le::put_u32(out + 72, stop_time);
    le::put_u32(out + 76, anim_start);
    le::put_u32(out + 80, last_update);
    le::put_u32(out + 84, interval);
    le::put_u32(out + 88, uint32_t(reserved));
    le::put_u16(out + 92, uint16_t(leaving_firm));
    le::put_u32(out + 94, uint32_t(door_item));
    le::put_u32(out + 98, uint32_t(anim_set));
    look.pack(out + 102);
    le::put_u32(out + 121, uint32_t(body_actor));
    le::put_u32(out + 125, uint32_t(head_actor));
    out[129] = kind;
    out[130] = walking;
    le::put_u16(out + 131, uint16_t(action));
    le::put_u16(out + 133, uint16_t(clip));
}

void Walker::unpack(const uint8_t* in) {
    id = le::get_i32(in + 0);
    visitor = le::get_i32(in + 4);
    city_id = le::get_i16(in + 8);
    flags = in[10];
    road = le::get_i16(in + 11);
    lane = int8_t(in[13]);
    distance = le::get_f32(in + 14);
    x = le::get_f32(in + 18);
    y = le::get_f32(in + 22);
    z = le::get_f32(in + 26);
    speed = le::get_f32(in + 30);
    heading = le::get_f32(in + 34);
    std::copy(in + 38, in + 43, route);
    route_count = int8_t(std::clamp(int(int8_t(in[43])), 0, route_size));
    door_firm = le::get_i16(in + 44);
    door_x = le::get_f32(in + 46);
    door_y = le::get_f32(in + 50);
    entering_firm = le::get_i16(in + 54);
    target_x = le::get_f32(in + 56);
    target_y = le::get_f32(in + 60);
    resume_heading = le::get_f32(in + 64);
    return_road = le::get_i16(in + 68);
    sign_x = int8_t(in[70]);
    sign_y = int8_t(in[71]);
    stop_time = le::get_u32(in + 72);
    anim_start = le::get_u32(in + 76);
    last_update = le::get_u32(in + 80);
    interval = le::get_u32(in + 84);
    reserved = 0;
    leaving_firm = le::get_i16(in + 92);
    door_item = le::get_i32(in + 94);
    anim_set = 0;
    look.unpack(in + 102);
    body_actor = head_actor = 0;
    kind = in[129];
    const int16_t stored_action = le::get_i16(in + 131);
    walking = in[130];
    clip = le::get_i16(in + 133);
    action = stored_action;
    if (stored_action < 1) {
        walking = 1;  // so that the stand below takes
        set_walking(0);
    } else if (stored_action > 2) {
        walking = 0;
        set_walking(1);
    }
}
