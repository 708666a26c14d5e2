// The cars of the city streets on a ring of two-lane roads with one
// three-way junction, whose third arm runs to the map's edge: the type pick,
// the density by hour, the roads' car lists, the junction's light, the gap,
// the open end, and the steps at game speed 0.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "city/roads/TrafficLight.h"
#include "city/roads/TrafficLightArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/values/Misc.h"
#include "engine/texture/TextureFixture.h"
#include "game/calendar/GameClock.h"
#include "game/world/CarRes.h"
#include "system/Sys.h"
#include "unit/streets/CarArray.h"
#include "view/city/CitySoundView.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"

namespace {

// The ring: 2 x 2 pieces around an empty middle, the junction on its east
// side with its arm to the east edge.
struct PiecePlace {
    int16_t x, y;
    int32_t code;
};
constexpr PiecePlace ring[] = {
    {0, 0, 0x26}, {2, 0, 0x2A}, {4, 0, 0x2C}, {0, 2, 0x25}, {4, 2, 0x27},
    {6, 2, 0x2A}, {0, 4, 0x23}, {2, 4, 0x2A}, {4, 4, 0x29},
};

class CarArrayTest : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        writers::DbfWriter cars = writers::car_table();
        for (int w : {10, 20, 30, 40}) cars.row(writers::car_row("CAR" + std::to_string(w), w));
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", {{"CAR", cars.bytes()}}));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        car_res.init();
        road_res.init();
        city_id = city_array.add_city(8, 6, 1);
        city = city_array.get(city_id);
        for (const PiecePlace& p : ring)
            roads.push_back(road(occupier_array.add_road(city_id, p.x, p.y, p.code)));
        saved = {sys.game_time, sys.speed, city_view.city_id, game_clock.minute};
        sys.game_time = 100000;
        sys.speed = 1;
        city_view.city_id = city_id;
        game_clock.minute = 12 * 60;
        car_array.params = CarParams{};
        car_array.params.pre_count = 12;
        car_array.last_generation = 0;
        misc.set_seed(7);
    }
    void TearDown() override {
        for (int32_t n = car_array.size(); n >= 1; --n) car_array.delete_car(n);
        car_array.clear();
        car_array.params = CarParams{};
        traffic_light_array.deinit();
        occupier_array.deinit();
        city_array.deinit();
        road_res.deinit();
        car_res.deinit();
        game_set.deinit();
        sys.game_time = saved.time;
        sys.speed = saved.speed;
        city_view.city_id = saved.city;
        game_clock.minute = saved.minute;
        TextureFixture::TearDown();
    }
    static Road* road(int16_t id) { return occupier_array.get(id)->as_road(); }
    Road* road_at(int16_t x, int16_t y) const { return road(*city->get_cell(x, y)); }
    // Frames of 20 ms of game time.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            sys.game_time += 20;
            car_array.process(0);
        }
    }
    // The segment of the road whose continuation is `to` (null: none).
    static int8_t segment_towards(const Road* from, const Road* to) {
        for (int n = 1; n <= from->get_car_piece()->get_segment_count(); ++n)
            if (from->locate_mover(int8_t(n), true, true) == to) return int8_t(n);
        return 0;
    }
    // A car of its own, the density raised to hold it (no others come).
    Car* put(const Road* r, int8_t segment, float distance, float cruise) {
        car_array.params.pre_count = city->get_car_count() + 1;
        Car* car = car_array.get(car_array.add_car(r->id, segment));
        car->distance = distance;
        car->cruise_speed = cruise;
        car->speed = cruise;
        car->last_step = int32_t(sys.game_time);
        return car;
    }
    // Every road lists exactly the live cars that name it, and the city all.
    void expect_lists_hold_their_cars() const {
        std::map<int16_t, std::multiset<int32_t>> listed, named;
        std::multiset<int32_t> in_city, live;
        for (const Road* r : roads)
            for (int i = 1; i <= r->get_car_count(); ++i) listed[r->id].insert(r->get_car_id(i));
        for (int i = 1; i <= city->get_car_count(); ++i) in_city.insert(city->get_car_id(i));
        for (int32_t n = 1; n <= car_array.size(); ++n)
            if (const Car* c = car_array.get(n)) {
                named[c->road_id].insert(n);
                live.insert(n);
            }
        for (const Road* r : roads) EXPECT_EQ(listed[r->id], named[r->id]) << "road " << r->id;
        EXPECT_EQ(in_city, live);
    }
    void expect_gaps_kept() const {
        for (const Road* r : roads)
            for (int i = 1; i <= r->get_car_count(); ++i)
                for (int j = i + 1; j <= r->get_car_count(); ++j) {
                    const Car* a = r->get_car(i);
                    const Car* b = r->get_car(j);
                    if (a->segment == b->segment) {
                        EXPECT_GE(std::fabs(a->distance - b->distance), CarArray::gap - 0.01f)
                            << "road " << r->id << " segment " << int(a->segment);
                    }
                }
    }

    struct Saved {
        uint32_t time;
        int16_t speed;
        int16_t city;
        float minute;
    } saved{};
    int16_t city_id = 0;
    City* city = nullptr;
    std::vector<Road*> roads;
};

