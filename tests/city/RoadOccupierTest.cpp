#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "core/values/Misc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

class RoadOccupierTest : public ::testing::Test {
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
    // The segment of a road's car or walker piece leaving local (x, y) with that heading.
    static int8_t segment_from(const RoadPiece* p, float x, float y, float heading) {
        for (int i = 1; i <= p->get_segment_count(); ++i) {
            const RoadSegment* s = p->get_segment(i);
            if (std::fabs(s->x_at(0) - x) < 0.01f && std::fabs(s->y_at(0) - y) < 0.01f &&
                std::fabs(s->heading_at(0) - heading) < 0.01f)
                return int8_t(i);
        }
        return 0;
    }

    int16_t city = 0;
};

TEST_F(RoadOccupierTest, LocateMoverFollowsTheLaneIntoTheNextCell) {
    const int16_t here = occupier_array.add_road(city, 3, 5, 0x140010);
    const int16_t north = occupier_array.add_road(city, 3, 4, 0x140010);
    const int16_t south = occupier_array.add_road(city, 3, 6, 0x140010);
    const Road* r = road(here);
    ASSERT_EQ(r->get_car_piece()->get_segment_count(), 1);
    const RoadSegment* lane = r->get_car_piece()->get_segment(1);
    EXPECT_FLOAT_EQ(lane->x_at(lane->length) + 3 * 256, 896);
    EXPECT_FLOAT_EQ(lane->y_at(lane->length) + 5 * 256, 1280);
    EXPECT_EQ(r->locate_mover(1, true, true), road(north));
    EXPECT_EQ(r->locate_mover(1, true, false), road(south));
    // The walkers' paths of the same cell lead on the same way.
    const int8_t up = segment_from(r->get_walker_piece(), 32, 256, 0);
    ASSERT_NE(up, 0);
    EXPECT_EQ(r->locate_mover(up, false, true), road(north));
}

TEST_F(RoadOccupierTest, LocateMoverOnAnOpenNetworkAnswersNull) {
    // Alone at the map's north-west corner: nothing beyond either end.
    const int16_t corner = occupier_array.add_road(city, 0, 0, 0x140010);
    EXPECT_EQ(road(corner)->locate_mover(1, true, true), nullptr);       // north of the map
    EXPECT_EQ(road(corner)->locate_mover(1, true, false), nullptr);      // an empty cell
    const int16_t west = occupier_array.add_road(city, 0, 3, 0x820010);  // enters E, leaves W
    EXPECT_EQ(road(west)->locate_mover(1, true, true), nullptr);
    const int16_t east = occupier_array.add_road(city, 11, 9, 0x280010);  // leaves E at the last column
    EXPECT_EQ(road(east)->locate_mover(1, true, true), nullptr);
    const int16_t south = occupier_array.add_road(city, 5, 9, 0x410010);  // leaves S on the last row
    EXPECT_EQ(road(south)->locate_mover(1, true, true), nullptr);
    // A non-road beyond the end.
    const int16_t lane = occupier_array.add_road(city, 6, 5, 0x140010);
    occupier_array.add_empty_space(city, 6, 4, 1, 1, 0, 0);
    EXPECT_EQ(road(lane)->locate_mover(1, true, true), nullptr);
    EXPECT_EQ(road(lane)->locate_mover(0, true, true), nullptr);  // no segment 0
}

TEST_F(RoadOccupierTest, EndsInsideTheFootprintContinueOnTheSameRoad) {
    const Road* r = road(occupier_array.add_road(city, 6, 2, 0x10012A));
    // The eastbound outer lane's first half ends at (272, 112), inside a cell.
    const int8_t half = segment_from(r->get_car_piece(), 0, 112, 90);
    ASSERT_NE(half, 0);
    EXPECT_EQ(r->locate_mover(half, true, true), r);
    // The cut sidewalk (0, 32) to (256, 32) ends on the inner border at x = 256
    // heading east: the cell beyond is this road's own.
    const int8_t cut = segment_from(r->get_walker_piece(), 0, 32, 90);
    ASSERT_NE(cut, 0);
    EXPECT_FLOAT_EQ(r->get_walker_piece()->get_segment(cut)->x_at(1e9f), 256);
    EXPECT_EQ(r->locate_mover(cut, false, true), r);
    // The eastbound inner lane leaves the piece: nothing east yet, then a road.
    const int8_t lane = segment_from(r->get_car_piece(), 0, 208, 90);
    ASSERT_NE(lane, 0);
    EXPECT_EQ(r->locate_mover(lane, true, true), nullptr);
    const int16_t east = occupier_array.add_road(city, 8, 2, 0x2A);
    EXPECT_EQ(r->locate_mover(lane, true, true), road(east));
}

