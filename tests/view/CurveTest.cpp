// Curves: the Bezier's coefficients and points, reversing, the curve array's
// ids and the lists of cities and places, and picking points on screen
// through a known camera.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ViewFixture.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "engine/view/View3D.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "support/RecordingManager.h"
#include "view/CurveArray.h"

namespace {

void expect_near(const Vector3& got, const Vector3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

class CurveTest : public ::testing::Test {
  protected:
    void TearDown() override {
        curve_array.clear();
        floor_array.delete_all();
        city_array.deinit();
    }
};

TEST_F(CurveTest, TheBezierOfPointsOnALine) {
    BezierCurve c;
    c.set({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0});
    expect_near(c.a, {0, 0, 0}, "a");
    expect_near(c.b, {0, 0, 0}, "b");
    expect_near(c.c, {3, 0, 0}, "c");
    expect_near(c.point_at(0.5f), {1.5f, 0, 0}, "middle");
    for (float t : {0.0f, 0.3f, 1.0f}) expect_near(c.tangent_at(t), {3, 0, 0}, "tangent");
    EXPECT_EQ(c.type, Curve::type_bezier);
}

TEST_F(CurveTest, EndsAndReversingForBothKinds) {
    LineCurve line;
    line.set({1, 2, 3}, {5, -2, 7});
    BezierCurve bezier;
    bezier.set({1, 2, 3}, {4, 8, 0}, {-3, 1, 2}, {5, -2, 7});
    for (Curve* c : {static_cast<Curve*>(&line), static_cast<Curve*>(&bezier)}) {
        expect_near(c->point_at(0), {1, 2, 3}, "start");
        expect_near(c->point_at(1), {5, -2, 7}, "end");
        const Vector3 before[3] = {c->point_at(0.2f), c->point_at(0.5f), c->point_at(0.9f)};
        c->start.selected = 1;
        c->reverse();
        expect_near(c->point_at(0.8f), before[0], "0.2 reversed");
        expect_near(c->point_at(0.5f), before[1], "0.5 reversed");
        expect_near(c->point_at(0.1f), before[2], "0.9 reversed");
        EXPECT_EQ(c->end.selected, 1) << "a flag goes with its point";
        EXPECT_EQ(c->start.selected, 0);
    }
    expect_near(line.tangent_at(0.7f), {-4, 4, -4}, "a reversed line runs back");
}

TEST_F(CurveTest, MovingSelectedPointsUpdatesTheBezier) {
    BezierCurve c;
    c.set({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0});
    EXPECT_FALSE(c.any_selected());
    c.control2.selected = 1;
    c.end.selected = 1;
    EXPECT_TRUE(c.any_selected());
    c.move_selected({0, 3, 0});
    expect_near(c.point_at(1), {3, 3, 0}, "end moved");
    expect_near(c.point_at(0), {0, 0, 0}, "start stays");
    expect_near(c.tangent_at(1), {3, 0, 0}, "the coefficients follow");
    c.toggle_all();
    EXPECT_EQ(c.start.selected + c.control1.selected, 2);
    EXPECT_EQ(c.control2.selected + c.end.selected, 0);
    c.select_all();
    c.deselect_all();
    EXPECT_FALSE(c.any_selected());
}

TEST_F(CurveTest, IdsAreReusedAndListsKept) {
    const int16_t city = city_array.add_city(8, 8, 1);
    const int16_t floor = floor_array.create_place(0, 4, 4);
    Place* place = floor_array.get(floor)->as_place();
    int16_t ids[5];
    for (int i = 0; i < 5; ++i) ids[i] = curve_array.add_line({0, 0, 0}, {1, 0, 0}, city, floor);
    EXPECT_EQ(ids[4], 5);
    EXPECT_EQ(city_array.get(city)->get_curve_count(), 5);
    EXPECT_EQ(place->get_curve_count(), 5);
    curve_array.delete_curve(3);
    EXPECT_TRUE(curve_array.is_deleted(3));
    EXPECT_EQ(city_array.get(city)->get_curve_count(), 4);
    EXPECT_EQ(place->find_curve(3), 0);
    EXPECT_EQ(curve_array.add_bezier({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0, 0), 3)
        << "the emptied number comes first";
    EXPECT_NE(curve_array.get(3)->as_bezier(), nullptr);
    EXPECT_EQ(curve_array.get(3)->as_line(), nullptr);
    EXPECT_EQ(city_array.get(city)->get_curve_count(), 4) << "a curve of no city is listed nowhere";
    curve_array.delete_curve(3);
    curve_array.delete_curve(3);  // already gone
    EXPECT_TRUE(curve_array.is_deleted(0));
    EXPECT_TRUE(curve_array.is_deleted(99));
}

TEST_F(CurveTest, ACurveWhoseCityAndPlaceAreGoneIsDeletedQuietly) {
    const int16_t city = city_array.add_city(8, 8, 1);
    const int16_t floor = floor_array.create_place(0, 4, 4);
    const int16_t id = curve_array.add_line({0, 0, 0}, {1, 0, 0}, city, floor);
    city_array.deinit();
    floor_array.delete_floor(floor);
    curve_array.delete_curve(id);
    EXPECT_TRUE(curve_array.is_deleted(id));
}

constexpr int view_w = 640, view_h = 480;

class CurvePicking : public test_support::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        // Looking straight down on the origin from 1000 units up.
        viewtest::aim_view(view, view_w, view_h, {0, 0, 0}, 1000, 0, 1.5707964f);
    }
    void TearDown() override {
        view.deinit();
        ManagerTest::TearDown();
    }
    void screen_of(const CurvePoint& p, int* sx, int* sy) { ASSERT_TRUE(Curve::to_screen(p, &view, sx, sy)); }
    View3D view;
};

TEST_F(CurvePicking, TheFirstPointWithinThreePixelsInTheCurvesOrder) {
    // Start and the first control point land on one pixel; the second control
    // point and the end on another, far from the first.
    BezierCurve c;
    c.set({0, 0, 0}, {0.01f, 0, 0}, {200, 0, 0}, {200.01f, 0, 0});
    int sx = 0, sy = 0, ex = 0, ey = 0;
    screen_of(c.start, &sx, &sy);
    screen_of(c.end, &ex, &ey);
    ASSERT_GT(std::abs(ex - sx) + std::abs(ey - sy), 20);
    int8_t which = -1;
    EXPECT_EQ(c.pick_point(sx, sy, &view, &which), &c.start);
    EXPECT_EQ(which, Curve::point_start) << "the start before its control point";
    EXPECT_EQ(c.pick_point(ex, ey, &view, &which), &c.control2);
    EXPECT_EQ(which, Curve::point_control2) << "the end comes last";
    c.reverse();
    EXPECT_EQ(c.pick_point(ex, ey, &view, &which), &c.start);
    EXPECT_EQ(c.pick_point(sx, sy, &view, &which), &c.control2);

    const struct {
        int dx, dy;
        bool picked;
    } offsets[] = {{0, 0, true}, {2, 2, true}, {-2, -2, true}, {3, 0, false}, {0, -3, false}, {2, 3, false}};
    LineCurve line;
    line.set({0, 0, 0}, {300, 0, 0});
    for (const auto& o : offsets) {
        EXPECT_EQ(line.pick_point(sx + o.dx, sy + o.dy, &view, &which) != nullptr, o.picked)
            << o.dx << "," << o.dy;
        EXPECT_EQ(which, o.picked ? Curve::point_start : 0);
    }
}

TEST_F(CurvePicking, ARectangleTogglesThePointsStrictlyInside) {
    LineCurve line;
    line.set({0, 0, 0}, {200, 0, 0});
    int sx = 0, sy = 0;
    screen_of(line.start, &sx, &sy);
    line.toggle_in_rect(sx, sy - 5, sx + 5, sy + 5, &view);
    EXPECT_EQ(line.start.selected, 0) << "on the border";
    line.toggle_in_rect(sx - 1, sy - 1, sx + 1, sy + 1, &view);
    EXPECT_EQ(line.start.selected, 1);
    EXPECT_EQ(line.end.selected, 0) << "outside";
    line.toggle_in_rect(sx - 1, sy - 1, sx + 1, sy + 1, &view);
    EXPECT_EQ(line.start.selected, 0) << "toggled back";
    EXPECT_EQ(line.is_visible(&view), 2);
    LineCurve behind;
    behind.set({0, 0, 2000}, {10, 0, 2000});
    int8_t which = -1;
    EXPECT_EQ(behind.is_visible(&view), 0);
    EXPECT_EQ(behind.pick_point(sx, sy, &view, &which), nullptr) << "above the camera: never on screen";
}

}  // namespace
