// Model definitions: wrapping a mesh, computed bounds, what a load does
// before it reads (the file test and its fatal message, an unknown
// animation set, a definition already loaded), main and level files that do
// not read, and deinit.
#include <gtest/gtest.h>

#include <cmath>

#include "FakeActorHooks.h"
#include "engine/mesh/MeshFixture.h"
#include "engine/model/ActorDef.h"
#include "engine/model/Skin.h"
#include "support/ScratchFolder.h"
#include "vecmath/SkinVertex.h"
#include "writers/ModelWriters.h"

using namespace meshtest;

namespace {

// A skinned version-50 triangle of `frames` frames whose corners hang from
// `bone`.
writers::ModelBytes skinned_triangle(int32_t frames, int32_t bone) {
    writers::MeshStream s;
    s.frames = frames;
    writers::StreamMaterial m;
    m.triangles = {{0, 1, 2}};
    writers::StreamVertex v;
    writers::StreamInfluence in;
    in.bone = bone;
    v.influences = {in};
    m.vertices.assign(3, v);
    s.materials = {m};
    return writers::make_skinned_stream(s);
}

// A plain stream of one triangle, in `version`'s layout.
writers::ModelBytes plain_triangle(int32_t version = 50) {
    writers::MeshStream s;
    s.version = version;
    writers::StreamMaterial m;
    m.triangles = {{0, 1, 2}};
    m.vertices.resize(3);
    s.materials = {m};
    return writers::make_plain_stream(s);
}

class ActorDefTest : public ::testing::Test {
  protected:
    FakeActorHooks hooks;
};

TEST_F(ActorDefTest, AWrappedMeshIsAStaticModelWithGivenOrComputedBounds) {
    auto* given = new Plane(1, 0);
    fill_kind1(*given, 3, 0, 1);  // (0,0,0) (1,2,3) (2,4,6)
    const float bounds[4] = {7, 8, 9, 10};
    ActorDef a;
    a.create_from_plane(given, bounds);
    ASSERT_TRUE(a.is_loaded());
    EXPECT_EQ(a.get_main_mesh(), given);
    EXPECT_EQ(a.get_anim_set(), 0);
    EXPECT_TRUE(a.get_model()->is_rigid());
    EXPECT_FALSE(a.get_model()->is_animated());
    EXPECT_FLOAT_EQ(a.get_model()->get_centre().y, 8);
    EXPECT_FLOAT_EQ(a.get_model()->get_radius(), 10);

    auto* other = new Plane(1, 0);
    a.create_from_plane(other, nullptr);  // already loaded: nothing
    EXPECT_EQ(a.get_main_mesh(), given);
    delete other;

    ActorDef b;
    auto* computed = new Plane(1, 0);
    fill_kind1(*computed, 3, 0, 1);
    b.create_from_plane(computed, nullptr);
    EXPECT_FLOAT_EQ(b.get_model()->get_centre().x, 1);
    EXPECT_FLOAT_EQ(b.get_model()->get_centre().z, 3);
    EXPECT_FLOAT_EQ(b.get_model()->get_radius(), std::sqrt(14.0f));

    ActorDef empty;
    empty.create_from_plane(new Plane(1, 0), nullptr);
    EXPECT_FLOAT_EQ(empty.get_model()->get_radius(), 0);

    b.deinit();
    EXPECT_FALSE(b.is_loaded());
    EXPECT_EQ(b.get_model(), nullptr);
    b.deinit();  // twice is harmless
}

TEST_F(ActorDefTest, AMissingModelFileEndsTheProgram) {
    test_support::ScratchFolder dir(test_support::ScratchFolder::entered);
    EXPECT_EXIT(
        {
            ActorDef d;
            d.load("MODEL\\", "NOBODY", nullptr);
        },
        ::testing::ExitedWithCode(254), "Error loading 3D Model : MODEL.NOBODY.SMO");
    EXPECT_EXIT(
        {
            ActorDef d;
            d.load_animated("MODEL\\", "NOBODY", 3);
        },
        ::testing::ExitedWithCode(254), "Error loading 3D Model : MODEL.NOBODY.AM1");
}

TEST_F(ActorDefTest, AnUnknownSetOrSetZeroLeavesTheDefinitionNotLoaded) {
    test_support::ScratchFolder dir(test_support::ScratchFolder::entered);
    dir.write("MODEL/COOK.AM1", {1, 2, 3});
    ActorDef d;
    d.load("MODEL\\", "COOK", "NOSUCHSET");
    EXPECT_FALSE(d.is_loaded());
    EXPECT_EQ(d.get_model(), nullptr);
    d.load_animated("MODEL\\", "COOK", 0);
    EXPECT_FALSE(d.is_loaded());
    EXPECT_EQ(d.get_model(), nullptr);
}

TEST_F(ActorDefTest, ALoadedDefinitionSkipsEvenTheFileTest) {
    test_support::ScratchFolder dir(test_support::ScratchFolder::entered);
    ActorDef d;
    d.create_from_plane(new Plane(1, 0), nullptr);
    d.load("MODEL\\", "NOBODY", nullptr);  // would be fatal if it looked
    d.load_animated("MODEL\\", "NOBODY", 1);
    EXPECT_TRUE(d.is_loaded());
}

// A level file's frames are the main model's: one that counts other frames
// is refused and its level not used, so nothing poses or skins past the
// shared array.
TEST_F(ActorDefTest, ALevelFileOfAnotherFrameCountIsRefused) {
    struct Case {
        int32_t frames, bone;
        bool kept;
    } cases[] = {{5, 4, false}, {1, 0, false}, {2, 1, true}, {0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        test_support::ScratchFolder dir(test_support::ScratchFolder::entered);
        dir.write("X.AM1", skinned_triangle(2, 1));
        dir.write("X#2.AM1", skinned_triangle(c.frames, c.bone));
        ModelData model;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(model.load("X.AM1", true));
        const std::string warned = testing::internal::GetCapturedStderr();
        EXPECT_EQ(warned.find("Damaged model file X#2.AM1") != std::string::npos, !c.kept) << warned;
        Plane* main = model.get_mesh();
        EXPECT_EQ(main->get_level_count(), c.kept ? 1 : 0);
        int at = 1;
        Plane* level = main->get_lod(&at, false);
        Skin* level_skin = model.get_skin()->get_lod(1);
        if (!c.kept) {
            EXPECT_EQ(level, nullptr);
            EXPECT_EQ(level_skin, nullptr);
            continue;
        }
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->get_root_frame(), main->get_root_frame());
        EXPECT_EQ(level->get_frame_count(), 2);
        EXPECT_EQ(level->get_vertex_count(), 3);
        ASSERT_NE(level_skin, nullptr);
        level_skin->deform(level);
        // The baked copies and the actors' own meshes are copies of the main mesh.
        Plane copy(main);
        copy.copy(*main);
    }
}

// A plain version-500 level file brings levels of its own; they move to
// the main model's frames with it.
TEST_F(ActorDefTest, TheLevelsOfAStaticLevelFileShareTheMainFrames) {
    writers::MeshStream s;
    s.version = 500;
    writers::StreamMaterial m;
    m.strip = {0, 1, 2};
    m.vertices.resize(3);
    s.materials = {m};
    s.levels = {{m}};
    test_support::ScratchFolder dir(test_support::ScratchFolder::entered);
    dir.write("X.SMO", writers::make_plain_stream(s));
    dir.write("X#3.SMO", writers::make_plain_stream(s));
    ModelData model;
    model.load("X.SMO", false);
    Plane* main = model.get_mesh();
    int at = 2;
    Plane* level = main->get_lod(&at, false);
    ASSERT_NE(level, nullptr);
    at = 1;
    Plane* below = level->get_lod(&at, false);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->get_root_frame(), main->get_root_frame());
    Plane copy(main);
    copy.copy(*main);
}

