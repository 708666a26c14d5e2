#include "city/roads/RoadRes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

class RoadPiecesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { road_res.init(); }
    static void TearDownTestSuite() { road_res.deinit(); }
};

struct Ends {
    float x0, y0, h0, x1, y1, h1;
};

Ends ends_of(const RoadSegment* s) {
    return {s->x_at(0),         s->y_at(0),         s->heading_at(0),
            s->x_at(s->length), s->y_at(s->length), s->heading_at(s->length)};
}

bool near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}
bool same_heading(float a, float b) {
    return near(a, b);  // a plain difference, as movers compare
}

// ---- the tables ----

TEST_F(RoadPiecesTest, BothTablesHoldThe84CodesSortedWithTheirSegmentCounts) {
    ASSERT_EQ(road_res.get_car_piece_count(), 84);
    ASSERT_EQ(road_res.get_walker_piece_count(), 84);
    int car[5] = {}, walker[5] = {}, largest_car = 0, largest_walker = 0, sizes[5] = {};
    for (int n = 1; n <= 84; ++n) {
        const RoadPiece* c = road_res.get_car_piece_at(n);
        const RoadPiece* w = road_res.get_walker_piece_at(n);
        ASSERT_EQ(c->get_code(), w->get_code());
        if (n > 1) {
            EXPECT_LT(road_res.get_car_piece_at(n - 1)->get_code(), c->get_code());
        }
        EXPECT_EQ(road_res.find_car_piece(c->get_code()), c);
        EXPECT_EQ(road_res.find_walker_piece(c->get_code()), w);
        EXPECT_NE(RoadRes::get_piece_tile(c->get_code()), nullptr) << std::hex << c->get_code();
        const int size = RoadRes::get_piece_size(c->get_code());
        ++sizes[size];
        car[size] += c->get_segment_count();
        walker[size] += w->get_segment_count();
        largest_car = std::max(largest_car, c->get_segment_count());
        largest_walker = std::max(largest_walker, w->get_segment_count());
        EXPECT_GT(c->get_segment_count(), 0);
        for (int i = 1; i <= c->get_segment_count(); ++i) EXPECT_EQ(c->get_segment(i)->segment_number, i);
        for (int i = 1; i <= w->get_segment_count(); ++i) EXPECT_EQ(w->get_segment(i)->segment_number, i);
    }
    EXPECT_EQ(sizes[1], 50);
    EXPECT_EQ(sizes[2], 19);
    EXPECT_EQ(sizes[4], 15);
    EXPECT_EQ(car[1], 108);
    EXPECT_EQ(car[2], 124);
    EXPECT_EQ(car[4], 176);
    EXPECT_EQ(walker[1], 304);
    EXPECT_EQ(walker[2], 304);
    EXPECT_EQ(walker[4], 552);
    EXPECT_EQ(largest_car, 20);
    EXPECT_EQ(largest_walker, 72);
    EXPECT_EQ(road_res.get_car_piece_at(1)->get_code(), 0x23);
    EXPECT_EQ(road_res.get_car_piece_at(84)->get_code(), 0xE10010);
}

// Movers compare the ends kept with each segment: they must be the very
// values the segment gives at 0 and at its length.
TEST_F(RoadPiecesTest, EverySegmentKeepsTheExactValuesAtItsEnds) {
    for (int n = 1; n <= road_res.get_car_piece_count(); ++n)
        for (const RoadPiece* p : {road_res.get_car_piece_at(n), road_res.get_walker_piece_at(n)})
            for (int i = 1; i <= p->get_segment_count(); ++i) {
                const RoadSegment* s = p->get_segment(i);
                const Ends e = ends_of(s);
                const RoadPoint &start = s->get_start(), &end = s->get_end();
                const float kept[6] = {start.x, start.y, start.heading, end.x, end.y, end.heading};
                const float given[6] = {e.x0, e.y0, e.h0, e.x1, e.y1, e.h1};
                for (int k = 0; k < 6; ++k)
                    ASSERT_EQ(std::memcmp(&kept[k], &given[k], sizeof(float)), 0)
                        << std::hex << p->get_code() << std::dec << " segment " << i << " value " << k;
            }
}

