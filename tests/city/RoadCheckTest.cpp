// The road network check and the one-way lane repair on small fixture
// cities (12 x 10 cells) whose roads are placed through the occupier array.
// Piece codes: two-way side bits 1 N, 2 E, 4 S, 8 W; size-2 joins << 12;
// entries << 16; exits << 20; size 0x10, 0x20 or 0x40. The check reads
// only the bits, so dead ends (0x21, 0x28...) stand for the rest of a network.
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Piece {
    int32_t code;
    int16_t x, y;
    bool bridge = false;
    float corners[4] = {};  // a bridge's north-west, south-west, north-east, south-east heights
};

// A failing test as the check reports it: the piece's place in the
// fixture's list and the error number.
using Failure = std::pair<int, int32_t>;

struct CheckCase {
    const char* what;
    std::vector<Piece> pieces;
    std::vector<Failure> want;  // in the order reported
};

class RoadCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        road_res.init();
        new_city();
    }
    void TearDown() override {
        occupier_array.deinit();
        city_array.deinit();
        road_res.deinit();
    }
    void new_city() {
        occupier_array.deinit();
        city_array.deinit();
        city_id = city_array.add_city(12, 10, 1);
        city = city_array.get(city_id);
        ids.clear();
    }
    void place(const std::vector<Piece>& pieces) {
        for (const Piece& p : pieces) {
            if (!p.bridge) {
                ids.push_back(occupier_array.add_road(city_id, p.x, p.y, p.code));
                continue;
            }
            ids.push_back(occupier_array.add_bridge(city_id, p.x, p.y, p.code));
            occupier_array.get(ids.back())
                ->as_bridge()
                ->set_corner_heights(p.corners[0], p.corners[1], p.corners[2], p.corners[3]);
        }
    }
    // Every failing test, by asking for skip 0, 1, ... until the check passes.
    std::vector<Failure> failures() {
        std::vector<Failure> out;
        for (int16_t skip = 0; skip < 50; ++skip) {
            int16_t id = -1;
            int32_t error = -1;
            if (city->check_road_system(id, error, skip)) break;
            int n = 0;
            while (n < int(ids.size()) && ids[size_t(n)] != id) ++n;
            out.emplace_back(n < int(ids.size()) ? n : -1, error);
        }
        return out;
    }
    void check_cases(const std::vector<CheckCase>& cases) {
        for (const CheckCase& c : cases) {
            SCOPED_TRACE(c.what);
            new_city();
            place(c.pieces);
            EXPECT_EQ(failures(), c.want);
        }
    }
    // The road on a cell, null for none.
    Road* road_at(int x, int y) const {
        const int16_t id = *city->get_cell(int16_t(x), int16_t(y));
        return id ? occupier_array.get(id)->as_road() : nullptr;
    }

    int16_t city_id = 0;
    City* city = nullptr;
    std::vector<int16_t> ids;
};

// A size-2 junction with a one-way exit (0x10012A) or entry (0x1012A) at
// its north-east cell, two-way to dead ends east and west, and two lanes
// above it: L at (3, 1) from the junction's lane to the west, M at (2, 1)
// from L down into the junction's north-west cell.
std::vector<Piece> junction_with_lanes(int32_t junction, int32_t lane_l, int32_t lane_m) {
    return {{junction, 2, 2}, {0x28, 4, 2}, {0x22, 0, 2}, {lane_l, 3, 1}, {lane_m, 2, 1}};
}

TEST_F(RoadCheckTest, AnEmptyCityPassesAndNeedsNoRepair) {
    int16_t id = 0;
    int32_t error = 0;
    EXPECT_TRUE(city->check_road_system(id, error, 0));
    EXPECT_FALSE(city->fix_road_system());
}

