// The grid path finder on small maps: one table of searches whose paths are
// checked cell by cell (open blocks, no cut corners, length = nodes), run
// twice to show the result does not depend on the search before; the node
// buffer grown with its tag; and the refusals that read no cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/memory/Mem.h"
#include "interior/ByteGrid.h"
#include "unit/PathFinder.h"

namespace {

// '.' open, 'd' doorway, '#' item, 'p' a person, 'P' a person in a doorway.
uint8_t kind_of(char c) {
    switch (c) {
        case '.':
            return cell::OPEN;
        case 'd':
            return cell::DOOR_FRAME;
        case 'p':
            return cell::BLOCKED_UNIT;
        case 'P':
            return cell::UNIT_ON_FRAME;
        default:
            return cell::BLOCKED_ITEM;
    }
}

class MapGrid : public ByteGrid {
  public:
    explicit MapGrid(const std::vector<const char*>& rows) : rows(rows) {
        resize_grid(int(std::strlen(rows[0])), int(rows.size()), cell::OPEN);
        for (int y = 0; y < get_height(); ++y)
            for (int x = 0; x < get_width(); ++x) *get_cell_ptr(x, y) = kind_of(rows[size_t(y)][x]);
    }
    std::vector<const char*> rows;
};

struct Options {
    int flags = 1, not_avatar = 1;
};
constexpr Options unit{1, 1}, avatar{1, 0}, straight_only{0, 1};

struct Case {
    const char* name;
    std::vector<const char*> map;
    Options options;
    int sx, sy, gx, gy;
    bool free_own, free_goal;
    int limit;
    int found;
    int length;                     // nodes on the path; 0 none, -1 a partial one of any length
    int remaining;                  // -1: above 0
    std::vector<PathNode> corners;  // goal first; empty: any valid path
};

const std::vector<const char*> corridor = {
    "##########",
    "#...dd...#",
    "#...dd...#",
    "##########",
};
// A person across the corridor, half of it in a doorway.
const std::vector<const char*> person_in_corridor = {
    "##########",
    "#...pP...#",
    "#...pP...#",
    "##########",
};
// One item cell beside the diagonal from (0, 0) to (1, 1).
const std::vector<const char*> corner_item = {
    "..#.",
    "....",
    "....",
    "....",
};
const std::vector<const char*> wall = {
    ".......#....",
    ".......#....",
    ".......#....",
    ".......#....",
};
// Three turns from the top left to the bottom left.
const std::vector<const char*> maze = {
    "............", "............", "#########...", "............", "............", "...#########",
    "............", "............", "#########...", "............", "............",
};
const std::vector<PathNode> maze_path = {{0, 9}, {9, 9}, {9, 6}, {1, 6}, {1, 3}, {9, 3}, {9, 0}, {0, 0}};
const std::vector<const char*> own_block = {
    "pp......",
    "pp......",
    "........",
};
const std::vector<const char*> taken_goal = {
    "......pp",
    "......pp",
    "........",
};
const std::vector<const char*> open6 = {
    "......", "......", "......", "......", "......", "......",
};

// name, map, options, start, goal, free own block, free goal box, node
// limit; expected: found, length, remaining, corners.
const std::vector<Case> cases = {
    {"straight corridor through a doorway", corridor, unit, 1, 1, 7, 1, 1, 1, 0, 1, 7, 0, {{7, 1}, {1, 1}}},
    {"straight diagonal", open6, unit, 0, 0, 4, 4, 1, 1, 0, 1, 5, 0, {{4, 4}, {0, 0}}},
    {"without diagonals", open6, straight_only, 0, 0, 4, 4, 1, 1, 0, 1, 9, 0, {}},
    {"no diagonal past an item's corner", corner_item, unit, 0, 0, 2, 2, 1, 1, 0, 1, 4, 0, {}},
    {"walled-off goal: towards the nearest node", wall, unit, 0, 1, 9, 1, 1, 1, 0, 0, 6, 4, {{5, 1}, {0, 1}}},
    {"maze within the default limit", maze, unit, 0, 0, 0, 9, 1, 1, 0, 1, 44, 0, maze_path},
    {"maze beyond a limit of 20", maze, unit, 0, 0, 0, 9, 1, 1, 20, 0, -1, -1, {}},
    {"start in its own block, freed", own_block, unit, 0, 0, 5, 0, 1, 1, 0, 1, 6, 0, {{5, 0}, {0, 0}}},
    {"start in its own block, kept", own_block, unit, 0, 0, 5, 0, 0, 1, 0, 0, 0, 5, {}},
    {"goal box freed", taken_goal, unit, 0, 0, 6, 0, 1, 1, 0, 1, 7, 0, {{6, 0}, {0, 0}}},
    {"goal box kept", taken_goal, unit, 0, 0, 6, 0, 1, 0, 0, 0, 5, 2, {{4, 0}, {0, 0}}},
    {"a unit stopped by a person", person_in_corridor, unit, 1, 1, 7, 1, 1, 1, 0, 0, 2, 5, {{2, 1}, {1, 1}}},
    {"the avatar through people", person_in_corridor, avatar, 1, 1, 7, 1, 1, 1, 0, 1, 7, 0, {{7, 1}, {1, 1}}},
    {"start is the goal", open6, unit, 2, 3, 2, 3, 1, 1, 0, 1, 1, 0, {{2, 3}}},
    {"goal beside the last column", open6, unit, 0, 0, 4, 0, 1, 1, 0, 1, 5, 0, {{4, 0}, {0, 0}}},
    {"goal on the last column", open6, unit, 0, 0, 5, 0, 1, 1, 0, 0, 0, 5, {}},
    {"goal on the last row", open6, unit, 0, 0, 0, 5, 1, 1, 0, 0, 0, 5, {}},
    {"start on the last row", open6, unit, 0, 5, 0, 0, 1, 1, 0, 0, 0, 5, {}},
    {"goal before the grid", open6, unit, 0, 0, -1, 0, 1, 1, 0, 0, 0, 1, {}},
    {"goal far outside", open6, unit, 0, 0, 300, 200, 1, 1, 0, 0, 0, 300, {}},
};

struct Result {
    int found = 0, length = 0, remaining = 0, reported_length = 0;
    int32_t last_index = 0;
    std::vector<PathNode> corners;
};

Result search(const Case& c, const MapGrid& grid) {
    path_finder.set_options(2, 2, 0, c.options.flags, c.options.not_avatar);
    Result r;
    r.found = path_finder.find_path(&grid, c.sx, c.sy, c.gx, c.gy, c.gx, c.gy, c.gx + 1, c.gy + 1, c.free_own,
                                    c.free_goal, c.limit, 0);
    r.reported_length = path_finder.get_result(r.remaining);
    PathNode* nodes = nullptr;
    int16_t capacity = 0;
    int32_t length = -1;
    if (path_finder.get_path(r.last_index, length, nodes, capacity)) {
        r.corners.assign(nodes, nodes + r.last_index + 1);
        EXPECT_EQ(capacity, r.last_index + 1);
        mem_del(nodes);
    } else {
        EXPECT_EQ(nodes, nullptr);
        EXPECT_EQ(r.last_index, 0);
    }
    r.length = length;
    return r;
}

bool same(const std::vector<PathNode>& a, const std::vector<PathNode>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}

std::string text(const std::vector<PathNode>& path) {
    std::string s;
    for (const PathNode& n : path) s += "(" + std::to_string(n.x) + "," + std::to_string(n.y) + ")";
    return s;
}

// Whether the mover's block at node (x, y) may be entered, read from the map.
bool block_open(const Case& c, int x, int y) {
    const int h = int(c.map.size()), w = int(std::strlen(c.map[0]));
    for (int cy = y; cy < y + 2; ++cy)
        for (int cx = x; cx < x + 2; ++cx) {
            if (cx < 0 || cy < 0 || cx >= w || cy >= h) return false;
            const bool own = c.free_own && cx - c.sx < 2 && cy - c.sy < 2 && cx >= c.sx && cy >= c.sy;
            const bool goal = c.free_goal && cx - c.gx < 2 && cy - c.gy < 2 && cx >= c.gx && cy >= c.gy;
            const char k = c.map[size_t(cy)][cx];
            if (own || goal || k == '.' || k == 'd') continue;
            if ((k == 'p' || k == 'P') && c.options.not_avatar == 0) continue;
            return false;
        }
    return true;
}

// The corners' path walked node by node: straight or diagonal legs between
// corners that really turn, every block open, no corner cut.
void check_walk(const Case& c, const Result& r) {
    ASSERT_FALSE(r.corners.empty());
    EXPECT_EQ(r.corners.back().x, c.sx);
    EXPECT_EQ(r.corners.back().y, c.sy);
    int nodes = 1, prev_dx = 0, prev_dy = 0;
    for (size_t i = r.corners.size() - 1; i > 0; --i) {
        int x = r.corners[i].x, y = r.corners[i].y;
        const int dx = r.corners[i - 1].x - x, dy = r.corners[i - 1].y - y;
        ASSERT_TRUE((dx != 0 || dy != 0) && (dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)))
            << "leg " << i << " of " << text(r.corners);
        const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
        EXPECT_FALSE(sx == prev_dx && sy == prev_dy) << "corner " << i << " is on a straight run";
        prev_dx = sx, prev_dy = sy;
        for (int n = std::max(std::abs(dx), std::abs(dy)); n > 0; --n) {
            if (sx && sy) {
                EXPECT_TRUE(block_open(c, x + sx, y) && block_open(c, x, y + sy))
                    << "cut at " << x << "," << y;
            }
            x += sx, y += sy;
            EXPECT_TRUE(block_open(c, x, y)) << x << "," << y;
            ++nodes;
        }
    }
    EXPECT_EQ(nodes, r.length);
}

