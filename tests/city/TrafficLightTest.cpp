// Traffic lights of junction roads: where a junction's lights stand and
// which way they face, the cycles of three- and four-way junctions with
// their stagger and hold, the frozen clock at speed 0, removal and reuse of
// record numbers, and the car and walker rules.
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "city/roads/TrafficLightArray.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorList.h"
#include "system/Sys.h"
#include "unit/streets/CarArray.h"
#include "view/city/CityView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Placed {
    float x, y;
    int direction;
};

class TrafficLightTest : public ::testing::Test {
  protected:
    void SetUp() override {
        road_res.init();
        city_id = city_array.add_city(12, 10, 1);
        city = city_array.get(city_id);
        // A slope rising to the east and the south, so every light has its own height.
        for (int16_t y = 0; y <= city->height; ++y)
            for (int16_t x = 0; x <= city->width; ++x) city->get_vertex(x, y)->height = 3.0f * x + 5.0f * y;
        saved_time = sys.game_time;
        saved_speed = sys.speed;
        sys.game_time = 50000;
        sys.speed = 1;
    }
    void TearDown() override {
        car_array.clear();
        traffic_light_array.deinit();
        occupier_array.deinit();
        city_array.deinit();
        road_res.deinit();
        sys.game_time = saved_time;
        sys.speed = saved_speed;
    }
    // A junction road gets its lights with the road.
    Road* junction(int16_t x, int16_t y, int32_t code) {
        return occupier_array.get(occupier_array.add_road(city_id, x, y, code))->as_road();
    }
    // The controller, then its other lights in order.
    std::vector<TrafficLight*> lights_of(const Road* road) const {
        std::vector<TrafficLight*> out;
        TrafficLight* c = traffic_light_array.get(road->traffic_light_id);
        if (!c) return out;
        out.push_back(c);
        for (int i = 0; i < c->other_count; ++i) out.push_back(traffic_light_array.get(c->other_lights[i]));
        return out;
    }
    std::vector<int> states_of(const Road* road) const {
        std::vector<int> out;
        for (const TrafficLight* l : lights_of(road)) out.push_back(l->state);
        return out;
    }
    std::vector<int32_t> city_list() const {
        std::vector<int32_t> out;
        for (int i = 1; i <= city->get_traffic_light_count(); ++i)
            out.push_back(city->get_traffic_light_id(i));
        return out;
    }
    // A segment of the road's car piece with (or without) the junction flag.
    static int8_t lane(const Road* road, bool flagged) {
        const RoadPiece* p = road->get_car_piece();
        for (int i = 1; i <= p->get_segment_count(); ++i)
            if ((p->get_segment(i)->junction_flag != 0) == flagged) return int8_t(i);
        return 0;
    }
    // Runs the frames up to the controller's next switch: one just before
    // it (nothing changes), one at it.
    void step_to_switch(const TrafficLight* controller) {
        sys.game_time = uint32_t(controller->next_switch_time - 1);
        const int8_t phase = controller->phase;
        traffic_light_array.process();
        ASSERT_EQ(controller->phase, phase) << "switched before its time";
        sys.game_time = uint32_t(controller->next_switch_time);
        traffic_light_array.process();
    }

    int16_t city_id = 0;
    City* city = nullptr;
    uint32_t saved_time = 0;
    int16_t saved_speed = 0;
};

