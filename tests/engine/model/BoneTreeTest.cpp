// Skeletons: the bone-name table, ".AM3" reading and refusals, relinking,
// and matching an animation's bones to a model's.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/memory/File.h"
#include "engine/model/BoneTree.h"
#include "writers/ModelWriters.h"

using writers::Am3Bone;
using writers::make_am3;

namespace {

class BoneTreeTest : public ::testing::Test {
  protected:
    void SetUp() override { bone_name_table.build_standard(); }
    void TearDown() override { bone_name_table.clear(); }

    static int read(BoneTree& t, const std::vector<uint8_t>& bytes) {
        return t.read_bytes(bytes.data(), bytes.size(), "TEST.AM3");
    }
    // Children of a bone through the forward links.
    static std::vector<int> children(const BoneTree& t, int bone) {
        std::vector<int> out;
        for (int c = t.get_first_child(bone); c != BoneTree::none; c = t.get_next_sibling(c)) out.push_back(c);
        return out;
    }
    static std::vector<int> children_backwards(const BoneTree& t, int bone) {
        std::vector<int> out;
        for (int c = t.get_last_child(bone); c != BoneTree::none; c = t.get_previous_sibling(c))
            out.insert(out.begin(), c);
        return out;
    }
};

}  // namespace

TEST_F(BoneTreeTest, StandardNamesAndSearchWithoutCase) {
    EXPECT_EQ(bone_name_table.size(), 11);
    EXPECT_EQ(bone_name_table.get_index_capacity(), 11);
    EXPECT_EQ(bone_name_table.find("BIP01 HEAD"), 1);
    EXPECT_EQ(bone_name_table.find("bip01"), 4);
    EXPECT_EQ(bone_name_table.find("bone jaw"), 11);
    EXPECT_EQ(bone_name_table.find("Bone Middle"), 0);
    EXPECT_EQ(bone_name_table.find_or_add(nullptr), 0);
    EXPECT_STREQ(bone_name_table.get_name(0), "");
    EXPECT_STREQ(bone_name_table.get_name(3), "bip01 R Hand");

    EXPECT_EQ(bone_name_table.find_or_add("Tail"), 12);
    EXPECT_EQ(bone_name_table.get_index_capacity(), 42);  // record count plus the growth step
    EXPECT_EQ(bone_name_table.find_or_add("TAIL"), 12);
    EXPECT_EQ(bone_name_table.find_or_add("Aaa"), 13);
    EXPECT_EQ(bone_name_table.find("aaa"), 13);
    EXPECT_EQ(bone_name_table.find("bone eyes"), 6);

    const std::string long_name(70, 'x');
    int id = bone_name_table.add(long_name.c_str());
    EXPECT_EQ(std::string(bone_name_table.get_name(id)), std::string(50, 'x'));
    EXPECT_EQ(bone_name_table.find(long_name.c_str()), id);  // compared on its first 50 characters
    EXPECT_EQ(bone_name_table.get_record(id)->id, id);

    bone_name_table.clear();
    EXPECT_EQ(bone_name_table.size(), 0);
    EXPECT_EQ(bone_name_table.find("bip01"), 0);
}

