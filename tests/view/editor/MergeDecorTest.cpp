// Merging decorations into one model: two boxes sharing a material become
// one file with one material in use, placed as one selected decoration at
// the lowest corner that loads back through the model entries; the
// automatic names skip taken files; too few usable decorations are told;
// a failed write keeps every decoration.
#include <filesystem>

#include "DecorCommandsFixture.h"
#include "core/memory/File.h"
#include "engine/mesh/Plane.h"

namespace {

using namespace editor_test;

class MergeDecorTest : public DecorCommandsFixture {
  protected:
    // The written model read back.
    std::unique_ptr<Plane> read_model(const std::string& name) {
        auto mesh = std::make_unique<Plane>(1, 0);
        mesh->create(0, 0, 0, 1);
        const std::vector<uint8_t> bytes = File::read_whole(name.c_str());
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(mesh->read_plain_bytes(bytes.data(), bytes.size(), name.c_str()), 1);
        return mesh;
    }
};

TEST_F(MergeDecorTest, TwoBoxesSharingAMaterialBecomeOneModelAndOneDecoration) {
    DecorInfo* a = model("BOXA", box_model(100));
    DecorInfo* b = model("BOXB", box_model(50));
    ASSERT_TRUE(a && b);
    add_decor(a, 1000, 1000, 10);
    add_decor(b, 1500, 1200, 0);
    Decor* other = add_decor(a, 3000, 3000, 0, false);
    EditMenuItem automatic = item(0);
    save_decor_as_model(&automatic);

    ASSERT_TRUE(exists("MODEL/EXTERIOR/DECOR/0000000s.SMO"));
    EXPECT_TRUE(has_message("File MODEL\\EXTERIOR\\DECOR\\0000000s.SMO saved"));
    std::unique_ptr<Plane> mesh = read_model("MODEL\\EXTERIOR\\DECOR\\0000000s.SMO");
    EXPECT_EQ(mesh->get_primitive_count(), 24);
    EXPECT_EQ(mesh->get_material_count(), 1);  // the second box's triangles use the first's
    EXPECT_EQ(mesh->get_vertex_count(), 16);
    // The origin is the lowest corner: the first box's corner at (1000, 1000, 0)...
    BoundBox box;
    const auto* v = static_cast<const Vertex36*>(mesh->get_vertices());
    box.set_point(&v[0].position);
    for (int i = 1; i < mesh->get_vertex_count(); ++i) box.add_point(&v[i].position);
    EXPECT_FLOAT_EQ(box.min.x, 0);
    EXPECT_FLOAT_EQ(box.min.y, 0);
    EXPECT_FLOAT_EQ(box.min.z, 0);
    EXPECT_FLOAT_EQ(box.max.x, 550);  // the second box ends at 1550
    EXPECT_FLOAT_EQ(box.max.y, 250);
    EXPECT_FLOAT_EQ(box.max.z, 110);

    // ... where the merged decoration stands, alone with the unselected one.
    ASSERT_EQ(decor_count(), 2);
    Decor* merged = city->get_decor(2);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(city->get_decor(1), other);
    EXPECT_EQ(merged->selected, 1);
    EXPECT_FLOAT_EQ(merged->position[0], 1000);
    EXPECT_FLOAT_EQ(merged->position[1], 1000);
    EXPECT_FLOAT_EQ(merged->position[2], 0);
    ASSERT_NE(merged->info, nullptr);
    EXPECT_STREQ(merged->info->name, "0000000S");
    EXPECT_STREQ(merged->info->folder, "MODEL\\EXTERIOR\\DECOR\\");
    // Its model loads from the file: one decoration of 24 triangles.
    Actor* shown = actor_of(merged);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->get_mesh(), nullptr);
    EXPECT_EQ(shown->get_mesh()->get_primitive_count(), 24);
    EXPECT_EQ(decor_info_array.look_up("0000000S", "MODEL\\EXTERIOR\\DECOR\\"), merged->info);
}

TEST_F(MergeDecorTest, DifferentMaterialsStayApartAndAnIdentityPoseIsCopiedAsItIs) {
    DecorInfo* a = model("BOXA", box_model(100, 0x00FF0000u));
    DecorInfo* b = model("BOXB", box_model(100, 0x0000FF00u));
    ASSERT_TRUE(a && b);
    add_decor(a, 0, 0, 0);    // identity world matrix, after ...
    add_decor(b, 500, 0, 0);  // ... one that needs moving (collected first)
    EditMenuItem automatic = item(2);
    save_decor_as_model(&automatic);
    std::unique_ptr<Plane> mesh = read_model("MODEL\\EXTERIOR\\DECOR\\0000000s.SMO");
    // The models' own colours, not the selection mark their actors show.
    EXPECT_EQ(mesh->get_material_count(), 2);
    BoundBox box;
    const auto* v = static_cast<const Vertex36*>(mesh->get_vertices());
    box.set_point(&v[0].position);
    for (int i = 1; i < mesh->get_vertex_count(); ++i) box.add_point(&v[i].position);
    EXPECT_FLOAT_EQ(box.min.x, 0);
    EXPECT_FLOAT_EQ(box.max.x, 600);
}