TEST_F(TrafficLightTest, JunctionsPlaceOneLightPerJoiningSide) {
    const struct {
        int32_t code;
        int16_t cell_x, cell_y;
        std::vector<Placed> lights;  // piece-local, controller first
    } cases[] = {
        // Four-way size 2: the controller north, then east, south and west.
        {0x2F, 2, 3, {{454, 0, 0}, {512, 454, 2}, {58, 512, 4}, {0, 58, 6}}},
        // Three-way size 2 without a south arm.
        {0x2B, 0, 0, {{454, 0, 0}, {512, 454, 2}, {0, 58, 6}}},
        // Four-way size 4: the lights stand 216 in from the corners.
        {0x4F, 4, 2, {{808, 0, 0}, {1024, 808, 2}, {216, 1024, 4}, {0, 216, 6}}},
        // A straight size-4 road joined by a size-2 road from the north: the
        // north light in the joining road's mouth, the west one beside it.
        {0x114A, 1, 5, {{966, 52, 0}, {1024, 808, 2}, {512, 216, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << c.code);
        const size_t before = city_list().size();
        Road* road = junction(c.cell_x, c.cell_y, c.code);
        const std::vector<TrafficLight*> lights = lights_of(road);
        ASSERT_EQ(lights.size(), c.lights.size());
        std::vector<int32_t> numbers;
        for (size_t i = 0; i < lights.size(); ++i) {
            const TrafficLight* l = lights[i];
            SCOPED_TRACE(testing::Message() << "light " << i);
            EXPECT_FLOAT_EQ(l->x, c.cell_x * 256.0f + c.lights[i].x);
            EXPECT_FLOAT_EQ(l->y, c.cell_y * 256.0f + c.lights[i].y);
            EXPECT_EQ(l->direction, c.lights[i].direction);
            EXPECT_EQ(l->role, i == 0 ? TrafficLight::role_controller : TrafficLight::role_other);
            EXPECT_EQ(l->road_id, road->id);
            EXPECT_EQ(l->type, 1);
            EXPECT_EQ(l->state, 1);
            EXPECT_EQ(traffic_light_array.get(l->record_number), l);
            EXPECT_FLOAT_EQ(l->z, 3.0f * l->x / 256.0f + 5.0f * l->y / 256.0f);
            numbers.push_back(l->record_number);
        }
        EXPECT_EQ(lights[0]->other_count, int(lights.size()) - 1);
        const std::vector<int32_t> listed = city_list();
        EXPECT_EQ(std::vector<int32_t>(listed.begin() + long(before), listed.end()), numbers);
    }
}

TEST_F(TrafficLightTest, LightsOnTheMapsEastAndSouthEdgesTakeTheEdgeHeight) {
    // The east light stands at x 3072 and the south one at y 2560: the map's borders.
    Road* road = junction(10, 8, 0x2F);
    const std::vector<TrafficLight*> lights = lights_of(road);
    ASSERT_EQ(lights.size(), 4u);
    EXPECT_FLOAT_EQ(lights[1]->x, 3072);
    EXPECT_NEAR(lights[1]->z, 3.0f * 12 + 5.0f * lights[1]->y / 256.0f, 0.001f);
    EXPECT_FLOAT_EQ(lights[2]->y, 2560);
    EXPECT_NEAR(lights[2]->z, 3.0f * lights[2]->x / 256.0f + 5.0f * 10, 0.001f);
}

TEST_F(TrafficLightTest, FourWayJunctionsRunTheSixteenRowCycle) {
    // Each row: the states of the controller and the other lights, and how
    // long the row lasts before the next switch.
    const struct {
        std::vector<int> states;
        int32_t duration;
    } rows[] = {
        {{2, 1, 1, 1}, 13000}, {{3, 1, 1, 1}, 6000}, {{2, 1, 1, 1}, 2000}, {{1, 1, 1, 1}, 1000},
        {{1, 2, 1, 1}, 13000}, {{1, 3, 1, 1}, 6000}, {{1, 2, 1, 1}, 2000}, {{1, 1, 1, 1}, 1000},
        {{1, 1, 2, 1}, 13000}, {{1, 1, 3, 1}, 6000}, {{1, 1, 2, 1}, 2000}, {{1, 1, 1, 1}, 1000},
        {{1, 1, 1, 2}, 13000}, {{1, 1, 1, 3}, 6000}, {{1, 1, 1, 2}, 2000}, {{1, 1, 1, 1}, 1000},
    };
    // Three junctions, so the controller's stagger is (record x 10) mod 100
    // for record 9: 90 ms.
    junction(0, 0, 0x2F);
    junction(2, 0, 0x2F);
    Road* road = junction(4, 0, 0x2F);
    TrafficLight* controller = lights_of(road)[0];
    ASSERT_EQ(controller->record_number, 9);
    // Created with record number 0: the first switch 1000 ms later, unstaggered.
    EXPECT_EQ(controller->next_switch_time, 51000);
    EXPECT_EQ(states_of(road), (std::vector<int>{1, 1, 1, 1}));
    for (int lap = 0; lap < 2; ++lap)
        for (size_t r = 0; r < std::size(rows); ++r) {
            SCOPED_TRACE(testing::Message() << "lap " << lap << " row " << (r + 1) % 16);
            const int32_t at = controller->next_switch_time;
            step_to_switch(controller);
            EXPECT_EQ(controller->phase, int((r + 1) % 16));
            EXPECT_EQ(states_of(road), rows[r].states);
            EXPECT_EQ(controller->next_switch_time, at + rows[r].duration + 90);
        }
}

TEST_F(TrafficLightTest, ThreeWayJunctionsRunTwelveRowsIn66Seconds) {
    Road* road = junction(3, 3, 0x2B);
    TrafficLight* controller = lights_of(road)[0];
    ASSERT_EQ(controller->record_number, 1);
    const int32_t start = controller->next_switch_time;
    std::vector<std::vector<int>> seen;
    for (int r = 0; r < 12; ++r) {
        step_to_switch(controller);
        seen.push_back(states_of(road));
    }
    EXPECT_EQ(controller->phase, 0);
    // Twelve rows of 1000, 13000, 6000, 2000 ms per arm, each staggered 10 ms.
    EXPECT_EQ(controller->next_switch_time - start, 66000 + 12 * 10);
    const std::vector<std::vector<int>> expected = {
        {2, 1, 1}, {3, 1, 1}, {2, 1, 1}, {1, 1, 1}, {1, 2, 1}, {1, 3, 1},
        {1, 2, 1}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 1, 2}, {1, 1, 1},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(TrafficLightTest, ACarOnAJunctionLaneHoldsTheEndOfAnArmsTurn) {
    // A size-4 road joined from the north: its main lanes' western halves lie
    // outside the junction.
    Road* road = junction(2, 2, 0x114A);
    TrafficLight* controller = lights_of(road)[0];
    const int8_t flagged = lane(road, true), plain = lane(road, false);
    ASSERT_NE(flagged, 0);
    ASSERT_NE(plain, 0);
    // A car on an unflagged lane and one on a flagged lane, listed in that order.
    car_array.add_car(road->id, plain);
    const int32_t in_junction = car_array.add_car(road->id, flagged);
    ASSERT_EQ(road->get_car_count(), 2);

    // Rows 1 and 2 are no hold rows: the car does not stop them.
    for (int r = 0; r < 3; ++r) step_to_switch(controller);
    ASSERT_EQ(controller->phase, 3);  // the arm's last wait, which holds
    const int32_t due = controller->next_switch_time;
    for (int32_t t : {due, due + 1, due + 5000, due + 60000}) {
        sys.game_time = uint32_t(t);
        traffic_light_array.process();
        EXPECT_EQ(controller->phase, 3) << "at " << t;
        EXPECT_EQ(controller->state, 2);
    }
    // The car leaves the junction lanes: the next frame moves on.
    car_array.get(in_junction)->segment = plain;
    traffic_light_array.process();
    EXPECT_EQ(controller->phase, 4);
    EXPECT_EQ(states_of(road), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(controller->next_switch_time, due + 60000 + 1000 + 10);
}

TEST_F(TrafficLightTest, OnlyALiveCarOnAFlaggedLaneHolds) {
    const struct {
        const char* name;
        bool flagged;
        bool deleted;
        bool held;
    } cases[] = {
        {"flagged lane", true, false, true},
        {"plain lane", false, false, false},
        {"deleted car", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Road* road = junction(2, 2, 0x114A);
        TrafficLight* controller = lights_of(road)[0];
        const int listed = city->get_car_count();
        const int32_t car = car_array.add_car(road->id, lane(road, c.flagged));
        EXPECT_EQ(city->get_car_id(listed + 1), car);
        if (c.deleted) {
            car_array.delete_car(car);
            EXPECT_EQ(road->get_car_count(), 0);
            EXPECT_EQ(city->get_car_count(), listed);
        }
        for (int r = 0; r < 3; ++r) step_to_switch(controller);
        sys.game_time = uint32_t(controller->next_switch_time);
        traffic_light_array.process();
        EXPECT_EQ(controller->phase, c.held ? 3 : 4);
        car_array.clear();
        traffic_light_array.remove_junction(road);
        occupier_array.remove(road->id);
    }
}

TEST_F(TrafficLightTest, NothingChangesWhileTheGameSpeedIsZero) {
    Road* road = junction(2, 2, 0x2F);
    TrafficLight* controller = lights_of(road)[0];
    sys.speed = 0;
    for (uint32_t t : {51000u, 80000u, 500000u}) {
        sys.game_time = t;
        traffic_light_array.process();
        EXPECT_EQ(controller->phase, 0);
        EXPECT_EQ(states_of(road), (std::vector<int>{1, 1, 1, 1}));
    }
    sys.speed = 1;
    traffic_light_array.process();
    EXPECT_EQ(controller->phase, 1);
    EXPECT_EQ(states_of(road), (std::vector<int>{2, 1, 1, 1}));
}

TEST_F(TrafficLightTest, RemovingAJunctionTakesTheOtherLightsFirstAndFreesTheirNumbers) {
    Road* first = junction(2, 2, 0x2F);
    ASSERT_EQ(city_list(), (std::vector<int32_t>{1, 2, 3, 4}));
    Road* other = junction(6, 2, 0x2B);
    ASSERT_EQ(city_list(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));

    traffic_light_array.remove_junction(first);
    EXPECT_EQ(first->traffic_light_id, 0);
    for (int32_t n = 1; n <= 4; ++n) EXPECT_TRUE(traffic_light_array.is_deleted(n));
    EXPECT_EQ(city_list(), (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(states_of(other), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(traffic_light_array.can_car_pass(first, 180));

    // Freed 2, 3, 4, then 1: the next junction takes 1, 4, 3, 2.
    Road* again = junction(2, 6, 0x2F);
    std::vector<int32_t> numbers;
    for (const TrafficLight* l : lights_of(again)) numbers.push_back(l->record_number);
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 4, 3, 2}));
    EXPECT_EQ(again->traffic_light_id, 1);
    EXPECT_EQ(city_list(), (std::vector<int32_t>{5, 6, 7, 1, 4, 3, 2}));

    // One light alone leaves the list from its place.
    traffic_light_array.remove_light(6);
    EXPECT_EQ(city_list(), (std::vector<int32_t>{5, 7, 1, 4, 3, 2}));
    traffic_light_array.remove_light(6);  // nothing left there
    EXPECT_EQ(city_list().size(), 6u);
}

// A removed light takes its own actor out of the city view; an actor that
// its stale number names now belongs to something else and stays.
TEST_F(TrafficLightTest, ARemovedLightTakesOnlyItsOwnActorOutOfTheCityView) {
    Road* road = junction(2, 2, 0x2B);
    auto* mesh = new Plane(1, 0);
    mesh->create(0, 0, 0, 1);
    ActorDef model;
    model.create_from_plane(mesh, nullptr);
    ActorList& actors = city_view.actor_list;
    const std::vector<TrafficLight*> lights = lights_of(road);  // the controller first
    for (TrafficLight* light : {lights[1], lights[2]}) {
        light->actor_number = actors.add(&model, true);
        actors.get(light->actor_number)->set_owner(TrafficLight::actor_kind, light);
    }
    const int own = lights[1]->actor_number, other_light = lights[2]->actor_number;
    const int unowned = actors.add(&model, true);
    EXPECT_EQ(lights[1]->get_own_actor(), actors.get(own));

    traffic_light_array.remove_light(lights[1]->record_number);
    EXPECT_EQ(actors.get(own), nullptr);
    lights[0]->actor_number = other_light;
    EXPECT_EQ(lights[0]->get_own_actor(), nullptr);
    traffic_light_array.remove_light(lights[0]->record_number);
    EXPECT_NE(actors.get(other_light), nullptr) << "another light's actor";
    lights[2]->actor_number = unowned;
    traffic_light_array.remove_light(lights[2]->record_number);
    EXPECT_NE(actors.get(unowned), nullptr) << "an actor of no light";
    EXPECT_NE(actors.get(other_light), nullptr);
    actors.deinit();
}

TEST_F(TrafficLightTest, ACarPassesOnlyWhenTheLightFacingItShowsGo) {
    Road* road = junction(2, 2, 0x2F);
    const std::vector<TrafficLight*> lights = lights_of(road);  // facing 0, 2, 4, 6
    const struct {
        float heading;
        int facing;  // direction of the light facing the car, -1 none
    } cases[] = {
        {180, 0}, {90, 6}, {0, 4}, {270, 2}, {359, 4}, {5, 4}, {185, 0}, {45, -1}, {135, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.heading);
        const TrafficLight* facing = traffic_light_array.get_facing_light(road, c.heading);
        if (c.facing < 0) {
            EXPECT_EQ(facing, nullptr);
        } else {
            ASSERT_NE(facing, nullptr);
            EXPECT_EQ(facing->direction, c.facing);
        }
        for (int8_t state : {1, 2, 3}) {
            for (TrafficLight* l : lights) l->state = int8_t(state == 3 ? 1 : 3);
            if (facing) const_cast<TrafficLight*>(facing)->state = state;
            EXPECT_EQ(traffic_light_array.can_car_pass(road, c.heading), !facing || state == 3)
                << "state " << int(state);
        }
    }
    // A three-way junction without a south arm has no light facing a northbound car.
    Road* tee = junction(6, 2, 0x2B);
    for (TrafficLight* l : lights_of(tee)) l->state = 1;
    EXPECT_TRUE(traffic_light_array.can_car_pass(tee, 0));
    EXPECT_FALSE(traffic_light_array.can_car_pass(tee, 180));
    // No light at all, or a stale number: every car passes.
    Road* plain = occupier_array.get(occupier_array.add_road(city_id, 8, 8, 0x25))->as_road();
    EXPECT_TRUE(traffic_light_array.can_car_pass(plain, 180));
    plain->traffic_light_id = 99;
    EXPECT_TRUE(traffic_light_array.can_car_pass(plain, 180));
    EXPECT_TRUE(traffic_light_array.can_walker_cross(plain));
}

TEST_F(TrafficLightTest, WalkersCrossOnlyInTheRowsWhenEveryLightShowsStop) {
    Road* road = junction(2, 2, 0x2F);
    TrafficLight* controller = lights_of(road)[0];
    EXPECT_TRUE(traffic_light_array.can_walker_cross(road));
    int32_t crossing_time = 0;
    for (int r = 0; r < 16; ++r) {
        const int32_t from = controller->next_switch_time;
        step_to_switch(controller);
        const bool all_stop = states_of(road) == std::vector<int>{1, 1, 1, 1};
        EXPECT_EQ(traffic_light_array.can_walker_cross(road), all_stop) << "row " << int(controller->phase);
        if (all_stop) crossing_time += controller->next_switch_time - from;
    }
    // Four 1000 ms rows (each staggered 10 ms).
    EXPECT_EQ(crossing_time, 4 * 1010);
    // One other light off stop is enough to stop them.
    for (TrafficLight* l : lights_of(road)) l->state = 1;
    lights_of(road)[3]->state = 2;
    EXPECT_FALSE(traffic_light_array.can_walker_cross(road));
}

TEST_F(TrafficLightTest, DeinitEmptiesTheArrayAndLeavesRoadsAndCities) {
    Road* road = junction(2, 2, 0x2F);
    traffic_light_array.deinit();
    EXPECT_EQ(traffic_light_array.size(), 0);
    EXPECT_EQ(road->traffic_light_id, 1);
    EXPECT_EQ(city->get_traffic_light_count(), 4);
    EXPECT_TRUE(traffic_light_array.can_car_pass(road, 180));
    traffic_light_array.process();
}

TEST_F(TrafficLightTest, TheCityViewsProcessingStepsTheLights) {
    Road* road = junction(2, 2, 0x2F);
    sys.game_time = 51000;
    city_view.process();
    EXPECT_EQ(states_of(road), (std::vector<int>{2, 1, 1, 1}));
}

}  // namespace
