#include "city/roads/LaneJoin.h"

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "core/values/Misc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class LaneJoinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        road_res.init();
        city = city_array.add_city(12, 10, 1);
    }
    void TearDown() override {
        occupier_array.deinit();
        city_array.deinit();
        road_res.deinit();
    }
    Road* road(int16_t id) { return occupier_array.get(id)->as_road(); }
    // The car lane of the road leaving local (x, y) with that heading.
    static int8_t lane_from(const Road* r, float x, float y, float heading) {
        const RoadPiece* p = r->get_car_piece();
        for (int i = 1; i <= p->get_segment_count(); ++i) {
            const RoadPoint& s = p->get_segment(i)->get_start();
            if (std::fabs(s.x - x) < 0.01f && std::fabs(s.y - y) < 0.01f &&
                std::fabs(s.heading - heading) < 0.01f)
                return int8_t(i);
        }
        return 0;
    }

    // The join's answer for the road's lane, from the same seed, is
    // locate_mover's road and advance_mover's draw, and it leaves the same
    // seed; true when there is a way on.
    bool same_as_the_road(LaneJoin& join, const Road* r, int8_t lane, uint32_t seed) {
        misc.set_seed(seed);
        Road* next = r->locate_mover(lane, true, true);
        int8_t n = 0;
        if (next) {
            const RoadPoint& end = r->get_car_piece()->get_segment(lane)->get_end();
            n = next->advance_mover(end.x + float(r->cell_x) * 256.0f, end.y + float(r->cell_y) * 256.0f,
                                    end.heading, true, true);
        }
        const uint32_t after = misc.get_seed();
        const bool found = next && n != 0;
        misc.set_seed(seed);
        Road* join_road = nullptr;
        int8_t join_lane = 0;
        const RoadSegment* join_segment = nullptr;
        EXPECT_EQ(join.find(*r, lane, true, &join_road, &join_lane, &join_segment), found);
        EXPECT_EQ(misc.get_seed(), after) << "the same draws";
        if (!found) return false;
        EXPECT_EQ(join_road, next);
        EXPECT_EQ(join_lane, n);
        EXPECT_EQ(join_segment, next->get_car_piece()->get_segment(n));
        return true;
    }

    int16_t city = 0;
};

TEST_F(LaneJoinTest, AnswersAsTheRoadWithTheSameDrawsCallAfterCall) {
    // A lane into the next cell, one that goes on on its own road where
    // two lanes start, and one into an empty cell (no draw).
    const Road* straight = road(occupier_array.add_road(city, 3, 5, 0x140010));
    occupier_array.add_road(city, 3, 4, 0x140010);
    const Road* wide = road(occupier_array.add_road(city, 6, 2, 0x10012A));
    const int8_t half = lane_from(wide, 0, 112, 90), inner = lane_from(wide, 0, 208, 90);
    ASSERT_NE(half, 0);
    ASSERT_NE(inner, 0);
    struct Case {
        const Road* road;
        int8_t lane;
        bool found;
    } const cases[] = {{straight, 1, true}, {wide, half, true}, {wide, inner, false}};
    for (const Case& c : cases) {
        LaneJoin join;
        for (uint32_t seed = 1; seed <= 40; ++seed)
            EXPECT_EQ(same_as_the_road(join, c.road, c.lane, seed * 7919), c.found);
    }
    // Both lanes are drawn where two start.
    LaneJoin join;
    Road* next = nullptr;
    int8_t lanes[2] = {};
    const RoadSegment* segment = nullptr;
    misc.set_seed(5);
    for (int i = 0; i < 50 && (lanes[1] == 0 || lanes[1] == lanes[0]); ++i)
        ASSERT_TRUE(join.find(*wide, half, true, &next, &lanes[i == 0 ? 0 : 1], &segment));
    EXPECT_NE(lanes[0], lanes[1]);
}

TEST_F(LaneJoinTest, FollowsTheNetworkAsItChanges) {
    Road* wide = road(occupier_array.add_road(city, 6, 2, 0x10012A));
    const int8_t inner = lane_from(wide, 0, 208, 90);
    ASSERT_NE(inner, 0);
    LaneJoin join;
    EXPECT_FALSE(same_as_the_road(join, wide, inner, 11));
    // A road is laid in the cell beyond, then its piece turned in place and
    // back, then it is taken up and another laid at its cell.
    const int16_t east = occupier_array.add_road(city, 8, 2, 0x2A);
    EXPECT_TRUE(same_as_the_road(join, wide, inner, 12));
    ASSERT_NE(road_res.find_car_piece(0x25), nullptr);
    road(east)->code = 0x25;
    same_as_the_road(join, wide, inner, 13);
    road(east)->code = 0x2A;
    EXPECT_TRUE(same_as_the_road(join, wide, inner, 14));
    occupier_array.remove(east);
    EXPECT_FALSE(same_as_the_road(join, wide, inner, 15));
    occupier_array.add_road(city, 8, 2, 0x2F);
    EXPECT_TRUE(same_as_the_road(join, wide, inner, 16));
    // The tables built again: the segments answered are the new tables'
    // (the old ones are freed, so a kept one would be read after free).
    road_res.init();
    EXPECT_TRUE(same_as_the_road(join, wide, inner, 17));
    // The lane's own road turned in place: its lanes end elsewhere.
    wide->code = 0x2F;
    for (int8_t lane = 1; lane <= wide->get_car_piece()->get_segment_count(); ++lane)
        same_as_the_road(join, wide, lane, 18);
}

}  // namespace