// A main file that does not read leaves no model: the definition stays not
// loaded, as with an unknown set, and the file is named.
TEST_F(ActorDefTest, AModelWhoseMeshDoesNotReadIsNamedAndNotUsed) {
    const writers::ModelBytes whole_smo = plain_triangle();
    const writers::ModelBytes whole_am1 = skinned_triangle(2, 1);
    struct Case {
        const char* what;
        writers::ModelBytes bytes;
        bool animated;
    } cases[] = {
        {"cut plain file", writers::ModelBytes(whole_smo.begin(), whole_smo.end() - 1), false},
        {"plain version 100", plain_triangle(100), false},
        {"empty plain file", {}, false},
        {"cut skinned file", writers::ModelBytes(whole_am1.begin(), whole_am1.end() - 5), true},
        {"skinned frame count 0", skinned_triangle(0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::ScratchFolder dir(test_support::ScratchFolder::entered);
        const char* file = c.animated ? "X.AM1" : "X.SMO";
        dir.write(std::string("MODEL/") + file, c.bytes);
        // A good level file does not make up for the main one.
        dir.write(std::string("MODEL/") + (c.animated ? "X#2.AM1" : "X#2.SMO"),
                  c.animated ? whole_am1 : whole_smo);
        const std::string path = std::string("MODEL\\") + file;
        testing::internal::CaptureStderr();
        ModelData model;
        EXPECT_FALSE(model.load(path.c_str(), c.animated));
        EXPECT_FALSE(model.is_loaded());
        EXPECT_EQ(model.get_mesh(), nullptr);
        EXPECT_EQ(model.get_skin(), nullptr);
        ActorDef def;
        if (c.animated) {
            hooks.sets = {{"COOK", nullptr}};
            def.load_animated("MODEL\\", "X", 1);
        } else {
            def.load("MODEL\\", "X", nullptr);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(def.is_loaded());
        EXPECT_EQ(def.get_model(), nullptr);
        EXPECT_EQ(def.get_main_mesh(), nullptr);
        const std::string named = "Damaged model file " + path + " (its mesh does not read); it is not used.";
        size_t times = 0;
        for (size_t at = said.find(named); at != std::string::npos; at = said.find(named, at + 1)) ++times;
        EXPECT_EQ(times, 2u) << said;  // once per load
        EXPECT_NE(said.find("Damaged mesh file " + path + " ("), std::string::npos) << said;
    }
}

// A level file that does not read is left out like a missing one: the
// levels after it are still read, and only the levels read are counted.
TEST_F(ActorDefTest, ALevelWhoseMeshDoesNotReadIsLeftOut) {
    const writers::ModelBytes whole = plain_triangle();
    test_support::ScratchFolder dir(test_support::ScratchFolder::entered);
    dir.write("X.SMO", whole);
    dir.write("X#2.SMO", writers::ModelBytes(whole.begin(), whole.end() - 3));
    dir.write("X#3.SMO", whole);
    testing::internal::CaptureStderr();
    ModelData model;
    ASSERT_TRUE(model.load("X.SMO", false));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Damaged model file X#2.SMO (its mesh does not read); it is not used."),
              std::string::npos)
        << said;
    Plane* main = model.get_mesh();
    EXPECT_EQ(main->get_level_count(), 1);
    int at = 1;
    EXPECT_EQ(main->get_lod(&at, false), nullptr);
    at = 2;
    Plane* level = main->get_lod(&at, false);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->get_primitive_count(), 1);
    EXPECT_EQ(level->get_root_frame(), main->get_root_frame());
}

}  // namespace