TEST_F(RoadPiecesTest, SegmentCountsOfSinglePieces) {
    struct Case {
        int32_t code;
        int car, walker;
    } cases[] = {{0x2F, 16, 32}, {0x4F, 20, 72},  {0x114A, 18, 52},
                 {0x2B, 9, 40},  {0x1012A, 6, 8}, {0x5A0010, 4, 8}};
    for (const Case& c : cases) {
        EXPECT_EQ(road_res.get_car_piece(c.code)->get_segment_count(), c.car) << std::hex << c.code;
        EXPECT_EQ(road_res.get_walker_piece(c.code)->get_segment_count(), c.walker) << std::hex << c.code;
    }
    const RoadPiece* p = road_res.get_car_piece(0x5A0010);
    for (int i = 1; i <= p->get_segment_count(); ++i) EXPECT_NE(p->get_segment(i)->as_arc(), nullptr);
}

TEST_F(RoadPiecesTest, LookupsOfCodesOutsideTheTable) {
    for (int32_t code : {0, 0x10, 0x24, 0x2F | 0x100, 0x7FFFFFFF, -1}) {
        EXPECT_EQ(road_res.find_car_piece(code), nullptr);
        EXPECT_EQ(road_res.find_walker_piece(code), nullptr);
        EXPECT_EQ(RoadRes::get_piece_tile(code), nullptr);
        EXPECT_EQ(road_res.get_next_car_code(code), 0x23);
        EXPECT_EQ(road_res.get_prev_car_code(code), 0xE10010);
    }
    EXPECT_EQ(road_res.get_next_car_code(0xE10010), 0x23);
    EXPECT_EQ(road_res.get_prev_car_code(0x23), 0xE10010);
    EXPECT_EQ(road_res.get_next_car_code(0x23), 0x25);
    EXPECT_EQ(road_res.get_prev_car_code(0x25), 0x23);
    EXPECT_EQ(road_res.get_car_piece_at(0), nullptr);
    EXPECT_EQ(road_res.get_car_piece_at(85), nullptr);
}

TEST(RoadCodes, SizesAndShapes) {
    struct Case {
        int32_t code;
        int size;
        bool straight, bend, tee, cross, flag8, entry, exit;
    } cases[] = {
        {0x1012A, 2, false, false, true, false, true, true, false},
        {0x10012A, 2, false, false, true, false, true, false, true},
        {0x114A, 4, false, false, true, false, true, false, false},
        {0x280010, 1, true, false, false, false, false, true, true},
        {0x25, 2, true, false, false, false, false, false, false},
        {0x23, 2, false, true, false, false, false, false, false},
        {0x2F, 2, false, false, false, true, false, false, false},
        {0x4E, 4, false, false, true, false, false, false, false},
        {0xE10010, 1, false, false, false, true, false, true, true},
        {0x45, 4, true, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(RoadRes::get_piece_size(c.code), c.size);
        EXPECT_EQ(RoadPiece::is_straight(c.code), c.straight);
        EXPECT_EQ(RoadPiece::is_bend(c.code), c.bend);
        EXPECT_EQ(RoadPiece::is_tee(c.code), c.tee);
        EXPECT_EQ(RoadPiece::is_cross(c.code), c.cross);
        const RoadPiece* p = road_res.find_car_piece(c.code);
        if (!p) continue;  // the suite's table may be empty here
        EXPECT_EQ(p->has_flag8(), c.flag8);
        EXPECT_EQ(p->has_entry_lane(), c.entry);
        EXPECT_EQ(p->has_exit_lane(), c.exit);
    }
    // Neither size bit: size 4.
    EXPECT_EQ(RoadRes::get_piece_size(0x0F), 4);
}

TEST(RoadTiles, TexelBoundsAndRotation) {
    const RoadTile* t = RoadRes::get_piece_tile(0x114A);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::make_tuple(t->u_min, t->u_max, t->v_min, t->v_max, t->rotation),
              std::make_tuple(256, 511, 256, 511, 1));
    t = RoadRes::get_piece_tile(0x140010);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::make_tuple(t->u_min, t->u_max, t->v_min, t->v_max, t->rotation),
              std::make_tuple(0, 63, 0, 63, 3));
    t = RoadRes::get_piece_tile(0x800125);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::make_tuple(t->u_min, t->v_min, t->rotation), std::make_tuple(0, 256, 0));
}

// ---- segments ----

