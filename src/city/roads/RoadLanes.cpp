// The lanes and walker paths of every road piece, produced from the layout
// rules of each family: a family is described in one orientation and turned
// a quarter at a time for the others, then its segments are put in their
// fixed order (segment numbers decide which random draw picks which lane).
#include <algorithm>
#include <new>
#include <vector>

#include "city/roads/RoadRes.h"
#include "core/memory/Mem.h"

namespace {

enum Side : int { N = 1, E = 2, S = 4, W = 8 };
constexpr int all_sides[] = {N, E, S, W};

int turn_cw(int side) {
    return side == W ? N : side << 1;
}
int turn_ccw(int side) {
    return side == N ? W : side >> 1;
}
int opposite(int side) {
    return turn_cw(turn_cw(side));
}
// Sides of a mask turned a quarter clockwise.
int turn_sides(int sides) {
    return ((sides << 1) | (sides >> 3)) & 0xF;
}
int32_t turn_code(int32_t code) {
    int32_t out = code & ~int32_t(0xFFF00F | 0xF000);
    for (int shift : {0, 12, 16, 20}) out |= turn_sides((code >> shift) & 0xF) << shift;
    return out;
}

struct Pt {
    int x, y;
    bool operator==(const Pt& o) const { return x == o.x && y == o.y; }
};

// A path from a to b, straight or about c.
struct Path {
    bool arc;
    Pt a, b, c;
    uint8_t flag;
};

Path line(Pt a, Pt b, uint8_t flag = 0) {
    return {false, a, b, {0, 0}, flag};
}
Path arc(Pt c, Pt a, Pt b, uint8_t flag = 0) {
    return {true, a, b, c, flag};
}
Path reversed(const Path& p) {
    return {p.arc, p.b, p.a, p.c, p.flag};
}

Pt turn_point(Pt p, int extent) {
    return {extent - p.y, p.x};
}
Path turned(const Path& p, int extent, int quarters = 1) {
    Path t = p;
    for (int i = 0; i < quarters; ++i) {
        t.a = turn_point(t.a, extent);
        t.b = turn_point(t.b, extent);
        t.c = turn_point(t.c, extent);
    }
    return t;
}
// Mirrors across the north-west to south-east diagonal.
Path transposed(const Path& p) {
    return {p.arc, {p.a.y, p.a.x}, {p.b.y, p.b.x}, {p.c.y, p.c.x}, p.flag};
}

// The angle of p seen from c, measured like a heading; the axis directions only.
int angle_of(Pt c, Pt p) {
    if (p.x > c.x) return 90;
    if (p.x < c.x) return 270;
    return p.y < c.y ? 0 : 180;
}
// Start and end angles; the quarter north-west of the centre uses 360.
void arc_angles(const Path& p, int& a0, int& a1) {
    a0 = angle_of(p.c, p.a);
    a1 = angle_of(p.c, p.b);
    if (a0 == 0 && a1 == 270) a0 = 360;
    if (a1 == 0 && a0 == 270) a1 = 360;
}
int radius_of(const Path& p) {
    return std::max(std::abs(p.a.x - p.c.x), std::abs(p.a.y - p.c.y));
}

using Paths = std::vector<Path>;

void append(Paths& to, const Paths& from) {
    to.insert(to.end(), from.begin(), from.end());
}
Paths turned(const Paths& ps, int extent, int quarters) {
    Paths out;
    for (const Path& p : ps) out.push_back(turned(p, extent, quarters));
    return out;
}

// A two-way path as its forward segment and then its reverse. Forward is
// along increasing x or y for a line, with decreasing angle for an arc.
void both_ways(Paths& to, Path p) {
    bool forward;
    if (p.arc) {
        int a0, a1;
        arc_angles(p, a0, a1);
        forward = a1 < a0;
    } else {
        forward = p.b.x > p.a.x || p.b.y > p.a.y;
    }
    if (!forward) p = reversed(p);
    to.push_back(p);
    to.push_back(reversed(p));
}
// Both ways, the given direction first.
void both_ways_as_given(Paths& to, const Path& p) {
    to.push_back(p);
    to.push_back(reversed(p));
}

// Pieces come from the tracked allocator; their 1,568 small segments from
// the ordinary heap, which keeps the start-up short.
template <class T, class... A>
T* make(A... args) {
    return new (mem_add(sizeof(T))) T(args...);
}

RoadPiece* make_piece(int32_t code, const Paths& paths) {
    std::vector<RoadSegment*> segments;
    for (const Path& p : paths) {
        if (p.arc) {
            int a0, a1;
            arc_angles(p, a0, a1);
            segments.push_back(
                new RoadArc(float(p.c.x), float(p.c.y), float(radius_of(p)), float(a0), float(a1), p.flag));
        } else {
            segments.push_back(new RoadLine(float(p.a.x), float(p.a.y), float(p.b.x), float(p.b.y), p.flag));
        }
    }
    segments.push_back(nullptr);
    return make<RoadPiece>(code, segments.data());
}

class PieceList {
  public:
    void add(int32_t code, const Paths& paths) { pieces.push_back(make_piece(code, paths)); }
    void hand_to_cars() { road_res.add_car_pieces(terminated()); }
    void hand_to_walkers() { road_res.add_walker_pieces(terminated()); }