TEST_F(RoadOccupierTest, AdvanceMoverDrawsUniformlyAmongMatchingLanes) {
    const int16_t id = occupier_array.add_road(city, 1, 1, 0x10012A);
    const Road* r = road(id);
    // World (1 * 256 + 272, 256 + 112) heading east starts two segments.
    std::map<int, int> seen;
    misc.set_seed(12345);
    for (int i = 0; i < 2000; ++i) ++seen[r->advance_mover(528, 368, 90, true, true)];
    ASSERT_EQ(seen.size(), 2u);
    for (auto [segment, count] : seen) {
        EXPECT_NE(segment, 0);
        EXPECT_GT(count, 850) << segment;
    }
    // A single match always; backward matches by end points.
    const int8_t one = r->advance_mover(256, 256 + 112, 90, true, true);
    EXPECT_NE(one, 0);
    EXPECT_EQ(r->advance_mover(256, 256 + 112, 90, true, true), one);
    EXPECT_EQ(r->advance_mover(256 + 512, 256 + 112, 90, true, false), 5);  // the lane's last half ends there
    // No match: 0 (359.99 is not 0).
    EXPECT_EQ(r->advance_mover(256, 256 + 112, 359.99f, true, true), 0);
    EXPECT_EQ(r->advance_mover(0, 0, 90, false, true), 0);
}

TEST_F(RoadOccupierTest, ThePiecesKeptFollowTheCodeAndTheTables) {
    Road* r = road(occupier_array.add_road(city, 3, 5, 0x140010));
    EXPECT_EQ(r->get_car_piece(), road_res.find_car_piece(0x140010));
    EXPECT_EQ(r->get_walker_piece(), road_res.find_walker_piece(0x140010));
    // The editor turns the piece: the new code's lanes.
    r->code = 0x2F;
    EXPECT_EQ(r->get_car_piece(), road_res.find_car_piece(0x2F));
    EXPECT_EQ(r->get_walker_piece(), road_res.find_walker_piece(0x2F));
    // Tables built again hold new pieces; the old ones are freed (a kept
    // pointer to them would be read after free below).
    road_res.init();
    const RoadPiece* lanes = r->get_car_piece();
    EXPECT_EQ(lanes, road_res.find_car_piece(0x2F));
    EXPECT_EQ(lanes->get_code(), 0x2F);
    EXPECT_EQ(r->get_walker_piece()->get_code(), 0x2F);
}

TEST_F(RoadOccupierTest, CarListGrowsBySizeAndRemovesBySwap) {
    Road* big = road(occupier_array.add_road(city, 0, 0, 0x25));
    for (int car = 1; car <= 8; ++car) big->add_car(car);
    EXPECT_EQ(big->get_car_capacity(), 8);
    big->add_car(9);
    EXPECT_EQ(big->get_car_capacity(), 16);
    Road* small = road(occupier_array.add_road(city, 5, 5, 0x140010));
    for (int car = 1; car <= 3; ++car) {
        small->add_car(car * 10);
        EXPECT_EQ(small->get_car_capacity(), car);
    }
    small->remove_car(10);
    ASSERT_EQ(small->get_car_count(), 2);
    EXPECT_EQ(small->get_car_id(1), 30);
    EXPECT_EQ(small->get_car_id(2), 20);
    small->remove_car(99);
    EXPECT_EQ(small->get_car_count(), 2);
    small->remove_car(20);
    small->remove_car(30);
    EXPECT_EQ(small->get_car_count(), 0);
}

TEST_F(RoadOccupierTest, TrafficLightNeedAndSizes) {
    struct Case {
        int32_t code;
        bool light;
        int size;
    } cases[] = {{0x25, false, 2},  {0x1012A, false, 2}, {0x140010, false, 1}, {0xE10010, false, 1},
                 {0x27, true, 2},   {0x2F, true, 2},     {0x47, true, 4},      {0x4F, true, 4},
                 {0x114A, true, 4}, {0x43, false, 4},    {0x2B, true, 2},      {0x800125, false, 2}};
    for (const Case& c : cases) {
        const Road* r = road(occupier_array.add_road(city, 0, 0, c.code));
        EXPECT_EQ(r->needs_traffic_light(), c.light) << std::hex << c.code;
        EXPECT_EQ(r->get_size_x(), c.size);
        EXPECT_EQ(r->get_size_y(), c.size);
    }
}

TEST_F(RoadOccupierTest, BridgeHeightsInterpolateTheCorners) {
    const int16_t id = occupier_array.add_bridge(city, 2, 3, 0x25);
    BridgePiece* b = occupier_array.get(id)->as_bridge();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(occupier_array.get(id)->as_road(), b);
    b->set_corner_heights(10, 20, 30, 60);
    EXPECT_FLOAT_EQ(b->get_height_at(2, 3), 10);
    EXPECT_FLOAT_EQ(b->get_height_at(2, 5), 20);
    EXPECT_FLOAT_EQ(b->get_height_at(4, 3), 30);
    EXPECT_FLOAT_EQ(b->get_height_at(4, 5), 60);
    EXPECT_FLOAT_EQ(b->get_height_at(3, 4), 30);
    b->set_height(7);
    EXPECT_FLOAT_EQ(b->get_height_at(3, 4), 7);
    // A plain road stands on the terrain.
    City* c = city_array.get(city);
    c->get_vertex(6, 6)->height = 42;
    EXPECT_FLOAT_EQ(road(occupier_array.add_road(city, 6, 6, 0x140010))->get_height_at(6, 6), 42);
    // A bridge is in both lists; removing it takes it out of both.
    EXPECT_EQ(c->get_road_count(), 2);
    EXPECT_EQ(c->get_bridge_count(), 1);
    EXPECT_EQ(c->get_road(1), b);
    occupier_array.remove(id);
    EXPECT_EQ(c->get_road_count(), 1);
    EXPECT_EQ(c->get_bridge_count(), 0);
    EXPECT_EQ(*c->get_cell(2, 3), 0);
}

}  // namespace