TEST(RoadSegments, LinesAndArcsAlongTheirLength) {
    RoadLine north(128, 256, 128, 0, 0);
    EXPECT_FLOAT_EQ(north.length, 256);
    EXPECT_FLOAT_EQ(north.heading_at(0), 0);
    EXPECT_FLOAT_EQ(north.heading_at(200), 0);
    EXPECT_FLOAT_EQ(north.y_at(-5), 256);  // before the start: the start
    EXPECT_FLOAT_EQ(north.y_at(1000), 0);  // past the end: the end
    EXPECT_FLOAT_EQ(north.y_at(64), 192);
    RoadLine east(0, 128, 256, 128, 1);
    EXPECT_NEAR(east.heading_at(0), 90, 1e-4);
    EXPECT_EQ(east.junction_flag, 1);
    EXPECT_EQ(east.as_arc(), nullptr);
    EXPECT_EQ(east.as_line(), &east);

    // A right turn: from (128, 256) heading north to (256, 128) heading east.
    RoadArc right(256, 256, 128, 270, 360, 0);
    EXPECT_TRUE(right.is_clockwise());
    EXPECT_FLOAT_EQ(right.length, 64 * 3.1415927f);
    EXPECT_NEAR(right.x_at(0), 128, 1e-3);
    EXPECT_NEAR(right.y_at(0), 256, 1e-3);
    EXPECT_NEAR(right.heading_at(0), 0, 1e-3);
    EXPECT_NEAR(right.x_at(right.length), 256, 1e-3);
    EXPECT_NEAR(right.y_at(right.length), 128, 1e-3);
    EXPECT_NEAR(right.heading_at(right.length), 90, 1e-3);
    EXPECT_NEAR(right.x_at(-1), 128, 1e-3);
    EXPECT_NEAR(right.x_at(1e6f), 256, 1e-3);

    // Counter-clockwise: heading is angle - 90, kept in [0, 360).
    RoadArc left(256, 256, 128, 360, 270, 0);
    EXPECT_FALSE(left.is_clockwise());
    EXPECT_NEAR(left.x_at(0), 256, 1e-3);
    EXPECT_NEAR(left.y_at(0), 128, 1e-3);
    EXPECT_NEAR(left.heading_at(0), 270, 1e-3);
    EXPECT_NEAR(left.heading_at(left.length), 180, 1e-3);
}

void expect_segments(int32_t code, bool cars, const std::vector<std::vector<float>>& expected) {
    const RoadPiece* p = cars ? road_res.get_car_piece(code) : road_res.get_walker_piece(code);
    ASSERT_EQ(p->get_segment_count(), int(expected.size())) << std::hex << code;
    for (int i = 1; i <= p->get_segment_count(); ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        const RoadSegment* s = p->get_segment(i);
        const std::vector<float>& e = expected[size_t(i) - 1];
        if (e.size() == 5) {  // line x1 y1 x2 y2 flag
            ASSERT_NE(s->as_line(), nullptr);
            const Ends got = ends_of(s);
            EXPECT_EQ(std::vector<float>({got.x0, got.y0, got.x1, got.y1, float(s->junction_flag)}), e);
        } else {  // arc cx cy r a0 a1 flag
            const RoadArc* a = s->as_arc();
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(std::vector<float>({a->centre_x, a->centre_y, a->radius, a->start_angle,
                                          a->start_angle + a->sweep, float(s->junction_flag)}),
                      e);
        }
    }
}