  private:
    RoadPiece* const* terminated() {
        pieces.push_back(nullptr);
        return pieces.data();
    }
    std::vector<RoadPiece*> pieces;
};

// The corner between two adjacent sides, in a frame of `extent` units.
Pt corner(int a, int b, int extent) {
    const int s = a | b;
    return {s & E ? extent : 0, s & S ? extent : 0};
}
// Corner order north-west, north-east, south-west, south-east.
int corner_rank(Pt c) {
    return (c.y ? 2 : 0) + (c.x ? 1 : 0);
}

// Every code of size 1: a non-empty set of entries and a disjoint non-empty
// set of exits.
std::vector<int32_t> size1_codes() {
    std::vector<int32_t> codes;
    for (int entries = 1; entries < 16; ++entries)
        for (int exits = 1; exits < 16; ++exits)
            if ((entries & exits) == 0) codes.push_back(0x10 | entries << 16 | exits << 20);
    return codes;
}

// ---- car pieces of size 1: one lane on the middle of the tile ----

Pt side_middle(int side) {
    switch (side) {
        case N:
            return {128, 0};
        case E:
            return {256, 128};
        case S:
            return {128, 256};
        default:
            return {0, 128};
    }
}

Path size1_lane(int from, int to) {
    if (to == opposite(from)) return line(side_middle(from), side_middle(to));
    return arc(corner(from, to, 256), side_middle(from), side_middle(to));
}

struct Movement {
    int from, to;
};

struct Size1Order {
    int32_t code;
    Movement order[4];
};

// Pieces whose lanes do not follow the general order.
const Size1Order size1_orders[] = {
    {0x520010, {{E, S}, {E, N}}},
    {0x250010, {{S, E}, {N, E}}},
    {0xC30010, {{E, W}, {N, S}, {N, W}, {E, S}}},
    {0x960010, {{S, N}, {E, W}, {E, N}, {S, W}}},
    {0x3C0010, {{S, N}, {W, E}, {W, N}, {S, E}}},
    {0x690010, {{W, E}, {N, S}, {W, S}, {N, E}}},
};

Paths car_lanes_size1(int32_t code) {
    const int entries = code >> 16 & 0xF, exits = code >> 20 & 0xF;
    Paths paths;
    for (const Size1Order& o : size1_orders)
        if (o.code == code) {
            for (const Movement& m : o.order)
                if (m.from) paths.push_back(size1_lane(m.from, m.to));
            return paths;
        }
    Paths turns;
    for (int a : all_sides)
        for (int b : all_sides)
            if ((entries & a) && (exits & b)) (b == opposite(a) ? paths : turns).push_back(size1_lane(a, b));
    std::stable_sort(turns.begin(), turns.end(),
                     [](const Path& p, const Path& q) { return corner_rank(p.c) < corner_rank(q.c); });
    append(paths, turns);
    return paths;
}

void build_car_pieces_size1() {
    PieceList list;
    for (int32_t code : size1_codes()) list.add(code, car_lanes_size1(code));
    list.hand_to_cars();
}

// ---- car pieces of sizes 2 and 4: two-way roads, traffic on the left ----

// Lanes by their distance from the end of the side at the mover's left.
const int lanes2[] = {112, 208};
const int lanes4[] = {272, 368, 464};

Pt lane_entry(int side, int d, int extent) {
    switch (side) {
        case N:
            return {extent - d, 0};
        case E:
            return {extent, extent - d};
        case S:
            return {d, extent};
        default:
            return {0, d};
    }
}
Pt lane_exit(int side, int d, int extent) {
    switch (side) {
        case N:
            return {d, 0};
        case E:
            return {extent, d};
        case S:
            return {extent - d, extent};
        default:
            return {0, extent - d};
    }
}

// The mover's left side when it enters through `side`.
int left_of(int side) {
    return turn_cw(side);
}
int right_of(int side) {
    return turn_ccw(side);
}

Path movement(int from, int to, int d, int extent, uint8_t flag) {
    const Pt a = lane_entry(from, d, extent), b = lane_exit(to, d, extent);
    if (to == opposite(from)) return line(a, b, flag);
    return arc(corner(from, to, extent), a, b, flag);
}

bool is_north_south(const Path& p) {
    return p.a.x == p.b.x;
}
// x of a north-south line, y of an east-west one.
int cross_coordinate(const Path& p) {
    return is_north_south(p) ? p.a.x : p.a.y;
}

enum Move : int { left = 1, straight = 2, right = 4 };

// The movements of each lane (outer first) by the movements open from its
// entry side.
struct LaneMoves {
    int open;
    int size2[2];
    int size4[3];
};
const LaneMoves lane_moves[] = {
    {left | straight | right, {left, left | straight | right}, {left, left | straight, straight | right}},
    {straight | right, {straight, straight | right}, {straight, straight | right, right}},
    {left | right, {left, left | right}, {left, left | right, right}},
    {left | straight, {left, left | straight}, {left, left | straight, straight}},
};

Paths car_lanes_two_way(int32_t code) {
    const int size = RoadRes::get_piece_size(code), extent = 256 * size;
    const int open = code & 0xF;
    const int* lanes = size == 2 ? lanes2 : lanes4;
    const int lane_count = size == 2 ? 2 : 3;
    const bool increasing = size == 4;
    Paths paths;
    if (RoadPiece::is_straight(code) || RoadPiece::is_bend(code)) {
        for (int a : all_sides) {
            if (!(open & a)) continue;
            const int b = open & ~a;
            for (int i = 0; i < lane_count; ++i) paths.push_back(movement(a, b, lanes[i], extent, 0));
        }
        auto key = [&](const Path& p) { return p.arc ? radius_of(p) : cross_coordinate(p); };
        std::stable_sort(paths.begin(), paths.end(), [&](const Path& p, const Path& q) {
            return increasing ? key(p) < key(q) : key(p) > key(q);
        });
        return paths;
    }
    Paths lines, turns;
    for (int a : all_sides) {
        if (!(open & a)) continue;
        const int targets[] = {left_of(a), opposite(a), right_of(a)};
        int moves_open = 0;
        for (int m = 0; m < 3; ++m)
            if (open & targets[m]) moves_open |= 1 << m;
        const LaneMoves* row = nullptr;
        for (const LaneMoves& r : lane_moves)
            if (r.open == moves_open) row = &r;
        for (int i = 0; i < lane_count; ++i) {
            const int moves = size == 2 ? row->size2[i] : row->size4[i];
            for (int m = 0; m < 3; ++m)
                if (moves & 1 << m)
                    (m == 1 ? lines : turns).push_back(movement(a, targets[m], lanes[i], extent, 1));
        }
    }
    const bool lines_increasing = increasing || code == 0x27;
    std::stable_sort(lines.begin(), lines.end(), [&](const Path& p, const Path& q) {
        if (is_north_south(p) != is_north_south(q)) return is_north_south(p);
        return lines_increasing ? cross_coordinate(p) < cross_coordinate(q)
                                : cross_coordinate(p) > cross_coordinate(q);
    });
    std::stable_sort(turns.begin(), turns.end(), [](const Path& p, const Path& q) {
        if (corner_rank(p.c) != corner_rank(q.c)) return corner_rank(p.c) < corner_rank(q.c);
        return radius_of(p) < radius_of(q);
    });
    append(paths, lines);
    append(paths, turns);
    return paths;
}

// The two-way codes of a size: bends, straights, three- and four-way shapes.
std::vector<int32_t> two_way_codes(int size_bit) {
    std::vector<int32_t> codes;
    for (int sides = 1; sides < 16; ++sides)
        if (__builtin_popcount(unsigned(sides)) >= 2) codes.push_back(size_bit | sides);
    return codes;
}

// Sides in the order north, east, south, west and the quarter turns from north.
int quarters_from_north(int side) {
    return side == N ? 0 : side == E ? 1 : side == S ? 2 : 3;
}

int32_t turn_code(int32_t code, int quarters) {
    for (int i = 0; i < quarters; ++i) code = turn_code(code);
    return code;
}

// Lines in a group kept together, ordered among the groups by the cross
// coordinate of the first.
void sort_lane_groups(std::vector<Paths>& groups, bool increasing) {
    std::stable_sort(groups.begin(), groups.end(), [&](const Paths& p, const Paths& q) {
        const int a = cross_coordinate(p.front()), b = cross_coordinate(q.front());
        return increasing ? a < b : a > b;
    });
}

// A straight size-2 road joined on its north side by a one-way size-1 road
// entering (or leaving) at the tile downstream along the eastbound outer
// lane; the other sides by turning.
void add_car_side_road_size2(PieceList& list, bool leaving) {
    const int x_split = leaving ? 272 : 496;
    std::vector<Paths> lanes = {{line({512, 400}, {0, 400})},
                                {line({512, 304}, {0, 304})},
                                {line({0, 208}, {512, 208})},
                                {line({0, 112}, {x_split, 112}), line({x_split, 112}, {512, 112})}};
    const Path join = leaving ? arc({272, 0}, {272, 112}, {384, 0}) : arc({496, 0}, {384, 0}, {496, 112});
    const int32_t base = 0x100 | 0x20 | E | W | (leaving ? N << 20 : N << 16);
    for (int q = 0; q < 4; ++q) {
        const int32_t code = turn_code(base, q);
        std::vector<Paths> groups;
        for (const Paths& g : lanes) groups.push_back(turned(g, 512, q));
        sort_lane_groups(groups, false);
        if (code == 0x4012A || code == 0x20125 || code == 0x800125)
            for (Paths& g : groups)
                if (g.size() == 2) std::swap(g[0], g[1]);
        Paths paths;
        for (const Paths& g : groups) append(paths, g);
        paths.push_back(turned(join, 512, q));
        list.add(code, paths);
    }
}

// A straight size-4 road joined on the east half of its north side by a
// two-way size-2 road; the other sides by turning.
void add_car_side_road_size4(PieceList& list) {
    std::vector<Paths> lanes;
    for (int d : lanes4) {
        // Eastbound at y = d, westbound at y = 1024 - d; the half at x 512
        // to 1024 is the junction's.
        lanes.push_back({line({0, d}, {512, d}, 0), line({512, d}, {1024, d}, 1)});
        lanes.push_back(
            {line({1024, 1024 - d}, {512, 1024 - d}, 1), line({512, 1024 - d}, {0, 1024 - d}, 0)});
    }
    const Paths side = {
        line({912, 0}, {912, 160}, 1),
        line({816, 0}, {816, 160}, 1),
        line({624, 160}, {624, 0}, 1),
        arc({1024, 160}, {912, 160}, {1024, 272}, 1),
        arc({1024, 160}, {816, 160}, {1024, 368}, 1),
        arc({512, 160}, {512, 272}, {624, 160}, 1),
    };
    const int32_t base = 0x100 | 0x40 | E | W | N << 12;
    for (int q = 0; q < 4; ++q) {
        std::vector<Paths> groups;
        for (const Paths& g : lanes) groups.push_back(turned(g, 1024, q));
        sort_lane_groups(groups, true);
        Paths paths;
        for (const Paths& g : groups) append(paths, g);
        append(paths, turned(side, 1024, q));
        list.add(turn_code(base, q), paths);
    }
}

void build_car_pieces_size2() {
    PieceList list;
    for (int32_t code : two_way_codes(0x20)) list.add(code, car_lanes_two_way(code));
    add_car_side_road_size2(list, false);
    add_car_side_road_size2(list, true);
    list.hand_to_cars();
}

void build_car_pieces_size4() {
    PieceList list;
    for (int32_t code : two_way_codes(0x40)) list.add(code, car_lanes_two_way(code));
    add_car_side_road_size4(list);
    list.hand_to_cars();
}

// ---- walker pieces ----

// Size 1: the paths depend only on the open sides.
Paths walker_paths_size1(int open) {
    Paths paths;
    const int count = __builtin_popcount(unsigned(open));
    if (count == 2 && (open == (N | S) || open == (E | W))) {
        for (int at : {32, 224})
            both_ways(paths, open == (E | W) ? line({0, at}, {256, at}) : line({at, 0}, {at, 256}));
        return paths;
    }
    if (count == 3) {
        const int closed = ~open & 0xF;
        switch (closed) {
            case N:
                both_ways(paths, line({0, 32}, {256, 32}));
                break;
            case E:
                both_ways(paths, line({224, 0}, {224, 256}));
                break;
            case S:
                both_ways(paths, line({0, 224}, {256, 224}));
                break;
            default:
                both_ways(paths, line({32, 0}, {32, 256}));
                break;
        }
    }
    // Corners between open sides, north-west, north-east, south-west,
    // south-east (south-east before north-east when west alone is closed).
    std::vector<Pt> corners;
    for (Pt c : {Pt{0, 0}, Pt{256, 0}, Pt{0, 256}, Pt{256, 256}}) {
        const int sides = (c.y ? S : N) | (c.x ? E : W);
        if ((open & sides) == sides) corners.push_back(c);
    }
    if (open == (N | E | S)) std::swap(corners[0], corners[1]);
    for (Pt c : corners) {
        const int dx = c.x ? -1 : 1, dy = c.y ? -1 : 1;
        for (int r : count == 2 ? std::vector<int>{32, 224} : std::vector<int>{32})
            both_ways(paths, arc(c, {c.x, c.y + dy * r}, {c.x + dx * r, c.y}));
    }
    return paths;
}

void build_walker_pieces_size1() {
    PieceList list;
    for (int32_t code : size1_codes()) list.add(code, walker_paths_size1((code >> 16 | code >> 20) & 0xF));
    list.hand_to_walkers();
}

Paths walker_straight(int open, int w, int extent) {
    Paths paths;
    for (int at : {w, extent - w})
        both_ways(paths, open == (E | W) ? line({0, at}, {extent, at}) : line({at, 0}, {at, extent}));
    return paths;
}

// A bend open north and east, turned `q` quarters: the two arcs about the
// corner, then the square route along the closed sides.
Paths walker_bend(int32_t code, int w, int extent, int q) {
    const Pt c = {extent, 0};
    Paths base;
    both_ways(base, arc(c, {extent - w, 0}, {extent, w}));
    both_ways(base, arc(c, {w, 0}, {extent, extent - w}));
    both_ways(base, arc({2 * w, extent - 2 * w}, {w, extent - 2 * w}, {2 * w, extent - w}));
    Paths paths = turned(base, extent, q);  // turned arcs keep decreasing angles
    // The route's lines, each forward from the piece edge toward the arc.
    Paths lines;
    both_ways_as_given(lines, turned(line({w, 0}, {w, extent - 2 * w}), extent, q));
    both_ways_as_given(lines, turned(line({extent, extent - w}, {2 * w, extent - w}), extent, q));
    // The line along the west or east side first, but for three pieces.
    const bool first_along_x = is_north_south(lines[0]);
    const bool other_first = code == 0x2C || code == 0x49 || code == 0x4C;
    if (first_along_x == other_first) std::rotate(lines.begin(), lines.begin() + 2, lines.end());
    append(paths, lines);
    return paths;
}

// Size-2 corner between two open sides, north-west shown.
Paths walker_open_corner2() {
    Paths p;
    both_ways(p, arc({0, 0}, {0, 32}, {32, 0}));
    both_ways(p, line({0, 32}, {48, 32}));
    both_ways(p, line({32, 0}, {32, 48}));
    return p;
}

// Size-2 three-way pieces are turnings of the one closed to the south: the
// open corners, the closed side's paths, then the crosswalks.
Paths walker_tee2_closed_south() {
    Paths paths;
    append(paths, walker_open_corner2());                  // north-west
    append(paths, turned(walker_open_corner2(), 512, 1));  // north-east
    const int cuts[] = {0, 16, 48, 64, 448, 464, 496, 512};
    for (int i = 0; i + 1 < 8; ++i) both_ways(paths, line({cuts[i], 480}, {cuts[i + 1], 480}));
    for (int x0 : {32, 480}) {
        paths.push_back(arc({x0 - 32, 448}, {x0, 448}, {x0 - 32, 480}));
        paths.push_back(arc({x0 + 32, 448}, {x0, 448}, {x0 + 32, 480}));
        paths.push_back(arc({x0 - 16, 464}, {x0 - 16, 480}, {x0, 464}));
        paths.push_back(arc({x0 + 16, 464}, {x0 + 16, 480}, {x0, 464}));
    }
    for (int x0 : {32, 480}) {
        paths.push_back(line({x0, 48}, {x0, 448}, 1));  // toward the closed side
        paths.push_back(line({x0, 464}, {x0, 48}, 1));  // away from it
    }
    both_ways(paths, line({48, 32}, {464, 32}, 1));  // across the north side
    return paths;
}

Paths walker_junction2(int open) {
    if (open == 0xF) {
        Paths paths;
        for (int q = 0; q < 4; ++q) append(paths, turned(walker_open_corner2(), 512, q));
        for (int q = 0; q < 4; ++q) {
            Paths crosswalk;
            both_ways(crosswalk, line({48, 32}, {464, 32}, 1));
            append(paths, turned(crosswalk, 512, q));
        }
        return paths;
    }
    const int closed = ~open & 0xF;
    // Closed south is the base; turning it q quarters closes side S turned q times.
    const int q = (quarters_from_north(closed) + 2) % 4;
    return turned(walker_tee2_closed_south(), 512, q);
}

// Size-4 corner parts, north-west shown: both sides open, or the west side
// closed.
Paths walker_open_corner4(int w, int end) {
    Paths p;
    both_ways(p, arc({0, 0}, {0, w}, {w, 0}));
    both_ways(p, arc({2 * w, 0}, {w, 0}, {2 * w, w}));
    both_ways(p, arc({0, 2 * w}, {w, 2 * w}, {0, w}));
    both_ways(p, arc({2 * w, 2 * w}, {2 * w, w}, {w, 2 * w}));
    both_ways(p, line({0, w}, {2 * w, w}));
    both_ways(p, line({w, 0}, {w, 2 * w}));
    both_ways(p, line({2 * w, w}, {end, w}));
    both_ways(p, line({w, 2 * w}, {w, end}));
    return p;
}
Paths walker_half_corner4(int w, int end) {
    Paths p;
    both_ways(p, arc({2 * w, 0}, {w, 0}, {2 * w, w}));
    both_ways(p, arc({2 * w, 2 * w}, {2 * w, w}, {w, 2 * w}));
    both_ways(p, line({w, 0}, {w, 2 * w}));
    both_ways(p, line({2 * w, w}, {end, w}));
    return p;
}

Paths walker_junction4(int open) {
    const int w = 82, extent = 1024;
    // The crosswalk ends: 2 w + 36 = 82 + 32 + 86 = 216 - 16.
    const int end = int(2.0f * float(w) + road_res.walker_length_36);
    Paths corners, closed_side, crosswalks;
    for (int q = 0; q < 4; ++q) {
        // Corner q (north-west turned q times) lies between these sides.
        int side_a = W, side_b = N;
        for (int i = 0; i < q; ++i) side_a = turn_cw(side_a), side_b = turn_cw(side_b);
        const bool a_open = open & side_a, b_open = open & side_b;
        if (a_open && b_open) {
            append(corners, turned(walker_open_corner4(w, end), extent, q));
        } else if (b_open) {
            append(closed_side, turned(walker_half_corner4(w, end), extent, q));
        } else if (a_open) {
            Paths mirrored;
            for (const Path& p : walker_half_corner4(w, end)) mirrored.push_back(transposed(p));
            append(closed_side, turned(mirrored, extent, q));
        }
    }
    for (int q = 0; q < 4; ++q) {
        int side = W;
        for (int i = 0; i < q; ++i) side = turn_cw(side);
        if (!(open & side)) {
            Paths sidewalk;
            both_ways(sidewalk, line({w, 2 * w}, {w, extent - 2 * w}));
            append(closed_side, turned(sidewalk, extent, q));
        }
        int crossed = N;
        for (int i = 0; i < q; ++i) crossed = turn_cw(crossed);
        if (open & crossed) {
            Paths crosswalk;
            both_ways(crosswalk, line({end, w}, {extent - end, w}, 1));
            append(crosswalks, turned(crosswalk, extent, q));
        }
    }
    Paths paths = corners;
    append(paths, closed_side);
    append(paths, crosswalks);
    return paths;
}

// Size-2 side-road pieces (north side shown; entering and leaving alike).
Paths walker_side_road2(int q) {
    Paths base;
    both_ways(base, line({0, 480}, {512, 480}));
    both_ways(base, line({0, 32}, {256, 32}));
    both_ways(base, arc({256, 0}, {256, 32}, {288, 0}));
    both_ways(base, arc({512, 0}, {480, 0}, {512, 32}));
    Paths paths;
    for (size_t i = 0; i < base.size(); i += 2) both_ways(paths, turned(base[i], 512, q));
    return paths;
}

// Size-4 side-road pieces (north side shown).
Paths walker_side_road4(int q) {
    Paths base, crosswalks;
    both_ways(base, arc({1024, 50}, {992, 50}, {1024, 82}));
    both_ways(base, arc({1024, 114}, {1024, 82}, {992, 114}));
    both_ways(base, arc({512, 50}, {512, 82}, {544, 50}));
    both_ways(base, arc({512, 114}, {544, 114}, {512, 82}));
    both_ways(base, arc({1024, 910}, {992, 910}, {1024, 942}));
    both_ways(base, arc({960, 910}, {960, 942}, {992, 910}));
    both_ways(base, arc({576, 910}, {544, 910}, {576, 942}));
    both_ways(base, arc({512, 910}, {512, 942}, {544, 910}));
    for (int x : {992, 544}) {
        both_ways(base, line({x, 0}, {x, 50}));
        both_ways(base, line({x, 50}, {x, 114}));
        both_ways(base, line({x, 114}, {x, 200}));
        both_ways(base, line({x, 824}, {x, 910}));
    }
    both_ways(base, line({976, 82}, {1024, 82}));
    both_ways(base, line({512, 82}, {560, 82}));
    both_ways(base, line({0, 82}, {512, 82}));
    both_ways(base, line({960, 942}, {1024, 942}));
    both_ways(base, line({576, 942}, {960, 942}));
    both_ways(base, line({512, 942}, {576, 942}));
    both_ways(base, line({0, 942}, {512, 942}));
    both_ways(crosswalks, line({560, 82}, {976, 82}, 1));
    for (int x : {992, 544}) both_ways(crosswalks, line({x, 200}, {x, 824}, 1));
    append(base, crosswalks);
    Paths paths;
    for (size_t i = 0; i < base.size(); i += 2) both_ways(paths, turned(base[i], 1024, q));
    return paths;
}

void add_walker_two_way(PieceList& list, int size_bit) {
    const int size = size_bit == 0x20 ? 2 : 4, extent = 256 * size, w = size == 2 ? 32 : 82;
    for (int32_t code : two_way_codes(size_bit)) {
        const int open = code & 0xF;
        if (RoadPiece::is_straight(code)) {
            list.add(code, walker_straight(open, w, extent));
        } else if (RoadPiece::is_bend(code)) {
            // Open north and east is the base.
            int q = 0, sides = N | E;
            while (sides != open) sides = turn_sides(sides), ++q;
            list.add(code, walker_bend(code, w, extent, q));
        } else {
            list.add(code, size == 2 ? walker_junction2(open) : walker_junction4(open));
        }
    }
}

void build_walker_pieces_size2() {
    PieceList list;
    add_walker_two_way(list, 0x20);
    for (int32_t base : {0x1012A, 0x10012A})
        for (int q = 0; q < 4; ++q) list.add(turn_code(base, q), walker_side_road2(q));
    list.hand_to_walkers();
}

void build_walker_pieces_size4() {
    PieceList list;
    add_walker_two_way(list, 0x40);
    for (int q = 0; q < 4; ++q) list.add(turn_code(0x114A, q), walker_side_road4(q));
    list.hand_to_walkers();
}

}  // namespace

void build_road_pieces() {
    build_car_pieces_size1();
    build_car_pieces_size2();
    build_car_pieces_size4();
    build_walker_pieces_size1();
    build_walker_pieces_size2();
    build_walker_pieces_size4();
}
