// The kit's facade on the real GL device: its model is found, built (three
// stacked faces merged into one quad per column) and drawn by the main view,
// and each column shows its atlas column's colours: the left and right
// halves of the column and its top, middle and bottom-strip bands.
#include <gtest/gtest.h>

#include "CityGlScene.h"
#include "city/decor/DecorRes.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"

TEST(FacadeGlTest, KitFacadeShowsOneQuadPerColumnInItsAtlasColours) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.copy_from(sample);
    citygl::WindowedSys sys;
    ASSERT_TRUE(citygl::open_device(sys));
    {
        DecorInfo* info = decor_info_array.look_up("FACADE01", "");
        ASSERT_NE(info, nullptr);
        ActorDef* facade = info->get_model();
        ASSERT_TRUE(facade && facade->is_loaded());
        EXPECT_EQ(facade->get_main_mesh()->get_primitive_count(), 6);

        // The facade (x across, z up, facing -y), its centre (150, 0, 384)
        // on the camera's target.
        citygl::UprightModel view(facade, 1400, 150, 384);
        view.render(sys);
        // Atlas column 2: red 80; blue 40 on the left half, 220 on the right;
        // green 60 in the top band, 150 in the middle one, 240 in the strip.
        // The merged quad runs from the atlas top (z 768) to the strip's
        // bottom (z 0), so z 650, 270 and 40 fall in the three bands.
        const struct {
            float z;
            int green;
        } bands[] = {{650, 60}, {270, 150}, {40, 240}};
        for (int column = 0; column < 3; ++column)
            for (const auto& band : bands)
                for (int half = 0; half < 2; ++half) {
                    const float x = 100.0f * float(column) + (half ? 80.0f : 20.0f);
                    const uint32_t p = view.sample(x, band.z);
                    const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
                    SCOPED_TRACE(testing::Message() << "column " << column << " z " << band.z << " half "
                                                    << half << std::hex << " pixel " << p);
                    // Materials keep an ambient of 240 grey under the white light.
                    EXPECT_NEAR(r, 80 * 240 / 255, 14);
                    EXPECT_NEAR(g, band.green * 240 / 255, 14);
                    EXPECT_NEAR(b, (half ? 220 : 40) * 240 / 255, 14);
                }
    }
    decor_info_array.deinit();
    sys.deinit();
}