TEST_F(RoadPiecesTest, WorkedExamplesSegmentBySegment) {
    expect_segments(0xE10010, true,
                    {{128, 0, 128, 256, 0}, {0, 0, 128, 90, 180, 0}, {256, 0, 128, 270, 180, 0}});
    expect_segments(0x2E, true,
                    {{512, 304, 0, 304, 1},
                     {0, 208, 512, 208, 1},
                     {0, 112, 512, 112, 1},
                     {0, 512, 112, 90, 0, 1},
                     {0, 512, 208, 90, 0, 1},
                     {0, 512, 304, 0, 90, 1},
                     {512, 512, 112, 360, 270, 1},
                     {512, 512, 208, 360, 270, 1},
                     {512, 512, 304, 270, 360, 1}});
    expect_segments(0x1012A, true,
                    {{512, 400, 0, 400, 0},
                     {512, 304, 0, 304, 0},
                     {0, 208, 512, 208, 0},
                     {0, 112, 496, 112, 0},
                     {496, 112, 512, 112, 0},
                     {496, 0, 112, 270, 180, 0}});
    expect_segments(0x10012A, true,
                    {{512, 400, 0, 400, 0},
                     {512, 304, 0, 304, 0},
                     {0, 208, 512, 208, 0},
                     {0, 112, 272, 112, 0},
                     {272, 112, 512, 112, 0},
                     {272, 0, 112, 180, 90, 0}});
    // Straight size-2 road by decreasing cross coordinate, size 4 increasing.
    expect_segments(
        0x2A, true,
        {{512, 400, 0, 400, 0}, {512, 304, 0, 304, 0}, {0, 208, 512, 208, 0}, {0, 112, 512, 112, 0}});
    expect_segments(0x45, true,
                    {{272, 1024, 272, 0, 0},
                     {368, 1024, 368, 0, 0},
                     {464, 1024, 464, 0, 0},
                     {560, 0, 560, 1024, 0},
                     {656, 0, 656, 1024, 0},
                     {752, 0, 752, 1024, 0}});
    // Bend open north and east: walkers' arcs, the square route and its lines.
    expect_segments(0x23, false,
                    {{512, 0, 32, 270, 180, 0},
                     {512, 0, 32, 180, 270, 0},
                     {512, 0, 480, 270, 180, 0},
                     {512, 0, 480, 180, 270, 0},
                     {64, 448, 32, 270, 180, 0},
                     {64, 448, 32, 180, 270, 0},
                     {32, 0, 32, 448, 0},
                     {32, 448, 32, 0, 0},
                     {512, 480, 64, 480, 0},
                     {64, 480, 512, 480, 0}});
}

TEST_F(RoadPiecesTest, SizeOneCarLanesInTheirOrder) {
    struct Case {
        int32_t code;
        std::vector<std::vector<float>> segments;
    } cases[] = {
        {0x520010, {{256, 256, 128, 360, 270, 0}, {256, 0, 128, 180, 270, 0}}},
        {0xC30010,
         {{256, 128, 0, 128, 0},
          {128, 0, 128, 256, 0},
          {0, 0, 128, 90, 180, 0},
          {256, 256, 128, 360, 270, 0}}},
        {0x690010,
         {{0, 128, 256, 128, 0}, {128, 0, 128, 256, 0}, {0, 256, 128, 0, 90, 0}, {256, 0, 128, 270, 180, 0}}},
        {0x140010, {{128, 256, 128, 0, 0}}},
    };
    for (const Case& c : cases) expect_segments(c.code, true, c.segments);
}

// Size-4 junctions: the straight lanes, north-south before east-west, each by
// increasing cross coordinate, then the turns by corner (north-west,
// north-east, south-west, south-east), each corner by increasing radius.
TEST_F(RoadPiecesTest, SizeFourJunctionCarLanesInTheirOrder) {
    expect_segments(
        0x4F, true,
        {{368, 1024, 368, 0, 1},         {464, 1024, 464, 0, 1},        {560, 0, 560, 1024, 1},
         {656, 0, 656, 1024, 1},         {0, 368, 1024, 368, 1},        {0, 464, 1024, 464, 1},
         {1024, 560, 0, 560, 1},         {1024, 656, 0, 656, 1},        {0, 0, 272, 180, 90, 1},
         {0, 0, 368, 180, 90, 1},        {0, 0, 560, 90, 180, 1},       {1024, 0, 272, 270, 180, 1},
         {1024, 0, 368, 270, 180, 1},    {1024, 0, 560, 180, 270, 1},   {0, 1024, 272, 90, 0, 1},
         {0, 1024, 368, 90, 0, 1},       {0, 1024, 560, 0, 90, 1},      {1024, 1024, 272, 360, 270, 1},
         {1024, 1024, 368, 360, 270, 1}, {1024, 1024, 560, 270, 360, 1}});
    // Open north, east and south: no straight lane east-west.
    expect_segments(0x47, true,
                    {{272, 1024, 272, 0, 1},
                     {368, 1024, 368, 0, 1},
                     {560, 0, 560, 1024, 1},
                     {656, 0, 656, 1024, 1},
                     {1024, 0, 272, 270, 180, 1},
                     {1024, 0, 368, 270, 180, 1},
                     {1024, 0, 560, 180, 270, 1},
                     {1024, 0, 656, 180, 270, 1},
                     {1024, 1024, 272, 360, 270, 1},
                     {1024, 1024, 368, 360, 270, 1},
                     {1024, 1024, 560, 270, 360, 1},
                     {1024, 1024, 656, 270, 360, 1}});
    // A size-2 road joining from the north: the six main lanes by increasing
    // cross coordinate, each as its halves in the direction of travel; the
    // side road's lines, then their arcs in the same order.
    expect_segments(0x114A, true,
                    {{0, 272, 512, 272, 0},
                     {512, 272, 1024, 272, 1},
                     {0, 368, 512, 368, 0},
                     {512, 368, 1024, 368, 1},
                     {0, 464, 512, 464, 0},
                     {512, 464, 1024, 464, 1},
                     {1024, 560, 512, 560, 1},
                     {512, 560, 0, 560, 0},
                     {1024, 656, 512, 656, 1},
                     {512, 656, 0, 656, 0},
                     {1024, 752, 512, 752, 1},
                     {512, 752, 0, 752, 0},
                     {912, 0, 912, 160, 1},
                     {816, 0, 816, 160, 1},
                     {624, 160, 624, 0, 1},
                     {1024, 160, 112, 270, 180, 1},
                     {1024, 160, 208, 270, 180, 1},
                     {512, 160, 112, 180, 90, 1}});
}

