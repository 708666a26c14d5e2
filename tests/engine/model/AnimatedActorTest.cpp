// The kit's models loaded as definitions and played by actors on the
// recording device: level files, bounds and level distance, the "-XG" flag,
// bones, baked poses, skinned posing in world space, walkers posed by
// distance, baked clips by nearest copy, a walker's head on its body's head
// bone, and a face morph through the skin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "FakeActorHooks.h"
#include "core/memory/File.h"
#include "engine/mesh/MeshFixture.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorList.h"
#include "engine/model/AnimDef.h"
#include "engine/model/BoneTree.h"
#include "engine/model/Morph.h"
#include "engine/model/Skin.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/RecordingDevice.h"
#include "support/KitRecordingFixture.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "writers/ModelWriters.h"
#include "writers/PeopleWriters.h"

using namespace meshtest;

namespace {

constexpr const char* unit_folder = "MODEL\\INTERIOR\\UNIT\\";
constexpr const char* unit_dir = "MODEL/INTERIOR/UNIT/";
constexpr int walk = 2;  // "walk1", 1000 to 1800 ms of the timeline

class AnimatedActorTest : public test_support::KitRecordingTest {
  protected:
    void SetUp() override {
        KitRecordingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        bone_name_table.build_standard();
        anim.load("ANIM\\", "COOK", false);
        ASSERT_EQ(anim.get_state(), AnimDef::state_loaded);
        ASSERT_EQ(anim.find_clip("walk1"), walk);
        hooks.sets = {{"COOK", &anim}};
        view.init();
        view.width = 640;
        view.height = 480;
        place_camera(view, 0, 0, 0);
        const Matrix* m = view.get_camera_matrix();
        forward = Vector3{m->_31, m->_32, m->_33};
        near_plane = 1 - view.distance_to(forward);
    }
    void TearDown() override {
        list.deinit();
        view.deinit();
        KitRecordingTest::TearDown();
    }
    // The kit's character under another name, with level files from its own.
    void copy_character(const std::string& name, std::initializer_list<int> levels) {
        dir->write(std::string(unit_dir) + name + ".AM1", dir->read(std::string(unit_dir) + "COOK.AM1"));
        for (int level : levels)
            dir->write(std::string(unit_dir) + name + "#" + std::to_string(level + 1) + ".AM1",
                       dir->read(std::string(unit_dir) + "COOK#2.AM1"));
    }
    Vector3 at_depth(float d) const {
        d += near_plane;
        return Vector3{forward.x * d, forward.y * d, forward.z * d};
    }
    static Vector3 vertex(const Plane* mesh, int i) {
        int stride = 0;
        const auto* bytes = static_cast<const uint8_t*>(mesh->get_vertices(&stride));
        Vector3 v;
        std::memcpy(&v, bytes + size_t(i) * size_t(stride), sizeof v);
        return v;
    }