TEST_F(CarArrayTest, TheTypeIsTheFirstRecordWhoseCumulativeWeightReachesTheDraw) {
    ASSERT_EQ(car_res.count(), 4);
    const struct {
        int32_t draw;
        int16_t type;
    } cases[] = {{1, 1}, {10, 1}, {11, 2}, {30, 2}, {31, 3}, {60, 3}, {61, 4}, {100, 4}, {101, 0}};
    for (const auto& c : cases) EXPECT_EQ(CarArray::pick_type(c.draw), c.type) << c.draw;
}

TEST_F(CarArrayTest, ParametersAndTheDensityOfTheHour) {
    const std::string text =
        "{CAR}\r\n[PreCount]20\r\n[speed]150.5-320\r\n"
        "{GENERATE}\r\n[C0000]0\r\n[C0800]5\r\n[C1200]10\r\n[C1800]-3\r\n[C2300]2.5\r\n";
    game_play_res.parse_text(text.c_str(), uint32_t(text.size()));
    car_array.load_params();
    game_play_res.deinit();
    EXPECT_EQ(car_array.params.pre_count, 20);
    EXPECT_FLOAT_EQ(car_array.params.min_speed, 150.5f);
    EXPECT_FLOAT_EQ(car_array.params.max_speed, 320.0f);
    const struct {
        int hour;
        int32_t density;
    } cases[] = {{0, 0}, {3, 0}, {8, 10}, {12, 20}, {18, 0}, {23, 5}};
    for (const auto& c : cases) EXPECT_EQ(car_array.get_density(c.hour), c.density) << c.hour;
    car_array.params.hour_weights[12] = 0;
    car_array.params.hour_weights[8] = car_array.params.hour_weights[23] = 0;
    EXPECT_EQ(car_array.get_density(12), 20) << "no weight above 0: PreCount";

    car_array.load_params();
    EXPECT_EQ(car_array.params.pre_count, 0) << "without the keys, the defaults";
    EXPECT_FLOAT_EQ(car_array.params.min_speed, 200.0f);
}

TEST_F(CarArrayTest, GenerationFillsTheCityToTheHoursDensityOnFreeSegments) {
    car_array.params.hour_weights[12] = 4;
    car_array.params.hour_weights[13] = 2;
    for (int i = 0; i < 200; ++i) car_array.generate_cars(city_id);
    EXPECT_EQ(city->get_car_count(), 12);
    expect_lists_hold_their_cars();
    expect_gaps_kept();
    for (int i = 1; i <= city->get_car_count(); ++i) {
        const Car* c = city->get_car(i);
        EXPECT_GE(c->type, 1);
        EXPECT_LE(c->type, 4);
        EXPECT_EQ(c->city_id, city_id);
        EXPECT_EQ(c->distance, 0.0f);
        EXPECT_GE(c->cruise_speed, 200.0f);
        EXPECT_LE(c->cruise_speed, 300.0f);
        EXPECT_EQ(c->light_index[0], 255);
        EXPECT_EQ(c->light_index[1], 255);
        ASSERT_NE(car_array.get(c->id), nullptr);
    }
    game_clock.minute = 13 * 60;
    EXPECT_EQ(car_array.generate_cars(city_id), 0) << "13:00 holds 6: nothing new";
}

