// Lights on the recording device: slots, records and the ambient sum.
#include "engine/device/ColorHelpers.h"
#include "engine/device/Light.h"
#include "support/RecordingManager.h"

using namespace gfx;
using namespace test_support;

namespace {
class LightTest : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
    }
    uint32_t ambient_state() const { return dev->render_state(RS_AMBIENT); }
};
}  // namespace

TEST_F(LightTest, AmbientLightsSumCappedAt255) {
    Light a, b;
    a.create(Light::AMBIENT);
    b.create(Light::AMBIENT);
    a.settings.colour.set(200, 100, 0, 255);
    b.settings.colour.set(100, 100, 100, 255);
    a.enable();
    b.enable();
    EXPECT_EQ(ambient_light_color().get_value(), color_value(255, 200, 100, 255));
    EXPECT_EQ(ambient_state(), 0xFFFFC864u);
    a.disable();
    EXPECT_EQ(ambient_light_color().get_value(), color_value(100, 100, 100, 255));
    EXPECT_EQ(ambient_state(), 0xFF646464u);
    b.disable();
    EXPECT_EQ(ambient_light_count(), 0);
    EXPECT_EQ(ambient_state(), 0xFF000000u);
}

TEST_F(LightTest, AmbientListHoldsSixteen) {
    Light lights[17];
    for (auto& l : lights) {
        l.create(Light::AMBIENT);
        l.settings.colour.set(1, 0, 0, 255);
        l.enable();
    }
    EXPECT_EQ(ambient_light_count(), 16);
    EXPECT_EQ(ambient_light_color().red, 16);
    for (auto& l : lights) l.disable();
    EXPECT_EQ(ambient_light_count(), 0);
}

TEST_F(LightTest, DefaultsAndActivity) {
    Light spot, dir;
    spot.create(Light::SPOT);
    dir.create(Light::DIRECTIONAL);
    EXPECT_NE(spot.get_node(), nullptr);
    EXPECT_EQ(dir.get_node(), nullptr);
    EXPECT_EQ(spot.settings.range, 10000.0f);
    EXPECT_EQ(spot.settings.range2, 10000.0f);
    EXPECT_EQ(spot.settings.angle2, 1.5707964f);
    EXPECT_EQ(spot.settings.cone_outer, 1.5707964f);
    EXPECT_EQ(spot.settings.colour.get_value(), color_value(240, 240, 240, 255));
    EXPECT_TRUE(spot.is_active());
    EXPECT_TRUE(dir.is_active());
    spot.settings.baked = 1;
    EXPECT_FALSE(spot.is_active());
    dir.settings.enabled = 0;
    EXPECT_FALSE(dir.is_active());
    Light unmade;  // never created: an ambient light without settings
    EXPECT_FALSE(unmade.is_active());
}

TEST_F(LightTest, UpdateRebuildsOnlyWhenChanged) {
    Light l;
    l.create(Light::POINT);
    l.settings.position = {10, 20, 30};
    l.settings.intensity = 2.0f;
    l.settings.colour.set(255, 0, 51, 255);
    EXPECT_EQ(l.update(), 1);
    EXPECT_EQ(l.update(), 0);
    const Light8& r = l.get_record();
    EXPECT_EQ(r.type, uint32_t(LIGHT_POINT));
    EXPECT_FLOAT_EQ(r.position.x, 10);
    EXPECT_FLOAT_EQ(r.position.y, 20);
    EXPECT_FLOAT_EQ(r.position.z, 30);
    EXPECT_FLOAT_EQ(r.diffuse.r, 2.0f);  // scaled, not clamped
    EXPECT_FLOAT_EQ(r.diffuse.b, 0.4f);
    EXPECT_FLOAT_EQ(r.specular.r, 2.0f);
    EXPECT_FLOAT_EQ(r.ambient.r, 0.0f);
    EXPECT_FLOAT_EQ(r.ambient.a, 1.0f);
    EXPECT_FLOAT_EQ(r.falloff, 1.0f);
    EXPECT_FLOAT_EQ(r.attenuation0, 1.0f);
    // Pitch pi/2 points the light's z axis straight down.
    EXPECT_NEAR(r.direction.z, -1.0f, 1e-6);
    // Moving the node marks the light changed.
    l.get_node()->set_changed();
    EXPECT_EQ(l.update(), 1);
    l.set_changed();
    EXPECT_EQ(l.update(), 1);

    Light amb;
    amb.create(Light::AMBIENT);
    amb.update();
    EXPECT_EQ(amb.get_record().type, uint32_t(LIGHT_DIRECTIONAL));
    EXPECT_FLOAT_EQ(amb.get_record().ambient.r, 240.0f / 255.0f);
    EXPECT_FLOAT_EQ(amb.get_record().diffuse.r, 0.0f);
}

TEST_F(LightTest, SlotsAreCappedAtTheDevicesEight) {
    Light lights[9];
    for (auto& l : lights) {
        l.create(Light::DIRECTIONAL);
        l.enable();
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(lights[i].get_slot(), i);
    EXPECT_EQ(lights[8].get_slot(), -1);  // the device refuses a ninth: it stays off
    lights[3].disable();
    EXPECT_EQ(lights[3].get_slot(), -1);
    int on = 1;
    dev->get_light_enable(3, &on);
    EXPECT_EQ(on, 0);
    lights[8].enable();
    EXPECT_EQ(lights[8].get_slot(), 3);
    for (auto& l : lights) l.disable();
}

TEST_F(LightTest, FailingSetLightLeavesTheLightOff) {
    dev->script.set_light_result = ERR_INVALID_CALL;
    Light l;
    l.create(Light::SPOT);
    l.enable();
    EXPECT_EQ(l.get_slot(), -1);
    EXPECT_EQ(dev->count("light_enable"), 0u);
}

TEST_F(LightTest, CopyAndEquals) {
    Light a, b;
    a.create(Light::SPOT);
    a.settings.position = {1, 2, 3};
    a.update();
    b.copy_from(a);
    EXPECT_TRUE(b.equals(a));
    EXPECT_NE(b.get_node(), a.get_node());
    EXPECT_EQ(b.get_node()->get_world_matrix()->m[3][0], 1.0f);
    b.settings.range = 5;
    EXPECT_FALSE(b.equals(a));
    Light c;
    c.create(Light::POINT);
    c.settings = a.settings;
    EXPECT_FALSE(c.equals(a));  // kinds differ
}
