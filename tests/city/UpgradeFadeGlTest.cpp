// An upgrade's model fading in on the real GL device: drawn over black at
// fade level 128 it shows half the colour it shows when faded in, and below
// the alpha test's 128 nothing.
#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "CityGlScene.h"
#include "support/SampleData.h"
#include "view/city/CityView.h"

namespace {

using namespace building_test;

class UpgradeFadeGlTest : public BuildingFixture {};

TEST_F(UpgradeFadeGlTest, AtFadeLevel128TheModelShowsHalfItsColourOverBlack) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    folder->copy_from(sample);  // the device's shader files; the tables are loaded already
    citygl::WindowedSys sys;
    ASSERT_TRUE(citygl::open_device(sys));
    {
        // A square 400 units wide facing -y, drawn from both sides.
        ActorDef* def = flat_model({{-200, 0, -200}, {200, 0, -200}, {200, 0, 200}, {-200, 0, 200}},
                                   {{0, 1, 2}, {0, 2, 3}, {0, 2, 1}, {0, 3, 2}}, 0xFFC08040);
        Building* restaurant = add_firm(1, 1, 0, rest_3x2, 1, 1, 0);
        {
            citygl::UprightModel view(def, 1400, 0, 0, &city_view.actor_list);
            auto centre_at_fade = [&](uint8_t level) {
                restaurant->fade_level = level;
                restaurant->apply_fade_to_actor(view.get_actor_number());
                view.render(sys);
                return view.sample(0, 0);
            };
            const uint32_t faded_in = centre_at_fade(255);
            const uint32_t half = centre_at_fade(128);
            const uint32_t hidden = centre_at_fade(100);
            SCOPED_TRACE(testing::Message() << std::hex << "faded in " << faded_in << " half " << half);
            for (const int shift : {16, 8, 0}) {
                const int full = int(faded_in >> shift & 0xFF), at_half = int(half >> shift & 0xFF);
                EXPECT_NEAR(at_half, full * 128 / 255, 3) << "channel at bit " << shift;
            }
            EXPECT_GT(int(faded_in >> 16 & 0xFF), 100) << "the model is drawn";
            EXPECT_EQ(hidden & 0xFFFFFF, 0u);
        }
        city_view.actor_list.deinit();
        delete def;
    }
    sys.deinit();
}

}  // namespace
