// Morphs: the ".MDA" reader and its refusals, target selection, weights at
// once and timed on the game clock, and the vertex positions written
// through each morphed vertex's first skin bone.
#include <gtest/gtest.h>

#include <cstddef>

#include "FakeActorHooks.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Morph.h"
#include "engine/model/Skin.h"
#include "support/ScratchFolder.h"
#include "writers/MorphWriter.h"

#if defined(__SANITIZE_ADDRESS__)
#define MORPH_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORPH_TEST_ASAN 1
#endif
#endif
#ifdef MORPH_TEST_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Heap bytes in use by the whole process (the allocator's own count).
size_t heap_in_use() {
#ifdef MORPH_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

using writers::MdaEntry;
using writers::MdaGroup;
using writers::MdaTarget;
using writers::MdaVec;

class MorphTest : public ::testing::Test {
  protected:
    void read_kit_morph() {
        auto bytes = writers::character_mda();
        ASSERT_EQ(morph.read_bytes(bytes.data(), bytes.size(), "Face", "COOK.MDA"), 1);
    }
    float z(int i) const { return morph.get_current_position(i).z; }

    FakeActorHooks hooks;
    Morph morph;
};

TEST_F(MorphTest, LoadedFromFolderWithTheFirstTargetCurrent) {
    test_support::ScratchFolder dir(test_support::ScratchFolder::entered);
    dir.write("ANIM/COOK.MDA", writers::character_mda());
    morph.load("Face", "ANIM\\", "cook");
    ASSERT_TRUE(morph.is_loaded());
    EXPECT_STREQ(morph.get_name(), "Face");
    EXPECT_EQ(morph.get_vertex_total(), 4);
    ASSERT_EQ(morph.get_morphed_count(), 2);
    EXPECT_EQ(morph.get_vertex_index(1), 1);
    EXPECT_EQ(morph.get_current_target(), 1);
    EXPECT_FLOAT_EQ(z(0), 1);  // "smile" raises both vertices
    EXPECT_FLOAT_EQ(z(1), 1);
    EXPECT_EQ(morph.find_target("FROWN"), 2);
    EXPECT_EQ(morph.find_target("grin"), 0);
    morph.select_target("frown");
    EXPECT_FLOAT_EQ(z(0), -1);
    morph.deinit();
    EXPECT_FALSE(morph.is_loaded());
    EXPECT_EQ(morph.get_target_count(), 0);
}

TEST_F(MorphTest, AMissingFileEndsTheProgram) {
    test_support::ScratchFolder dir(test_support::ScratchFolder::entered);
    EXPECT_EXIT(morph.load("Face", "ANIM\\", "NOBODY"), ::testing::ExitedWithCode(254),
                "Error loading Morph Data : ANIM.NOBODY.MDA");
}

TEST_F(MorphTest, WeightsMixTheTargetsAtOnce) {
    read_kit_morph();
    struct Case {
        float smile, frown, z;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, -1}, {0.5f, 1, -0.5f}, {2, 0, 2}};
    for (const Case& c : cases) {
        const float w[2] = {c.smile, c.frown};
        morph.set_weights(w, 2);
        EXPECT_EQ(morph.get_current_target(), 0);
        EXPECT_FLOAT_EQ(z(0), c.z) << c.smile << " " << c.frown;
        EXPECT_FLOAT_EQ(morph.get_current_position(1).x, 1);  // only z moves
    }
    const float one[1] = {1};  // a short weight list: the rest count as 0
    morph.set_weights(one, 1);
    EXPECT_FLOAT_EQ(z(0), 1);
}

