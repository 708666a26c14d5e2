// The city editor's road network check and one-way lane repair. The check
// walks every road of the city in three passes (connections, one-way lanes,
// bridge edge heights) and counts failing tests; the caller steps through
// them by the skip index. The repair turns one lane end that faces a lane
// end of the same kind and replaces that road with the corrected piece.
#include "city/City.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"

namespace {

constexpr int32_t error_connection = 3;
constexpr int32_t error_direction = 4;
constexpr int32_t error_bridge_height = 6;

constexpr int32_t one_way_bits = road_code::entry_lane | road_code::exit_lane;

// A road's footprint and the city's size, in cells.
struct Frame {
    int x, y, x2, y2, w, h;
};

Frame frame_of(const Road& r, const City& c) {
    return {r.cell_x, r.cell_y, r.get_x2(), r.get_y2(), c.width, c.height};
}

enum Side { north, east, south, west };

// The side's bound test: the row or column beyond the footprint lies in the map.
bool beyond_in_map(const Frame& f, Side s) {
    switch (s) {
        case north:
            return f.y - 1 >= 0;
        case east:
            return f.x2 + 1 <= f.w - 1;
        case south:
            return f.y2 + 1 <= f.h - 1;
        case west:
            return f.x - 1 >= 0;
    }
    return false;
}

struct Cell {
    int x, y;
};

// A footprint that leaves the map (a damaged map file) never reads beyond it.
bool in_map(const City& c, Cell p) {
    return p.x >= 0 && p.y >= 0 && p.x < c.width && p.y < c.height;
}

// The cell just beyond side s of a footprint, beside its first column or
// row (x, y), or beside its last (x2, y2) when `far_end` is set.
Cell beyond(const Frame& f, Side s, bool far_end) {
    const int along_x = far_end ? f.x2 : f.x, along_y = far_end ? f.y2 : f.y;
    switch (s) {
        case north:
            return {along_x, f.y - 1};
        case east:
            return {f.x2 + 1, along_y};
        case south:
            return {along_x, f.y2 + 1};
        case west:
            return {f.x - 1, along_y};
    }
    return {};
}

// The two-way test looks beside the footprint's first column or row; the
// lane tests where the lanes of the north and east sides leave it, at its
// last; the bridge edges beside the last column or row of the south and
// west sides.
Cell two_way_probe(const Frame& f, Side s) {
    return beyond(f, s, false);
}
Cell lane_probe(const Frame& f, Side s) {
    return beyond(f, s, s == north || s == east);
}
Cell bridge_probe(const Frame& f, Side s) {
    return beyond(f, s, s == south || s == west);
}

// Side bits of each group: two-way, size-2 join, entry, exit.
constexpr int32_t side_bit(Side s, int group) {
    return int32_t(1) << (4 * (group == 0 ? 0 : group + 2) + int(s));
}
constexpr int32_t side_bits_in(Side s, int first_group, int last_group) {
    int32_t bits = 0;
    for (int g = first_group; g <= last_group; ++g) bits |= side_bit(s, g);
    return bits;
}
constexpr Side opposite(Side s) {
    return Side((int(s) + 2) % 4);
}

constexpr Side sides[] = {north, east, south, west};

enum Lane { entry = 2, exit_ = 3 };

// The one-way bits in the order they are tested: per side, entry then exit.
struct LaneBit {
    Side side;
    Lane lane;
    int32_t bit() const { return side_bit(side, lane); }
};
constexpr LaneBit lane_bits[] = {{north, entry}, {north, exit_}, {east, entry}, {east, exit_},
                                 {south, entry}, {south, exit_}, {west, entry}, {west, exit_}};
constexpr Lane other(Lane l) {
    return l == entry ? exit_ : entry;
}

}  // namespace