TEST_F(CarArrayTest, DrivingKeepsTheListsAndTheGapAndLeavesByTheOpenArm) {
    for (int i = 0; i < 40; ++i) car_array.generate_cars(city_id);
    ASSERT_GT(city->get_car_count(), 0);
    Road* junction = road_at(4, 2);
    TrafficLight* lights[4] = {};
    int light_count = 0;
    for (float h : {0.0f, 90.0f, 180.0f, 270.0f})
        if (TrafficLight* l = traffic_light_array.get_facing_light(junction, h)) lights[light_count++] = l;
    ASSERT_GT(light_count, 0);
    int road_changes = 0, waits = 0;
    for (int round = 0; round < 60; ++round) {
        for (int i = 0; i < light_count; ++i) lights[i]->state = (round / 5) % light_count == i ? 3 : 1;
        std::map<int32_t, int16_t> road_before;
        for (int32_t n = 1; n <= car_array.size(); ++n)
            if (const Car* c = car_array.get(n)) road_before[n] = c->road_id;
        run(25);
        for (int32_t n = 1; n <= car_array.size(); ++n)
            if (const Car* c = car_array.get(n)) {
                if (road_before.count(n) && road_before[n] != c->road_id) ++road_changes;
                if (c->wait_count) ++waits;
            }
        expect_lists_hold_their_cars();
        expect_gaps_kept();
    }
    EXPECT_GT(road_changes, 20) << "the cars drive round";
    EXPECT_GT(waits, 0) << "and wait at the junction";
}

TEST_F(CarArrayTest, ACarWaitsAtItsSegmentEndUntilTheLightShows3) {
    Road* corner = road_at(4, 0);
    Road* junction = road_at(4, 2);
    const int8_t in = segment_towards(corner, junction);
    ASSERT_NE(in, 0);
    const float length = corner->get_car_piece()->get_segment(in)->length;
    Car* car = put(corner, in, length - 200, 250);
    const float heading = corner->get_car_piece()->get_segment(in)->heading_at(length);
    TrafficLight* light = traffic_light_array.get_facing_light(junction, heading);
    ASSERT_NE(light, nullptr);
    for (int8_t state : {int8_t(1), int8_t(2)}) {
        light->state = state;
        run(100);
        EXPECT_EQ(car->road_id, corner->id) << "state " << int(state);
        EXPECT_EQ(car->segment, in);
        EXPECT_FLOAT_EQ(car->distance, length);
        EXPECT_EQ(car->speed, 0.0f);
    }
    EXPECT_GT(car->wait_count, 0);
    light->state = 3;
    run(10);
    EXPECT_EQ(car->road_id, junction->id);
    EXPECT_EQ(car->wait_count, 0);
    EXPECT_GT(car->speed, 0.0f);
    expect_lists_hold_their_cars();
}

TEST_F(CarArrayTest, TheCarBehindStopsAtTheGap) {
    Road* top = road_at(2, 0);
    const int8_t lane = 1;
    const float length = top->get_car_piece()->get_segment(lane)->length;
    ASSERT_GT(length, 450.0f);
    Car* ahead = put(top, lane, 450, 0);
    Car* behind = put(top, lane, 0, 300);
    for (int i = 0; i < 100; ++i) {
        run(1);
        ASSERT_GE(ahead->distance - behind->distance, CarArray::gap - 0.01f) << "frame " << i;
    }
    EXPECT_NEAR(behind->distance, 450 - CarArray::gap, 1.0f);
    EXPECT_EQ(behind->speed, 0.0f);
}