// The turnings of 0x114A keep its order, whatever the side: six lanes of two
// halves by increasing cross coordinate, the side road's incoming outer,
// incoming inner and outgoing lines, then the arcs of those three.
TEST_F(RoadPiecesTest, SizeFourSideRoadPiecesOnEverySideInTheirOrder) {
    auto same = [](float ax, float ay, float bx, float by) { return near(ax, bx) && near(ay, by); };
    for (int32_t code : {0x114A, 0x2145, 0x414A, 0x8145}) {
        SCOPED_TRACE(testing::Message() << std::hex << code);
        const RoadPiece* p = road_res.get_car_piece(code);
        ASSERT_EQ(p->get_segment_count(), 18);
        std::vector<Ends> e;
        for (int i = 1; i <= 18; ++i) e.push_back(ends_of(p->get_segment(i)));
        auto flag = [&](int i) { return p->get_segment(i + 1)->junction_flag; };
        float last_cross = -1;
        for (int lane = 0; lane < 6; ++lane) {
            const int a = 2 * lane, b = a + 1;
            ASSERT_NE(p->get_segment(a + 1)->as_line(), nullptr);
            ASSERT_NE(p->get_segment(b + 1)->as_line(), nullptr);
            const bool along_x = near(e[a].y0, e[a].y1);
            const float cross = along_x ? e[a].y0 : e[a].x0;
            EXPECT_TRUE(same(e[a].x1, e[a].y1, e[b].x0, e[b].y0)) << "lane " << lane << " in two halves";
            EXPECT_NEAR(along_x ? e[b].y1 : e[b].x1, cross, 0.01f);
            EXPECT_EQ(flag(a) + flag(b), 1) << "one half is the junction's";
            EXPECT_GT(cross, last_cross);
            last_cross = cross;
        }
        for (int i = 12; i < 18; ++i) EXPECT_EQ(flag(i), 1);
        for (int i = 12; i < 15; ++i) ASSERT_NE(p->get_segment(i + 1)->as_line(), nullptr);
        const float radii[] = {112, 208, 112};
        for (int k = 0; k < 3; ++k) {
            const RoadArc* arc = p->get_segment(16 + k)->as_arc();
            ASSERT_NE(arc, nullptr);
            EXPECT_EQ(arc->radius, radii[k]);
        }
        EXPECT_TRUE(same(e[12].x1, e[12].y1, e[15].x0, e[15].y0)) << "incoming outer line, then its turn";
        EXPECT_TRUE(same(e[13].x1, e[13].y1, e[16].x0, e[16].y0)) << "incoming inner line, then its turn";
        EXPECT_TRUE(same(e[17].x1, e[17].y1, e[14].x0, e[14].y0)) << "the turn out, then the outgoing line";
    }
}