TEST(PathFinder, SearchTable) {
    std::vector<Result> first;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(std::string(c.name) + (pass ? " (again)" : ""));
            const MapGrid grid(c.map);
            const Result r = search(c, grid);
            EXPECT_EQ(r.found, c.found);
            EXPECT_EQ(r.length, c.length >= 0 ? c.length : std::max(r.length, 2));
            EXPECT_EQ(r.reported_length, r.length);
            EXPECT_EQ(r.remaining, c.remaining >= 0 ? c.remaining : std::max(r.remaining, 1));
            if (!c.corners.empty()) {
                EXPECT_TRUE(same(r.corners, c.corners)) << text(r.corners);
            }
            if (c.found && !r.corners.empty()) {
                EXPECT_EQ(r.corners.front().x, c.gx);
                EXPECT_EQ(r.corners.front().y, c.gy);
            }
            if (r.length) check_walk(c, r);
            if (pass == 0) {
                first.push_back(r);
            } else {
                EXPECT_TRUE(same(r.corners, first[i].corners))
                    << text(r.corners) << ", first " << text(first[i].corners);
            }
        }
    path_finder.free();
}

TEST(PathFinder, BufferGrowsExactlyWithItsTag) {
    const MapGrid grid({
        "......",
        "......",
        "..##..",
        "..##..",
        "......",
        "......",
    });
    path_finder.set_options(2, 2, 0, 0, 1);
    ASSERT_EQ(path_finder.find_path(&grid, 0, 0, 4, 4, 4, 4, 5, 5, true, true, 0, 0), 1);

    int16_t capacity = 2;
    auto* nodes = static_cast<PathNode*>(mem.add(2 * sizeof(PathNode), "caller", __LINE__));
    int32_t last = 0, length = 0;
    PathNode* got = path_finder.get_path(last, length, nodes, capacity);
    ASSERT_EQ(got, nodes);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(capacity, 3);
    EXPECT_EQ(length, 9);
    EXPECT_EQ(mem.get_mem_size(nodes), 3 * sizeof(PathNode));
    EXPECT_STREQ(Mem::get_file(nodes), "pfind");
    EXPECT_EQ(nodes[0].x, 4);
    EXPECT_EQ(nodes[0].y, 4);
    EXPECT_EQ(nodes[2].x, 0);
    EXPECT_EQ(nodes[2].y, 0);

    // Large enough: kept, as is its capacity.
    ASSERT_EQ(path_finder.find_path(&grid, 0, 0, 4, 0, 4, 0, 5, 1, true, true, 0, 0), 1);
    PathNode* kept = nodes;
    EXPECT_EQ(path_finder.get_path(last, length, nodes, capacity), kept);
    EXPECT_EQ(capacity, 3);
    EXPECT_EQ(last, 1);

    // No path: nothing handed out, the buffer untouched.
    ASSERT_EQ(path_finder.find_path(&grid, 0, 0, 5, 5, 5, 5, 6, 6, true, true, 0, 0), 0);
    EXPECT_EQ(path_finder.get_path(last, length, nodes, capacity), nullptr);
    EXPECT_EQ(nodes, kept);
    EXPECT_EQ(capacity, 3);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(length, 0);
    mem_del(nodes);
    path_finder.free();
}