TEST_F(RoadCheckTest, TwoWayConnectionsAndSideBits) {
    check_cases({
        {"size-2 straights between size-2 roads that connect back",
         {{0x24, 2, 0}, {0x25, 2, 2}, {0x25, 2, 4}, {0x21, 2, 6}},
         {}},
        {"a bend above a straight lacks the south bit",
         {{0x24, 2, 0}, {0x23, 2, 2}, {0x25, 2, 4}, {0x21, 2, 6}},
         // From the last road to the first: the straight's north side and
         // the bend's east side into nothing; the top road still connects.
         {{2, 3}, {1, 3}}},
        {"a north bit on the top row", {{0x11, 3, 0}}, {{0, 3}}},
        {"east and south bits on the last column and row", {{0x16, 11, 9}}, {{0, 3}, {0, 3}}},
        {"a lane on the west edge: no cell beyond, and none above its exit",
         {{0x180010, 0, 3}},
         // The north (exit) side, the west (entry) side; then both lanes again.
         {{0, 3}, {0, 3}, {0, 4}, {0, 4}}},
        {"a neighbour of the same size one cell off", {{0x21, 3, 4}, {0x24, 2, 2}}, {{1, 3}, {0, 3}}},
        {"size 2 under a size-4 road's join 0x4000, same x", {{0x4040, 2, 0}, {0x21, 2, 4}}, {}},
        {"size 2 under it one cell east",
         {{0x4040, 2, 0}, {0x21, 3, 4}},
         // The small road is misaligned; the big one's join finds no road.
         {{1, 3}, {0, 3}}},
        {"size 2 under a size-4 road's two-way south bit",
         {{0x44, 2, 0}, {0x21, 2, 4}},
         // Twice the size needs a join or lane bit; the big road's own two-way
         // side needs a road of its size.
         {{1, 3}, {0, 3}}},
        {"size 1 under a size-4 join: only twice the size joins", {{0x4040, 2, 0}, {0x11, 2, 4}}, {{1, 3}}},
        {"size 2 on the north half of a size-4 road's west side", {{0x8040, 2, 2}, {0x22, 0, 2}}, {}},
        {"size 2 on its south half", {{0x8040, 2, 2}, {0x22, 0, 4}}, {{1, 3}, {0, 3}}},
        {"size 2 on the east half of a size-4 road's north side", {{0x1040, 2, 2}, {0x24, 4, 0}}, {}},
        {"size 2 on its west half", {{0x1040, 2, 2}, {0x24, 2, 0}}, {{1, 3}, {0, 3}}},
        {"size 2 on the south half of a size-4 road's east side", {{0x2040, 2, 2}, {0x28, 6, 4}}, {}},
        {"size 2 on its north half", {{0x2040, 2, 2}, {0x28, 6, 2}}, {{1, 3}, {0, 3}}},
        {"a size-2 entry join under a size-4 road's exit lane", {{0x400040, 2, 0}, {0x10021, 2, 4}}, {}},
    });
}

TEST_F(RoadCheckTest, OneWayLanesContinueIntoTheirNeighbours) {
    // A clockwise ring of four single lanes.
    const std::vector<Piece> ring = {{0x240010, 1, 1}, {0x480010, 2, 1}, {0x810010, 2, 2}, {0x120010, 1, 2}};
    std::vector<Piece> reversed = ring;
    reversed[0].code = 0x420010;  // its entry and exit exchanged
    check_cases({
        {"a closed ring", ring, {}},
        {"a ring with one piece turned round",
         reversed,
         // The last piece's exit north, the second's entry west, then the
         // turned piece's entry east and exit south: each once per bit.
         {{3, 4}, {1, 4}, {0, 4}, {0, 4}}},
        {"a junction's exit continues a lane, its north-west cell takes no lane",
         junction_with_lanes(0x10012A, 0x840010, 0x420010),
         {{4, 4}}},
        {"a junction's entry takes a lane, the lane above gets no exit",
         junction_with_lanes(0x1012A, 0x840010, 0x420010),
         {{3, 4}}},
    });
}

