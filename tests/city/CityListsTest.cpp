#include "CityWorld.h"

#include <gtest/gtest.h>

#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "city/roads/TrafficLightArray.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/WaterArray.h"
#include "unit/streets/CarArray.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "view/CurveArray.h"

namespace {

using city_test::CityWorld;

class CityListsTest : public CityWorld {
  protected:
    void SetUp() override {
        CityWorld::SetUp();
        road_res.init();
    }
    void TearDown() override {
        road_res.deinit();
        walker_array.clear();
        curve_array.clear();
        visitor_array.clear();
        car_array.clear();
        traffic_light_array.deinit();
        street_light_array.deinit();
        water_array.deinit();
        CityWorld::TearDown();
    }
};

// Each store hands out record numbers, lists them in the object's city and
// takes them out again; the city answers the objects through the store.
TEST_F(CityListsTest, TheStoresKeepTheirCitysListsAndTheCityFindsTheirObjects) {
    City* a = add_city(8, 8);
    City* b = add_city(8, 8);
    const int16_t e1 = walker_emitter_array.add_emitter(a->id, 10.0f, 20.0f);
    const int16_t e2 = walker_emitter_array.add_emitter(b->id, 0.0f, 0.0f);
    const int16_t e3 = walker_emitter_array.add_emitter(a->id, 30.0f, 40.0f);
    const int32_t w1 = walker_array.add_walker(a->id);
    const int32_t w2 = walker_array.add_walker(a->id);
    const int16_t c1 = curve_array.add_line({0, 0, 0}, {1, 0, 0}, b->id, 0);
    a->add_visitor(visitor_array.add_visitor());

    ASSERT_EQ(a->get_walker_emitter_count(), 2);
    EXPECT_EQ(a->get_walker_emitter(1), walker_emitter_array.get(e1));
    EXPECT_EQ(a->get_walker_emitter(2), walker_emitter_array.get(e3));
    EXPECT_EQ(b->get_walker_emitter(1), walker_emitter_array.get(e2));
    const WalkerEmitter* e = a->get_walker_emitter(2);
    EXPECT_EQ(e->id, e3);
    EXPECT_EQ(e->x, 30.0f);
    EXPECT_EQ(e->y, 40.0f);
    EXPECT_EQ(e->kind, WalkerEmitter::kind_residential);
    EXPECT_EQ(e->weight, 100);
    EXPECT_EQ(e->selected, 0);
    ASSERT_EQ(a->get_walker_count(), 2);
    EXPECT_EQ(a->get_walker(2), walker_array.get(w2));
    ASSERT_EQ(b->get_curve_count(), 1);
    EXPECT_EQ(b->get_curve(1), curve_array.get(c1));
    EXPECT_EQ(a->get_visitor(1), visitor_array.get(1));

    walker_emitter_array.delete_emitter(e1);
    walker_array.delete_walker(w1);
    curve_array.delete_curve(c1);
    ASSERT_EQ(a->get_walker_emitter_count(), 1);
    EXPECT_EQ(a->get_walker_emitter(1)->id, e3);
    EXPECT_EQ(a->get_walker_count(), 1);
    EXPECT_EQ(a->get_walker(1)->id, w2);
    EXPECT_EQ(b->get_curve_count(), 0);
    EXPECT_EQ(walker_emitter_array.add_emitter(b->id, 1.0f, 1.0f), e1) << "freed numbers are taken again";
    EXPECT_EQ(walker_emitter_array.get(0), nullptr);
    EXPECT_EQ(walker_emitter_array.get(99), nullptr);

    // Clearing a store leaves the cities' lists to their own clean-up.
    walker_emitter_array.clear();
    EXPECT_EQ(a->get_walker_emitter_count(), 1);
    EXPECT_EQ(a->get_walker_emitter(1), nullptr) << "the record is empty";
}

TEST_F(CityListsTest, CarsLightsAndWaterAnswerThroughTheirCity) {
    City* c = add_city(8, 8);
    const int16_t junction = occupier_array.add_road(c->id, 2, 2, 0x2F);
    const Road* road = occupier_array.get(junction)->as_road();
    ASSERT_EQ(c->get_traffic_light_count(), 4);
    EXPECT_EQ(c->get_traffic_light(1), traffic_light_array.get(road->traffic_light_id))
        << "the controller first";
    const int32_t car = car_array.add_car(junction, 1);
    ASSERT_EQ(c->get_car_count(), 1);
    EXPECT_EQ(c->get_car(1), car_array.get(car));
    car_array.delete_car(car);
    EXPECT_EQ(c->get_car_count(), 0);

    const int32_t lamp = street_light_array.add_light(c->id);
    ASSERT_EQ(c->get_street_light_count(), 1);
    EXPECT_EQ(c->get_street_light(1), street_light_array.get(lamp));
    street_light_array.remove_light(lamp);
    EXPECT_EQ(c->get_street_light_count(), 0);
    const int32_t water = water_array.add(Water{});
    c->add_water(water);
    EXPECT_EQ(c->get_water(1), water_array.get(water));
    water_array.remove(water);
    EXPECT_EQ(c->get_water(1), nullptr) << "an emptied record";
}

}  // namespace
