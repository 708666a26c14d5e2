// The kit's traffic light on the real GL device: its mirrored model is drawn
// where the mirror puts it and is not culled, its lamps show the light
// texture's lamp half and its housing the grey half; the same mesh mirrored
// without the winding swap is culled away.
#include <gtest/gtest.h>

#include "CityGlScene.h"
#include "city/roads/TrafficLightRes.h"
#include "core/data/GameSet.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "writers/TrafficLightWriter.h"

namespace {

int channel(uint32_t p, int shift) {
    return int(p >> shift & 0xFF);
}

void expect_colour(uint32_t pixel, uint32_t argb, const char* what) {
    SCOPED_TRACE(testing::Message() << what << std::hex << " pixel " << pixel << " expected " << argb);
    for (int shift : {16, 8, 0}) EXPECT_NEAR(channel(pixel, shift), channel(argb, shift), 24);
}

}  // namespace

TEST(TrafficLightGlTest, TheMirroredModelIsDrawnWithItsLampsInTheLightTexture) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.copy_from(sample);
    citygl::WindowedSys sys;
    ASSERT_TRUE(citygl::open_device(sys));
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    traffic_light_res.init();
    {
        ASSERT_GE(traffic_light_res.count(), 1);
        ActorDef* model = traffic_light_res.get(1)->model;
        ASSERT_TRUE(model && model->is_loaded());
        using S = writers::TrafficLightShape;
        // The model stood at x 0 to 40 in its file; mirrored it covers -40 to 0.
        citygl::UprightModel view(model, 700, -20, 150);
        view.render(sys);
        const float lamp_x = -(S::lamp_x0 + S::lamp_x1) / 2;
        for (int i = 0; i < 3; ++i)
            expect_colour(view.sample(lamp_x, S::lamp_z0[i] + S::lamp_height / 2),
                          writers::traffic_light_lamp_argb, "lamp");
        expect_colour(view.sample(-S::housing_x1 + 4, 250), writers::traffic_light_housing_argb,
                      "housing left");
        expect_colour(view.sample(-4, 250), writers::traffic_light_housing_argb, "housing right");
        expect_colour(view.sample(-4, 100), writers::traffic_light_housing_argb, "pole");
        // Nothing where the unmirrored lamps would stand.
        expect_colour(view.sample(-lamp_x, 250), 0xFF000000u, "unmirrored side");

        // Undoing the swap (a mirror of x alone) turns every face away: culled.
        Plane* mesh = model->get_main_mesh();
        for (int t = 0; t < mesh->get_primitive_count(); ++t) {
            const uint16_t* ix = mesh->get_indices() + 3 * t;
            mesh->set_triangle(t, mesh->get_primitive_materials()[t], ix[0], ix[2], ix[1]);
        }
        mesh->set_changed(Plane::all_changed);
        view.render(sys);
        expect_colour(view.sample(lamp_x, 250), 0xFF000000u, "lamp, wound the other way");
        expect_colour(view.sample(-4, 100), 0xFF000000u, "pole, wound the other way");
    }
    traffic_light_res.deinit();
    game_set.deinit();
    sys.deinit();
}