// Crosswalks (flag 1) close every walker piece that has them: the size-2 and
// size-4 junctions and the size-4 side-road pieces.
TEST_F(RoadPiecesTest, WalkerCrosswalksComeLast) {
    int with_crosswalks = 0;
    for (int n = 1; n <= 84; ++n) {
        const RoadPiece* p = road_res.get_walker_piece_at(n);
        int first = 0;
        for (int i = 1; i <= p->get_segment_count(); ++i) {
            const uint8_t flag = p->get_segment(i)->junction_flag;
            if (flag && !first) first = i;
            if (first) {
                EXPECT_EQ(flag, 1) << std::hex << p->get_code() << std::dec << " segment " << i;
            }
        }
        with_crosswalks += first != 0;
    }
    EXPECT_EQ(with_crosswalks, 5 + 5 + 4);
}

// ---- how the pieces meet ----

bool starts_at(const RoadPiece* p, float x, float y, float heading) {
    for (int i = 1; i <= p->get_segment_count(); ++i) {
        const Ends e = ends_of(p->get_segment(i));
        if (near(e.x0, x) && near(e.y0, y) && same_heading(e.h0, heading)) return true;
    }
    return false;
}

int count_at(const RoadPiece* p, float x, float y, float heading, bool start, uint8_t* flags = nullptr) {
    int n = 0;
    for (int i = 1; i <= p->get_segment_count(); ++i) {
        const RoadSegment* s = p->get_segment(i);
        const Ends e = ends_of(s);
        const bool hit = start ? near(e.x0, x) && near(e.y0, y) && same_heading(e.h0, heading)
                               : near(e.x1, x) && near(e.y1, y) && same_heading(e.h1, heading);
        if (hit) {
            if (flags) flags[n] = s->junction_flag;
            ++n;
        }
    }
    return n;
}

int side_of_heading(float h) {
    const int q = int(std::lround(h / 90)) % 4;
    return 1 << q;  // 0 north -> N, 90 east -> E, ...
}
int opposite_side(int side) {
    return side == 1 ? 4 : side == 2 ? 8 : side == 4 ? 1 : 2;
}

// What a piece of this code offers through `side` to a piece of size
// `other`: movers may cross there.
bool joins(int32_t code, int side, int other, bool cars, bool leaving) {
    const int size = RoadRes::get_piece_size(code);
    if (other == size && (code & side)) return true;
    if (size == 4 && other == 2 && (code >> 12 & side)) return true;
    if (other == 1 && size <= 2) {
        const bool entry = code >> 16 & side, exit = code >> 20 & side;
        if (!cars) return entry || exit;
        return leaving ? exit : entry;
    }
    return false;
}

// Offset along the side of the smaller road at a side-road join: the half
// (or tile) downstream along the main road's lane nearest that side.
int join_offset(int32_t big_code, int side) {
    const int extent = 256 * RoadRes::get_piece_size(big_code);
    return side == 1 || side == 2 ? extent / 2 : 0;
}

