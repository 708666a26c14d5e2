// The kit's people drawn through the engine on the real GL device, facing
// the camera: each shows a figure's silhouette, a head narrower than the
// shoulders on top, two legs apart below, a face of skin at the head bone,
// and a walking figure's legs apart from the side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FakeActorHooks.h"
#include "engine/EngineGlFixture.h"
#include "engine/WhiteLight.h"
#include "engine/device/Light.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorList.h"
#include "engine/model/AnimDef.h"
#include "engine/model/BoneTree.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "support/ShotCopy.h"

namespace {

using enginegl::height;
using enginegl::width;

constexpr const char* unit_folder = "MODEL\\INTERIOR\\UNIT\\";
constexpr int action_idle = 0, action_walk = 10;  // "idle", "walk1"

bool drawn(uint32_t rgb) {
    return rgb != 0;
}

// The runs of drawn pixels along a row, as (first, last) pairs.
std::vector<std::pair<int, int>> runs_of_row(const std::vector<uint32_t>& px, int y) {
    std::vector<std::pair<int, int>> runs;
    if (y < 0 || y >= height) return runs;
    for (int x = 0; x < width; ++x) {
        if (!drawn(px[size_t(y) * width + size_t(x)])) continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

int row_width(const std::vector<uint32_t>& px, int y) {
    const auto runs = runs_of_row(px, y);
    return runs.empty() ? 0 : runs.back().second - runs.front().first + 1;
}

class KitPeopleGl : public enginegl::EngineGlTest {
  protected:
    void SetUp() override {
        const char* sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        dir = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        dir->copy_from(sample);
        EngineGlTest::SetUp();
        if (HasFatalFailure()) return;
        use_device_buffers();
        if (HasFatalFailure()) return;
        bone_name_table.build_standard();
        for (const char* set : {"COOK", "PEOPLE"}) {
            auto anim = std::make_unique<AnimDef>();
            anim->load("ANIM\\", set, false);
            ASSERT_EQ(anim->get_state(), AnimDef::state_loaded) << set;
            hooks.sets.push_back({set, anim.get()});
            anims.push_back(std::move(anim));
        }
        scene.init();
        enginegl::make_white_ambient(scene.add_light());
        SceneSector* sector = scene.add_sector();
        BoundBox box;
        box.min = Vector3{-500, -500, -500};
        box.max = Vector3{500, 500, 500};
        sector->init(box);
        view.set_scene(&scene);
        view.set_clear(1, 1, Color().set(0, 0, 0, 255));
        CameraSetting camera;
        camera.target = Vector3{0, 0, 45};
        camera.distance = 260;
        view.set_camera(camera);
        view.update_matrices();
        const Matrix* cm = view.get_camera_node()->get_world_matrix();
        right = Vector3{cm->_11, cm->_12, cm->_13};
        ahead = Vector3{cm->_31, cm->_32, cm->_33};
        up = Vector3{-cm->_21, -cm->_22, -cm->_23};
        ready = true;
    }
    void TearDown() override {
        if (!ready) return;
        list.deinit();
        view.set_scene(nullptr);
        scene.deinit();
        anims.clear();
        EngineGlTest::TearDown();
    }

    // The body drawn alone at the origin, its front (+x) towards the camera
    // or, turned, towards the right of the screen; its pixels as 0xRRGGBB.
    std::vector<uint32_t> draw(ActorDef& def, int action, uint32_t clock, bool turned,
                               const std::string& shot) {
        Actor* a = list.get(list.add(&def, false));
        a->set_owner(6, nullptr);
        Matrix facing;
        matrix_identity(&facing);
        const Vector3 toward{-ahead.x, -ahead.y, -ahead.z};
        const Vector3 rows[3] = {turned ? right : toward,
                                 turned ? Vector3{-toward.x, -toward.y, -toward.z} : right, up};
        for (int r = 0; r < 3; ++r) {
            facing.m[r][0] = rows[r].x;
            facing.m[r][1] = rows[r].y;
            facing.m[r][2] = rows[r].z;
        }
        a->set_matrix(facing);
        a->set_position_xyz(0, 0, 0);
        a->set_action(action, 0);
        hooks.game = clock;
        SceneSector* sector = scene.get_sector(1);
        sector->add_actor(a);
        EXPECT_EQ(view.render(), gfx::OK);
        std::vector<uint32_t> px = frame();
        sector->remove_actor(a);
        list.del(a->get_list_number());
        std::vector<uint32_t> shot_pixels(px);
        for (uint32_t& p : shot_pixels) p |= 0xFF000000u;
        test_support::save_shot_copy("kit-people-" + shot, shot_pixels, width, height);
        return px;
    }
    // The screen row of a height above the feet.
    int row_at(float z) {
        int x = 0, y = 0;
        EXPECT_TRUE(view.world_to_screen(Vector3{up.x * z, up.y * z, up.z * z}, &x, &y));
        return y;
    }

    std::unique_ptr<test_support::ScratchFolder> dir;
    FakeActorHooks hooks;
    std::vector<std::unique_ptr<AnimDef>> anims;
    Scene scene;
    ActorList list;
    Vector3 right{}, ahead{}, up{};
    bool ready = false;
};

TEST_F(KitPeopleGl, EachKitPersonShowsAHeadOnABodyOnTwoLegs) {
    struct Case {
        const char *model, *set;
    };
    // A chef, a guest in trousers, a guest in a skirt, a waiter, the
    // player's guest, the sandbox's chef and a story character.
    const Case cases[] = {{"BODY_CHEF", "COOK"},   {"BODY_MAN", "PEOPLE"},   {"BODY_WOMAN", "PEOPLE"},
                          {"BODY_WAITER", "COOK"}, {"BODY_GUEST", "PEOPLE"}, {"CHEF_003", "COOK"},
                          {"GUIDO", "PEOPLE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        ActorDef def;
        def.load(unit_folder, c.model, c.set);
        ASSERT_TRUE(def.is_loaded());
        const std::vector<uint32_t> px = draw(def, action_idle, 0, false, c.model);
        int top = -1, bottom = -1;
        for (int y = 0; y < height; ++y)
            if (row_width(px, y) > 0) {
                if (top < 0) top = y;
                bottom = y;
            }
        ASSERT_GE(top, 0) << "the body is drawn";
        const int tall = bottom - top + 1;
        EXPECT_GT(tall, 150) << "a figure the camera's height";
        EXPECT_NEAR(bottom, row_at(0), 3) << "standing on its feet";
        // The widest row of the top fifth (the head) against the widest of
        // the body below it (shoulders and arms).
        int head = 0, body = 0;
        for (int y = top; y <= bottom; ++y) {
            const int w = row_width(px, y);
            if (y < top + tall / 5)
                head = std::max(head, w);
            else if (y < top + tall * 3 / 5)
                body = std::max(body, w);
        }
        EXPECT_LT(head * 10, body * 6)
            << "the head is narrower than the shoulders (" << head << " of " << body << " pixels)";
        // Shins and feet: two legs with a gap between them.
        for (float z : {4.0f, 12.0f}) {
            const auto runs = runs_of_row(px, row_at(z));
            ASSERT_EQ(runs.size(), 2u) << "two legs at height " << z;
            EXPECT_GE(runs[1].first - runs[0].second, 3) << "apart at height " << z;
        }
        // The face: skin, warmer than it is blue, between the eyes' height
        // and the chin.
        int fx = 0, fy = 0;
        ASSERT_TRUE(view.world_to_screen(Vector3{up.x * 73, up.y * 73, up.z * 73}, &fx, &fy));
        const uint32_t face = px[size_t(fy) * width + size_t(fx)];
        EXPECT_GT(int(face >> 16 & 0xFF), int(face & 0xFF) + 40) << std::hex << face;
    }
}

// Seen from the side, a walking figure's legs spread a quarter of the way
// through its stride, and stand together when it stands.
TEST_F(KitPeopleGl, AWalkingPersonsLegsSwingApart) {
    ActorDef def;
    def.load(unit_folder, "BODY_MAN", "PEOPLE");
    ASSERT_TRUE(def.is_loaded());
    const AnimDef* anim = def.get_anim_def();
    ASSERT_NE(anim, nullptr);
    const AnimClip* walk = anim->get_animation(anim->find_clip("walk1"));
    ASSERT_NE(walk, nullptr);
    // From the first to the last drawn pixel of the rows of the shins.
    const auto leg_span = [&](int action, float clock, const char* shot) {
        const std::vector<uint32_t> px = draw(def, action, uint32_t(clock), true, shot);
        int first = width, last = -1;
        for (int y = row_at(20); y <= row_at(0); ++y)
            for (const auto& [a, b] : runs_of_row(px, y)) {
                first = std::min(first, a);
                last = std::max(last, b);
            }
        return last - first + 1;
    };
    const int standing = leg_span(action_idle, 0, "standing");
    const int striding = leg_span(action_walk, walk->get_length() / 4, "walking");
    ASSERT_GT(standing, 0);
    EXPECT_GT(striding, 3 * standing) << striding << " against " << standing << " pixels";
}

}  // namespace