TEST_F(BoneTreeTest, HighestNumberRaisesTheCountAndUnnamedBonesStayUnderTheRoot) {
    BoneTree t;
    ASSERT_EQ(read(t, make_am3({{0, "bip01", {}}, {1, "Spine", {}}, {2, "bip01 head", {}}, {3, "x", {}},
                                 {7, "Toe", {}}},
                                5)),
              1);
    EXPECT_EQ(t.get_count(), 8);
    EXPECT_EQ(t.get_name_id(0), 4);
    EXPECT_EQ(t.get_name_id(2), 1);
    for (int b : {4, 5, 6}) EXPECT_EQ(t.get_name_id(b), 0) << b;
    EXPECT_STREQ(t.get_name(7), "Toe");
    EXPECT_STREQ(t.get_name(5), "");
    EXPECT_EQ(children(t, BoneTree::root), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(children_backwards(t, BoneTree::root), children(t, BoneTree::root));
    EXPECT_EQ(t.get_parent(BoneTree::root), BoneTree::none);
    EXPECT_EQ(t.find_bone_by_name("TOE"), 7);
    EXPECT_EQ(t.find_bone_by_name("nobody"), BoneTree::none);
}

TEST_F(BoneTreeTest, ChildListsLinkInFileOrderAndShareNamesAcrossCase) {
    BoneTree a, b;
    // 0 -> {2, 1}, 2 -> {3}; a child named by a later record than its parent.
    ASSERT_EQ(read(a, make_am3({{0, "bip01", {2, 1}}, {1, "Left", {}}, {2, "Right", {3}}, {3, "Tip", {}}})), 1);
    EXPECT_EQ(children(a, BoneTree::root), (std::vector<int>{0}));
    EXPECT_EQ(children(a, 0), (std::vector<int>{2, 1}));
    EXPECT_EQ(children_backwards(a, 0), (std::vector<int>{2, 1}));
    EXPECT_EQ(children(a, 2), (std::vector<int>{3}));
    EXPECT_EQ(a.get_parent(3), 2);
    EXPECT_EQ(a.get_parent(0), BoneTree::root);

    ASSERT_EQ(read(b, make_am3({{0, "BIP01", {}}, {1, "LEFT", {}}})), 1);
    EXPECT_EQ(b.get_name_id(0), a.get_name_id(0));
    EXPECT_EQ(b.get_name_id(1), a.get_name_id(1));

    BoneTree c;
    c.copy_from(a);
    EXPECT_EQ(children(c, 0), (std::vector<int>{2, 1}));
}

TEST_F(BoneTreeTest, SetParentRelinksSiblings) {
    BoneTree t;
    t.init(5);
    EXPECT_EQ(t.get_parent(0), BoneTree::none);
    for (int i = 0; i < 5; ++i) t.set_parent(i, BoneTree::root);
    t.set_parent(2, 0);  // out of the middle
    EXPECT_EQ(children(t, BoneTree::root), (std::vector<int>{0, 1, 3, 4}));
    t.set_parent(0, 1);  // the first child
    t.set_parent(4, 1);  // the last child
    EXPECT_EQ(children(t, BoneTree::root), (std::vector<int>{1, 3}));
    EXPECT_EQ(children_backwards(t, BoneTree::root), (std::vector<int>{1, 3}));
    EXPECT_EQ(children(t, 1), (std::vector<int>{0, 4}));
    EXPECT_EQ(children(t, 0), (std::vector<int>{2}));
    t.set_parent(2, BoneTree::none);
    EXPECT_EQ(t.get_first_child(0), BoneTree::none);
    EXPECT_EQ(t.get_last_child(0), BoneTree::none);
    EXPECT_EQ(t.get_parent(2), BoneTree::none);
    EXPECT_EQ(t.get_next_sibling(2), BoneTree::none);
}

TEST_F(BoneTreeTest, NeedsMapAndBuildMap) {
    auto tree = [](std::vector<std::string> names) {
        std::vector<Am3Bone> bones;
        for (size_t i = 0; i < names.size(); ++i) bones.push_back({int32_t(i), names[i], {}});
        return make_am3(bones);
    };
    // Unnamed trees are those whose bones no record names.
    BoneTree unnamed3, unnamed2, model, same, shuffled, partial;
    unnamed3.init(3);
    unnamed2.init(2);
    ASSERT_EQ(read(model, tree({"bip01", "Spine", "bip01 head"})), 1);
    ASSERT_EQ(read(same, make_am3({{0, "BIP01", {2}}, {1, "spine", {}}})), 1);  // bone 2 unnamed
    ASSERT_EQ(read(shuffled, tree({"bip01 head", "bip01", "Nobody"})), 1);
    ASSERT_EQ(read(partial, tree({"bip01", "Spine", "bip01 head", "Extra"})), 1);

    struct Case {
        const BoneTree* model;
        const BoneTree* anim;
        bool needs;
    } cases[] = {
        {&unnamed3, &unnamed3, false}, {&model, &unnamed3, false}, {&unnamed3, &model, false},
        {&model, &same, false},        {&model, &shuffled, true},  {&model, &partial, true},
        {&unnamed2, &unnamed3, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.model->needs_map(*c.anim), c.needs) << (&c - cases);

    int32_t out[4];
    unnamed2.build_map(out, unnamed3);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[2], BoneTree::none);
    model.build_map(out, shuffled);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], BoneTree::none);
    model.build_map(out, same);
    EXPECT_EQ(out[2], BoneTree::none);  // unnamed bone of a named tree
}

TEST_F(BoneTreeTest, DamagedFilesAreRefusedWithNoBones) {
    auto with_count = [](int32_t n, std::vector<uint8_t> rest) {
        std::vector<uint8_t> b = make_am3({}, n);
        b.insert(b.end(), rest.begin(), rest.end());
        return b;
    };
    std::vector<uint8_t> good = make_am3({{0, "bip01", {1}}, {1, "Spine", {}}});
    std::vector<uint8_t> huge_children = make_am3({{0, "bip01", {}}});
    huge_children[58] = 0xFF, huge_children[59] = 0xFF, huge_children[60] = 0xFF, huge_children[61] = 0x7F;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"short count", {1, 0}},
        {"truncated record", std::vector<uint8_t>(good.begin(), good.end() - 70)},
        {"truncated child list", std::vector<uint8_t>(good.begin(), good.begin() + 4 + 58 + 2)},
        {"huge bone count", with_count(0x7FFFFFFF, {})},
        {"negative bone count", with_count(-1, {})},
        {"more records than bytes", with_count(3, std::vector<uint8_t>(100))},
        {"huge child count", huge_children},
        {"negative bone", make_am3({{-2, "a", {}}})},
        {"negative child", make_am3({{0, "a", {-1}}})},
        {"bone past a mesh's frames", make_am3({{255, "a", {}}})},
        {"child past a mesh's frames", make_am3({{0, "a", {300}}})},
        {"self parent", make_am3({{0, "a", {0}}})},
        {"two-bone cycle", make_am3({{0, "a", {1}}, {1, "b", {0}}})},
        {"long cycle", make_am3({{0, "a", {1}}, {1, "b", {2}}, {2, "c", {0}}})},
    };
    for (const Case& c : cases) {
        BoneTree t;
        ASSERT_EQ(read(t, good), 1);
        EXPECT_EQ(read(t, c.bytes), 0) << c.what;
        EXPECT_EQ(t.get_count(), 0) << c.what;
        EXPECT_FALSE(t.has_records()) << c.what;
    }
    EXPECT_EQ(bone_name_table.size(), 12);  // "Spine" only: refused files add no names
}

TEST_F(BoneTreeTest, ReadsFromAFileItsRestOfBytes) {
    const std::string path = ::testing::TempDir() + "bones.am3";
    std::vector<uint8_t> bytes = make_am3({{0, "bip01", {1}}, {1, "bip01 head", {}}});
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);

    File file;
    ASSERT_TRUE(file.open(path.c_str()));
    BoneTree t;
    ASSERT_EQ(t.read(file), 1);
    EXPECT_EQ(t.get_count(), 2);
    EXPECT_EQ(t.get_parent(1), 0);
    EXPECT_EQ(t.find_bone(1), 1);
}