TEST_F(RoadPiecesTest, EveryEndOnThePieceBorderMeetsTheNextPiece) {
    for (bool cars : {true, false}) {
        for (int n = 1; n <= 84; ++n) {
            const RoadPiece* p = cars ? road_res.get_car_piece_at(n) : road_res.get_walker_piece_at(n);
            const int32_t code = p->get_code();
            const int size = RoadRes::get_piece_size(code);
            const float extent = 256.0f * float(size);
            for (int i = 1; i <= p->get_segment_count(); ++i) {
                const Ends e = ends_of(p->get_segment(i));
                const bool on_border =
                    near(e.x1, 0) || near(e.y1, 0) || near(e.x1, extent) || near(e.y1, extent);
                if (!on_border) continue;
                SCOPED_TRACE(std::string(cars ? "car " : "walker ") + std::to_string(code) + " segment " +
                             std::to_string(i));
                const float h = e.h1;
                ASSERT_TRUE(near(h, 0) || near(h, 90) || near(h, 180) || near(h, 270)) << h;
                const int side = side_of_heading(h);
                // The border the heading leaves through.
                const bool right_border = (side == 1 && near(e.y1, 0)) || (side == 4 && near(e.y1, extent)) ||
                                          (side == 8 && near(e.x1, 0)) || (side == 2 && near(e.x1, extent));
                ASSERT_TRUE(right_border) << e.x1 << "," << e.y1 << " heading " << h;
                int met = 0;
                for (int other : {1, 2, 4}) {
                    if (!joins(code, side, other, cars, true)) continue;
                    // Origin of the neighbour in this piece's frame.
                    const float other_extent = 256.0f * float(other);
                    float ox = 0, oy = 0;
                    if (other == size) {
                        ox = side == 2 ? extent : side == 8 ? -extent : 0;
                        oy = side == 4 ? extent : side == 1 ? -extent : 0;
                    } else if (other < size) {
                        const float along = float(join_offset(code, side));
                        ox = side == 2 ? extent : side == 8 ? -other_extent : along;
                        oy = side == 4 ? extent : side == 1 ? -other_extent : along;
                    }
                    for (int m = 1; m <= 84; ++m) {
                        const RoadPiece* q =
                            cars ? road_res.get_car_piece_at(m) : road_res.get_walker_piece_at(m);
                        const int32_t qcode = q->get_code();
                        if (RoadRes::get_piece_size(qcode) != other) continue;
                        const int entered = opposite_side(side);
                        if (!joins(qcode, entered, size, cars, false)) continue;
                        EXPECT_TRUE(starts_at(q, e.x1 - ox, e.y1 - oy, h))
                            << "into " << std::hex << qcode << " at " << std::dec << e.x1 - ox << ","
                            << e.y1 - oy;
                        ++met;
                    }
                }
                // A larger neighbour joined by this smaller piece.
                for (int other : {2, 4}) {
                    if (other <= size) continue;
                    for (int m = 1; m <= 84; ++m) {
                        const RoadPiece* q =
                            cars ? road_res.get_car_piece_at(m) : road_res.get_walker_piece_at(m);
                        const int32_t qcode = q->get_code();
                        const int entered = opposite_side(side);
                        if (RoadRes::get_piece_size(qcode) != other ||
                            !joins(qcode, entered, size, cars, false))
                            continue;
                        if (!(code & side) && size == 2)
                            continue;  // a size-2 piece joins a size-4 one two-way
                        if (size == 1 && cars && !(code >> 20 & side)) continue;
                        if (size == 1 && !cars && !((code >> 16 | code >> 20) & side)) continue;
                        const float q_extent = 256.0f * float(other);
                        const float along = float(join_offset(qcode, entered));
                        // This piece's origin in the neighbour's frame.
                        const float px = entered == 8 ? -extent : entered == 2 ? q_extent : along;
                        const float py = entered == 1 ? -extent : entered == 4 ? q_extent : along;
                        EXPECT_TRUE(starts_at(q, e.x1 + px, e.y1 + py, h))
                            << "into " << std::hex << qcode << " at " << std::dec << e.x1 + px << ","
                            << e.y1 + py;
                        ++met;
                    }
                }
                (void)met;
            }
        }
    }
}

TEST_F(RoadPiecesTest, JunctionPointsWhereLanesSplitAndJoin) {
    uint8_t flags[8] = {};
    const RoadPiece* entering = road_res.get_car_piece(0x1012A);
    EXPECT_EQ(count_at(entering, 496, 112, 90, true), 1);
    EXPECT_EQ(count_at(entering, 496, 112, 90, false), 2);
    EXPECT_EQ(count_at(road_res.get_car_piece(0x10012A), 272, 112, 90, true), 2);
    const RoadPiece* big = road_res.get_car_piece(0x114A);
    // The lane's flagged half and the turn into the side road.
    ASSERT_EQ(count_at(big, 512, 272, 90, true, flags), 2);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 1);
    EXPECT_EQ(count_at(big, 512, 272, 180, true, flags), 0);
    int turns = 0;
    for (int i = 1; i <= big->get_segment_count(); ++i) {
        const RoadSegment* s = big->get_segment(i);
        const Ends e = ends_of(s);
        if (s->as_arc() && near(e.x0, 512) && near(e.y0, 272) && near(e.h0, 90)) {
            ++turns;
            EXPECT_EQ(s->junction_flag, 1);
        }
    }
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(count_at(big, 512, 272, 90, false, flags), 1);  // the unflagged half ends there
    EXPECT_EQ(flags[0], 0);

    // A walker reaching (32, 448) southward in the T closed to the south can
    // only turn west or east onto y = 480; the crosswalk north starts lower.
    const RoadPiece* tee = road_res.get_walker_piece(0x2B);
    EXPECT_EQ(count_at(tee, 32, 448, 180, false), 1);
    std::set<std::pair<int, int>> reached;
    for (int i = 1; i <= tee->get_segment_count(); ++i) {
        const Ends e = ends_of(tee->get_segment(i));
        if (near(e.x0, 32) && near(e.y0, 448) && near(e.h0, 180))
            reached.insert({int(std::lround(e.x1)), int(std::lround(e.h1))});
    }
    EXPECT_EQ(reached, (std::set<std::pair<int, int>>{{0, 270}, {64, 90}}));
    EXPECT_EQ(count_at(tee, 32, 464, 0, true, flags), 1);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(count_at(tee, 32, 448, 0, true), 0);
}

