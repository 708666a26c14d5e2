// The terrain tools: brush coverage square against round; raising by the
// mouse's height over the press point each frame of a drag (nothing when
// held still, yet a refresh on release), the built ground following;
// levelling to the highest height under the brush; painting and picking up
// land textures vertex by vertex.
#include "EditorToolFixture.h"
#include "view/editor/EditorTools.h"

namespace {

using namespace editor_test;

TEST(BrushCover, ASquareBrushCoversThreeByThreeVerticesARoundOneAPlus) {
    // Vertices around (0, 0) at 256 apart; radius 256 centred on one.
    const char* square_expected =
        "111"
        "111"
        "111";
    const char* round_expected =
        "010"
        "111"
        "010";
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int k = (j + 1) * 3 + (i + 1);
            EXPECT_EQ(editor_tool::brush_covers(false, 256, 0, 0, 256.0f * float(i), 256.0f * float(j)),
                      square_expected[k] == '1')
                << i << "," << j;
            EXPECT_EQ(editor_tool::brush_covers(true, 256, 0, 0, 256.0f * float(i), 256.0f * float(j)),
                      round_expected[k] == '1')
                << i << "," << j;
        }
    EXPECT_FALSE(editor_tool::brush_covers(false, 256, 0, 0, 257, 0));
    EXPECT_FALSE(editor_tool::brush_covers(true, 10, 128, 128, 0, 0));
}

class TerrainToolsTest : public EditorToolFixture {
  protected:
    float height(int i, int j) const { return city->get_vertex(int16_t(i), int16_t(j))->height; }
    // The screen y of a world point on the ground.
    int screen_y(float x, float y) {
        int sx = 0, sy = 0;
        screen_of(x, y, 0, &sx, &sy);
        return sy;
    }
};

TEST_F(TerrainToolsTest, RaisingFollowsTheMouseOverThePressPointEveryFrame) {
    view.set_mode(11);
    EXPECT_EQ(view.edit_display, 0) << "the terrain tools hide the storeys";
    view.edit_brush_radius_a = 300;  // the nine vertices around (4, 4)
    mark_sectors();                  // entering the mode dropped the ground
    Plane* land = static_cast<SceneSector*>(city->terrain_sectors[0])->get_plane();
    const int v = land->add_vertices(1);
    static_cast<Vertex60*>(land->get_vertices())[v].position = Vector3{4 * cell, 4 * cell, 0};

    move_world(4 * cell, 4 * cell);
    event(InputEventType::LeftPress, 0, 1);
    run();
    EXPECT_FLOAT_EQ(height(4, 4), 0) << "nothing on the frame of the press";
    run();
    EXPECT_FLOAT_EQ(height(4, 4), 0) << "held still: delta 0";

    mouse.y -= 10;
    mouse.is_mouse_event = 0;
    run();
    run();
    for (int j = 3; j <= 5; ++j)
        for (int i = 3; i <= 5; ++i) EXPECT_FLOAT_EQ(height(i, j), 20) << i << "," << j;
    EXPECT_FLOAT_EQ(height(6, 4), 0);
    EXPECT_FLOAT_EQ(height(2, 2), 0);
    EXPECT_FLOAT_EQ(static_cast<Vertex60*>(land->get_vertices())[v].position.z, 20) << "the built ground too";
    EXPECT_EQ(refreshed(), none);

    mouse.y += 20;
    run();
    EXPECT_FLOAT_EQ(height(4, 4), 10) << "below the press point it sinks";
    event(InputEventType::LeftRelease, 0, 1);
    run();
    EXPECT_EQ(refreshed(), ground_only);
    view.set_mode(10);
    EXPECT_EQ(view.edit_display, 1);
}

TEST_F(TerrainToolsTest, LevellingTakesTheHighestHeightUnderTheBrushAndFlattensToIt) {
    view.set_mode(12);
    mark_sectors();
    view.edit_brush_radius_b = 300;
    city->get_vertex(4, 4)->height = 30;
    city->get_vertex(5, 5)->height = 70;
    city->get_vertex(9, 9)->height = -20;
    move_world(4 * cell, 4 * cell);
    event(InputEventType::LeftPress, 0, 1);
    run();
    EXPECT_EQ(view.edit_level_set, 1);
    EXPECT_FLOAT_EQ(view.edit_level_z, 70);
    for (int j = 3; j <= 5; ++j)
        for (int i = 3; i <= 5; ++i) EXPECT_FLOAT_EQ(height(i, j), 70);
    EXPECT_EQ(refreshed(), ground_only);
    mark_sectors();
    move_world(9 * cell, 9 * cell);
    run();
    EXPECT_FLOAT_EQ(height(9, 9), 70) << "dragged on";
    event(InputEventType::LeftRelease, 0, 1);
    run();
    EXPECT_EQ(view.edit_level_set, 0);

    // A brush between the vertices takes no height; the drag changes nothing.
    view.edit_brush_radius_b = 10;
    city->get_vertex(2, 2)->height = 5;
    move_world(2.5f * cell, 2.5f * cell);
    event(InputEventType::LeftPress, 0, 1);
    run();
    EXPECT_EQ(view.edit_level_set, 0);
    move_world(2 * cell, 2 * cell);
    run();
    EXPECT_FLOAT_EQ(height(2, 2), 5);
}