TEST_F(CarArrayTest, AnOpenEndDeletesTheCar) {
    Road* arm = road_at(6, 2);
    int8_t out = 0;
    for (int n = 1; n <= arm->get_car_piece()->get_segment_count() && !out; ++n)
        if (!arm->locate_mover(int8_t(n), true, true)) out = int8_t(n);
    ASSERT_NE(out, 0);
    const float length = arm->get_car_piece()->get_segment(out)->length;
    Car* car = put(arm, out, length - 10, 250);
    const int32_t id = car->id;
    EXPECT_FALSE(car_array.step_car(*car, 100));
    EXPECT_EQ(car_array.get(id), nullptr);
    EXPECT_EQ(arm->get_car_count(), 0);
    EXPECT_EQ(city->get_car_count(), 0);
}

TEST_F(CarArrayTest, AtSpeed0NothingMovesAndFlag1OnlyPlaces) {
    Road* top = road_at(2, 0);
    Car* car = put(top, 1, 100, 250);
    const RoadSegment* seg = top->get_car_piece()->get_segment(1);
    car->x = car->y = -1;
    sys.speed = 0;
    sys.game_time += 200;
    car_array.process(0);
    EXPECT_EQ(car->x, -1.0f) << "speed 0: no step at all";
    car_array.process(1);
    EXPECT_FLOAT_EQ(car->distance, 100.0f) << "placed, not moved";
    EXPECT_FLOAT_EQ(car->x, seg->x_at(100) + 2 * 256.0f);
    EXPECT_FLOAT_EQ(car->y, seg->y_at(100));
    EXPECT_FLOAT_EQ(car->heading, seg->heading_at(100));
    EXPECT_EQ(city->get_car_count(), 1) << "no generation while paused";

    sys.speed = 1;
    sys.game_time += 1000;
    car_array.process(0);
    EXPECT_GT(car->distance, 100.0f);
    EXPECT_LE(car->distance, 100.0f + 300 * 0.25f) << "at most 250 ms a step";
}

TEST_F(CarArrayTest, DeletingReleasesTheCarsActorsAndListEntries) {
    Road* top = road_at(2, 0);
    const int32_t a = put(top, 1, 0, 0)->id;
    const int32_t b = put(top, 2, 0, 0)->id;
    car_array.delete_car(a);
    EXPECT_EQ(car_array.get(a), nullptr);
    ASSERT_EQ(top->get_car_count(), 1);
    EXPECT_EQ(top->get_car_id(1), b);
    EXPECT_EQ(top->get_car_id(2), 0) << "outside the list";
    EXPECT_EQ(top->get_car(1), car_array.get(b));
    EXPECT_EQ(city->get_car_count(), 1);
    for (int n = 1; n <= 9; ++n) {
        const Car::SignalLight& l = car_array.get(b)->signal_lights[n - 1];
        EXPECT_EQ(l.present, 1) << "the kit's cars have every light point";
        EXPECT_FLOAT_EQ(l.width, 24.0f);
    }
    EXPECT_EQ(car_array.get(b)->signal_lights[2].colour.green, 40) << "light 3 is red";
}

}  // namespace

namespace {

TEST_F(CarArrayTest, TheSoundViewReportsTheShownCitysCars) {
    Road* top = road_at(2, 0);
    Car* car = put(top, 1, 0, 250);
    car->speed = 42;
    car->last_seen = 1234;
    ASSERT_EQ(city_sound_view.get_car_count(), 1);
    const SoundCar s = city_sound_view.get_car(1);
    EXPECT_FLOAT_EQ(s.speed, 42.0f);
    EXPECT_EQ(s.last_animated, 1234u);
    EXPECT_FALSE(s.actor_in_view) << "no body actor yet";
    city_view.city_id = 0;
    EXPECT_EQ(city_sound_view.get_car_count(), 0);
    EXPECT_FALSE(city_sound_view.has_world());
}

}  // namespace
