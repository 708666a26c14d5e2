// The kit's smoke effect on the real GL device: after a few frames its plane
// draws blended quads around the emitter's place on the screen and nothing
// anywhere else.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/values/Misc.h"
#include "engine/EngineGlFixture.h"
#include "engine/device/DeviceManager.h"
#include "engine/mesh/Plane.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/scene/TransformNode.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "gfx/GlFixture.h"
#include "platform/gfx/GlDevice.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/ScratchFolder.h"
#include "writers/ParticleWriters.h"

namespace {

using enginegl::height;
using enginegl::width;

class ParticleGlTest : public enginegl::EngineGlTest {
  protected:
    // Projects onto the camera's right and up axes, a world unit 0.2 of the
    // half screen, so that the quads face the screen; the up axis is negated
    // as the view's own matrix does, and the depth follows the third axis.
    void camera_facing_transforms() {
        const Matrix* w = view.get_camera_node()->get_world_matrix();
        Matrix v;
        matrix_identity(&v);
        for (int i = 0; i < 3; ++i) {
            v.m[i][0] = w->m[0][i] * 0.2f;
            v.m[i][1] = -w->m[1][i] * 0.2f;
            v.m[i][2] = w->m[2][i] * 0.02f;
        }
        v.m[3][0] = v.m[3][1] = 0;
        v.m[3][2] = 0.5f;
        Matrix id;
        matrix_identity(&id);
        dev->set_transform(gfx::TS_VIEW, &v);
        dev->set_transform(gfx::TS_PROJECTION, &id);
    }
};

}  // namespace

TEST_F(ParticleGlTest, SmokeDrawsAroundTheEmitterOnly) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.write("TEXTUREL/SMOKE.TGA", writers::smoke_texture());
    misc.set_seed(99);
    ParticleEmitter smoke;
    smoke.init();
    ASSERT_TRUE(smoke.compile(writers::smoke_script())) << smoke.get_message();
    smoke.set_active();
    for (int i = 0; i < 10; ++i) smoke.update(0.1f, &view);
    ASSERT_GT(smoke.get_particle_count(), 5);
    Plane* plane = smoke.get_plane();
    ASSERT_EQ(plane->get_material_count(), 1);
    ASSERT_NE(plane->get_material(0)->textures[0], nullptr);

    camera_facing_transforms();
    dev->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    plane->render(&view, 2);
    std::vector<uint32_t> px = frame();

    // The emitter sits at the world's origin: the middle of the screen.
    int near = 0, far = 0, partial = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t p = px[size_t(y) * width + x];
            if (!p) continue;
            int dx = x - width / 2, dy = y - height / 2;
            if (dx * dx + dy * dy <= 200 * 200)
                ++near;
            else
                ++far;
            // Blended: neither black nor the full vertex colour.
            if ((p & 0xFF) > 0 && (p & 0xFF) < 200) ++partial;
        }
    EXPECT_GT(near, 500);
    EXPECT_EQ(far, 0);
    EXPECT_GT(partial, near / 2);
    smoke.deinit(0);
}
