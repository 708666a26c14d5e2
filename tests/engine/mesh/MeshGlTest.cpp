// Meshes on the real GL device: a textured, lit quad drawn directly and
// through a render order gives the texels a CPU reference expects, and the
// cube-form sky box shows each cube-map face along its axis.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "MeshFixture.h"
#include "engine/EngineGlFixture.h"
#include "engine/device/DeviceManager.h"
#include "engine/device/Light.h"
#include "engine/mesh/RenderOrder.h"
#include "engine/mesh/SkyBox.h"
#include "engine/scene/Scene.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "gfx/GlFixture.h"
#include "platform/gfx/GlDevice.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/RecordingManager.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "writers/ImageWriters.h"

using namespace meshtest;

namespace {

using enginegl::height;
using enginegl::width;
// The checker's texels as 0xAARRGGBB, rows top to bottom.
const std::vector<uint32_t> checker = {0xFFF08020u, 0xFF20F080u, 0xFF8020F0u, 0xFFC0C0C0u};

class MeshGlTest : public enginegl::EngineGlTest {
  protected:
    void clear() { dev->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0); }
    void identity_camera() {
        Matrix id;
        matrix_identity(&id);
        dev->set_transform(gfx::TS_VIEW, &id);
        dev->set_transform(gfx::TS_PROJECTION, &id);
    }
};

TEST_F(MeshGlTest, TexturedLitQuadDirectlyAndThroughTheRenderOrder) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.write("TEXTURE/CHECK.TGA", plat::make_tga(2, 2, checker, false));
    Texture* texture = texture_array.get_texture("CHECK", Texture::kind_2d);
    ASSERT_NE(texture, nullptr);

    Light sun, sky;
    sun.create(Light::DIRECTIONAL);  // straight down -z
    sun.settings.colour.set(0x80, 0x80, 0x80, 255);
    sun.enable();
    sky.create(Light::AMBIENT);
    sky.settings.colour.set(0x40, 0x40, 0x40, 255);
    sky.enable();

    Plane quad(1, 0);
    make_quad(quad);
    Vertex1* v = vertices1(quad);
    for (int i = 0; i < 4; ++i) {
        v[i].x -= 0.5f;
        v[i].y -= 0.5f;
        v[i].z = 0.5f;
        v[i].v = 1 - v[i].v;  // the first texel row at the top of the screen
    }
    Material* m = quad.get_material(0);
    m->set_diffuse(0xFFFFFFFFu);
    m->set_ambient(0xFFFFFFFFu);
    m->set_texture(0, texture);

    identity_camera();
    clear();
    quad.render(&view, 1);
    std::vector<uint32_t> direct = frame();

    // The CPU reference: each texel times the light, (0x80 + 0x40) / 255,
    // sampled at the centre of its quarter of the quad (x 200..599, y 150..449).
    const int points[4][2] = {{300, 225}, {500, 225}, {300, 375}, {500, 375}};
    for (int t = 0; t < 4; ++t) {
        uint32_t got = direct[size_t(points[t][1]) * width + points[t][0]];
        for (int c = 0; c < 3; ++c) {
            int texel = int((checker[t] >> (8 * c)) & 0xFF);
            int want = int(std::lround(texel * (0x80 + 0x40) / 255.0));
            EXPECT_NEAR(int((got >> (8 * c)) & 0xFF), want, 3) << "texel " << t << " channel " << c;
        }
    }
    EXPECT_EQ(direct[size_t(100) * width + 100], 0u);

    RenderOrder::set_frame_counter(nullptr);
    view.enable_render_order(1);
    RenderOrder* order = view.get_render_order();
    Scene scene;
    clear();
    order->begin_frame();
    quad.add_to_render_order(order, &view, 1);
    order->end_frame();
    order->render(&scene, &view, 1);
    std::vector<uint32_t> ordered = frame();
    size_t differing = 0;
    for (size_t i = 0; i < direct.size(); ++i) differing += direct[i] != ordered[i];
    EXPECT_EQ(differing, 0u);
    view.enable_render_order(0);

    sun.disable();
    sky.disable();
    quad.free_arrays();
    texture->release();
}

// Render view of a camera at the origin looking along `forward`.
Matrix look_along(Vector3 forward, Vector3 up) {
    Vector3 x, y;
    vec3_cross(&x, &up, &forward);
    vec3_normalize_copy(&x, &x);
    vec3_cross(&y, &forward, &x);
    // The engine's render view mirrors y (and culls clockwise to match).
    vec3_negate(&y, &y);
    Matrix m;
    matrix_identity(&m);
    const Vector3* axes[3] = {&x, &y, &forward};
    for (int c = 0; c < 3; ++c) {
        m.m[0][c] = axes[c]->x;
        m.m[1][c] = axes[c]->y;
        m.m[2][c] = axes[c]->z;
    }
    return m;
}

TEST_F(MeshGlTest, SkyCubeShowsEachFaceAlongItsAxis) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.copy_from(sample);
    settings.texture_level = 0;
    Texture* cube = texture_array.get_texture("SKYCUBE", Texture::kind_cube);
    ASSERT_NE(cube, nullptr);

    SkyBox box(3, 0);
    box.set_cube(true);
    box.add_materials(1);
    box.build(10, 0, 0);
    Material* m = box.get_material(0);
    m->render_mode = 5;  // unlit
    m->set_texture(0, cube);

    Matrix projection;
    matrix_perspective_fov_lh(&projection, 3.14159265f / 2, float(width) / height, 1, 100);
    dev->set_transform(gfx::TS_PROJECTION, &projection);
    // The box is looked up with (-y, z, x): world +x shows the map's +z face,
    // and so on; the kit's faces are +x red, -x green, +y blue, -y yellow,
    // +z magenta, -z cyan.
    struct Case {
        Vector3 forward, up;
        uint32_t colour;
    } cases[] = {
        {{1, 0, 0}, {0, 0, 1}, 0xFF00FF}, {{-1, 0, 0}, {0, 0, 1}, 0x00FFFF},
        {{0, 1, 0}, {0, 0, 1}, 0x00FF00}, {{0, -1, 0}, {0, 0, 1}, 0xFF0000},
        {{0, 0, 1}, {1, 0, 0}, 0x0000FF}, {{0, 0, -1}, {1, 0, 0}, 0xFFFF00},
    };
    for (const Case& c : cases) {
        Matrix look = look_along(c.forward, c.up);
        dev->set_transform(gfx::TS_VIEW, &look);
        clear();
        box.render(&view, 1);
        std::vector<uint32_t> px = frame();
        EXPECT_EQ(px[size_t(height / 2) * width + width / 2], c.colour)
            << c.forward.x << " " << c.forward.y << " " << c.forward.z;
    }
    box.free_arrays();
    cube->release();
}

}  // namespace