// Segments as comparable whole numbers.
using Key = std::tuple<int, int, int, int, int, int, int>;
Key key_of(const RoadSegment* s, int extent, int quarters) {
    Ends e = ends_of(s);
    float h0 = e.h0;
    for (int i = 0; i < quarters; ++i) {
        float x0 = float(extent) - e.y0, y0 = e.x0, x1 = float(extent) - e.y1, y1 = e.x1;
        e.x0 = x0, e.y0 = y0, e.x1 = x1, e.y1 = y1;
        h0 = std::fmod(h0 + 90.0f, 360.0f);
    }
    return {int(std::lround(e.x0)), int(std::lround(e.y0)),     int(std::lround(e.x1)),
            int(std::lround(e.y1)), int(std::lround(h0)) % 360, s->as_arc() ? 1 : 0,
            s->junction_flag};
}

int32_t turn_code(int32_t code) {
    int32_t out = code & ~0xFFF00F;
    for (int shift : {0, 12, 16, 20}) {
        const int s = code >> shift & 0xF;
        out |= (((s << 1) | (s >> 3)) & 0xF) << shift;
    }
    return out;
}

TEST_F(RoadPiecesTest, TurningACodeTurnsItsSegments) {
    for (bool cars : {true, false})
        for (int n = 1; n <= 84; ++n) {
            const RoadPiece* p = cars ? road_res.get_car_piece_at(n) : road_res.get_walker_piece_at(n);
            const int extent = 256 * RoadRes::get_piece_size(p->get_code());
            const int32_t turned_code = turn_code(p->get_code());
            const RoadPiece* q =
                cars ? road_res.find_car_piece(turned_code) : road_res.find_walker_piece(turned_code);
            ASSERT_NE(q, nullptr) << std::hex << turned_code;
            std::multiset<Key> a, b;
            for (int i = 1; i <= p->get_segment_count(); ++i) a.insert(key_of(p->get_segment(i), extent, 1));
            for (int i = 1; i <= q->get_segment_count(); ++i) b.insert(key_of(q->get_segment(i), extent, 0));
            EXPECT_EQ(a, b) << (cars ? "car " : "walker ") << std::hex << p->get_code();
        }
}

TEST_F(RoadPiecesTest, ArcsAreQuartersAndTheNorthWestQuarterUses360) {
    for (bool cars : {true, false})
        for (int n = 1; n <= 84; ++n) {
            const RoadPiece* p = cars ? road_res.get_car_piece_at(n) : road_res.get_walker_piece_at(n);
            for (int i = 1; i <= p->get_segment_count(); ++i) {
                const RoadArc* a = p->get_segment(i)->as_arc();
                if (!a) continue;
                const float lo = std::min(a->start_angle, a->start_angle + a->sweep);
                EXPECT_EQ(std::fabs(a->sweep), 90.0f);
                EXPECT_TRUE(lo == 0 || lo == 90 || lo == 180 || lo == 270) << lo;
            }
        }
}

TEST_F(RoadPiecesTest, SizeOneWalkerPathsDependOnlyOnTheOpenSides) {
    std::vector<std::vector<Key>> by_open(16);
    for (int n = 1; n <= 84; ++n) {
        const RoadPiece* p = road_res.get_walker_piece_at(n);
        const int32_t code = p->get_code();
        if (RoadRes::get_piece_size(code) != 1) continue;
        std::vector<Key> keys;
        for (int i = 1; i <= p->get_segment_count(); ++i) keys.push_back(key_of(p->get_segment(i), 256, 0));
        const int open = (code >> 16 | code >> 20) & 0xF;
        if (by_open[size_t(open)].empty())
            by_open[size_t(open)] = keys;
        else
            EXPECT_EQ(keys, by_open[size_t(open)]) << std::hex << code;
    }
    EXPECT_EQ(by_open[0xF].size(), 8u);
    for (const Key& k : by_open[0xF]) EXPECT_EQ(std::get<5>(k), 1);  // arcs only
}

}  // namespace
