// The curve, city box, boundary plane and inspection tools on the fixture
// city: chained straight curves and a Bezier from four clicks, rubber bands
// of 2 x 2 and 2 x 10 pixels, drags along the planes, the weld onto another
// curve's end; a box drawn backwards, a second corner at z 0, overlapping
// boxes; planes picked in empty sky only; the inspector's report on sky and
// ground; the normals' colours.
#include <cmath>

#include "EditorToolFixture.h"
#include "ScriptedHost.h"
#include "city/CityBoxArray.h"
#include "shell/window/Settings.h"
#include "view/CurveArray.h"
#include "view/editor/EditorTools.h"

namespace {

using namespace editor_test;

class CurveBoxToolsTest : public EditorToolFixture {
  protected:
    void TearDown() override {
        curve_array.clear();
        city_box_array.deinit();
        city_edit_menu.set_host(nullptr);
        EditorToolFixture::TearDown();
    }
    // A quick click (press and release at once) on a cell's middle.
    void click(int cx, int cy) {
        press(cx, cy);
        release(cx, cy);
    }
    // The mouse at a screen point, then one frame.
    void at_screen(int x, int y, InputEventType type = InputEventType(-1)) {
        mouse.x = x, mouse.y = y;
        mouse.is_mouse_event = 0;
        if (int(type) >= 0) event(type, 0, 1);
        run();
    }
    // A slow left drag between screen points (not a quick click).
    void slow_drag(int x1, int y1, int x2, int y2) {
        at_screen(x1, y1, InputEventType::LeftPress);
        test_support::FakeClock::now += 50;
        at_screen(x2, y2);
        test_support::FakeClock::now += 400;
        at_screen(x2, y2, InputEventType::LeftRelease);
    }
    Curve* curve(int n) const { return city->get_curve(n); }
    void expect_cell_point(const Vector3& p, int cx, int cy, float z) {
        EXPECT_NEAR(p.x, (cx + 0.5f) * cell, 20);
        EXPECT_NEAR(p.y, (cy + 0.5f) * cell, 20);
        EXPECT_FLOAT_EQ(p.z, z);
    }
    void screen_point(const Vector3& p, int* sx, int* sy) { screen_of(p.x, p.y, p.z, sx, sy); }
};

TEST_F(CurveBoxToolsTest, StraightCurvesChainAndABezierTakesFourClicks) {
    view.set_mode(27);
    view.edit_curve_kind = 0;
    click(2, 2);
    click(6, 2);
    click(6, 8);
    ASSERT_EQ(city->get_curve_count(), 2);
    expect_cell_point(curve(1)->start.position, 2, 2, 1.0f);
    expect_cell_point(curve(1)->end.position, 6, 2, 1.0f);
    EXPECT_FLOAT_EQ(curve(2)->start.position.x, curve(1)->end.position.x) << "the chain";
    expect_cell_point(curve(2)->end.position, 6, 8, 1.0f);
    EXPECT_EQ(view.edit_curve_count, 1);

    // Leaving the mode ends the chain.
    view.set_mode(28);
    EXPECT_EQ(view.edit_curve_count, 0);
    EXPECT_EQ(view.edit_curve_show, 1);
    view.set_mode(27);
    view.edit_curve_kind = 1;
    for (int k = 0; k < 4; ++k) click(1 + 3 * k, 12);
    ASSERT_EQ(city->get_curve_count(), 3);
    BezierCurve* b = curve(3)->as_bezier();
    ASSERT_NE(b, nullptr);
    expect_cell_point(b->control1.position, 4, 12, 1.0f);
    expect_cell_point(b->control2.position, 7, 12, 1.0f);
    expect_cell_point(b->end.position, 10, 12, 1.0f);
    click(13, 14);
    EXPECT_EQ(city->get_curve_count(), 3);
    EXPECT_EQ(view.edit_curve_count, 2);
    expect_cell_point(view.edit_curve_points[0], 10, 12, 1.0f);

    // A click with a modifier adds nothing.
    mouse.event_modifiers = Mouse::mod_left_shift;
    click(2, 14);
    EXPECT_EQ(view.edit_curve_count, 2);
}

TEST_F(CurveBoxToolsTest, RubberBandsAndClicks) {
    const int16_t id = curve_array.add_line({1000, 1000, 0}, {3000, 3000, 0}, view.city_id, 0);
    Curve* c = curve_array.get(id);
    view.set_mode(28);
    int sx = 0, sy = 0;
    screen_point(c->start.position, &sx, &sy);
    c->start.selected = 1;
    // 2 x 2 elsewhere: nothing changes; 2 x 10 elsewhere: the selection is dropped.
    slow_drag(sx + 40, sy + 40, sx + 42, sy + 42);
    EXPECT_EQ(c->start.selected, 1);
    EXPECT_EQ(view.edit_curve_grab, nullptr) << "a press on empty screen grabs nothing";
    slow_drag(sx + 40, sy + 40, sx + 42, sy + 50);
    EXPECT_EQ(c->start.selected, 0);
    // Around the start point: it flips on.
    slow_drag(sx - 1, sy - 5, sx + 1, sy + 5);
    EXPECT_EQ(c->start.selected, 1);
    EXPECT_EQ(c->end.selected, 0);

    // A quick click selects one point alone, with Ctrl it flips it; a
    // double click selects the whole curve.
    c->end.selected = 1;
    at_screen(sx, sy, InputEventType::LeftPress);
    at_screen(sx, sy, InputEventType::LeftRelease);
    EXPECT_EQ(c->start.selected, 1);
    EXPECT_EQ(c->end.selected, 0);
    mouse.event_modifiers = Mouse::mod_left_ctrl;
    at_screen(sx, sy, InputEventType::LeftPress);
    at_screen(sx, sy, InputEventType::LeftRelease);
    EXPECT_EQ(c->start.selected, 0);
    mouse.event_modifiers = 0;
    mouse.x = sx, mouse.y = sy;
    event(InputEventType::LeftPress, 0, 2);
    run();
    EXPECT_EQ(c->start.selected, 1);
    EXPECT_EQ(c->end.selected, 1);
}

TEST_F(CurveBoxToolsTest, DragsKeepToTheirPlanesAndASnapWeldsOntoAnEnd) {
    const int16_t a = curve_array.add_line({1000, 1000, 50}, {1000, 3000, 50}, view.city_id, 0);
    const int16_t b = curve_array.add_line({3000, 1000, 0}, {3000, 3000, 0}, view.city_id, 0);
    Curve* ca = curve_array.get(a);
    Curve* cb = curve_array.get(b);
    view.set_mode(28);
    view.edit_curve_axis = 1;
    ca->start.selected = 1;
    int sx = 0, sy = 0, tx = 0, ty = 0;
    screen_point(ca->start.position, &sx, &sy);
    screen_of(2000, 1000, 50, &tx, &ty);
    slow_drag(sx, sy, tx, ty);
    EXPECT_NEAR(ca->start.position.x, 2000, 20);
    EXPECT_FLOAT_EQ(ca->start.position.z, 50) << "axis 1 keeps the height";
    EXPECT_EQ(view.edit_curve_grab, nullptr) << "released";

    // Axis 2 under an oblique camera: x stays.
    CameraSetting s;
    camera.get_camera(&s);
    s.pitch = 0.9f;
    camera.set_camera(s);
    camera.update_matrices();
    view.edit_curve_axis = 2;
    const float x_before = ca->start.position.x;
    screen_point(ca->start.position, &sx, &sy);
    slow_drag(sx, sy, sx + 30, sy - 30);
    EXPECT_FLOAT_EQ(ca->start.position.x, x_before);
    EXPECT_NE(ca->start.position.y + ca->start.position.z, 1000.0f + 50.0f) << "it moved in y and z";

    // Snap 2: the dragged end dropped near B's end takes its place.
    view.edit_curve_axis = 1;
    view.edit_curve_snap = 2;
    ca->deselect_all();
    ca->end.selected = 1;
    screen_point(ca->end.position, &sx, &sy);
    screen_point(Vector3{cb->end.position.x - 10, cb->end.position.y, ca->end.position.z}, &tx, &ty);
    slow_drag(sx, sy, tx, ty);
    EXPECT_FLOAT_EQ(ca->end.position.x, cb->end.position.x);
    EXPECT_FLOAT_EQ(ca->end.position.y, cb->end.position.y);
    EXPECT_FLOAT_EQ(ca->end.position.z, cb->end.position.z);
    EXPECT_EQ(cb->end.selected, 1);
}

TEST_F(CurveBoxToolsTest, ABoxDrawnBackwardsAndAFlatOne) {
    view.set_mode(29);
    press(10, 10);
    EXPECT_EQ(view.edit_cbox_stage, 1);
    move_to(5, 4);
    run();
    release(5, 4);
    EXPECT_EQ(view.edit_cbox_stage, 2);
    // The mouse below the press point: a negative second height.
    int px = 0, py = 0;
    screen_of(10.5f * cell, 10.5f * cell, 0, &px, &py);
    at_screen(px, py + 30);
    at_screen(px, py + 30, InputEventType::LeftPress);
    ASSERT_EQ(city->get_city_box_count(), 1);
    const CityBoxBounds& b = city->get_city_box(1)->box;
    EXPECT_NEAR(b.min_x, 5.5f * cell, 20);
    EXPECT_NEAR(b.max_x, 10.5f * cell, 20);
    EXPECT_NEAR(b.min_y, 4.5f * cell, 20);
    EXPECT_NEAR(b.max_y, 10.5f * cell, 20);
    EXPECT_FLOAT_EQ(b.min_z, -30 * 9000.0f / 300);
    EXPECT_FLOAT_EQ(b.max_z, 0);
    EXPECT_EQ(view.edit_cbox_stage, 0);

    // Back at the press point: z 0, a flat box at the ground's height 0.
    press(2, 2);
    release(3, 3);
    move_to(2, 2);
    run();
    press(2, 2);
    ASSERT_EQ(city->get_city_box_count(), 2);
    EXPECT_EQ(city->get_city_box(2)->box.min_z, 0);
    EXPECT_EQ(city->get_city_box(2)->box.max_z, 0);

    // Leaving the mode in stage 1 drops the box being drawn.
    press(6, 6);
    view.set_mode(30);
    EXPECT_EQ(view.edit_cbox_stage, 0);
}

TEST_F(CurveBoxToolsTest, OverlappingBoxesSelectTheLowerNumberWithoutCtrl) {
    const CityBoxBounds first = {256, 256, 0, 1280, 1280, 200}, second = {768, 768, 0, 2048, 2048, 200};
    const int16_t a = city_box_array.add_box(view.city_id, first);
    const int16_t b = city_box_array.add_box(view.city_id, second);
    view.set_mode(30);
    press(4, 4);  // inside both
    EXPECT_EQ(city_box_array.get(a)->selected, 1);
    EXPECT_EQ(city_box_array.get(b)->selected, 0);
    press(7, 7);  // only the second
    EXPECT_EQ(city_box_array.get(a)->selected, 0);
    EXPECT_EQ(city_box_array.get(b)->selected, 1);
    mouse.event_modifiers = Mouse::mod_left_ctrl;
    press(4, 4);
    EXPECT_EQ(city_box_array.get(a)->selected, 1);
    EXPECT_EQ(city_box_array.get(b)->selected, 0) << "Ctrl flips each box under the click";
}

TEST_F(CurveBoxToolsTest, APlaneIsPickedOnlyInEmptySky) {
    settings.screen_width = 640, settings.screen_height = 480;
    view.set_mode(46);
    while (city->get_boundary_plane_count() > 0) city->remove_boundary_plane(1);
    view.edit_plane = 2;
    run();
    EXPECT_EQ(view.edit_plane, 0) << "no planes";
    // The screen's left edge looks past the ground; planes across that
    // direction at 1500 and 3000 beyond the centre, and one behind it.
    float gx = 0, gy = 0;
    ASSERT_TRUE(view.screen_to_ground(0, 240, &gx, &gy, 0));
    const float centre = city_side * cell / 2, dx = gx - centre, dy = gy - centre;
    const float length = std::sqrt(dx * dx + dy * dy);
    ASSERT_GT(length, centre + 10) << "the left edge looks past the ground";
    const float nx = dx / length, ny = dy / length;
    for (float k : {1500.0f, 3000.0f, -1500.0f})
        city->add_boundary_plane(BoundaryPlane{nx, ny, 0, -(nx * centre + ny * centre + k)});
    view.edit_plane = 9;
    run();
    EXPECT_EQ(view.edit_plane, 3) << "clamped";
    at_screen(320, 240, InputEventType::LeftPress);  // the ground
    EXPECT_EQ(view.edit_plane, 3);
    at_screen(0, 240, InputEventType::LeftPress);  // sky: the plane at 1500 is met first
    EXPECT_EQ(view.edit_plane, 1);
}

TEST_F(CurveBoxToolsTest, TheInspectorReportsOnSkyAndGroundAndNormalsShowTheirColours) {
    ScriptedHost host;
    city_edit_menu.set_host(&host);
    view.set_mode(26);
    for (int x : {320, 0}) {
        at_screen(x, 240, InputEventType::LeftPress);
        at_screen(x, 240, InputEventType::LeftRelease);
    }
    EXPECT_EQ(host.messages, std::vector<std::string>(2, "No object selected."));
    EXPECT_EQ(view.edit_selected_actor, 0);

    view.set_mode(47);
    move_to(8, 8);
    run();
    Plane* p = city->scene->get_temp_plane();
    ASSERT_NE(p, nullptr);
    ASSERT_GE(p->get_vertex_count(), 4);
    const auto* v = static_cast<const Vertex24*>(p->get_vertices());
    const Color first = editor_tool::rgba(50, 50, 50, 255), second = editor_tool::rgba(61, 87, 111, 255);
    EXPECT_EQ(v[0].colour, v[1].colour) << "one line";
    EXPECT_NE(v[0].colour, v[2].colour);
    // The ground's normals point up by one unit.
    EXPECT_FLOAT_EQ(v[1].position.z - v[0].position.z, 1.0f);
    view.set_mode(0);
    // Compared the way the overlay stores colours.
    view.add_overlay_line(Vector3{0, 0, 0}, Vector3{1, 0, 0}, first);
    view.add_overlay_line(Vector3{0, 0, 0}, Vector3{1, 0, 0}, second);
    const int n = p->get_vertex_count();
    const auto* w = static_cast<const Vertex24*>(p->get_vertices());
    EXPECT_EQ(w[0].colour, w[n - 4].colour);
    EXPECT_EQ(w[2].colour, w[n - 2].colour);
}

}  // namespace