    FakeActorHooks hooks;
    AnimDef anim;
    View3D view;
    Vector3 forward{};
    float near_plane = 0;
    ActorList list;
};

TEST_F(AnimatedActorTest, LevelFilesFoundAreCountedAndMissingOnesSkipped) {
    struct Case {
        const char* name;
        std::vector<int> levels;
    } cases[] = {{"NOLEVELS", {}}, {"ONLYTHIRD", {2}}, {"FIRSTLAST", {1, 4}}, {"ALL", {1, 2, 3, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copy_character(c.name, {});
        for (int level : c.levels)
            dir->write(std::string(unit_dir) + c.name + "#" + std::to_string(level + 1) + ".AM1",
                       dir->read(std::string(unit_dir) + "COOK#2.AM1"));
        ActorDef d;
        d.load(unit_folder, c.name, "cook");
        ASSERT_TRUE(d.is_loaded());
        Plane* main = d.get_main_mesh();
        Skin* skin = d.get_model()->get_skin();
        EXPECT_EQ(main->get_level_count(), int(c.levels.size()));
        EXPECT_EQ(skin->get_lod_count(), int(c.levels.size()));
        for (int level = 1; level <= 4; ++level) {
            bool present = std::find(c.levels.begin(), c.levels.end(), level) != c.levels.end();
            int at = level;
            Plane* lod = main->get_lod(&at, false);
            EXPECT_EQ(lod != nullptr, present) << level;
            EXPECT_EQ(skin->get_lod(level) != nullptr, present) << level;
            if (lod) {
                EXPECT_EQ(lod->get_frame(0), main->get_frame(0)) << "levels share the main frames";
            }
        }
    }
}

TEST_F(AnimatedActorTest, BoundsAndLevelDistance) {
    ActorDef cook;
    cook.load(unit_folder, "COOK", "COOK");
    ModelData* m = cook.get_model();
    EXPECT_TRUE(m->is_animated());
    EXPECT_FALSE(m->is_rigid());
    EXPECT_STREQ(m->get_name(), "COOK");
    EXPECT_FLOAT_EQ(m->get_radius(), m->get_skin()->get_radius());
    EXPECT_FLOAT_EQ(cook.get_main_mesh()->get_level_distance(), std::max(m->get_radius(), 500.0f));

    // Static models: computed bounds, a level distance of at least 500, and
    // the grouping flag for "-XG" in any case.
    struct Case {
        const char* name;
        float size;
        uint8_t separate;
    } cases[] = {{"SMALL", 10, 0}, {"BIG-xG", 3000, 1}, {"OTHER-XG", 10, 1}, {"XG", 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plane box(1, 0);
        fill_kind1(box, 2, 0, 1);
        vertices1(box)[0] = Vertex1{-c.size, 0, 0, 0, 0, 1, 0, 0, 0};
        vertices1(box)[1] = Vertex1{c.size, 0, 0, 0, 0, 1, 0, 0, 0};
        box.add_triangles(1);
        box.set_triangle(0, 0, 0, 1, 1);
        {
            File f;
            ASSERT_EQ(f.create(("MODEL\\" + std::string(c.name) + ".SMO").c_str()), 1);
            ASSERT_EQ(box.write_plain(f), 1);
        }
        ActorDef d;
        d.load("MODEL\\", c.name, nullptr);
        ASSERT_TRUE(d.is_loaded());
        EXPECT_TRUE(d.get_model()->is_rigid());
        EXPECT_FLOAT_EQ(d.get_model()->get_radius(), c.size);
        EXPECT_FLOAT_EQ(d.get_main_mesh()->get_level_distance(), std::max(c.size, 500.0f));
        EXPECT_EQ(d.get_main_mesh()->separate_groups, c.separate);
        EXPECT_EQ(d.get_model()->get_skin(), nullptr);
    }
}

// The world has z up: a table's top is its highest part and a person
// stands taller than wide, at rest and walking.
TEST_F(AnimatedActorTest, TheKitsTableAndCharacterStandZUp) {
    const auto extent = [](const Plane* mesh, Vector3& lo, Vector3& hi) {
        lo = hi = vertex(mesh, 0);
        for (int i = 1; i < mesh->get_vertex_count(); ++i) {
            const Vector3 v = vertex(mesh, i);
            lo = Vector3{std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = Vector3{std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
    };
    Vector3 lo, hi;
    ActorDef table;
    table.load("MODEL\\INTERIOR\\ITEM\\", "TABLE01", nullptr);
    ASSERT_TRUE(table.is_loaded());
    extent(table.get_main_mesh(), lo, hi);
    EXPECT_NEAR(lo.z, 0, 1e-3) << "standing on the floor";
    EXPECT_GT(hi.z, 30);
    EXPECT_LT(hi.z - lo.z, std::min(hi.x - lo.x, hi.y - lo.y)) << "lower than wide";

    ActorDef cook;
    cook.load(unit_folder, "COOK", "COOK");
    Plane posed(cook.get_main_mesh());
    posed.copy(*cook.get_main_mesh());
    for (float t : {0.0f, 300.0f}) {
        SCOPED_TRACE(t);
        anim.apply_clip(&posed, t == 0 ? anim.find_clip("idle") : walk, 0, t, false, &cook);
        cook.get_model()->get_skin()->deform(&posed);
        extent(&posed, lo, hi);
        EXPECT_LE(lo.z, 1e-3f) << "reaching the floor";
        EXPECT_GT(hi.z - lo.z, 2 * std::max(hi.x - lo.x, hi.y - lo.y)) << "taller than wide";
    }
}

TEST_F(AnimatedActorTest, BonesFromTheSkeletonFileOrTheAnimation) {
    ActorDef cook;
    cook.load(unit_folder, "COOK", "COOK");
    ModelData* m = cook.get_model();
    ASSERT_NE(m->get_bones(), nullptr);
    EXPECT_EQ(m->get_bones()->get_count(), writers::person_bone_count);
    EXPECT_EQ(cook.get_bone_map(), nullptr);  // same names in the same order
    Plane* mesh = cook.get_main_mesh();
    // The animation has its own skeleton beside it: its tracks are relative
    // to their parents, so the frames are linked like the bones.
    ASSERT_TRUE(anim.is_parent_relative());
    EXPECT_TRUE(m->are_bones_bound());
    EXPECT_EQ(mesh->get_frame(0)->get_parent(), nullptr);
    EXPECT_EQ(mesh->get_frame(2)->get_parent(), mesh->get_frame(1));
    // Without a skeleton file the animation's own tree serves.
    copy_character("NOSKEL", {});
    ActorDef bare;
    bare.load(unit_folder, "NOSKEL", "COOK");
    ASSERT_TRUE(bare.is_loaded());
    ASSERT_NE(bare.get_model()->get_bones(), nullptr);
    EXPECT_EQ(bare.get_model()->get_bones()->get_count(), writers::person_bone_count);
    EXPECT_TRUE(bare.get_model()->are_bones_bound());
}

TEST_F(AnimatedActorTest, BakedCopiesSpanTheClipFromStartToEnd) {
    anim.set_clip_params(walk, 1, 0);  // 0 or 1 copies asked: 2 made
    ActorDef cook;
    cook.load(unit_folder, "COOK", "COOK");
    ASSERT_EQ(cook.get_baked_count(walk), 2);
    EXPECT_EQ(cook.get_baked_count(1), 0);
    const AnimClip* clip = anim.get_animation(walk);
    // The references: the main mesh posed and skinned at both ends.
    Plane reference(cook.get_main_mesh());
    reference.copy(*cook.get_main_mesh());
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        anim.apply_clip(&reference, walk, 0, k * clip->get_length(), false, &cook);
        cook.get_model()->get_skin()->deform(&reference);
        Plane* copy = cook.get_baked(walk, k);
        EXPECT_EQ(copy->get_frame_count(), 1);
        ASSERT_EQ(copy->get_vertex_count(), reference.get_vertex_count());
        for (int i = 0; i < copy->get_vertex_count(); ++i) {
            Vector3 a = vertex(copy, i), b = vertex(&reference, i);
            EXPECT_NEAR(a.x, b.x, 1e-4) << i;
            EXPECT_NEAR(a.z, b.z, 1e-4) << i;
        }
        int level = 1;
        if (Plane* lod = copy->get_lod(&level, true)) {
            EXPECT_EQ(lod->get_frame(0), copy->get_frame(0));
        }
    }
    // The stride ends where it starts; a quarter of the way through it the
    // limbs have swung.
    anim.set_clip_params(walk, 1, 5);
    cook.bake_poses();
    float moved = 0;
    for (int i = 0; i < cook.get_baked(walk, 0)->get_vertex_count(); ++i) {
        const Vector3 start = vertex(cook.get_baked(walk, 0), i),
                      quarter = vertex(cook.get_baked(walk, 1), i);
        moved = std::max(moved, std::fabs(quarter.x - start.x));
    }
    EXPECT_GT(moved, 5.0f) << "walk1 swings the character's limbs along x";

    anim.set_clip_params(walk, 1, 5);
    cook.bake_poses();
    EXPECT_EQ(cook.get_baked_count(walk), 5);
    cook.deinit();
    EXPECT_EQ(cook.get_baked_count(walk), 0);
}

TEST_F(AnimatedActorTest, ABakedClipShowsTheNearestCopy) {
    anim.set_clip_params(walk, 1, 12);
    ActorDef cook;
    cook.load(unit_folder, "COOK", "COOK");
    ASSERT_EQ(cook.get_baked_count(walk), 12);
    Actor* a = list.get(list.add(&cook, true));
    a->set_owner(26, nullptr);
    a->set_position(at_depth(100));
    a->set_action(1, 0);  // the walkers' "walk1"
    ASSERT_EQ(a->get_clip(), walk);
    const float length = anim.get_animation(walk)->get_length();
    struct Case {
        float fraction;
        int copy;
    } cases[] = {{0, 0}, {0.04f, 0}, {0.05f, 1}, {0.5f, 6}, {0.96f, 11}, {1.0f, 0}};
    for (const Case& c : cases) {
        hooks.game = uint32_t(std::lround(c.fraction * length));
        Plane* out = nullptr;
        a->animate(&view, 1, &out);
        EXPECT_EQ(out, cook.get_baked(walk, c.copy)) << c.fraction;
    }
    // Drawn through its single frame hung from the actor for the call only.
    dev->clear_log();
    a->render(&view, 1);
    Plane* shown = a->get_drawn_mesh();
    EXPECT_EQ(shown->get_frame(0)->get_parent(), nullptr);
    EXPECT_EQ(cook.get_main_mesh()->get_frame(0)->get_parent(), nullptr);
    Matrix world;
    dev->get_transform(gfx::TS_WORLD, &world);
    EXPECT_NEAR(world.m[3][0], a->get_position().x, 1e-3);
    EXPECT_EQ(dev->count("draw_indexed_primitive") + dev->count("draw_primitive"), 1u);
}

TEST_F(AnimatedActorTest, ASkinnedActorIsPosedInWorldSpaceOncePerClockTick) {
    ActorDef cook;
    cook.load(unit_folder, "COOK", "COOK");
    Actor* a = list.get(list.add(&cook, false));
    a->set_owner(6, nullptr);
    a->set_position(at_depth(100));
    a->set_action(10, 0);
    hooks.game = 300;
    Plane* out = nullptr;
    a->animate(&view, 1, &out);
    ASSERT_EQ(out, a->get_mesh());
    EXPECT_EQ(hooks.head_turns, 1);
    // The reference: the definition's mesh posed at the same time in model
    // space, then placed like the actor.
    Plane reference(cook.get_main_mesh());
    reference.copy(*cook.get_main_mesh());
    anim.apply_clip(&reference, walk, 0, 300, true, &cook);
    cook.get_model()->get_skin()->deform(&reference);
    Vector3 p = a->get_position();
    for (int i = 0; i < out->get_vertex_count(); i += 7) {
        Vector3 v = vertex(out, i), r = vertex(&reference, i);
        EXPECT_NEAR(v.x, r.x + p.x, 1e-3) << i;
        EXPECT_NEAR(v.y, r.y + p.y, 1e-3) << i;
        EXPECT_NEAR(v.z, r.z + p.z, 1e-3) << i;
    }
    // The same time poses nothing again, pass 2 never poses, a new time does.
    a->animate(&view, 1, &out);
    a->animate(&view, 2, &out);
    EXPECT_EQ(hooks.head_turns, 1);
    hooks.game = 320;
    a->animate(&view, 1, &out);
    EXPECT_EQ(hooks.head_turns, 2);
    // Already in world space: drawn without the root frame's transform.
    dev->clear_log();
    a->render(&view, 1);
    Matrix world;
    dev->get_transform(gfx::TS_WORLD, &world);
    EXPECT_FLOAT_EQ(world.m[3][0], 0);
    EXPECT_FLOAT_EQ(world.m[0][0], 1);
}

TEST_F(AnimatedActorTest, FarWalkersArePosedLessOften) {
    ActorDef cook;
    cook.load(unit_folder, "COOK", "COOK");
    Actor* a = list.get(list.add(&cook, false));
    a->set_owner(26, nullptr);
    a->set_position(at_depth(2000));
    a->set_action(1, 0);  // the walkers' "walk1"
    TransformNode* spine = a->get_mesh()->get_frame(1);
    struct Case {
        int speed;
        int posed;
    } cases[] = {{1, 4}, {2, 10}, {5, 20}};
    for (const Case& c : cases) {
        hooks.speed = c.speed;
        hooks.walker_counter = 0;
        int posed = 0;
        for (int frame = 0; frame < 20; ++frame) {
            hooks.game += 20;
            spine->local.m[3][2] = -99;  // any posing writes over it
            Plane* out = nullptr;
            a->animate(&view, 1, &out);
            if (spine->local.m[3][2] != -99) ++posed;
        }
        EXPECT_EQ(posed, c.posed) << "speed " << c.speed;
    }
}

TEST_F(AnimatedActorTest, AWalkerHeadRidesOnItsBodysHeadBone) {
    anim.set_clip_params(walk, 1, 12);
    ActorDef body_def, head_def;
    body_def.load(unit_folder, "COOK", "COOK");
    head_def.load(unit_folder, "COOK", "COOK");
    Actor* body = list.get(list.add(&body_def, true));
    body->set_owner(26, nullptr);
    body->set_position(at_depth(100));
    body->set_action(1, 0);  // the walkers' "walk1"
    Actor* head = list.get(list.add(&head_def, true));
    head->set_owner(27, nullptr);
    hooks.body = body;
    hooks.game = 400;
    Plane* out = nullptr;
    head->update(&view, 1, &out);
    int bone = body_def.get_model()->get_bones()->find_bone(1);
    ASSERT_GE(bone, 0);
    Plane* body_mesh = body_def.get_main_mesh();
    EXPECT_EQ(head->get_node()->get_parent(), body_mesh->get_frame(bone));
    EXPECT_EQ(body_mesh->get_frame(0)->get_parent(), nullptr) << "the body's mesh hangs free again";
    EXPECT_EQ(body_mesh->get_actor(), nullptr);
    // Placed on the head bone, posed like the body's baked copy, with the
    // body's place in it.
    const Matrix& h = head->get_node()->world;
    Plane reference(body_mesh);
    reference.copy(*body_mesh);
    const AnimClip* clip = anim.get_animation(walk);
    int k = int(400.0f / clip->get_length() * 11 + 0.5f);
    anim.apply_clip(&reference, walk, 0, clip->get_length() * float(k) / 11, true, &body_def);
    const Matrix* r = reference.get_frame(bone)->get_world_matrix();
    Vector3 p = body->get_position();
    EXPECT_NEAR(h.m[3][0], r->m[3][0] + p.x, 1e-3);
    EXPECT_NEAR(h.m[3][1], r->m[3][1] + p.y, 1e-3);
    EXPECT_NEAR(h.m[3][2], r->m[3][2] + p.z, 1e-3);
    list.del(head->get_list_number());
}

TEST_F(AnimatedActorTest, ABodyWithoutTheHeadBoneLeavesTheHeadAlone) {
    anim.set_clip_params(walk, 1, 4);
    // A skeleton whose bones carry no names.
    copy_character("NOHEAD", {});
    dir->write(std::string(unit_dir) + "NOHEAD.AM3",
               writers::make_am3({{0, "", {1}}, {1, "", {2, 3, 4}}, {2, "", {}}, {3, "", {}}, {4, "", {}}}));
    ActorDef body_def;
    body_def.load(unit_folder, "NOHEAD", "COOK");
    Actor* body = list.get(list.add(&body_def, true));
    body->set_owner(26, nullptr);
    body->set_action(1, 0);  // the walkers' "walk1"
    Actor* head = list.get(list.add(&body_def, true));
    head->set_owner(27, nullptr);
    hooks.body = body;
    Plane* out = nullptr;
    head->update(&view, 1, &out);
    ASSERT_NE(body_def.get_model()->get_bones(), nullptr);
    EXPECT_LT(body_def.get_model()->get_bones()->find_bone(1), 0);
    EXPECT_EQ(head->get_node()->get_parent(), nullptr);
}

TEST_F(AnimatedActorTest, AFaceMorphFollowsItsVertexBone) {
    ActorDef cook;
    cook.load(unit_folder, "COOK", "COOK");
    Actor* a = list.get(list.add(&cook, false));
    a->set_owner(6, nullptr);
    a->set_position(at_depth(100));
    a->set_action(10, 0);
    const float smile[2] = {1, 0};
    a->set_morph_weights("COOK", smile, 2);
    hooks.game = 200;
    Plane* out = nullptr;
    a->animate(&view, 1, &out);
    Morph* m = a->get_morph(0);
    const SkinVertex* sv = cook.get_model()->get_skin()->get_vertex(m->get_vertex_index(0));
    const Matrix* bone = out->get_frame(sv->influence[0].bone)->get_world_matrix();
    Vector3 p = m->get_current_position(0), want;
    point_transform(want, p, *const_cast<Matrix*>(bone));
    Vector3 got = vertex(out, m->get_vertex_index(0));
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

}  // namespace
