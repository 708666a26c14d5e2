// The building-mesh commands: a .BDM opened with its faces and colours, an
// unreadable one leaving the editing as it was; saving as .BDM under the
// automatic name (then placed, the editing ended), as .SMO by the chooser's
// filter, and nothing to save; turning, selecting and deleting faces; the
// texture palette's tile; colours; the option toggles.
#include <filesystem>

#include "DecorCommandsFixture.h"
#include "city/buildings/BuildingMesh.h"
#include "core/memory/File.h"
#include "engine/mesh/Plane.h"
#include "shell/input/Mouse.h"
#include "view/editor/EditorTools.h"

namespace {

using namespace editor_test;

class MeshCommandsTest : public DecorCommandsFixture {
  protected:
    void SetUp() override {
        DecorCommandsFixture::SetUp();
        std::filesystem::create_directories(folder->path("MODEL/EXTERIOR/DECOR"));
        plat::forget_path_cache();
    }
    // A face of one storey, 256 wide, at x.
    BuildingMeshFace* add_face(float x, uint8_t kind = 1, uint8_t style = 1, uint8_t selected = 0) {
        if (!view.edit_mesh) view.edit_mesh = new BuildingMesh();
        const Vector3 corners[4] = {{x, 100, 160}, {x, 100, 0}, {x + 256, 100, 160}, {x + 256, 100, 0}};
        return view.edit_mesh->add_face(corners, kind, style, 1, 1, "BDM01", 0, selected);
    }
    // The preview the tool mode builds.
    void build_preview() {
        auto* plane = new Plane(1, 0);
        plane->create(0, 0, 0, 1);
        view.edit_mesh->build(*plane);
        view.edit_mesh_model = new ActorDef();
        view.edit_mesh_model->create_from_plane(plane, nullptr);
        view.edit_mesh_actor = view.add_tagged_actor(view.edit_mesh_model, 1, nullptr)->get_list_number();
    }
    int faces() const { return view.edit_mesh ? view.edit_mesh->get_used_count() : -1; }
};

TEST_F(MeshCommandsTest, OpeningReadsTheFacesWithTheirColoursAndDropsThePreview) {
    BuildingMesh file_mesh;
    const Vector3 corners[4] = {{0, 0, 160}, {0, 0, 0}, {256, 0, 160}, {256, 0, 0}};
    BuildingMeshFace* f = file_mesh.add_face(corners, 2, 3, 1, 1, "BDM02", 4, 1);
    f->color[1].set(10, 20, 30, 40);
    file_mesh.add_face(corners, 1, 1, 1, 1, "BDM01", 0, 0);
    ASSERT_EQ(file_mesh.write("MODEL\\EXTERIOR\\DECOR\\HOUSE.BDM", Vector3{0, 0, 0}), 1);
    add_face(0);
    build_preview();

    answer("MODEL/EXTERIOR/DECOR/HOUSE.BDM");
    open_building_mesh(nullptr);
    ASSERT_EQ(chooser_script.titles.size(), 1u);
    EXPECT_EQ(chooser_script.titles[0], "(^_^) Open Building Mesh for Editing (^_^)");
    ASSERT_EQ(faces(), 2);
    EXPECT_EQ(view.edit_mesh_model, nullptr);
    EXPECT_EQ(editor_tool::preview_actor(view.edit_mesh_actor, 1), nullptr);
    bool found = false;
    for (int n = 1; n <= view.edit_mesh->size(); ++n)
        if (const BuildingMeshFace* g = view.edit_mesh->get_face(int16_t(n)); g && g->kind == 2) {
            found = true;
            EXPECT_EQ(g->style, 3);
            EXPECT_STREQ(g->texture, "BDM02");
            EXPECT_EQ(g->variant, 4);
            EXPECT_EQ(g->selected, 0);
            EXPECT_EQ(g->color[1].get_value(), Color().set(10, 20, 30, 40).get_value());
        }
    EXPECT_TRUE(found);
}

TEST_F(MeshCommandsTest, AnUnreadableFileIsToldAndTheEditingStaysAsItWas) {
    folder->write("MODEL/EXTERIOR/DECOR/BAD.BDM", {'N', 'O', 'P', 'E', 1, 0});
    folder->write("MODEL/EXTERIOR/DECOR/EMPTY.BDM", {});
    for (const char* name : {"BAD", "EMPTY", "MISSING"}) {
        SCOPED_TRACE(name);
        view.free_edit_mesh();
        add_face(0, 1, 1, 1);
        add_face(300);
        build_preview();
        const int32_t preview = view.edit_mesh_actor;
        answer(std::string("MODEL/EXTERIOR/DECOR/") + name + ".BDM");
        testing::internal::CaptureStderr();
        open_building_mesh(nullptr);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(std::string("Error reading file: \"MODEL\\EXTERIOR\\DECOR\\") + name + ".BDM\""),
                  std::string::npos)
            << said;
        EXPECT_EQ(faces(), 2);
        EXPECT_EQ(view.edit_mesh_actor, preview);
        EXPECT_NE(view.edit_mesh_model, nullptr);
    }
}

