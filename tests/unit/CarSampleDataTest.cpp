// The kit's traffic parameters: forty cars at the busiest hour, cruise
// speeds from 200 to 300, and a quiet night.
#include <gtest/gtest.h>

#include "core/data/GamePlayRes.h"
#include "support/SampleData.h"
#include "unit/streets/CarArray.h"

namespace {

class CarSampleData : public test_support::SampleDataTest {
  protected:
    void SetUp() override {
        SampleDataTest::SetUp();
        if (IsSkipped()) return;
        game_play_res.load("RESOURCE\\GAMEPLAY.RES", 0);
        car_array.load_params();
    }
    void TearDown() override {
        car_array.params = CarParams{};
        game_play_res.deinit();
        SampleDataTest::TearDown();
    }
};

TEST_F(CarSampleData, TheKitsTrafficByTheHour) {
    EXPECT_EQ(car_array.params.pre_count, 40);
    EXPECT_FLOAT_EQ(car_array.params.min_speed, 200.0f);
    EXPECT_FLOAT_EQ(car_array.params.max_speed, 300.0f);
    EXPECT_EQ(car_array.get_density(3), 0) << "no cars in the small hours";
    EXPECT_EQ(car_array.get_density(18), 40) << "the evening's rush";
    EXPECT_GT(car_array.get_density(12), car_array.get_density(10));
}

}  // namespace
