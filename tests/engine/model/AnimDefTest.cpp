// Animation definitions: ".AM2" reading and refusals, key sampling, posing a
// mesh, parent-relative tracks, and the clip an action plays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/AnimDef.h"
#include "engine/model/BoneTree.h"
#include "support/ScratchFolder.h"
#include "writers/ModelWriters.h"

using writers::am2_key;
using writers::make_am2;

namespace {

class AnimDefTest : public ::testing::Test {
  protected:
    void SetUp() override { bone_name_table.build_standard(); }
    void TearDown() override {
        bone_name_table.clear();
        anim_def_hooks = AnimDefHooks{};
    }
    static int read(AnimDef& d, const std::vector<uint8_t>& b, bool header_only = false) {
        return d.read_bytes(b.data(), b.size(), header_only);
    }
};

// One track: rotation about z from 0 to 1 radian and x from 0 to 10 over 0..100 ms.
std::vector<uint8_t> one_track() {
    return make_am2({{"Walk1", 0, 0, 100}, {"idle", 1, 20, 60}},
                    {{am2_key(0, 0, 0, 0, 0), am2_key(50, 0.5f, 5, 0, 0), am2_key(100, 1, 10, 0, 0)}});
}

float angle_of(const Quaternion& q) {
    return 2.0f * std::atan2(q.z, q.w);
}

}  // namespace