TEST_F(TerrainToolsTest, PaintingSetsTheBaseOrTheOverlayAndCtrlOrAltPicksThemUp) {
    view.set_mode(22);
    mark_sectors();
    CityVertex* v = city->get_vertex(3, 3);
    v->land_texture = 2, v->overlay_texture = 4, v->overlay_alpha = 90;
    view.edit_land_texture = 2;
    move_world(3 * cell + 40, 3 * cell - 40);  // the nearest vertex
    event(InputEventType::LeftPress, 0, 1);
    run();
    EXPECT_EQ(v->land_texture, 2);
    EXPECT_EQ(v->overlay_alpha, 0) << "the base paint clears the overlay even when the base matches";
    EXPECT_EQ(refreshed(), ground_only);
    mark_sectors();
    run();
    EXPECT_EQ(refreshed(), none) << "nothing changes, nothing refreshed";

    view.edit_land_value = 120;
    view.edit_land_texture = 0;  // no swatch, yet painted
    run();
    EXPECT_EQ(v->overlay_texture, 0);
    EXPECT_EQ(v->overlay_alpha, 120);
    EXPECT_EQ(v->land_texture, 2);

    v->overlay_texture = 5;
    mouse.event_modifiers = Mouse::mod_left_ctrl;
    run();
    EXPECT_EQ(view.edit_land_texture, 2) << "Ctrl picks up the base";
    mouse.event_modifiers = Mouse::mod_right_alt;
    run();
    EXPECT_EQ(view.edit_land_texture, 5) << "Alt the overlay";
    EXPECT_EQ(v->overlay_texture, 5) << "picking paints nothing";
    mouse.event_modifiers = 0;
}

TEST_F(TerrainToolsTest, EditorModesWithoutTheShownCityDoNothing) {
    view.city_id = 0;
    const int16_t shown = city->id;
    for (int mode : {10, 11, 12, 16, 17, 18, 19, 20, 22}) {
        SCOPED_TRACE(mode);
        view.set_mode(mode);
        move_to(4, 4);
        event(InputEventType::LeftPress, 0, 2);
        view.in_tool_dispatch = 1;
        CityView::tool_handlers[mode](view);
        event(InputEventType::LeftRelease, 0, 1);
        CityView::tool_handlers[mode](view);
        view.in_tool_dispatch = 0;
        EXPECT_EQ(view.edit_bridge_drag, 0);
        EXPECT_EQ(view.edit_water_drag, 0);
    }
    view.city_id = shown;
    EXPECT_EQ(city->scene->get_temp_plane(), nullptr);
    EXPECT_EQ(city->get_road_count(), 0);
    EXPECT_EQ(refreshed(), none);

    // Mode 10 takes no input even with the city.
    view.set_mode(10);
    double_click(4, 4);
    release(4, 4);
    EXPECT_EQ(city->scene->get_temp_plane(), nullptr);
    EXPECT_EQ(refreshed(), none);
}

}  // namespace

namespace {

TEST(EditorConventions, TheDragToFacingMapAndFootprints) {
    struct Case {
        int dx, dy, facing;
    } cases[] = {
        {10, -2, 6}, {2, 10, 4}, {-10, 2, 2}, {-2, -10, 0},  // the four quarters
        {5, 5, 3},   {-5, 5, 3}, {0, 0, 3},                  // diagonals keep the facing
    };
    for (const Case& c : cases)
        EXPECT_EQ(editor_tool::drag_facing(c.dx, c.dy, 3), c.facing) << c.dx << "," << c.dy;
    int x2 = 0, y2 = 0;
    editor_tool::footprint(4, 5, 3, 2, 0, &x2, &y2);
    EXPECT_EQ(x2, 6);
    EXPECT_EQ(y2, 6);
    editor_tool::footprint(4, 5, 3, 2, 6, &x2, &y2);
    EXPECT_EQ(x2, 5);
    EXPECT_EQ(y2, 7);
    // Cells by truncation: a point just below 0 is still in cell 0.
    EXPECT_EQ(editor_tool::cell_of(-10.0f), 0);
    EXPECT_EQ(editor_tool::cell_of(-300.0f), -1);
    EXPECT_EQ(editor_tool::cell_of(511.9f), 1);
}

}  // namespace
