// The building-mesh face tool: a box dragged with Shift, raised by the
// mouse and clicked gives its faces in storey bands (3 x 2 x 6 gives 12),
// without a storey height a box adds nothing, releasing Shift cancels;
// the side toward the camera; the preview and its end with the mode.
#include <string>

#include "EditorToolFixture.h"
#include "city/buildings/BuildingMesh.h"
#include "engine/model/Actor.h"
#include "view/editor/EditorTools.h"

namespace {

using namespace editor_test;

class MeshFaceToolsTest : public EditorToolFixture {
  protected:
    void SetUp() override {
        EditorToolFixture::SetUp();
        view.set_mode(23);
    }
    void TearDown() override {
        view.set_mode(0);
        for (int n = CityView::actor_list.size(); n >= 1; --n) view.clear_actor_link(n);
        CityView::actor_list.deinit();
        EditorToolFixture::TearDown();
    }
    // Shift held: the ground rectangle dragged from cell to cell, the mouse
    // raised by `up` pixels above the press, a click.
    void draw_box(int x1, int y1, int x2, int y2, int up) {
        mouse.event_modifiers = Mouse::mod_left_shift;
        press(x1, y1);
        move_to(x2, y2);
        run();
        release(x2, y2);
        mouse.x = mouse.tracks[0].press_x;
        mouse.y = mouse.tracks[0].press_y - up;
        mouse.is_mouse_event = 0;
        run();
        event(InputEventType::LeftPress, 0, 1);
        run();
        mouse.event_modifiers = 0;
    }
    // Pixels above the press for a box of n storeys at the fixture's
    // camera distance (9000 / 300 = 30 units a pixel): just inside the
    // storey below the snap.
    static int pixels_for(int storeys) { return (storeys - 1) * 160 / 30 + 1; }
    std::string faces() const {
        std::string out;
        if (!view.edit_mesh) return out;
        for (int n = 1; n <= view.edit_mesh->size(); ++n)
            if (const BuildingMeshFace* f = view.edit_mesh->get_face(int16_t(n)))
                out += std::to_string(f->kind) + ":" + std::to_string(f->rows) + "x" +
                       std::to_string(f->columns) + " ";
        return out;
    }
};

TEST_F(MeshFaceToolsTest, ABoxGivesItsFourSidesInStoreyBands) {
    struct Case {
        const char* what;
        int storeys;
        const char* faces;
    } cases[] = {
        {"6 storeys", 6, "1:1x3 1:1x2 1:1x3 1:1x2 2:3x3 2:3x2 2:3x3 2:3x2 3:2x3 3:2x2 3:2x3 3:2x2 "},
        {"2 storeys", 2, "1:1x3 1:1x2 1:1x3 1:1x2 2:1x3 2:1x2 2:1x3 2:1x2 "},
        {"1 storey", 1, "1:1x3 1:1x2 1:1x3 1:1x2 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cells 2..4 x 3..4: 3 tiles along x, 2 along y.
        draw_box(2, 3, 4, 4, pixels_for(c.storeys));
        EXPECT_EQ(view.edit_mesh_stage, 0);
        EXPECT_EQ(faces(), c.faces);
        EXPECT_FLOAT_EQ(view.edit_mesh_to[2], 160.0f * float(c.storeys));
        view.set_mode(10);
        EXPECT_EQ(view.edit_mesh, nullptr) << "leaving the mode frees the faces";
        view.set_mode(23);
    }
}

TEST_F(MeshFaceToolsTest, TheSidesCornersRunAlongTheBoxFromTheGroundBandUp) {
    draw_box(2, 3, 4, 4, pixels_for(2));
    ASSERT_NE(view.edit_mesh, nullptr);
    const BuildingMeshFace* f = view.edit_mesh->get_face(1);  // side 0, ground band
    const float x1 = 2 * cell, y1 = 3 * cell, x2 = 5 * cell;
    const Vector3 want[4] = {{x1, y1, 160}, {x1, y1, 0}, {x2, y1, 160}, {x2, y1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(f->vertex[i].x, want[i].x) << i;
        EXPECT_FLOAT_EQ(f->vertex[i].y, want[i].y) << i;
        EXPECT_FLOAT_EQ(f->vertex[i].z, want[i].z) << i;
    }
    EXPECT_EQ(f->style, 1);
    EXPECT_STREQ(f->texture, "BDM01");
    EXPECT_EQ(f->variant, 0);
    EXPECT_EQ(f->selected, 0);
    const BuildingMeshFace* middle = view.edit_mesh->get_face(5);
    EXPECT_FLOAT_EQ(middle->vertex[0].z, 320);
    EXPECT_FLOAT_EQ(middle->vertex[1].z, 160);
    // The preview stands for the faces.
    run();
    const Actor* preview = editor_tool::preview_actor(view.edit_mesh_actor, 1);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(view.edit_mesh_model, nullptr);
    view.set_mode(10);
    EXPECT_EQ(CityView::actor_list.get_used_count(), 0);
    EXPECT_EQ(view.edit_mesh_model, nullptr);
}

TEST_F(MeshFaceToolsTest, WithoutAStoreyHeightTheClickEndsTheDragWithoutFacesAndReleasingShiftCancels) {
    // The snaps make every box at least a tile and a storey; without a
    // storey height there is nothing to count storeys by.
    view.edit_face_height = 0;
    draw_box(2, 3, 4, 4, pixels_for(3));
    EXPECT_EQ(view.edit_mesh_stage, 0);
    EXPECT_EQ(view.edit_mesh, nullptr);
    view.edit_face_height = 160;
    draw_box(2, 3, 4, 4, 0);  // the snap lifts a height of 0 to one storey
    EXPECT_EQ(faces(), "1:1x3 1:1x2 1:1x3 1:1x2 ");

    mouse.event_modifiers = Mouse::mod_left_shift;
    press(2, 3);
    EXPECT_EQ(view.edit_mesh_stage, 1);
    mouse.event_modifiers = 0;
    move_to(4, 4);
    run();
    EXPECT_EQ(view.edit_mesh_stage, 0) << "Shift released";
    mouse.event_modifiers = Mouse::mod_left_ctrl | Mouse::mod_left_shift;
    press(2, 3);
    EXPECT_EQ(view.edit_mesh_stage, 0) << "Shift with Ctrl starts nothing";
    mouse.event_modifiers = 0;
}

TEST_F(MeshFaceToolsTest, TheSideTowardTheCameraByQuarterOrEighth) {
    struct Case {
        float dx, dy;
        bool diagonals;
        int side;
    } cases[] = {
        // Toward the eye: the camera looking north sees the box's south side.
        {0, -1, false, 0}, {1, 0, false, 2}, {0, 1, false, 4},  {-1, 0, false, 6},
        {1, -1, false, 0}, {1, 1, false, 2}, {-1, 1, false, 4}, {-1, -1, false, 0},
        {0, -1, true, 0},  {1, -1, true, 1}, {1, 0, true, 2},   {-1, -1, true, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor_tool::mesh_side(c.dx, c.dy, c.diagonals), c.side) << c.dx << ", " << c.dy;

    view.edit_mesh_tool = 1;
    view.edit_mesh_45 = 0;
    draw_box(2, 3, 4, 4, pixels_for(1));
    ASSERT_NE(view.edit_mesh, nullptr) << "a straight-down camera still gives one side";
    EXPECT_EQ(view.edit_mesh->get_used_count(), 1);
}

TEST_F(MeshFaceToolsTest, CtrlTogglesTheClickedFaceAndAltSplitsOutItsTile) {
    draw_box(2, 3, 4, 4, pixels_for(1));  // 4 ground faces of 3 and 2 tiles
    run();                                // the preview
    ASSERT_NE(editor_tool::preview_actor(view.edit_mesh_actor, 1), nullptr);
    // A low camera from the side, so that the walls face it.
    CameraSetting c;
    c.target = Vector3{3.5f * cell, 4.0f * cell, 80};
    c.pitch = 0.35f;
    c.heading = 0.6f;
    c.distance = 2500;
    camera.set_camera(c);
    camera.update_matrices();
    // The face whose middle shows toward the camera: the first of them.
    int16_t front = 0;
    int sx = 0, sy = 0;
    for (int16_t n = 1; n <= 4 && !front; ++n) {
        const BuildingMeshFace* f = view.edit_mesh->get_face(n);
        const Vector3 mid{(f->vertex[0].x + f->vertex[3].x) / 2, (f->vertex[0].y + f->vertex[3].y) / 2, 80};
        screen_of(mid.x, mid.y, mid.z, &sx, &sy);
        Segment ray;
        ASSERT_TRUE(view.screen_ray(sx, sy, &ray));
        Vector3 normal;
        f->get_normal(&normal);
        const float towards = normal.x * (ray.start.x - mid.x) + normal.y * (ray.start.y - mid.y);
        if (towards > 0 && f->columns == 3) front = n;
    }
    ASSERT_NE(front, 0) << "a wall of 3 tiles faces the camera";
    auto click = [&](uint16_t modifiers) {
        mouse.x = sx, mouse.y = sy;
        mouse.event_modifiers = modifiers;
        event(InputEventType::LeftPress, 0, 1);
        run();
        event(InputEventType::LeftRelease, 0, 1);
        run();
        mouse.event_modifiers = 0;
    };
    click(Mouse::mod_left_ctrl);
    EXPECT_EQ(view.edit_mesh->get_face(front)->selected, 1);
    for (int16_t n = 1; n <= 4; ++n)
        if (n != front) {
            EXPECT_EQ(view.edit_mesh->get_face(n)->selected, 0) << n;
        }
    click(Mouse::mod_left_ctrl | Mouse::mod_left_shift);
    EXPECT_EQ(view.edit_mesh->get_face(front)->selected, 1) << "Ctrl with Shift toggles nothing";
    click(Mouse::mod_right_ctrl);
    EXPECT_EQ(view.edit_mesh->get_face(front)->selected, 0);

    // Alt cuts the middle tile out: 1 + 1 + 1 in place of 3.
    click(Mouse::mod_left_alt);
    EXPECT_EQ(view.edit_mesh->get_used_count(), 6);
    EXPECT_TRUE(view.edit_mesh->get_face(front) == nullptr) << "the split face is gone";
    ASSERT_NE(editor_tool::preview_actor(view.edit_mesh_actor, 1), nullptr) << "made again for the new faces";
    // The middle tile is a face of one tile now: a second split does nothing
    // and keeps the preview.
    const int32_t preview = view.edit_mesh_actor;
    click(Mouse::mod_left_alt);
    EXPECT_EQ(view.edit_mesh->get_used_count(), 6);
    EXPECT_EQ(view.edit_mesh_actor, preview);
}

}  // namespace