TEST_F(MeshCommandsTest, NothingToSaveWritesNothing) {
    EditMenuItem automatic = item(2);
    save_building_mesh(&automatic);
    add_face(0);  // faces, but no preview yet
    save_building_mesh(&automatic);
    EXPECT_EQ(host.messages,
              (std::vector<std::string>{"There is nothing to save.", "There is nothing to save."}));
    EXPECT_TRUE(std::filesystem::is_empty(folder->path("MODEL/EXTERIOR/DECOR")));
}

TEST_F(MeshCommandsTest, TheAutomaticSaveWritesTheFirstFreeBdmPlacesItAndEndsTheEditing) {
    add_face(1000);
    add_face(1300);
    build_preview();
    EditMenuItem automatic = item(2);
    save_building_mesh(&automatic);
    ASSERT_TRUE(exists("MODEL/EXTERIOR/DECOR/00000000.BDM"));
    EXPECT_EQ(view.edit_mesh, nullptr);
    EXPECT_EQ(view.edit_mesh_model, nullptr);
    ASSERT_EQ(decor_count(), 1);
    Decor* d = city->get_decor(1);
    EXPECT_STREQ(d->info->name, "00000000");
    EXPECT_FLOAT_EQ(d->position[0], 1000);
    EXPECT_FLOAT_EQ(d->position[1], 100);
    EXPECT_FLOAT_EQ(d->angle, 0);
    EXPECT_FLOAT_EQ(d->scale, 1);

    // The file holds the faces less the corner.
    BuildingMesh back;
    File file;
    file.open_memory(File::read_whole("MODEL\\EXTERIOR\\DECOR\\00000000.BDM"));
    ASSERT_EQ(back.read(file), 1);
    ASSERT_EQ(back.get_used_count(), 2);
    BoundBox box;
    back.get_bounds(&box);
    EXPECT_FLOAT_EQ(box.min.x, 0);
    EXPECT_FLOAT_EQ(box.max.x, 556);

    // The next one takes the next name.
    add_face(0);
    build_preview();
    save_building_mesh(&automatic);
    EXPECT_TRUE(exists("MODEL/EXTERIOR/DECOR/00000001.BDM"));
}

TEST_F(MeshCommandsTest, TheChoosersSecondFilterSavesAStaticModelAndKeepsEditing) {
    add_face(1000);
    build_preview();
    EditMenuItem keep = item(0);
    answer("MODEL/EXTERIOR/DECOR/Wall.SMO", 2);
    save_building_mesh(&keep);
    ASSERT_EQ(chooser_script.filter_labels.size(), 1u);
    EXPECT_EQ(chooser_script.filter_labels[0],
              (std::vector<std::string>{"Building Mesh (*.BDM)", "SMO (*.SMO)"}));
    const std::vector<uint8_t> bytes = File::read_whole("MODEL\\EXTERIOR\\DECOR\\Wall.SMO");
    Plane back(1, 0);
    back.create(0, 0, 0, 1);
    ASSERT_EQ(back.read_plain_bytes(bytes.data(), bytes.size(), "Wall.SMO"), 1);
    EXPECT_GT(back.get_primitive_count(), 0);
    float min_x = 1e9f;
    const auto* v = static_cast<const Vertex36*>(back.get_vertices());
    for (int i = 0; i < back.get_vertex_count(); ++i) min_x = std::min(min_x, v[i].position.x);
    EXPECT_FLOAT_EQ(min_x, 0);
    EXPECT_EQ(faces(), 1);  // selector 0 keeps editing
    EXPECT_EQ(decor_count(), 0);

    // A failed write keeps the editing even when it was to be placed.
    EditMenuItem place = item(1);
    answer("MODEL/EXTERIOR/NOWHERE/Wall.BDM", 1);
    testing::internal::CaptureStderr();
    save_building_mesh(&place);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Error writing file: \"MODEL\\EXTERIOR\\NOWHERE\\Wall.BDM\""), std::string::npos)
        << said;
    EXPECT_EQ(faces(), 1);
    EXPECT_EQ(decor_count(), 0);
}

TEST_F(MeshCommandsTest, TurningSelectedFacesFollowsTheirKind) {
    struct Case {
        uint8_t kind, style, turned;
    } cases[] = {{1, 1, 2}, {1, 2, 3}, {1, 3, 1}, {2, 1, 3}, {2, 2, 2}, {2, 3, 1}, {3, 1, 1}, {3, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " style " << int(c.style));
        view.free_edit_mesh();
        BuildingMeshFace* selected = add_face(0, c.kind, c.style, 1);
        BuildingMeshFace* other = add_face(300, c.kind, c.style, 0);
        rotate_selected_faces(nullptr);
        EXPECT_EQ(selected->style, c.turned);
        EXPECT_EQ(other->style, c.style);
    }
}

