// A whole test scene on the real GL device, on a copy of the sample data: the
// engine system object starts, one sector holds the kit's textured table,
// its character walking and a smoke emitter carried by an actor, and the
// main view draws them for some frames through its render order. The
// table's texels, the character's silhouette (against the mesh deformed on
// the processor at the same time) and smoke above the emitter come out
// where they belong, and the screen dump writes ZM00.BMP.
#include <gtest/gtest.h>

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/WhiteLight.h"
#include "engine/device/DeviceManager.h"
#include "engine/device/Light.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorHooks.h"
#include "engine/model/ActorList.h"
#include "engine/model/AnimDef.h"
#include "engine/model/BoneTree.h"
#include "engine/model/Skin.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "gfx/GlFixture.h"
#include "platform/gfx/GlDevice.h"
#include "platform/window/Window.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/SysGx.h"

namespace {

class WindowedSys : public SysGx {
  public:
    int create_window() override { return open_window("ZM", "Zelmora", 800, 600); }
};

// The clocks and the animation table of the test scene.
class SceneHooks : public ActorHooks {
  public:
    uint32_t game_clock() override { return clock; }
    uint32_t real_clock() override { return clock; }
    int find_anim_set(const char* name) override { return strcasecmp(name, "COOK") == 0 ? 1 : 0; }
    AnimDef* get_first_anim(int set) override { return set == 1 ? anim : nullptr; }
    uint32_t clock = 0;
    AnimDef* anim = nullptr;
};

std::vector<uint32_t> back_buffer() {
    gfx::Surface* bb = device_manager.get_back_buffer();
    gfx::LockedRect lr;
    EXPECT_EQ(bb->lock_rect(&lr, nullptr, gfx::LOCK_READONLY), gfx::OK);
    std::vector<uint32_t> px(800 * 600);
    for (int y = 0; y < 600; ++y)
        std::memcpy(&px[size_t(y) * 800], static_cast<uint8_t*>(lr.bits) + y * lr.pitch, 800 * 4);
    bb->unlock_rect();
    for (uint32_t& p : px) p &= 0xFFFFFF;
    return px;
}

// The silhouette of a mesh's triangles on the screen: a pixel is in when
// its centre lies inside a triangle projected by the view.
std::vector<uint8_t> silhouette(View3D& view, Plane& mesh) {
    std::vector<uint8_t> mask(800 * 600, 0);
    const Matrix& m = view.screen_matrix;
    int stride = 0;
    const auto* bytes = static_cast<const uint8_t*>(mesh.get_vertices(&stride));
    auto project = [&](int i, float* x, float* y) {
        Vector3 p;
        std::memcpy(&p, bytes + size_t(i) * size_t(stride), sizeof p);
        float w = p.x * m._14 + p.y * m._24 + p.z * m._34 + m._44;
        *x = (p.x * m._11 + p.y * m._21 + p.z * m._31 + m._41) / w;
        *y = (p.x * m._12 + p.y * m._22 + p.z * m._32 + m._42) / w;
    };
    const uint16_t* index = mesh.get_indices();
    for (int t = 0; t < mesh.get_primitive_count(); ++t) {
        float x[3], y[3];
        for (int k = 0; k < 3; ++k) project(index[3 * t + k], &x[k], &y[k]);
        float area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
        if (area == 0) continue;
        int x0 = std::max(0, int(std::floor(std::min({x[0], x[1], x[2]})))),
            x1 = std::min(799, int(std::ceil(std::max({x[0], x[1], x[2]}))));
        int y0 = std::max(0, int(std::floor(std::min({y[0], y[1], y[2]})))),
            y1 = std::min(599, int(std::ceil(std::max({y[0], y[1], y[2]}))));
        for (int py = y0; py <= y1; ++py)
            for (int px = x0; px <= x1; ++px) {
                float cx = float(px) + 0.5f, cy = float(py) + 0.5f;
                float e[3];
                for (int k = 0; k < 3; ++k) {
                    int a = k, b = (k + 1) % 3;
                    e[k] = ((x[b] - x[a]) * (cy - y[a]) - (y[b] - y[a]) * (cx - x[a])) * (area > 0 ? 1 : -1);
                }
                if (e[0] >= 0 && e[1] >= 0 && e[2] >= 0) mask[size_t(py) * 800 + size_t(px)] = 1;
            }
    }
    return mask;
}

uint32_t u32(const std::vector<uint8_t>& v, size_t at) {
    return uint32_t(v[at]) | uint32_t(v[at + 1]) << 8 | uint32_t(v[at + 2]) << 16 | uint32_t(v[at + 3]) << 24;
}

std::string read_text(const char* path) {
    File f;
    std::string text;
    if (!f.open(path, 0)) return text;
    text.resize(size_t(f.size()));
    f.read(text.data(), uint32_t(text.size()));
    return text;
}

}  // namespace

