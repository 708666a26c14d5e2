// The device manager, lights and fog driving the real GL device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/device/DeviceManager.h"
#include "engine/device/Fog.h"
#include "engine/device/Light.h"
#include "gfx/ManagerGlFixture.h"
#include "platform/gfx/GlDevice.h"

using namespace gfx;

namespace {

class ManagerOnGl : public gfxtest::ManagerGlTest {
  protected:
    void SetUp() override { start_manager(); }
    void TearDown() override { device_manager.deinit(); }

    uint32_t pixel(int x, int y) {
        Surface* bb = device_manager.get_back_buffer();
        LockedRect lr;
        EXPECT_EQ(bb->lock_rect(&lr, nullptr, LOCK_READONLY), OK);
        uint32_t v;
        std::memcpy(&v, static_cast<uint8_t*>(lr.bits) + y * lr.pitch + x * 4, 4);
        bb->unlock_rect();
        return v & 0xFFFFFF;
    }

    struct Lit {
        float x, y, z, nx, ny, nz;
        uint32_t colour;
        float u, v;
    };
    // A quad in clip space (identity transforms) facing +z, turning
    // counter-clockwise on screen so that the default culling keeps it.
    void lit_quad(uint32_t colour, float z) {
        Lit v[4] = {{-0.5f, -0.5f, z, 0, 0, 1, colour, 0, 0},
                    {0.5f, -0.5f, z, 0, 0, 1, colour, 1, 0},
                    {-0.5f, 0.5f, z, 0, 0, 1, colour, 0, 1},
                    {0.5f, 0.5f, z, 0, 0, 1, colour, 1, 1}};
        device_manager.write_vertices_1(v, 4);
        device_manager.flush_state_cache();
        device_manager.draw_primitive(5, 0, 2);
    }
};

}  // namespace

TEST_F(ManagerOnGl, CreatesAnEightHundredBySixHundredFrame) {
    SurfaceDesc d;
    device_manager.get_back_buffer()->get_desc(&d);
    EXPECT_EQ(d.width, 800u);
    EXPECT_EQ(d.height, 600u);
    EXPECT_EQ(d.format, FMT_A8R8G8B8);
    EXPECT_EQ(device_manager.get_state(), 3);
    EXPECT_EQ(pixel(400, 300), 0u);  // every buffer cleared to black
}

TEST_F(ManagerOnGl, ScreenSpaceQuadThroughTheRings) {
    struct V {
        float x, y, z, rhw;
        uint32_t c;
        float u, v;
    } v[4] = {{99.5f, 49.5f, 0, 1, 0xFF20C040, 0, 0},  // counter-clockwise on screen: kept
              {99.5f, 149.5f, 0, 1, 0xFF20C040, 0, 1},
              {199.5f, 49.5f, 0, 1, 0xFF20C040, 1, 0},
              {199.5f, 149.5f, 0, 1, 0xFF20C040, 1, 1}};
    dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    device_manager.set_render_mode(3);
    device_manager.set_texture_mode(0);
    device_manager.write_vertices_0(v, 4);
    device_manager.write_vertices_0(v, 4);  // appended behind the first
    device_manager.flush_state_cache();
    device_manager.draw_primitive(5, 0, 2);
    EXPECT_EQ(pixel(100, 50), 0x20C040u);
    EXPECT_EQ(pixel(199, 149), 0x20C040u);
    EXPECT_EQ(pixel(99, 50), 0u);
    EXPECT_EQ(pixel(200, 149), 0u);
}

TEST_F(ManagerOnGl, RestoreAfterASimulatedLoss) {
    gl_force_cooperative_level(dev, ERR_DEVICE_NOT_RESET);
    EXPECT_EQ(device_manager.test_device(), 1);
    device_manager.restore_device();
    EXPECT_EQ(device_manager.test_device(), 0);
    ASSERT_NE(device_manager.get_back_buffer(), nullptr);
    dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    device_manager.set_render_mode(5);
    device_manager.set_texture_mode(0);
    lit_quad(0xFFFF8000, 0.5f);
    EXPECT_EQ(pixel(400, 300), 0xFF8000u);
}

TEST_F(ManagerOnGl, DirectionalLightAndAmbientLightAQuad) {
    dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    Light sun, sky;
    sun.create(Light::DIRECTIONAL);  // shines straight down -z by default
    sun.settings.colour.set(0x80, 0x80, 0x80, 255);
    sun.enable();
    sky.create(Light::AMBIENT);
    sky.settings.colour.set(0x40, 0x40, 0x40, 255);
    sky.enable();
    Material white{{1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0};
    dev->set_material(&white);
    device_manager.set_render_mode(0);  // lit
    device_manager.set_texture_mode(0);
    lit_quad(0xFFFFFFFF, 0.5f);
    uint32_t p = pixel(400, 300);
    EXPECT_NEAR(int(p & 0xFF), 0x80 + 0x40, 2);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 0x80 + 0x40, 2);
    sun.disable();
    sky.disable();
}

TEST_F(ManagerOnGl, PointLightFallsOffAndStopsAtItsRange) {
    Material white{{1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0};
    dev->set_material(&white);
    device_manager.set_render_mode(0);
    device_manager.set_texture_mode(0);
    struct Case {
        float range;
        int want;
    } cases[] = {{10.0f, 88}, {1.1f, 0}};
    for (const Case& c : cases) {
        dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        Light bulb;
        bulb.create(Light::POINT);
        bulb.settings.position = {0, 0, 1.5f};  // one unit above the quad's centre
        bulb.settings.range = c.range;
        // Lit at the corners, d = sqrt(1.5) away: 240 x N.L (1 / d) x 1 / (1 + 1 x d).
        bulb.enable();
        lit_quad(0xFFFFFFFF, 0.5f);
        EXPECT_NEAR(int(pixel(400, 300) & 0xFF), c.want, 3) << c.range;
        bulb.disable();
    }
}

TEST_F(ManagerOnGl, FixedFogBlendsTowardsTheFogColour) {
    dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    Fog fog;
    fog.init();
    fog.set_distance(0xFF0000FF, 0.0f, 1.0f);
    fog.apply(Fog::FIXED, -1, 0, 0, 0);
    device_manager.set_render_mode(5);
    device_manager.set_texture_mode(0);
    lit_quad(0xFFFF0000, 0.5f);  // eye depth 0.5: half way into the fog
    uint32_t p = pixel(400, 300);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 128, 2);
    EXPECT_NEAR(int(p & 0xFF), 128, 2);
    Fog::disable();
    fog.release();
}
