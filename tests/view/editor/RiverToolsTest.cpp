// The river tools: the dragged rectangle's corners snapped with floor to
// the step (the start down, the end up, each on its own), one tile column
// or row for each 8 cells begun, exact points without a step, the right
// button cancelling; a double click removes only a surface with a mesh.
#include <cmath>

#include "EditorToolFixture.h"

namespace {

using namespace editor_test;

class RiverToolsTest : public EditorToolFixture {
  protected:
    void SetUp() override {
        EditorToolFixture::SetUp();
        view.set_mode(20);
    }
    // A drag on the water plane between two world points.
    void drag_world(float x1, float y1, float x2, float y2, bool right_held = false) {
        const float z = view.edit_water_z;
        move_world(x1, y1, z);
        event(InputEventType::LeftPress, 0, 1);
        run();
        move_world(x2, y2, z);
        run();
        if (right_held) mouse.held[1] = 1;
        event(InputEventType::LeftRelease, 0, 1);
        run();
        mouse.held[1] = 0;
    }
    const Water* last_water() const {
        const int n = city->get_water_count();
        return n ? water_array.get(city->get_water_id(n)) : nullptr;
    }
};

TEST_F(RiverToolsTest, CornersSnapToTheStepAndTilesCountEightCellsBegun) {
    struct Case {
        const char* what;
        float from_x, from_y, to_x, to_y;
        float x1, y1, x2, y2;
        int columns, rows;
    } cases[] = {
        {"the Part's example", 300, 300, 700, 900, 256, 256, 768, 1024, 1, 1},
        {"right to left", 1000, 300, 300, 700, 512, 256, 768, 768, 1, 1},
        {"9 cells wide", 10, 10, 8 * cell + 10, 10, 0, 0, 9 * cell, cell, 2, 1},
        {"8 cells wide", 10, 10, 7 * cell + 10, 10, 0, 0, 8 * cell, cell, 1, 1},
        {"17 cells tall", 10, 10, 10, 16 * cell + 10, 0, 0, cell, 17 * cell, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = city->get_water_count();
        drag_world(c.from_x, c.from_y, c.to_x, c.to_y);
        EXPECT_EQ(view.edit_water_drag, 0);
        ASSERT_EQ(city->get_water_count(), before + 1);
        const Water* w = last_water();
        EXPECT_FLOAT_EQ(w->box.x1, c.x1);
        EXPECT_FLOAT_EQ(w->box.y1, c.y1);
        EXPECT_FLOAT_EQ(w->box.x2, c.x2);
        EXPECT_FLOAT_EQ(w->box.y2, c.y2);
        EXPECT_FLOAT_EQ(w->box.z, -200);
        EXPECT_FLOAT_EQ(w->box.z2, -200);
        EXPECT_EQ(w->columns, c.columns);
        EXPECT_EQ(w->rows, c.rows);
        EXPECT_EQ(w->sector, nullptr) << "no mesh until the water builds it";
        EXPECT_STREQ(static_cast<const char*>(w->texture), "RiverWater");
        EXPECT_EQ(w->colour.red, 17);
        EXPECT_EQ(w->colour.alpha, 128);
    }
}

TEST_F(RiverToolsTest, WithoutAStepTheCornersAreThePlanePointsAndAZeroWidthMakesOneColumn) {
    view.edit_water_step = 0;
    view.edit_water_z = -50;
    drag_world(300, 300, 300, 900);
    const Water* w = last_water();
    ASSERT_NE(w, nullptr);
    // The points the screen pixels meet on the plane, a few units off.
    EXPECT_NEAR(w->box.x1, 300, 20);
    EXPECT_NEAR(w->box.y2, 900, 20);
    EXPECT_NE(std::fmod(w->box.y2, 256.0f), 0.0f);
    EXPECT_FLOAT_EQ(w->box.x2, w->box.x1);
    EXPECT_FLOAT_EQ(w->box.z, -50);
    EXPECT_EQ(w->columns, 1);
    EXPECT_EQ(w->rows, 1);
}

TEST_F(RiverToolsTest, TheDragShowsGreenAndTheRightButtonCancels) {
    move_world(300, 300, view.edit_water_z);
    event(InputEventType::LeftPress, 0, 1);
    run();
    EXPECT_EQ(view.edit_water_drag, 1);
    EXPECT_EQ(overlay_colour(), 0x8800FF00u);
    event(InputEventType::LeftRelease, 0, 1);
    mouse.held[1] = 1;
    run();
    mouse.held[1] = 0;
    EXPECT_EQ(city->get_water_count(), 0);
    EXPECT_EQ(view.edit_water_drag, 0);

    drag_world(300, 300, 900, 900, true);
    EXPECT_EQ(city->get_water_count(), 0);

    move_world(300, 300, view.edit_water_z);
    event(InputEventType::LeftPress, 0, 1);
    run();
    view.set_mode(21);
    EXPECT_EQ(view.edit_water_drag, 0) << "leaving the mode ends the drag";
}

TEST_F(RiverToolsTest, ADoubleClickRemovesOnlyASurfaceThatHasAMesh) {
    view.edit_water_z = 50;  // over the ground, which would take the pick below it
    drag_world(2 * cell + 10, 2 * cell + 10, 5 * cell + 10, 5 * cell + 10);
    ASSERT_EQ(city->get_water_count(), 1);
    view.set_mode(21);
    move_world(3.5f * cell, 3.5f * cell, 50);
    event(InputEventType::LeftPress, 0, 2);
    run();
    EXPECT_EQ(city->get_water_count(), 1) << "no mesh yet: nothing to pick";

    water_sys.init();
    water_sys.create_meshes(view.city_id);
    const Water* w = last_water();
    ASSERT_NE(w->sector, nullptr);
    // Without a device the water texture never loads; picks need a mesh
    // whose textures are ready.
    Plane* mesh = w->sector->get_plane();
    for (int i = 0; i < mesh->get_material_count(); ++i) mesh->get_material(i)->release_textures();
    event(InputEventType::LeftPress, 0, 1);
    run();
    EXPECT_EQ(city->get_water_count(), 1) << "a single click removes nothing";
    event(InputEventType::LeftPress, 0, 2);
    run();
    EXPECT_EQ(city->get_water_count(), 0);
}

}  // namespace