TEST_F(MeshCommandsTest, SelectingAndDeletingFaces) {
    BuildingMeshFace* a = add_face(0, 1, 1, 1);
    BuildingMeshFace* b = add_face(300);
    EditMenuItem toggle = item(-1), none = item(0), all = item(1), other = item(5);
    select_faces(&toggle);
    EXPECT_EQ(a->selected, 0);
    EXPECT_EQ(b->selected, 1);
    select_faces(&all);
    EXPECT_EQ(a->selected + b->selected, 2);
    select_faces(&none);
    EXPECT_EQ(a->selected + b->selected, 0);
    b->selected = 1;
    select_faces(&other);
    EXPECT_EQ(b->selected, 1);
    EditMenuItem selected_only = item(1), every = item(0);
    delete_faces(&selected_only);
    EXPECT_EQ(faces(), 1);
    EXPECT_EQ(view.edit_mesh->get_face(1), a);
    delete_faces(&every);
    EXPECT_EQ(faces(), 0);
}

TEST_F(MeshCommandsTest, AClickOnTheHalfSizePaletteGivesItsTileToTheSelectedFaces) {
    EXPECT_EQ(face_palette_tile(200), 3);
    EXPECT_EQ(face_palette_tile(0), 0);
    EXPECT_EQ(face_palette_tile(63), 0);
    EXPECT_EQ(face_palette_tile(64), 1);
    BuildingMeshFace* chosen = add_face(0, 1, 1, 1);
    BuildingMeshFace* other = add_face(300);
    build_preview();
    answer("TEXTURE/BDM07.TGA");
    choose_face_texture(nullptr);
    ASSERT_EQ(chooser_script.filter_labels.size(), 1u);
    EXPECT_EQ(chooser_script.filter_labels[0][0], "BDM Texture (bdm*.tga; bdm*.bmp; bdm*.dds)");
    EXPECT_EQ(host.palette, "BDM07");
    ASSERT_NE(host.handler, nullptr);
    city_edit_menu.set_palette_size(512, 512);  // shown at 256 x 256

    // Outside the shown half: not taken, the palette stays.
    mouse.x = CityEditMenu::palette_x + 256, mouse.y = CityEditMenu::palette_y + 10;
    event(InputEventType::LeftPress, 0, 1);
    EXPECT_EQ(host.handler(), 0);
    EXPECT_EQ(host.palette, "BDM07");

    mouse.x = CityEditMenu::palette_x + 200, mouse.y = CityEditMenu::palette_y + 10;
    event(InputEventType::LeftPress, 0, 1);
    EXPECT_EQ(host.handler(), 1);
    EXPECT_STREQ(chosen->texture, "BDM07");
    EXPECT_EQ(chosen->variant, 3);
    EXPECT_STREQ(other->texture, "BDM01");
    EXPECT_EQ(other->variant, 0);
    EXPECT_EQ(host.palette, "");
    EXPECT_EQ(view.edit_mesh_model, nullptr);
}

struct ColourHost : ScriptedHost {
    std::deque<uint32_t> colours;
    std::vector<uint32_t> offered;
    int pick_colour(uint32_t* colour) override {
        offered.push_back(*colour);
        if (colours.empty()) return 0;
        *colour = colours.front();
        colours.pop_front();
        return 1;
    }
};

TEST_F(MeshCommandsTest, TwoColoursGoToTheSelectedFacesCornersAndACancelKeepsThem) {
    ColourHost colours;
    city_edit_menu.set_host(&colours);
    BuildingMeshFace* f = add_face(0, 1, 1, 1);
    const uint32_t before = f->color[0].get_value();
    colours.colours = {0x11223344u};  // the second is cancelled
    colour_selected_faces(nullptr);
    EXPECT_EQ(f->color[0].get_value(), before);
    EXPECT_EQ(colours.offered, (std::vector<uint32_t>{0xFFFFFFFFu, 0x11223344u}));

    colours.colours = {0x11223344u, 0x55667788u};
    colour_selected_faces(nullptr);
    EXPECT_EQ(f->color[0].get_value(), 0x11223344u);
    EXPECT_EQ(f->color[2].get_value(), 0x11223344u);
    EXPECT_EQ(f->color[1].get_value(), 0x55667788u);
    EXPECT_EQ(f->color[3].get_value(), 0x55667788u);
    city_edit_menu.set_host(&host);
}

TEST_F(MeshCommandsTest, TheOptionTogglesTellTheirState) {
    toggle_faces_behind(nullptr);
    toggle_faces_behind(nullptr);
    toggle_45_faces(nullptr);
    toggle_45_faces(nullptr);
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Faces behind are shown.", "Faces behind are hidden.",
                                                       "You can now build faces at 45'.",
                                                       "You can now only build faces at 90'."}));
    view.edit_mesh_stage = 2;
    EditMenuItem one = item(0x101);
    set_mesh_tool(&one);
    EXPECT_EQ(view.edit_mesh_tool, 1);
    EXPECT_EQ(view.edit_mesh_stage, 0);
}

}  // namespace