TEST_F(MorphTest, TimedBlends) {
    read_kit_morph();
    const float frown[2] = {0, 1};
    hooks.game = 1000;
    // Set half-way through its time: half of the change from "smile" (z 1)
    // to "frown" (z -1) is done at once, the rest follows the clock.
    morph.set_weights_timed(frown, 2, 950, 100);
    EXPECT_FLOAT_EQ(z(0), 0);
    hooks.game = 1025;
    morph.apply(nullptr, nullptr);
    EXPECT_FLOAT_EQ(z(0), -0.5f);
    // The first update after the end makes no final step.
    hooks.game = 1060;
    morph.apply(nullptr, nullptr);
    EXPECT_FLOAT_EQ(z(0), -0.5f);
    EXPECT_EQ(morph.get_current_target(), 0);

    // An end in the past, or no duration, acts at once.
    const float smile[2] = {1, 0};
    morph.set_weights_timed(smile, 2, 0, 500);
    EXPECT_FLOAT_EQ(z(0), 1);
    morph.set_weights_timed(frown, 2, 2000, 0);
    EXPECT_FLOAT_EQ(z(0), -1);
}

TEST_F(MorphTest, ApplyWritesThroughTheFirstBoneAndStaysInsideTheMesh) {
    read_kit_morph();
    Plane mesh(1, 1);
    mesh.create(2, 0, 0, 2);  // two vertices of the four the morph was made for
    mesh.get_frame(1)->local.m[3][0] = 10;
    mesh.get_frame(1)->set_changed();
    Skin skin;
    skin.add_vertices(2);
    D3DVECTOR offset{0, 0, 0}, normal{0, 0, 1};
    skin.add_bone(0, 0, offset, normal, 1);
    skin.add_bone(1, 1, offset, normal, 1);
    morph.apply(&mesh, &skin);
    const auto* v = static_cast<const float*>(mesh.get_vertices());
    EXPECT_FLOAT_EQ(v[0], 0);
    EXPECT_FLOAT_EQ(v[2], 1);
    EXPECT_FLOAT_EQ(v[9], 11);  // vertex 1 (36-byte records) follows frame 1
    EXPECT_FLOAT_EQ(v[11], 1);
    EXPECT_EQ(mesh.vertices_changed, 1);

    // A first bone beyond the mesh's frames writes nothing for that vertex.
    Skin other;
    other.add_vertices(2);
    other.add_bone(0, 0, offset, normal, 1);
    other.add_bone(1, 9, offset, normal, 1);
    morph.select_target("frown");
    morph.apply(&mesh, &other);
    EXPECT_FLOAT_EQ(v[2], -1);
    EXPECT_FLOAT_EQ(v[11], 1);
}

TEST_F(MorphTest, TargetEntriesForUnlistedVerticesAreSkipped) {
    const MdaVec up{0, 0, 1};
    // Group 0 covers vertices 0-2 and morphs 0 and 2; group 1 covers 3-4
    // and morphs 4.
    std::vector<MdaGroup> groups{{3, {{0, {0, 0, 0}, up}, {2, {2, 0, 0}, up}}}, {2, {{1, {4, 0, 0}, up}}}};
    std::vector<MdaEntry> first{{2, {2, 0, 5}, up, {0, 0, 5}, {}},
                                {1, {9, 9, 9}, up, {9, 9, 9}, {}},   // not morphed
                                {0, {0, 0, 7}, up, {0, 0, 7}, {}}};  // behind the cursor
    std::vector<MdaEntry> second{{1, {4, 0, 3}, up, {0, 0, 3}, {}}};
    auto bytes = writers::make_mda(groups, {MdaTarget{"a", {first, second}}});
    testing::internal::CaptureStderr();
    ASSERT_EQ(morph.read_bytes(bytes.data(), bytes.size(), "m", "TWO.MDA"), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("TWO.MDA"), std::string::npos);
    EXPECT_EQ(morph.get_vertex_total(), 5);
    ASSERT_EQ(morph.get_morphed_count(), 3);
    EXPECT_EQ(morph.get_vertex_index(2), 4);
    EXPECT_FLOAT_EQ(z(0), 0);
    EXPECT_FLOAT_EQ(z(1), 5);
    EXPECT_FLOAT_EQ(z(2), 3);
}

