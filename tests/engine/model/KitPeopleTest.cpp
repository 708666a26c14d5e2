// The kit's people as the units and walkers load them: every body and
// unique character has the people's skeleton with a part bound to each of
// its head, arm and leg bones, every head model is a head's size on the
// head bone, and the sets the units and walkers play move those bones the
// way each clip's name says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FakeActorHooks.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/model/AnimDef.h"
#include "engine/model/BoneTree.h"
#include "engine/model/Skin.h"
#include "engine/scene/TransformNode.h"
#include "engine/texture/TextureArray.h"
#include "support/KitRecordingFixture.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "writers/PeopleWriters.h"

namespace {

using namespace writers;

// Where each bone stands, in model space.
struct Pose {
    Vector3 at[person_bone_count];
    const Vector3& operator[](int bone) const { return at[bone]; }
};

class KitPeopleTest : public test_support::KitRecordingTest {
  protected:
    void SetUp() override {
        KitRecordingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        bone_name_table.build_standard();
        for (const char* set : {"COOK", "PEOPLE", "USERBODY", "WALKER"}) {
            auto anim = std::make_unique<AnimDef>();
            anim->load("ANIM\\", set, false);
            ASSERT_EQ(anim->get_state(), AnimDef::state_loaded) << set;
            hooks.sets.push_back({set, anim.get()});
            anims.push_back(std::move(anim));
        }
    }
    void TearDown() override {
        anims.clear();
        KitRecordingTest::TearDown();
    }
    // The body posed by the set's clip at a fraction of its length.
    Pose pose(ActorDef& def, const char* clip_name, float fraction) {
        Pose p{};
        AnimDef* anim = def.get_anim_def();
        const int clip = anim ? anim->find_clip(clip_name) : 0;
        EXPECT_NE(clip, 0) << clip_name;
        if (!clip) return p;
        if (def.get_main_mesh()->get_frame_count() != person_bone_count) {
            ADD_FAILURE() << "the body has " << def.get_main_mesh()->get_frame_count() << " frames";
            return p;
        }
        Plane posed(def.get_main_mesh());
        posed.copy(*def.get_main_mesh());
        anim->apply_clip(&posed, clip, 0, fraction * anim->get_animation(clip)->get_length(), false, &def);
        def.get_model()->get_skin()->deform(&posed);
        for (int b = 0; b < person_bone_count; ++b) {
            const Matrix& w = posed.get_frame(b)->world;
            p.at[b] = Vector3{w.m[3][0], w.m[3][1], w.m[3][2]};
        }
        return p;
    }