TEST_F(AnimDefTest, ReadsClipsAndKeysAndFindsClipsWithoutCase) {
    AnimDef d;
    ASSERT_EQ(read(d, one_track()), 1);
    EXPECT_EQ(d.get_state(), AnimDef::state_loaded);
    EXPECT_EQ(d.get_track_count(), 1);
    EXPECT_EQ(d.get_clip_count(), 2);
    EXPECT_EQ(d.get_header_extra()[0], 0x78);
    EXPECT_EQ(d.find_clip("WALK1"), 1);
    EXPECT_EQ(d.find_clip("Idle"), 2);
    EXPECT_EQ(d.find_clip("run"), 0);
    EXPECT_EQ(d.get_animation(2)->bake_mode, 1);
    EXPECT_FLOAT_EQ(d.get_animation(2)->get_length(), 40.0f);
    EXPECT_EQ(d.get_animation(3), nullptr);
    ASSERT_EQ(d.get_key_count(0), 3);
    EXPECT_NEAR(angle_of(d.get_key(0, 1).rotation), 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(d.get_key(0, 2).translation.x, 10.0f);

    AnimDef h;
    ASSERT_EQ(read(h, one_track(), true), 1);
    EXPECT_EQ(h.get_state(), AnimDef::state_header);
    EXPECT_EQ(h.get_key_count(0), 0);
    EXPECT_EQ(h.get_animation(1)->keys_loaded, 0);
    h.set_clip_params(1, 1, 12);
    ASSERT_EQ(read(h, one_track()), 1);
    EXPECT_EQ(h.get_key_count(0), 3);
    EXPECT_EQ(h.get_animation(1)->bake_frames, 12);  // kept from the header
    h.deinit(true);
    EXPECT_EQ(h.get_state(), AnimDef::state_header);
    EXPECT_EQ(h.get_key_count(0), 0);
    EXPECT_EQ(h.find_clip("idle"), 2);
    h.deinit(false);
    EXPECT_EQ(h.get_state(), AnimDef::state_none);
    EXPECT_EQ(h.find_clip("idle"), 0);
}

TEST_F(AnimDefTest, SamplingEndsPairsAndRepeatedTimes) {
    AnimDef d;
    std::vector<std::vector<writers::Am2Key>> tracks = {
        {},
        {am2_key(7, 0.3f, 0, 0, 0)},
        {am2_key(0, 0, 0, 0, 0), am2_key(10, 0, 1, 0, 0), am2_key(10, 0, 2, 0, 0), am2_key(20, 0, 3, 0, 0),
         am2_key(40, 0, 4, 0, 0), am2_key(80, 0, 5, 0, 0), am2_key(81, 0, 6, 0, 0), am2_key(300, 0, 7, 0, 0)},
    };
    ASSERT_EQ(read(d, make_am2({{"a", 0, 0, 1}}, tracks)), 1);
    const AnimKey *a = nullptr, *b = nullptr;
    float f = -1;
    EXPECT_EQ(d.sample(0, 5, &a, &b, &f), 0);
    ASSERT_EQ(d.sample(1, 500, &a, &b, &f), 1);
    EXPECT_EQ(a->time, 7);
    struct Case {
        float t;
        int got;
        float a_x, b_x, f;
    } cases[] = {
        {-3, 1, 0, 0, 0}, {0, 1, 0, 0, 0},     {400, 1, 7, 0, 0},    {300, 1, 7, 0, 0},  {5, 2, 0, 1, 0.5f},
        {30, 2, 3, 4, 0.5f}, {80.5f, 2, 5, 6, 0.5f}, {190.5f, 2, 6, 7, 0.5f}, {15, 2, 2, 3, 0.5f},
    };
    for (const Case& c : cases) {
        a = b = nullptr;
        ASSERT_EQ(d.sample(2, c.t, &a, &b, &f), c.got) << c.t;
        EXPECT_FLOAT_EQ(a->translation.x, c.a_x) << c.t;
        if (c.got == 2) {
            EXPECT_FLOAT_EQ(b->translation.x, c.b_x) << c.t;
            EXPECT_FLOAT_EQ(f, c.f) << c.t;
        }
    }
    // A time equal to a repeated key time never divides by zero.
    ASSERT_EQ(d.sample(2, 10, &a, &b, &f), 2);
    EXPECT_TRUE(std::isfinite(f));
    EXPECT_GE(f, 0.0f);
    EXPECT_LE(f, 1.0f);
}

TEST_F(AnimDefTest, SlerpTakesTheShortWayAndInterpolatesTranslation) {
    AnimKey a{0, {0, 0, 0, 1}, {0, 0, 0}};
    AnimKey b{10, {0, 0, std::sin(0.5f), std::cos(0.5f)}, {4, 2, 0}};
    AnimKey out;
    AnimDef::interpolate(&out, a, b, 0.25f);
    EXPECT_NEAR(angle_of(out.rotation), 0.25f, 1e-5);
    EXPECT_FLOAT_EQ(out.translation.x, 1.0f);
    EXPECT_FLOAT_EQ(out.time, 2.5f);
    AnimKey flipped = b;
    flipped.rotation = {-b.rotation.x, -b.rotation.y, -b.rotation.z, -b.rotation.w};
    AnimDef::interpolate(&out, a, flipped, 0.5f);
    EXPECT_NEAR(angle_of(out.rotation), 0.5f, 1e-5);
}

TEST_F(AnimDefTest, ApplyClipLoopsOrClampsAndFollowsTheBoneMap) {
    AnimDef d;
    ASSERT_EQ(read(d, one_track()), 1);
    Plane mesh(1, 0);
    mesh.create(0, 0, 0, 3);
    auto x_after = [&](int clip, float time, bool looping, const ActorDef* def = nullptr, int frame = 0) {
        mesh.get_frame(frame)->local.m[3][0] = -1;
        d.apply_clip(&mesh, clip, 0, time, looping, def);
        return mesh.get_frame(frame)->local.m[3][0];
    };
    EXPECT_FLOAT_EQ(x_after(1, 100, true), 0.0f);  // one whole length: the start pose
    EXPECT_FLOAT_EQ(x_after(1, 125, true), 2.5f);
    EXPECT_FLOAT_EQ(x_after(1, 250, false), 10.0f);
    EXPECT_FLOAT_EQ(x_after(2, -50, false), 2.0f);  // before the start of "idle" (20 ms)
    EXPECT_FLOAT_EQ(x_after(2, 90, false), 6.0f);   // past its end (60 ms)
    EXPECT_FLOAT_EQ(x_after(2, 50, true), 3.0f);    // 50 mod 40 + 20
    EXPECT_FLOAT_EQ(x_after(3, 10, true), -1.0f);   // no such clip
    EXPECT_NEAR(std::atan2(mesh.get_frame(0)->local.m[0][1], mesh.get_frame(0)->local.m[0][0]), 0.3f, 1e-5);  // the pose at 30 ms

    ActorDef def;
    auto* main = new Plane(1, 0);  // the definition's own, with the same frames
    main->create(0, 0, 0, 3);
    def.create_from_plane(main, nullptr);
    def.set_bone_map({2});
    EXPECT_FLOAT_EQ(x_after(1, 50, false, &def, 2), 5.0f);
    def.set_bone_map({-999});
    EXPECT_FLOAT_EQ(x_after(1, 50, false, &def, 0), -1.0f);
    def.set_bone_map({7});  // outside the mesh
    EXPECT_FLOAT_EQ(x_after(1, 50, false, &def, 0), -1.0f);
}

TEST_F(AnimDefTest, LoadsFromFilesAndMakesTracksParentRelative) {
    test_support::ScratchFolder dir(test_support::ScratchFolder::entered);
    // Bone 0 turns a quarter and moves to x = 10; bone 1 sits 5 further along
    // bone 0's x axis in model space (at 10, 5), i.e. at (5, 0) in bone 0's frame.
    const float quarter = 1.5707963f;
    dir.write("ANIM/CHAIN.AM2", make_am2({{"idle", 0, 0, 100}},
                                          {{am2_key(0, quarter, 10, 0, 0), am2_key(100, quarter, 10, 0, 0)},
                                           {am2_key(0, quarter, 10, 5, 0), am2_key(50, quarter, 10, 5, 0)}}));
    dir.write("ANIM/CHAIN.AM3", writers::make_am3({{0, "bip01", {1}}, {1, "bip01 head", {}}}));
    dir.write("ANIM/FLAT.AM2", make_am2({{"idle", 0, 0, 100}}, {{am2_key(0, 0, 3, 0, 0)}}));

    AnimDef d;
    d.load("ANIM\\", "CHAIN", true);
    EXPECT_STREQ(d.get_name(), "CHAIN");
    EXPECT_EQ(d.get_state(), AnimDef::state_header);
    Plane mesh(1, 0);
    mesh.create(0, 0, 0, 2);
    d.apply_clip(&mesh, 1, 0, 25, false, nullptr);  // loads its keys from ANIM\ first
    EXPECT_EQ(d.get_state(), AnimDef::state_loaded);
    ASSERT_TRUE(d.is_parent_relative());
    EXPECT_NEAR(mesh.get_frame(1)->local.m[3][0], 5.0f, 1e-4);
    EXPECT_NEAR(mesh.get_frame(1)->local.m[3][1], 0.0f, 1e-4);
    EXPECT_NEAR(mesh.get_frame(1)->local.m[0][0], 1.0f, 1e-4);  // no turn of its own
    EXPECT_NEAR(mesh.get_frame(0)->local.m[3][0], 10.0f, 1e-4);  // the top bone stays

    EXPECT_EQ(d.add_linked_def("ANIM\\", "FLAT", false), 1);
    ASSERT_NE(d.get_linked_def(1), nullptr);
    EXPECT_EQ(d.get_linked_def(2), nullptr);
    EXPECT_FALSE(d.get_linked_def(1)->is_parent_relative());
    d.apply_clip(&mesh, 1, 1, 0, false, nullptr);
    EXPECT_FLOAT_EQ(mesh.get_frame(0)->local.m[3][0], 3.0f);

    d.deinit(true);
    EXPECT_FALSE(d.is_parent_relative());
    EXPECT_EQ(d.get_bones(), nullptr);
    d.ensure_loaded();
    EXPECT_TRUE(d.is_parent_relative());

    EXPECT_EXIT(
        {
            AnimDef missing;
            missing.load("ANIM\\", "NOBODY", false);
        },
        ::testing::ExitedWithCode(254), "Error loading Animation : ANIM.NOBODY.AM2");
}

TEST_F(AnimDefTest, DamagedFilesAreRefusedAndLeaveTheDefinition) {
    std::vector<uint8_t> good = one_track();
    std::vector<uint8_t> huge_keys = good;
    huge_keys[16 + 2 * 62 + 3] = 0x7F;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"short header", std::vector<uint8_t>(good.begin(), good.begin() + 12)},
        {"truncated clips", std::vector<uint8_t>(good.begin(), good.begin() + 16 + 62 + 10)},
        {"truncated keys", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"no key count", std::vector<uint8_t>(good.begin(), good.begin() + 16 + 2 * 62)},
        {"huge clip count", make_am2({}, {}, 0, 0x7FFFFFFF)},
        {"huge track count", make_am2({}, {}, 0x7FFFFFFF, 0)},
        {"negative counts", make_am2({}, {}, -5, 0)},
        {"huge key count", huge_keys},
    };
    for (const Case& c : cases) {
        AnimDef d;
        ASSERT_EQ(read(d, good), 1);
        EXPECT_EQ(read(d, c.bytes), 0) << c.what;
        EXPECT_EQ(d.get_clip_count(), 2) << c.what;
        EXPECT_EQ(d.get_key_count(0), 3) << c.what;
    }
}

