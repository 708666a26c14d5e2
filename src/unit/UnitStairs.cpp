// A person on a staircase: each stair action is one leg along the waypoint
// paths, climbing or descending, turning at the landing; the last leg
// changes the floor. Restaurants in the background jump to the end.
#include <cmath>

#include "core/data/GamePlayRes.h"
#include "core/values/ByteAngle.h"
#include "engine/math/Math3D.h"
#include "firm/Firm.h"
#include "interior/Floor.h"
#include "interior/items/ItemPlacement.h"
#include "unit/Unit.h"
#include "unit/UnitOrders.h"
#include "unit/UnitStairs.h"

const StairPoint stair_path_up[stair_waypoints] = {
    {80, 0, 0, 4}, {80, 80, 64, 4}, {80, 96, 64, 4}, {48, 96, 64, 6}, {48, 80, 64, 0}, {48, 0, 160, 0},
};
const StairPoint stair_path_down[stair_waypoints] = {
    {16, 0, 0, 4},      {16, 80, -96, 4},  {16, 128, -96, 4},
    {112, 128, -96, 2}, {112, 80, -96, 0}, {112, 0, -160, 0},
};
const StairPoint stair_path_down_below[stair_waypoints] = {
    {16, 0, 160, 4}, {16, 80, 64, 4}, {16, 128, 64, 4}, {112, 128, 64, 2}, {112, 80, 64, 0}, {112, 0, 0, 0},
};

namespace {

constexpr float half_width = 64, half_depth = 72;
constexpr float storey_height = 160;

struct StairFactors {
    bool read = false;
    float up = 1, down = 1;
};
StairFactors stair_factors;

const StairFactors& factors() {
    if (!stair_factors.read) {
        stair_factors.up = game_play_res.get_float("UNIT", "UPSTAIR");
        stair_factors.down = game_play_res.get_float("UNIT", "DOWNSTAI");
        stair_factors.read = true;
    }
    return stair_factors;
}

Vector3 turned(float x, float y, float angle) {
    Matrix r;
    matrix_rotation_z(&r, angle);
    Vector3 v{x, y, 0};
    Vector3 out;
    vector_transform(out, v, r);
    return out;
}

// A leg to a waypoint: its path and waypoint, whether it is a flight and
// whether the unit turns first.
struct Leg {
    const StairPoint* path = nullptr;
    int waypoint = 0;
    bool up = false;
};

bool waypoint_leg(int32_t action, Leg& out) {
    struct Range {
        int32_t first;
        const StairPoint* path;
        bool up;
    };
    static const Range ranges[] = {{40, stair_path_up, true},
                                   {47, stair_path_down, false},
                                   {54, stair_path_up, true},
                                   {61, stair_path_down_below, false}};
    for (const Range& r : ranges)
        if (action >= r.first && action < r.first + stair_waypoints) {
            out = {r.path, int(action - r.first), r.up};
            return true;
        }
    return false;
}

StairPoint offset_by_cell(StairPoint p, int cx, int cy) {
    p.x += float(cx * Unit::cell_size);
    p.y += float(cy * Unit::cell_size);
    return p;
}

}  // namespace

float stair_up_factor() {
    return factors().up;
}

float stair_down_factor() {
    return factors().down;
}

void forget_stair_factors() {
    stair_factors = StairFactors{};
}

StairPoint stair_point_to_world(const StairPoint& p, uint8_t d) {
    StairPoint out = p;
    out.direction = uint8_t((p.direction + d) % 8);
    if (d != 2 && d != 4 && d != 6) return out;
    const float angle = float(d / 2) * 3.14159265358979f / 2;
    const Vector3 q = turned(p.x - half_width, p.y - half_depth, angle);
    const Vector3 h = turned(half_width, half_depth, angle);
    out.x = q.x + std::fabs(h.x);
    out.y = q.y + std::fabs(h.y);
    return out;
}