TEST_F(MergeDecorTest, AutomaticNamesSkipFilesThatExist) {
    folder->write("MODEL/EXTERIOR/DECOR/0000000s.SMO", {1, 2, 3});
    DecorInfo* a = model("BOXA", box_model(100));
    ASSERT_NE(a, nullptr);
    add_decor(a, 0, 0);
    add_decor(a, 300, 0);
    EditMenuItem automatic = item(0);
    save_decor_as_model(&automatic);
    EXPECT_TRUE(exists("MODEL/EXTERIOR/DECOR/0000001s.SMO"));
    EXPECT_EQ(File::read_whole("MODEL\\EXTERIOR\\DECOR\\0000000s.SMO").size(), 3u);
    EXPECT_EQ(first_free_name("MODEL\\EXTERIOR\\DECOR\\", 7, "s.SMO", 9999999),
              "MODEL\\EXTERIOR\\DECOR\\0000002s.SMO");
    EXPECT_EQ(first_free_name("MODEL\\EXTERIOR\\DECOR\\", 7, "s.SMO", 1), "");
}

TEST_F(MergeDecorTest, TooFewUsableDecorationsAreToldAndNothingChanges) {
    DecorInfo* a = model("BOXA", box_model(100));
    ASSERT_NE(a, nullptr);
    struct Case {
        const char* name;
        int selected, actors_gone;
        const char* message;
    } cases[] = {
        {"none selected", 0, 0, "No decor is selected."},
        {"one selected", 1, 0, "Only one decor is selected."},
        {"two, one actor gone", 2, 1, "Only one decor is selected."},
        {"two, both actors gone", 2, 2, "No decor is selected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        std::vector<Decor*> made;
        for (int i = 0; i < 3; ++i) made.push_back(add_decor(a, float(i) * 300, 0, 0, i < c.selected));
        for (int i = 0; i < c.actors_gone; ++i) view.clear_actor_link(made[size_t(i)]->actor_id);
        EditMenuItem automatic = item(0);
        save_decor_as_model(&automatic);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0], c.message);
        EXPECT_EQ(decor_count(), 3);
        EXPECT_FALSE(exists("MODEL/EXTERIOR/DECOR/0000000s.SMO"));
        for (Decor* d : made) decor_array.remove_decor(d->id);
    }
}

TEST_F(MergeDecorTest, AFailedWriteKeepsEveryDecoration) {
    // The models live elsewhere; the decoration folder does not exist.
    DecorInfo* a = model("BOXA", box_model(100), "MODEL/PROPS/");
    ASSERT_NE(a, nullptr);
    Decor* first = add_decor(a, 0, 0);
    Decor* second = add_decor(a, 300, 0);
    EditMenuItem automatic = item(0);
    testing::internal::CaptureStderr();
    save_decor_as_model(&automatic);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Error writing file: \"MODEL\\EXTERIOR\\DECOR\\0000000s.SMO\""), std::string::npos)
        << said;
    ASSERT_EQ(decor_count(), 2);
    EXPECT_EQ(city->get_decor(1), first);
    EXPECT_EQ(city->get_decor(2), second);
    EXPECT_NE(actor_of(first), nullptr);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(folder->path("MODEL/EXTERIOR/DECOR")));
}

TEST_F(MergeDecorTest, TheSaveDialogNamesTheFileAndACancelChangesNothing) {
    std::filesystem::create_directories(folder->path("MODEL/EXTERIOR/DECOR/PARK"));
    DecorInfo* a = model("BOXA", box_model(100));
    ASSERT_NE(a, nullptr);
    add_decor(a, 0, 0);
    add_decor(a, 300, 0);
    EditMenuItem asked = item(1);
    save_decor_as_model(&asked);  // cancelled
    EXPECT_EQ(decor_count(), 2);
    ASSERT_EQ(chooser_script.titles.size(), 1u);
    EXPECT_EQ(chooser_script.titles[0], "(^_^) Save models as SMO (^_^)");

    answer("MODEL/EXTERIOR/DECOR/PARK/Fence.SMO");
    save_decor_as_model(&asked);
    EXPECT_TRUE(exists("MODEL/EXTERIOR/DECOR/PARK/Fence.SMO"));
    ASSERT_EQ(decor_count(), 1);
    EXPECT_STREQ(city->get_decor(1)->info->name, "FENCE");
    EXPECT_STREQ(city->get_decor(1)->info->folder, "MODEL\\EXTERIOR\\DECOR\\PARK\\");
}

}  // namespace