bool City::check_road_system(int16_t& road_id, int32_t& error, int16_t skip) const {
    int failures_left = skip;
    // True when this failure is the one asked for.
    auto fail = [&] { return --failures_left < 0; };
    auto road_at = [&](Cell c) -> const Road* { return in_map(*this, c) ? get_road_on(c.x, c.y) : nullptr; };

    // Connections.
    for (int n = get_road_count(); n >= 1; --n) {
        const Road* r = get_road(n);
        if (!r) continue;
        road_id = r->id;
        error = error_connection;
        const Frame f = frame_of(*r, *this);
        const int size = r->get_size_x();
        for (Side s : sides) {
            if (!(r->code & side_bit(s, 0))) continue;
            bool ok = false;
            if (beyond_in_map(f, s))
                if (const Road* o = road_at(two_way_probe(f, s))) {
                    const Frame g = frame_of(*o, *this);
                    const bool aligned = s == north   ? g.x == f.x
                                         : s == east  ? g.y == f.y
                                         : s == south ? g.x2 == f.x2
                                                      : g.y2 == f.y2;
                    const int other_size = o->get_size_x();
                    const Side back = opposite(s);
                    if (aligned && other_size == size)
                        ok = (o->code & side_bit(back, 0)) != 0;
                    else if (aligned && other_size == 2 * size)
                        ok = (o->code & side_bits_in(back, 1, 3)) != 0;
                }
            if (!ok && fail()) return false;
        }
        for (Side s : sides) {
            if (!(r->code & side_bits_in(s, 1, 3))) continue;
            const bool ok = beyond_in_map(f, s) && road_at(lane_probe(f, s));
            if (!ok && fail()) return false;
        }
    }

    // One-way lanes of single cells continue into their neighbours.
    for (int n = get_road_count(); n >= 1; --n) {
        const Road* r = get_road(n);
        if (!r || r->get_size_x() != 1) continue;
        road_id = r->id;
        error = error_direction;
        const Frame f = frame_of(*r, *this);
        for (const LaneBit& lb : lane_bits) {
            if (!(r->code & lb.bit())) continue;
            const Road* o = beyond_in_map(f, lb.side) ? road_at(two_way_probe(f, lb.side)) : nullptr;
            const bool ok = o && (o->code & side_bit(opposite(lb.side), other(lb.lane)));
            if (!ok && fail()) return false;
        }
    }

    // Bridge edges meet their neighbours at the same heights.
    for (int n = get_road_count(); n >= 1; --n) {
        Road* r = get_road(n);
        if (!r) continue;
        const BridgePiece* b = r->as_bridge();
        if (!b) continue;
        road_id = r->id;
        error = error_bridge_height;
        const Frame f = frame_of(*r, *this);
        for (Side s : sides) {
            if (!(r->code & side_bits_in(s, 0, 3)) || !beyond_in_map(f, s)) continue;
            const Road* o = road_at(bridge_probe(f, s));
            if (!o) continue;
            // The shared edge's vertices, from its east or south end.
            const bool along_x = s == north || s == south;
            const int fixed = s == north ? f.y : s == east ? f.x2 + 1 : s == south ? f.y2 + 1 : f.x;
            const int from = along_x ? f.x2 + 1 : f.y2 + 1, to = along_x ? f.x : f.y;
            for (int i = from; i >= to; --i) {
                const int16_t vx = int16_t(along_x ? i : fixed), vy = int16_t(along_x ? fixed : i);
                const float mine = b->get_height_at(vx, vy), theirs = o->get_height_at(vx, vy);
                if (mine != theirs && fail()) return false;
            }
        }
    }
    return true;
}

bool City::fix_road_system() {
    for (int n = get_road_count(); n >= 1; --n) {
        Road* r = get_road(n);
        if (!r || RoadPiece::is_straight(r->code) || !(r->code & one_way_bits)) continue;
        const Frame f = frame_of(*r, *this);
        int32_t c = r->code;
        for (const LaneBit& lb : lane_bits) {
            if (!(r->code & lb.bit()) || !beyond_in_map(f, lb.side)) continue;
            const Cell p = lane_probe(f, lb.side);
            const Road* o = in_map(*this, p) ? get_road_on(p.x, p.y) : nullptr;
            // Two lane ends of the same kind face each other: turn this one.
            if (o && (o->code & side_bit(opposite(lb.side), lb.lane)))
                c = (c ^ lb.bit()) | side_bit(lb.side, other(lb.lane));
        }
        if (c == r->code || !road_res.find_car_piece(c)) continue;

        const int16_t x = r->cell_x, y = r->cell_y;
        const BridgePiece* old_bridge = r->as_bridge();
        const bool bridge = old_bridge != nullptr;
        float heights[4] = {};
        if (bridge)
            for (int i = 0; i < 4; ++i) heights[i] = old_bridge->heights[i];
        occupier_array.remove(r->id);
        if (bridge) {
            // The removal freed an id, so the array takes the new piece.
            if (Occupier* added = occupier_array.get(occupier_array.add_bridge(id, x, y, c)))
                if (BridgePiece* b = added->as_bridge())
                    b->set_corner_heights(heights[0], heights[1], heights[2], heights[3]);
        } else {
            occupier_array.add_road(id, x, y, c);
        }
        return true;
    }
    return false;
}