namespace {

int16_t item_record[2];
bool item_values(int, void*, int16_t out[2]) {
    out[0] = item_record[0];
    out[1] = item_record[1];
    return true;
}
int story = 0;
int reloads = 0;
int story_character(const Actor*) {
    return story;
}
const char* story_name(int) {
    return "armand";
}
int reload_counter() {
    return reloads;
}

}  // namespace

TEST_F(AnimDefTest, FindActionByOwnerKind) {
    anim_def_hooks.item_values = item_values;
    anim_def_hooks.story_character = story_character;
    anim_def_hooks.story_character_name = story_name;
    anim_def_hooks.reload_counter = reload_counter;
    AnimDef d;
    ASSERT_EQ(read(d, make_am2({{"BigHeadIdle"}, {"walk1"}, {"armand_walk1"}, {"armand_walk1After"}, {"Push"},
                                {"pturnLR"}, {"Menu_M"}, {"idle"}},
                               {})),
              1);
    int clip = -1, linked = -1;
    item_record[0] = 5, item_record[1] = 54;
    // Action 0 becomes 4: the item name "idle" first...
    EXPECT_EQ(d.find_action(&clip, &linked, 0, 5, nullptr), 8);
    // ...then the unit name "BigHeadIdle" when there is no "idle".
    AnimDef no_idle;
    ASSERT_EQ(read(no_idle, make_am2({{"BigHeadIdle"}}, {})), 1);
    EXPECT_EQ(no_idle.find_action(&clip, &linked, 0, 5, nullptr), 1);
    item_record[1] = 7;
    EXPECT_EQ(d.get_action_clip(5, 2, nullptr), 5);

    Actor body;
    story = 10;
    struct Case {
        int reloads;
        int clip;
    } cases[] = {{3, 3}, {0, 4}, {11, 4}, {10, 3}};
    for (const Case& c : cases) {
        reloads = c.reloads;
        EXPECT_EQ(d.find_action(&clip, &linked, 10, 6, &body), c.clip) << c.reloads;
        EXPECT_EQ(linked, 0);
    }
    story = 0;
    EXPECT_EQ(d.get_action_clip(10, 6, &body), 2);
    EXPECT_EQ(d.get_action_clip(2, 1, nullptr), 6);
    EXPECT_EQ(d.get_action_clip(1, 8, nullptr), 7);
    EXPECT_EQ(d.get_action_clip(1, 26, nullptr), 2);
    EXPECT_EQ(d.get_action_clip(99, 3, nullptr), 8);  // every other kind plays "idle"

    EXPECT_EXIT(d.get_action_clip(394, 10, nullptr), ::testing::ExitedWithCode(254),
                "Cannot find a action for ACTION_ID: 394 in !");
    EXPECT_EXIT(no_idle.get_action_clip(1, 26, nullptr), ::testing::ExitedWithCode(254),
                "Cannot find a action for ACTION_ID: 1 in");
    EXPECT_EXIT(d.get_action_clip(-1, 26, nullptr), ::testing::ExitedWithCode(254), "ACTION_ID: -1");

    // Item actions stop at 25; 26 is no item action, though the unit table names it.
    AnimDef booth;
    ASSERT_EQ(read(booth, make_am2({{"SitBooth_Left"}, {"sit5"}}, {})), 1);
    EXPECT_EQ(booth.get_action_clip(25, 5, nullptr), 2);
    EXPECT_EXIT(booth.get_action_clip(26, 5, nullptr), ::testing::ExitedWithCode(254),
                "Cannot find a action for ACTION_ID: 26 in !");
}

TEST_F(AnimDefTest, LinkedDefinitionsAnswerWithTheirNumber) {
    test_support::ScratchFolder dir(test_support::ScratchFolder::entered);
    dir.write("ANIM/MAIN.AM2", make_am2({{"idle"}}, {}));
    dir.write("ANIM/MORE.AM2", make_am2({{"walk1"}, {"sit1"}}, {}));
    AnimDef d;
    d.load("ANIM\\", "MAIN", true);
    for (int i = 0; i < 30; ++i) d.add_linked_def("ANIM\\", "MORE", true);
    EXPECT_EQ(d.get_linked_count(), AnimDef::max_linked);
    int clip = 0, linked = 0;
    EXPECT_EQ(d.find_action(&clip, &linked, 20, 10, nullptr), 2);
    EXPECT_EQ(linked, 1);
    d.get_linked_def(3)->ensure_loaded();
    EXPECT_EQ(d.find_action(&clip, &linked, 20, 10, nullptr), 2);
    EXPECT_EQ(linked, 3);  // loaded definitions are searched first
    EXPECT_EQ(d.get_animation(1, 3)->keys_loaded, 1);
}