StairPoint stair_direction_vector(const StairPoint& from, const StairPoint& to, float step) {
    const float d = stair_distance(from, to);
    StairPoint v;
    if (d > 0) {
        v.x = (to.x - from.x) / d * step;
        v.y = (to.y - from.y) / d * step;
        v.z = (to.z - from.z) / d * step;
    }
    return v;
}

float stair_distance(const StairPoint& a, const StairPoint& b) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int Unit::step_stairs() {
    const float s = get_step_length();
    ItemPlacement p;
    get_destination_placement(p);
    const int cx = p.x1, cy = p.y1;
    const uint8_t d = p.facing;
    const Firm* firm = get_firm();
    const bool background = firm && firm->get_process_mode() == 2;
    if (background) {
        if (destination.order == ORDER_USE_STAIR_UP && action.id != 46) set_action(UnitAction(46));
        if (destination.order == ORDER_USE_STAIR_DOWN && action.id != 53) set_action(UnitAction(53));
    }
    const StairPoint here{pos_x + 16, pos_y + 16, pos_z, 0};
    const auto put_at = [this](const StairPoint& t) {
        pos_x = t.x - 16;
        pos_y = t.y - 16;
        pos_z = t.z;
    };
    const auto walk = [&](const StairPoint& from, const StairPoint& t, float step) {
        if (stair_distance(here, t) < step) {
            put_at(t);
            return true;
        }
        const StairPoint v = stair_direction_vector(from, t, step);
        pos_x += v.x;
        pos_y += v.y;
        pos_z += v.z;
        return false;
    };

    Leg leg;
    if (waypoint_leg(action.id, leg)) {
        const StairPoint t = offset_by_cell(stair_point_to_world(leg.path[leg.waypoint], d), cx, cy);
        if (background) {
            put_at(t);
            direction = uint8_t(t.direction * 32);
            return 1;
        }
        if (leg.waypoint == 3 || leg.waypoint == 4) {
            const uint8_t wanted = uint8_t(t.direction * 32);
            if (direction != wanted) {
                ByteAngle f(direction);
                f.turn_towards(ByteAngle(wanted), turn_step);
                direction = f.get();
                return 0;
            }
        }
        const bool flight = leg.waypoint == 1 || leg.waypoint == 5;
        const float step = s * (flight ? (leg.up ? stair_up_factor() : stair_down_factor()) : 1.0f);
        const StairPoint from =
            leg.waypoint == 0 ? here
                              : offset_by_cell(stair_point_to_world(leg.path[leg.waypoint - 1], d), cx, cy);
        if (!walk(from, t, step)) return 0;
        direction = uint8_t(t.direction * 32);
        return 1;
    }

    // The exit legs: onto the staircase's use point for the stair order.
    const int32_t a = action.id;
    if (a != 46 && a != 53 && a != 60 && a != 67) return 0;
    const bool going_up = a == 46 || a == 60;
    int16_t ex = 0, ey = 0;
    uint8_t ed = 0;
    p.get_use_point(going_up ? 1 : 3, 2, 2, &ex, &ey, &ed,
                    going_up ? ORDER_USE_STAIR_UP : ORDER_USE_STAIR_DOWN, unit_number);
    const float z = going_up ? storey_height : a == 53 ? -storey_height : 0;
    const StairPoint t{float(ex * cell_size + 16), float(ey * cell_size + 16), z, ed};
    if (!background && !walk(here, t, s)) return 0;
    direction = uint8_t(ed * 32);
    const Floor* f = get_floor();
    const int16_t storey = f ? f->storey : 0;
    switch (a) {
        case 46:
            return move_to_firm_floor(int16_t(storey + 1), ex, ey) ? 1 : 0;
        case 53:
            return move_to_firm_floor(int16_t(storey - 1), ex, ey) ? 1 : 0;
        case 67:
            set_position(floor_id, ex, ey);
            return 1;
        default:
            return 1;
    }
}
