// Fog textures and the fog states on the recording device.
#include <cstring>

#include "engine/device/Fog.h"
#include "platform/gfx/Resource.h"
#include "support/RecordingManager.h"

using namespace gfx;
using namespace test_support;

namespace {
class FogTest : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        fog.init();
    }
    void TearDown() override {
        fog.release();
        ManagerTest::TearDown();
    }
    static uint32_t alpha_at(Texture* t, int x, int y) {
        const Image& img = t->level_image(0);
        uint32_t v;
        std::memcpy(&v, &img.bits[size_t(y) * img.pitch + size_t(x) * 4], 4);
        return v >> 24;
    }
    static float as_float(uint32_t u) {
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    Fog fog;
};
}  // namespace

TEST_F(FogTest, InitMakesBothTextures) {
    EXPECT_EQ(dev->count("create_texture 128 1 1 0 21 1"), 1u);
    EXPECT_EQ(dev->count("create_texture 256 256 1 0 21 1"), 1u);
    EXPECT_EQ(fog.ensure_distance_texture(128, 1), 1);
    EXPECT_EQ(dev->count("create_texture"), 2u);  // same size: kept
    EXPECT_EQ(Fog::supported_kinds(), int(Fog::FIXED));
}

TEST_F(FogTest, DistanceRampRunsFrom0To253) {
    fog.set_distance(0xFF102030, 10, 100);
    fog.fill_distance_texture();
    Texture* t = fog.get_distance_texture();
    EXPECT_EQ(alpha_at(t, 0, 0), 0u);
    EXPECT_EQ(alpha_at(t, 64, 0), 127u);
    EXPECT_EQ(alpha_at(t, 127, 0), 253u);
    uint32_t v;
    std::memcpy(&v, &t->level_image(0).bits[0], 4);
    EXPECT_EQ(v & 0xFFFFFF, 0x102030u);
    EXPECT_EQ(fog.is_distance_valid(), 1);
    fog.set_distance(0xFF102031, 10, 100);
    EXPECT_EQ(fog.is_distance_valid(), 0);
}

TEST_F(FogTest, LayerRowsInsideTheLayerRiseByRPerColumn) {
    // Box 0..100 on every axis: reach = the diagonal, heights 0..100.
    fog.set_layer(0xFF808080, 0.05f, 20, 80, 0, 0, 0, 100, 100, 100);
    const float reach = fog.get_reach();
    EXPECT_NEAR(reach, 173.205f, 1e-3);
    fog.fill_height_texture(50.0f);  // eye inside the layer
    Texture* t = fog.get_layer_texture();
    const float r = 0.05f * reach / 256.0f;
    // Row 128 lies at height 50, inside the layer.
    for (int j : {0, 1, 10, 20}) EXPECT_EQ(alpha_at(t, j, 128), uint32_t(int(float(j) * r * 255.0f))) << j;
    int full = int(256.0f / (0.05f * reach));  // about 29.6 columns
    EXPECT_EQ(alpha_at(t, full + 1, 128), 255u);
    // A row below the layer with the eye inside: p = r (e - H0) / (e - z).
    int row = 25;  // z = 100 * 25 / 256
    float z = 0;
    for (int i = 0; i < row; ++i) z += 100.0f / 256.0f;
    float p = r * (50.0f - 20.0f) / (50.0f - z);
    EXPECT_EQ(alpha_at(t, 5, row), uint32_t(int(5.0f * p * 255.0f)));
    EXPECT_EQ(fog.is_layer_valid(), 1);
}

TEST_F(FogTest, LayerAboveAndBelowTheEye) {
    fog.set_layer(0xFF000000, 0.02f, 20, 40, 0, 0, 0, 100, 100, 100);
    fog.fill_height_texture(90.0f);  // eye above the layer
    Texture* t = fog.get_layer_texture();
    EXPECT_EQ(alpha_at(t, 255, 250), 0u);  // rows above the layer see no fog
    EXPECT_EQ(alpha_at(t, 0, 10), 0u);     // s0 is negative at the first column
    EXPECT_GT(alpha_at(t, 255, 10), 0u);
    fog.fill_height_texture(5.0f);       // eye below
    EXPECT_EQ(alpha_at(t, 255, 2), 0u);  // rows below the layer see none
    EXPECT_GT(alpha_at(t, 255, 200), 0u);
}

TEST_F(FogTest, SetLayerWithTheSameLayerKeepsEverything) {
    fog.set_layer(0xFF808080, 0.05f, 20, 80, 0, 0, 0, 100, 100, 100);
    fog.fill_height_texture(50.0f);
    float lowest = fog.get_lowest(), reach = fog.get_reach();
    fog.set_layer(0xFF808080, 0.05f, 20, 80, -500, -500, -500, 900, 900, 900);
    EXPECT_EQ(fog.is_layer_valid(), 1);
    EXPECT_EQ(fog.get_lowest(), lowest);
    EXPECT_EQ(fog.get_reach(), reach);
    // A new layer on a box of about the same size keeps the table's range...
    fog.set_layer(0xFF808080, 0.06f, 20, 80, 2, 2, 5, 98, 98, 95);
    EXPECT_EQ(fog.is_layer_valid(), 0);
    EXPECT_EQ(fog.get_lowest(), lowest);
    // ...and a much larger one takes the box's.
    fog.set_layer(0xFF808080, 0.07f, 20, 80, 0, 0, -100, 400, 400, 300);
    EXPECT_EQ(fog.get_lowest(), -100.0f);
    EXPECT_EQ(fog.get_highest(), 300.0f);
}

TEST_F(FogTest, FixedFogSetsTableFog) {
    fog.set_distance(0xFF112233, 100, 900);
    fog.apply(Fog::FIXED, -1, 0, 0, 0);
    EXPECT_EQ(dev->render_state(RS_FOGENABLE), 1u);
    EXPECT_EQ(dev->render_state(RS_FOGCOLOR), 0xFF112233u);
    EXPECT_EQ(dev->render_state(RS_FOGTABLEMODE), uint32_t(FOG_LINEAR));
    EXPECT_EQ(dev->render_state(RS_FOGVERTEXMODE), uint32_t(FOG_NONE));
    EXPECT_EQ(as_float(dev->render_state(RS_FOGSTART)), 100.0f);
    EXPECT_EQ(as_float(dev->render_state(RS_FOGEND)), 900.0f);
    EXPECT_EQ(dev->render_state(RS_RANGEFOGENABLE), 1u);
    Fog::disable();
    EXPECT_EQ(dev->render_state(RS_FOGENABLE), 0u);
}

TEST_F(FogTest, TextureFogWithoutVertexShadersSwitchesTheStageOff) {
    dev->set_render_state(RS_FOGENABLE, 1);
    fog.apply(Fog::LAYER, 2, 0, 0, 50);
    EXPECT_EQ(dev->render_state(RS_FOGENABLE), 0u);
    EXPECT_EQ(dev->stage_state(2, TSS_COLOROP), uint32_t(TOP_DISABLE));
    EXPECT_EQ(dev->stage_state(2, TSS_ALPHAOP), uint32_t(TOP_DISABLE));
    EXPECT_EQ(dev->get_texture(2), nullptr);
    dev->clear_log();
    fog.apply(Fog::DISTANCE, -1, 0, 0, 50);  // no stage: fog off only
    EXPECT_EQ(dev->count("set_texture_stage_state"), 0u);
}