// A mover too small or a missing grid gives no path, as does everything
// before the first search.
TEST(PathFinder, NothingWithoutASearch) {
    int remaining = -1;
    PathNode* nodes = nullptr;
    int16_t capacity = 0;
    int32_t last = -1, length = -1;
    EXPECT_EQ(path_finder.get_result(remaining), 0);
    EXPECT_EQ(path_finder.get_path(last, length, nodes, capacity), nullptr);
    EXPECT_EQ(length, 0);

    const MapGrid grid({"....", "...."});
    path_finder.set_options(0, 2, 0, 1, 1);
    EXPECT_EQ(path_finder.find_path(&grid, 0, 0, 2, 0, 2, 0, 3, 1, true, true, 0, 0), 0);
    EXPECT_EQ(path_finder.get_path(last, length, nodes, capacity), nullptr);
    path_finder.set_options(2, 2, 0, 1, 1);
    EXPECT_EQ(path_finder.find_path(nullptr, 0, 0, 2, 0, 2, 0, 3, 1, true, true, 0, 0), 0);
    EXPECT_EQ(path_finder.find_path(&grid, 0, 0, 2, 0, 2, 0, 3, 1, true, true, 0, 0), 1);
    EXPECT_EQ(path_finder.get_result(remaining), 3);
    EXPECT_EQ(remaining, 0);
    path_finder.free();
}

}  // namespace
