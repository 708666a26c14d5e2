// Model definitions: wrapping a mesh, computed bounds, what a load does
// before it reads (the file test and its fatal message, an unknown
// animation set, a definition already loaded) and deinit.
#include <gtest/gtest.h>

#include <cmath>

#include "FakeActorHooks.h"
#include "engine/mesh/MeshFixture.h"
#include "engine/model/ActorDef.h"
#include "support/ScratchFolder.h"

using namespace meshtest;

namespace {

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

}  // namespace