    FakeActorHooks hooks;
    std::vector<std::unique_ptr<AnimDef>> anims;
};

// Every body file of the kit: the tables' bodies and unique characters, the
// street copy, the player's and the player-made guest.
TEST_F(KitPeopleTest, EveryBodyHasAPartOnEachLimbsBone) {
    std::vector<std::pair<std::string, std::string>> bodies;
    for (const char* folder : {"MODEL/INTERIOR/UNIT", "USERDATA/HEADBODY"})
        for (const auto& e : std::filesystem::directory_iterator(dir->path(folder))) {
            const std::string name = e.path().stem().string();
            // COOK#2 is the character's level file, with no frames of its own.
            if (e.path().extension() == ".AM1" && name != "COOK#2") bodies.push_back({folder, name});
        }
    ASSERT_GE(bodies.size(), 19u);
    const std::vector<Am3Bone> bones = person_bones();
    for (const auto& [folder, name] : bodies) {
        SCOPED_TRACE(name);
        ActorDef def;
        def.load((folder + "/").c_str(), name.c_str(), "PEOPLE");
        ASSERT_TRUE(def.is_loaded());
        const BoneTree* tree = def.get_model()->get_bones();
        ASSERT_NE(tree, nullptr);
        ASSERT_EQ(tree->get_count(), person_bone_count);
        EXPECT_EQ(def.get_bone_map(), nullptr) << "the sets' bones in the same order";
        EXPECT_EQ(def.get_main_mesh()->get_frame(bone_left_calf)->get_parent(),
                  def.get_main_mesh()->get_frame(bone_left_thigh));
        std::set<int> bound;
        const Skin* skin = def.get_model()->get_skin();
        for (int i = 0; i < skin->get_vertex_count(); ++i) {
            const SkinVertex* v = skin->get_vertex(i);
            for (int k = 0; k < v->count; ++k) bound.insert(v->influence[k].bone);
        }
        for (int b = 0; b < person_bone_count; ++b) {
            EXPECT_STREQ(tree->get_name(b), bones[size_t(b)].name.c_str());
            EXPECT_TRUE(bound.count(b)) << "nothing hangs from " << bones[size_t(b)].name;
        }
        EXPECT_LT(def.get_main_mesh()->get_primitive_count(), 400) << "a few hundred triangles a person";
    }
}

// Every head model is a head to hang from the head bone: about a head's
// size above the bone, not a table's.
TEST_F(KitPeopleTest, EveryHeadModelIsAHeadOnTheHeadBone) {
    int heads = 0;
    for (const char* folder : {"MODEL/INTERIOR/UNIT", "USERDATA/HEADBODY"})
        for (const auto& e : std::filesystem::directory_iterator(dir->path(folder))) {
            if (e.path().extension() != ".SMO") continue;
            const std::string name = e.path().stem().string();
            SCOPED_TRACE(name);
            ActorDef def;
            def.load((std::string(folder) + "/").c_str(), name.c_str(), nullptr);
            ASSERT_TRUE(def.is_loaded());
            const Plane* mesh = def.get_main_mesh();
            int stride = 0;
            const auto* bytes = static_cast<const uint8_t*>(mesh->get_vertices(&stride));
            ASSERT_GT(mesh->get_vertex_count(), 0);
            Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
            for (int i = 0; i < mesh->get_vertex_count(); ++i) {
                Vector3 v;
                std::memcpy(&v, bytes + size_t(i) * size_t(stride), sizeof v);
                lo = Vector3{std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
                hi = Vector3{std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
            }
            EXPECT_LT(hi.y - lo.y, 16) << "as wide as a head";
            EXPECT_LT(hi.x - lo.x, 16) << "as deep as a head";
            EXPECT_GT(lo.z, -10) << "hair to the shoulders at most";
            EXPECT_GT(hi.z, 12) << "above the bone";
            EXPECT_LT(hi.z, 30) << "a chef's hat at most";
            ++heads;
        }
    EXPECT_EQ(heads, 5);
}

// Poses by the clips' names, in each set the units and walkers play.
TEST_F(KitPeopleTest, TheClipsMoveTheLimbsTheirNamesSay) {
    ActorDef chef, guest, walker;
    chef.load("MODEL\\INTERIOR\\UNIT\\", "BODY_CHEF", "COOK");
    guest.load("MODEL\\INTERIOR\\UNIT\\", "BODY_MAN", "PEOPLE");
    walker.load("MODEL\\INTERIOR\\UNIT\\", "BODY_WOMAN", "WALKER");
    for (ActorDef* d : {&chef, &guest, &walker}) ASSERT_TRUE(d->is_loaded());
    const float hip = [] {
        float at[3];
        person_bone_rest(bone_left_thigh, at);
        return at[2];
    }();
    struct Case {
        ActorDef* body;
        const char* clip;
        float fraction;
        const char* what;
        bool (*holds)(const Pose& p, float hip);
    };
    const Case cases[] = {
        {&guest, "idle", 0.5f, "hands hang by the sides",
         [](const Pose& p, float hip) {
             return p[bone_left_hand].z < hip && p[bone_right_hand].z < hip &&
                    std::fabs(p[bone_right_hand].x) < 4;
         }},
        {&walker, "walk1", 0.25f, "one knee ahead of the other",
         [](const Pose& p, float) { return p[bone_left_calf].x - p[bone_right_calf].x > 8; }},
        {&walker, "walk1", 0.75f, "and then the other",
         [](const Pose& p, float) { return p[bone_right_calf].x - p[bone_left_calf].x > 8; }},
        {&guest, "sit1", 1.0f, "sat down: the hips low, the knees ahead",
         [](const Pose& p, float hip) { return p[bone_pelvis].z < hip * 0.65f && p[bone_left_calf].x > 12; }},
        {&guest, "SitIdle", 0.5f, "seated",
         [](const Pose& p, float hip) {
             return p[bone_pelvis].z < hip * 0.65f && p[bone_right_calf].x > 12;
         }},
        {&guest, "leave1", 1.0f, "up again",
         [](const Pose& p, float hip) { return p[bone_pelvis].z > hip - 1 && p[bone_left_calf].x < 3; }},
        {&guest, "Eat1", 0.5f, "a hand at the mouth",
         [](const Pose& p, float) {
             return p[bone_right_hand].z > p[bone_head].z - 12 && p[bone_right_hand].x > 2;
         }},
        {&chef, "ChopFood1", 0.3f, "both hands forward at the worktop",
         [](const Pose& p, float hip) {
             return p[bone_left_hand].x > 8 && p[bone_right_hand].x > 8 && p[bone_right_hand].z > hip - 10;
         }},
        {&chef, "ServeFood1", 0.5f, "a hand reaching out",
         [](const Pose& p, float) { return p[bone_right_hand].x > 15; }},
        {&chef, "WalkWFood", 0.25f, "both hands before the chest while the legs walk",
         [](const Pose& p, float) {
             return p[bone_left_hand].x > 8 && p[bone_right_hand].x > 8 &&
                    std::fabs(p[bone_left_calf].x - p[bone_right_calf].x) > 8;
         }},
        {&guest, "WaveHand_A", 0.5f, "a hand above the head",
         [](const Pose& p, float) { return p[bone_right_hand].z > p[bone_head].z; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + ": " + c.what);
        const Pose p = pose(*c.body, c.clip, c.fraction);
        EXPECT_TRUE(c.holds(p, hip)) << "pelvis z " << p[bone_pelvis].z << ", hands (" << p[bone_left_hand].x
                                     << ", " << p[bone_left_hand].z << ") (" << p[bone_right_hand].x << ", "
                                     << p[bone_right_hand].z << "), knees x " << p[bone_left_calf].x << " "
                                     << p[bone_right_calf].x;
    }
}

}  // namespace