TEST_F(MorphTest, AVertexNamedTwiceByATargetTakesTheLaterEntry) {
    const MdaVec up{0, 0, 1};
    std::vector<MdaGroup> groups{{2, {{0, {}, up}, {1, {}, up}}}};
    std::vector<MdaEntry> twice{{1, {0, 0, 1}, up, {0, 0, 1}, {}}, {1, {0, 0, 4}, up, {0, 0, 4}, {}}};
    auto bytes = writers::make_mda(groups, {MdaTarget{"a", {twice}}});
    ASSERT_EQ(morph.read_bytes(bytes.data(), bytes.size(), "m", "TWICE.MDA"), 1);
    EXPECT_FLOAT_EQ(z(0), 0);
    EXPECT_FLOAT_EQ(z(1), 4);
    const float half[1] = {0.5f};
    morph.set_weights(half, 1);
    EXPECT_FLOAT_EQ(z(1), 2);
}

// A target holds what its file entries say, not a copy of the whole shape:
// 200 targets of one vertex each over 2000 morphed vertices.
TEST_F(MorphTest, HeldMemoryGrowsWithTheFileNotWithTargetsTimesVertices) {
    auto bytes = writers::many_target_mda(2000, 200, 1);
    const size_t before = heap_in_use();
    ASSERT_EQ(morph.read_bytes(bytes.data(), bytes.size(), "m", "MANY.MDA"), 1);
    const size_t held = heap_in_use() - before;
    EXPECT_LT(held, 20 * bytes.size()) << "file " << bytes.size() << " bytes";
    // The shapes stay as they were: target 3 moves vertex 3 only.
    morph.select_target("t3");
    EXPECT_FLOAT_EQ(z(3), 1);
    EXPECT_FLOAT_EQ(morph.get_current_position(3).x, 3);
    EXPECT_FLOAT_EQ(z(2), 0);
    const float w[4] = {0, 0, 2, 1};
    morph.set_weights(w, 4);
    EXPECT_FLOAT_EQ(z(2), 2);
    EXPECT_FLOAT_EQ(z(3), 1);
    EXPECT_FLOAT_EQ(z(4), 0);
}

TEST_F(MorphTest, DamagedFilesAreRefused) {
    const MdaVec up{0, 0, 1};
    auto good = writers::character_mda();
    auto truncated = good;
    truncated.resize(good.size() - 10);
    auto group_index_outside = writers::make_mda({{2, {{2, {}, up}}}}, {});
    auto target_index_outside =
        writers::make_mda({{2, {{1, {}, up}}}}, {MdaTarget{"t", {{{5, {}, up, {}, {}}}}}});
    auto too_many_targets = writers::make_mda({{2, {{1, {}, up}}}}, {}, 1000);
    auto negative_groups = writers::make_mda({}, {});
    negative_groups[0] = negative_groups[1] = negative_groups[2] = negative_groups[3] = 0xFF;
    auto negative_vertices = writers::make_mda({{-1, {}}}, {});
    struct Case {
        const char* name;
        const std::vector<uint8_t>& bytes;
    } cases[] = {{"truncated", truncated},
                 {"group entry outside its group", group_index_outside},
                 {"target entry outside its group", target_index_outside},
                 {"more targets than bytes", too_many_targets},
                 {"negative group count", negative_groups},
                 {"negative vertex count", negative_vertices}};
    for (const Case& c : cases) {
        EXPECT_EQ(morph.read_bytes(c.bytes.data(), c.bytes.size(), "m", "BAD.MDA"), 0) << c.name;
        EXPECT_FALSE(morph.is_loaded()) << c.name;
        EXPECT_EQ(morph.get_morphed_count(), 0) << c.name;
    }
    // No targets at all: loaded, with the base shape.
    auto none = writers::make_mda({{2, {{1, {3, 0, 0}, up}}}}, {});
    ASSERT_EQ(morph.read_bytes(none.data(), none.size(), "m", "NONE.MDA"), 1);
    EXPECT_EQ(morph.get_current_target(), 0);
    EXPECT_FLOAT_EQ(morph.get_current_position(0).x, 3);
}

}  // namespace