TEST_F(RoadCheckTest, BridgeEdgesMeetTheirNeighboursAtTheSameHeights) {
    // A size-2 bridge (north only) under a size-2 dead end: the north edge's
    // vertices (4, 4), (3, 4), (2, 4) take 10, 20 and 30 on the bridge.
    struct Case {
        const char* what;
        float terrain[3];  // at (4, 4), (3, 4), (2, 4)
        int failures;
    } cases[] = {
        {"equal at every vertex", {10, 20, 30}, 0},
        {"the middle vertex differs", {10, 21, 30}, 1},
        {"every vertex differs", {0, 0, 0}, 3},
        {"a single-precision step at the west end", {10, 20, 30.000002f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        new_city();
        for (int i = 0; i < 3; ++i) city->get_vertex(int16_t(4 - i), 4)->height = c.terrain[i];
        place({{0x24, 2, 2}, {0x21, 2, 4, true, {30, 0, 10, 0}}});
        EXPECT_EQ(failures(), std::vector<Failure>(size_t(c.failures), Failure{1, 6}));
    }

    check_cases({
        {"no road beyond the edge: nothing to compare", {{0x21, 2, 4, true, {7, 7, 7, 7}}}, {{0, 3}}},
        {"the south edge's neighbour is looked for below its east cell",
         {{0x24, 2, 2, true, {0, 0, 0, 6}}, {0x11, 3, 4}},
         // Both misaligned for the connection; (4, 4) and (3, 4) are off by 6 and 3.
         {{1, 3}, {0, 3}, {0, 6}, {0, 6}}},
        {"the west edge's neighbour is looked for beside its south cell",
         {{0x28, 4, 4, true, {0, 4, 0, 0}}, {0x12, 3, 5}},
         // (4, 6) and (4, 5) are off by 4 and 2, (4, 4) matches.
         {{1, 3}, {0, 3}, {0, 6}, {0, 6}}},
        {"two bridges at one height",
         {{0x22, 0, 0, true, {5, 5, 5, 5}}, {0x28, 2, 0, true, {5, 5, 5, 5}}},
         {}},
    });
}

TEST_F(RoadCheckTest, SkipStepsThroughTheFailuresInPassOrder) {
    // One failure of each pass: a top-row north bit (3), a lane into a
    // junction cell without an entry (4) and a bridge corner 5 above the
    // flat terrain on its south edge (6).
    std::vector<Piece> pieces = junction_with_lanes(0x10012A, 0x840010, 0x420010);
    pieces.push_back({0x15, 9, 0});
    pieces.push_back({0x15, 9, 1, true, {0, 0, 0, 5}});
    pieces.push_back({0x11, 9, 2});
    place(pieces);
    const struct {
        int16_t skip;
        int piece;
        int32_t error;
    } want[] = {{0, 5, 3}, {1, 4, 4}, {2, 6, 6}};
    for (const auto& w : want) {
        SCOPED_TRACE(w.skip);
        int16_t id = 0;
        int32_t error = 0;
        ASSERT_FALSE(city->check_road_system(id, error, w.skip));
        EXPECT_EQ(id, ids[size_t(w.piece)]);
        EXPECT_EQ(error, w.error);
    }
    int16_t id = 0;
    int32_t error = 0;
    EXPECT_TRUE(city->check_road_system(id, error, 3));
    EXPECT_TRUE(city->check_road_system(id, error, 100));
}

struct FixCase {
    const char* what;
    std::vector<Piece> pieces;
    int replaced;      // the piece whose road is replaced, -1 for none
    int32_t new_code;  // the replacement's code
};

TEST_F(RoadCheckTest, RepairTurnsOneLaneEndThatFacesItsLike) {
    const FixCase cases[] = {
        {"two entries facing: the later road's entry north becomes an exit",
         {{0x2C0010, 4, 4}, {0x290010, 4, 5}},
         1,
         0x380010},
        {"two exits facing: the later road's exit north becomes an entry",
         {{0x680010, 4, 4}, {0x380010, 4, 5}},
         1,
         0x290010},
        {"straight lanes are left as they are", {{0x140010, 4, 4}, {0x410010, 4, 5}}, -1, 0},
        {"no piece has the corrected code (a lane with no entry left)",
         {{0x240010, 4, 4}, {0x210010, 4, 5}},
         -1,
         0},
        {"a junction's entry under a lane's entry at its north-east cell",
         {{0x1012A, 2, 2}, {0x840010, 3, 1}},
         0,
         0x10012A},
        {"a lane above the junction's north-west cell is not its neighbour",
         {{0x1012A, 2, 2}, {0x840010, 2, 1}},
         -1,
         0},
    };
    for (const FixCase& c : cases) {
        SCOPED_TRACE(c.what);
        new_city();
        place(c.pieces);
        EXPECT_EQ(city->fix_road_system(), c.replaced >= 0);
        ASSERT_EQ(city->get_road_count(), int(c.pieces.size()));
        for (int i = 0; i < int(c.pieces.size()); ++i) {
            const Piece& p = c.pieces[size_t(i)];
            const Road* r = road_at(p.x, p.y);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->code, i == c.replaced ? c.new_code : p.code) << i;
            EXPECT_EQ(r->cell_x, p.x);
            EXPECT_EQ(r->cell_y, p.y);
            // Every cell of the footprint names it.
            for (int y = p.y; y <= r->get_y2(); ++y)
                for (int x = p.x; x <= r->get_x2(); ++x) EXPECT_EQ(road_at(x, y), r);
        }
        if (c.replaced >= 0) {
            const Piece& p = c.pieces[size_t(c.replaced)];
            EXPECT_EQ(city->get_road(city->get_road_count()), road_at(p.x, p.y)) << "added at the list's end";
        }
        EXPECT_FALSE(city->fix_road_system()) << "a second call finds nothing more";
    }
}

TEST_F(RoadCheckTest, RepairedBridgeKeepsItsHeightsButNotItsNameAndMark) {
    // Facing entries, the lower road a named bridge.
    place({{0x2C0010, 4, 4}, {0x290010, 4, 5, true, {1, 2, 3, 4}}});
    Road* old = road_at(4, 5);
    old->road_name_id = 7;
    old->editor_mark = 1;
    auto direction_errors = [&] {
        const std::vector<Failure> f = failures();
        return std::count_if(f.begin(), f.end(), [](const Failure& x) { return x.second == 4; });
    };
    // Each of the six lane ends leads nowhere or into a lane end of its kind.
    EXPECT_EQ(direction_errors(), 6);
    ASSERT_TRUE(city->fix_road_system());

    Road* fixed = road_at(4, 5);
    ASSERT_NE(fixed, nullptr);
    const BridgePiece* b = fixed->as_bridge();
    ASSERT_NE(b, nullptr) << "a bridge piece stays a bridge piece";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(b->heights[i], float(i + 1)) << i;
    EXPECT_EQ(fixed->road_name_id, 0);
    EXPECT_EQ(fixed->editor_mark, 0);
    EXPECT_EQ(city->get_bridge_count(), 1);
    EXPECT_EQ(city->get_bridge(1), b);
    EXPECT_EQ(city->get_road(2), fixed);
    EXPECT_EQ(road_at(4, 4)->code, 0x2C0010);
    // The pair's entry south and exit north now continue each other.
    EXPECT_EQ(direction_errors(), 4);
}

}  // namespace