TEST(ActorSceneGlTest, TableCharacterAndSmokeThroughTheMainView) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.copy_from(sample);
    ASSERT_TRUE(plat::init_video());
    device_manager.set_direct3d_factory(gfx::create_gl_direct3d);
    device_manager.set_mode_dialog(nullptr);
    device_manager.set_display_mode_setter(nullptr);
    WindowedSys sys;
    ASSERT_EQ(sys.init(nullptr), 1);
    gfxtest::pin_loaded_libraries();

    bone_name_table.build_standard();
    AnimDef anim;
    anim.load("ANIM\\", "COOK", false);
    SceneHooks hooks;
    hooks.anim = &anim;
    hooks.clock = 300;  // 300 ms into the walk
    set_actor_hooks(&hooks);
    {
        ActorDef table, cook;
        table.load("ITEM\\", "TABLE-026", nullptr);
        cook.load("MODEL\\INTERIOR\\UNIT\\", "COOK", "COOK");
        ASSERT_TRUE(table.is_loaded());
        ASSERT_TRUE(cook.is_loaded());

        // The camera looks level along its forward axis with z up the screen
        // (the view turns its second axis over).
        CameraSetting camera;
        camera.target = Vector3{0, 0, 30};
        camera.distance = 300;
        main_view.set_camera(camera);
        main_view.update_matrices();
        const Matrix* cm = main_view.get_camera_node()->get_world_matrix();
        const Vector3 right{cm->_11, cm->_12, cm->_13}, up{-cm->_21, -cm->_22, -cm->_23},
            ahead{cm->_31, cm->_32, cm->_33};
        ASSERT_GT(up.z, 0.99f);
        int x0, y0, x1, y1;
        main_view.world_to_screen(Vector3{0, 0, 0}, &x0, &y0);
        main_view.world_to_screen(Vector3{0, 0, 50}, &x1, &y1);
        ASSERT_LT(y1, y0);
        // Models stand z up, turned so that their x axis runs right.
        Matrix facing;
        matrix_identity(&facing);
        const Vector3 rows[3] = {right, ahead, up};
        for (int r = 0; r < 3; ++r) {
            facing.m[r][0] = rows[r].x;
            facing.m[r][1] = rows[r].y;
            facing.m[r][2] = rows[r].z;
        }

        Scene scene;
        scene.init();
        enginegl::make_white_ambient(scene.add_light());
        SceneSector* sector = scene.add_sector();
        BoundBox box;
        box.min = Vector3{-1000, -1000, -1000};
        box.max = Vector3{1000, 1000, 1000};
        sector->init(box);

        ActorList list;
        Actor* desk = list.get(list.add(&table, true));
        desk->set_owner(2, nullptr);
        desk->set_matrix(facing);
        desk->set_position_xyz(-110 * right.x, -110 * right.y, 0);
        Actor* walker = list.get(list.add(&cook, false));
        walker->set_owner(6, nullptr);
        walker->set_matrix(facing);
        walker->set_position_xyz(100 * right.x, 100 * right.y, 0);
        walker->set_action(10, 0);  // "walk1"
        // The smoke, carried as the views carry an item's emitter: the actor
        // owns a definition made from the emitter's plane and the emitter,
        // grown ten times by its node.
        auto* smoke = new ParticleEmitter;
        smoke->init();
        std::string script = read_text("SCRIPT\\PSCRIPT\\SMOKE.TXT");
        ASSERT_TRUE(smoke->compile(script.c_str())) << smoke->get_message();
        smoke->set_active();
        auto* smoke_def = new ActorDef;
        const float smoke_bounds[4] = {0, 0, 3, 4};
        smoke_def->create_from_plane(smoke->get_plane(), smoke_bounds);
        Actor* plume = list.get(list.add(smoke_def, true));
        plume->set_owner(3, nullptr);
        plume->set_attachment(smoke);
        Matrix grown;
        matrix_identity(&grown);
        grown.m[0][0] = grown.m[1][1] = grown.m[2][2] = 10;
        plume->set_matrix(grown);
        plume->set_radius_scale(10);
        for (Actor* a : {desk, walker, plume}) sector->add_actor(a);

        main_view.set_scene(&scene);
        main_view.enable_render_order(1);
        main_view.set_clear(1, 1, Color().set(0, 0, 0, 255));
        misc.set_seed(7);
        std::vector<uint32_t> px;
        for (int frame = 0; frame < 30; ++frame) {
            smoke->update(0.1f, &main_view);
            ASSERT_TRUE(main_view.can_render());
            // As the loop does: the render order is filled, then drawn.
            main_view.update_render_order();
            ASSERT_EQ(main_view.render(), gfx::OK);
            px = back_buffer();
            sys.present();
        }
        ASSERT_NE(main_view.get_render_order(), nullptr);
        auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };

        // The table's texels: one of its two wood colours under the white
        // ambient light (materials keep an ambient of 240 grey).
        int tx = 0, ty = 0;
        Sphere s;
        desk->get_bounding_sphere(&s, true);
        ASSERT_TRUE(main_view.world_to_screen(s.centre, &tx, &ty));
        uint32_t wood = at(tx, ty);
        bool is_wood = false;
        for (uint32_t texel : {0x8B5A2Bu, 0xA0522Du}) {
            bool near = true;
            for (int c = 0; c < 3; ++c) {
                int want = int(((texel >> (8 * c)) & 0xFF) * 240 / 255), got = int((wood >> (8 * c)) & 0xFF);
                if (std::abs(want - got) > 12) near = false;
            }
            is_wood = is_wood || near;
        }
        EXPECT_TRUE(is_wood) << std::hex << wood;

        // The character's silhouette: the mesh posed and skinned on the
        // processor at the same time and place, drawn into a mask.
        Plane reference(cook.get_main_mesh());
        reference.copy(*cook.get_main_mesh());
        TransformNode place;
        place.local = walker->get_world_matrix();
        for (int i = 0; i < reference.get_frame_count(); ++i)
            if (!reference.get_frame(i)->get_parent()) reference.get_frame(i)->set_parent(&place);
        place.set_changed();
        anim.apply_clip(&reference, walker->get_clip(), 0, 300, true, &cook);
        cook.get_model()->get_skin()->deform(&reference);
        std::vector<uint8_t> mask = silhouette(main_view, reference);
        // The boxes' edges run along the pixel rows and columns, where the
        // device's fill rule and the mask's may differ by a pixel: pixels
        // with all four neighbours in are in for sure, those with none of
        // them nor themselves out for sure.
        const auto in_at = [&mask](int x, int y) {
            return x >= 0 && y >= 0 && x < 800 && y < 600 && mask[size_t(y) * 800 + size_t(x)] != 0;
        };
        int inside = 0, core = 0, drawn_core = 0, drawn_outside = 0;
        int min_x = 800, max_x = 0, min_y = 600, max_y = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 520; x < 800; ++x) {  // right of the smoke
                const bool in = in_at(x, y);
                const int near = in_at(x - 1, y) + in_at(x + 1, y) + in_at(x, y - 1) + in_at(x, y + 1);
                const bool drawn = at(x, y) != 0;
                if (in) {
                    ++inside;
                    min_x = std::min(min_x, x);
                    max_x = std::max(max_x, x);
                    min_y = std::min(min_y, y);
                    max_y = std::max(max_y, y);
                }
                if (in && near == 4) {
                    ++core;
                    drawn_core += drawn;
                }
                if (!in && near == 0 && drawn) ++drawn_outside;
            }
        ASSERT_GT(inside, 500) << "the character stands right of the smoke";
        EXPECT_GT(drawn_core, core * 95 / 100);
        EXPECT_LT(drawn_outside, inside * 5 / 100);
        EXPECT_GT(max_y - min_y, 2 * (max_x - min_x)) << "the character stands upright";
        EXPECT_GT(min_x, 520);

        // The smoke: drawn above the emitter, nothing below it.
        int ex = 0, ey = 0;
        ASSERT_TRUE(main_view.world_to_screen(Vector3{0, 0, 0}, &ex, &ey));
        int above = 0, below = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = std::max(0, ex - 80); x < std::min(800, ex + 80); ++x) {
                if (!at(x, y)) continue;
                if (y < ey - 2) ++above;
                if (y > ey + 40) ++below;
            }
        EXPECT_GT(above, 300);
        EXPECT_EQ(below, 0);

        // The dump is written from the frame that the next present shows.
        testing::internal::CaptureStderr();
        sys.dump_screen();
        ASSERT_EQ(main_view.render(), gfx::OK);
        sys.present();
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("captured to file ZM00.BMP."), std::string::npos) << said;
        std::ifstream f("ZM00.BMP", std::ios::binary);
        std::vector<uint8_t> bmp{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        ASSERT_EQ(bmp.size(), 54u + 800u * 600u * 3u);
        EXPECT_EQ(u32(bmp, 18), 800u);

        main_view.set_scene(nullptr);
        main_view.enable_render_order(0);
        for (Actor* a : {desk, walker, plume}) sector->remove_actor(a);
        list.deinit();
        scene.deinit();
    }
    set_actor_hooks(nullptr);
    sys.deinit();
}
