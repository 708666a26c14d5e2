// The city view's camera: its limits (pitch, distance, boundary planes, a
// restaurant's footprint, the eye) and none in the editor modes, the look
// at an occupier with its candidate search, and the mouse camera's steps.
#include <gtest/gtest.h>

#include <cmath>

#include "city/BuildingFixture.h"
#include "city/CityBoxArray.h"
#include "engine/view/View3D.h"
#include "game/tables/CameraConstants.h"
#include "interior/FloorArray.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/report/Report.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/city/CityView.h"

namespace {

using namespace building_test;

constexpr float pi = float(M_PI);

// A city of 16 x 12 cells bounded by the planes x >= 0 and y >= 0 only.
class CityCameraTest : public BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        while (city->get_boundary_plane_count() > 0)
            city->remove_boundary_plane(city->get_boundary_plane_count());
        city->add_boundary_plane({-1, 0, 0, 0});
        city->add_boundary_plane({0, -2, 0, 0});  // not normalised: moved by its value all the same
        city_view = CityView();
        city_view.set_city(city_id);
        camera_limit_values = {{32, 0}, {0.2f, 0.3f}, {1.2f, 1.4f}, {100, 300}, {800, 4000}, {0, 0}, 1.5f};
        mouse_camera_values = {};
        mouse_camera_values.move_time = 100;
        mouse_camera_values.decel_part = 0.5f;
        settings.camera_transitions = 1;
        settings.scroll_speed = 5;
        settings.screen_width = 800;
        settings.screen_height = 600;
        sys.now = 5000;
        sys.frame_ms = 20;
        reset_mouse();
        main_view.set_camera(centre());
    }
    void TearDown() override {
        city_view = CityView();
        city_view.set_city(0);
        city_box_array.deinit();
        floor_array.delete_all();
        reset_mouse();
        sys.now = 0;
        sys.frame_ms = 0;
        BuildingFixture::TearDown();
    }
    static void reset_mouse() {
        mouse.x = 400;
        mouse.y = 300;
        mouse.left_held = mouse.right_held = 0;
        mouse.modifiers = mouse.arrows = 0;
        mouse.dz = mouse.previous_dz = 0;
        mouse.wheel_granularity = 0;
        mouse.tracks[0] = mouse.tracks[1] = {};
    }
    // Inside every limit of the exterior: the city's middle on the ground.
    static CameraSetting centre() {
        CameraSetting s;
        s.target = {2048, 1536, 0};
        s.heading = 0.5f;
        s.pitch = 0.8f;
        s.distance = 1000;
        s.lens = 1.5f;
        s.scale = 1.5f;
        return s;
    }
    static CameraSetting limited(CameraSetting s) {
        city_view.limit_camera_setting(s);
        return s;
    }
    static Vector3 eye_of(const CameraSetting& s) {
        CameraOrbit o;
        o.set_from_setting(s);
        return o.eye;
    }
    // A restaurant of 3 x 2 cells at cell (2, 3) with two storeys, shown
    // at its first.
    Firm* show_restaurant(uint8_t facing = 0) {
        Firm* firm = add_firm(2, 3, facing, rest_3x2, 2, 1, 0);
        city_view.firm_under_selection = firm;
        Floor* floor = firm->get_floor(1);
        floor->matrix[14] = 42.5f;
        city_view.floor_id = floor->id;
        return firm;
    }
};

TEST_F(CityCameraTest, TheExteriorLimitsPitchDistanceAndTarget) {
    struct Case {
        const char* what;
        CameraSetting in;
        CameraSetting out;
    };
    auto with = [](auto change) {
        CameraSetting s = centre();
        change(s);
        return s;
    };
    const Case cases[] = {
        {"inside", centre(), centre()},
        {"pitch low", with([](auto& s) { s.pitch = 0.1f; }), with([](auto& s) { s.pitch = 0.3f; })},
        {"pitch high", with([](auto& s) { s.pitch = 1.5f; }), with([](auto& s) { s.pitch = 1.4f; })},
        {"pitch wrapped first", with([](auto& s) { s.pitch = 0.8f + 2 * pi; }),
         with([](auto& s) { s.pitch = wrap_angle(0.8f + 2 * pi); })},
        {"near", with([](auto& s) { s.distance = 10; }), with([](auto& s) { s.distance = 300; })},
        {"far", with([](auto& s) { s.distance = 9000; }), with([](auto& s) { s.distance = 4000; })},
        {"off the ground", with([](auto& s) { s.target.z = 55; }), centre()},
        {"beyond x = 0", with([](auto& s) { s.target.x = -200; }), with([](auto& s) { s.target.x = 0; })},
        {"beyond y = 0, a plane of twice the normal", with([](auto& s) { s.target.y = -100; }),
         with([](auto& s) { s.target.y = 100; })},
        {"heading wrapped", with([](auto& s) { s.heading = 0.5f - 4 * pi; }),
         with([](auto& s) { s.heading = wrap_angle(0.5f - 4 * pi); })},
        {"lens and scale from the limits", with([](auto& s) { s.lens = 7, s.scale = 9, s.roll = 1; }),
         centre()},
    };
    for (const Case& c : cases) {
        const CameraSetting got = limited(c.in);
        EXPECT_FALSE(camera_settings_differ(got, c.out))
            << c.what << ": target " << got.target.x << ", " << got.target.y << " pitch " << got.pitch
            << " distance " << got.distance;
    }
    // The y plane's value is twice the distance: the target goes back by the value.
    CameraSetting s = centre();
    s.target.y = -100;
    EXPECT_FLOAT_EQ(limited(s).target.y, 100.0f);
}

TEST_F(CityCameraTest, TheCitysOwnPlanesKeepTheTargetWithinItsMargin) {
    // A city made under "scoffset" 0/512: its four planes lie 512 outside the map.
    city_view.set_city(city_array.add_city(16, 12, 0));
    const float w = 16 * 256, h = 12 * 256;
    struct Case {
        float x, y, kept_x, kept_y;
    };
    const Case cases[] = {
        {2048, 1536, 2048, 1536}, {-2000, 1536, -512, 1536},      {w + 2000, 1536, w + 512, 1536},
        {2048, -900, 2048, -512}, {2048, h + 900, 2048, h + 512}, {-600, h + 600, -512, h + 512},
    };
    for (const Case& c : cases) {
        CameraSetting s = centre();
        s.target = {c.x, c.y, 0};
        const CameraSetting got = limited(s);
        EXPECT_NEAR(got.target.x, c.kept_x, 0.01f) << c.x << ", " << c.y;
        EXPECT_NEAR(got.target.y, c.kept_y, 0.01f) << c.x << ", " << c.y;
    }
}

TEST_F(CityCameraTest, TheEyeIsBoundedOnlyWithItsFlag) {
    CameraSetting s = centre();
    s.target = {100, 1536, 0};
    s.heading = 0;  // the eye lies towards -x, past the plane
    ASSERT_LT(eye_of(s).x, 0);
    EXPECT_FALSE(camera_settings_differ(limited(s), s)) << "off: the eye may pass the plane";
    camera_limit_values.bound_eye[1] = 1;
    const CameraSetting got = limited(s);
    EXPECT_NEAR(eye_of(got).x, 0, 0.05f) << "on: the target moves until the eye is on the plane";
    EXPECT_NEAR(got.target.x, 100 - eye_of(s).x, 0.05f);
    camera_limit_values.bound_eye[0] = 1;
    camera_limit_values.bound_eye[1] = 0;
    EXPECT_FALSE(camera_settings_differ(limited(s), s))
        << "the restaurant's flag does not bound the exterior";
}

TEST_F(CityCameraTest, InsideARestaurantTheFootprintWidenedByTheMarginHoldsTheTarget) {
    show_restaurant();  // cells 2..4 x 3..4: x 512..1280, y 768..1280, widened by 32
    struct Case {
        float x, y, kept_x, kept_y;
    };
    const Case cases[] = {
        {900, 1000, 900, 1000}, {100, 1000, 480, 1000}, {2000, 1000, 1312, 1000},
        {900, 0, 900, 736},     {900, 5000, 900, 1312}, {0, 0, 480, 736},
    };
    for (const Case& c : cases) {
        CameraSetting s = centre();
        s.distance = 500;
        s.pitch = 1.0f;
        s.target = {c.x, c.y, 0};
        const CameraSetting got = limited(s);
        EXPECT_FLOAT_EQ(got.target.x, c.kept_x) << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(got.target.y, c.kept_y) << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(got.target.z, 42.5f) << "the shown floor's height";
        EXPECT_FLOAT_EQ(got.distance, 500.0f) << "within the restaurant's 100 to 800";
    }
    CameraSetting s = centre();  // distance 1000, pitch 0.8
    EXPECT_FLOAT_EQ(limited(s).distance, 800.0f);
    EXPECT_FLOAT_EQ(limited(s).pitch, 0.8f);

    // The eye bounded: heading 0 puts it towards -x, left of x1.
    s.target = {600, 1000, 42.5f};
    s.heading = 0;
    s.distance = 500;
    camera_limit_values.bound_eye[0] = 1;
    const CameraSetting got = limited(s);
    EXPECT_NEAR(eye_of(got).x, 480, 0.05f);
}

TEST_F(CityCameraTest, FollowingLeavesDistanceAndHeightFree) {
    city_view.followed_unit_id = 3;
    CameraSetting s = centre();
    s.distance = 9000;
    s.target.z = 77;
    s.pitch = 0.1f;
    const CameraSetting got = limited(s);
    EXPECT_EQ(got.distance, 9000.0f);
    EXPECT_EQ(got.target.z, 77.0f);
    EXPECT_FLOAT_EQ(got.pitch, 0.3f) << "the pitch is still held";
}

TEST_F(CityCameraTest, EditorModesAndNoCityLeaveTheCameraFree) {
    CameraSetting wild = centre();
    wild.pitch = 0.05f;
    wild.distance = 20000;
    wild.target = {-5000, -5000, 300};
    for (int mode : {10, 20, 47}) {
        city_view.city_mode = mode;
        EXPECT_FALSE(camera_settings_differ(limited(wild), wild)) << "mode " << mode;
    }
    city_view.city_mode = 9;
    EXPECT_TRUE(camera_settings_differ(limited(wild), wild)) << "an interior mode is limited";
    city_view.city_mode = 0;
    city_view.set_city(0);
    wild.lens = 3;
    EXPECT_FALSE(camera_settings_differ(limited(wild), wild)) << "no city";
}

TEST_F(CityCameraTest, GoingToAnOccupierSearchesItsPointsAndHeadings) {
    camera_limit_values.bound_eye[1] = 1;
    settings.camera_transitions = 0;
    struct Case {
        const char* what;
        int16_t cell;
        uint8_t facing;
        bool search;
        float heading;
    };
    // A 2 x 2 plot seen from 1300: in the city's corner the eye lies beyond
    // x = 0 or y = 0 from pi/4 and 3 pi/4, but not from 5 pi/4.
    const Case cases[] = {
        {"search", 0, 0, true, 5 * pi / 4},
        {"search, facing 2", 0, 2, true, 3 * pi / 4 + pi / 2},
        {"no search: base + pi/4", 6, 6, false, pi / 4 + 3 * pi / 2},
        {"search, all in", 6, 4, true, pi / 4 + pi},
    };
    for (const Case& c : cases) {
        const int16_t id = occupier_array.add_empty_space(city_id, c.cell, c.cell, 2, 2, c.facing, 0);
        city_view.camera_go_to_occupier(id, true, c.search);
        const CameraSetting got = city_view.get_camera_setting();
        const float middle = float(c.cell) * 256 + 256;
        EXPECT_FLOAT_EQ(got.target.x, middle) << c.what;
        EXPECT_FLOAT_EQ(got.target.y, middle) << c.what;
        EXPECT_FLOAT_EQ(got.heading, wrap_angle(c.heading)) << c.what;
        EXPECT_FLOAT_EQ(got.pitch, 0.7853982f) << c.what;
        EXPECT_FLOAT_EQ(got.distance, 1300.0f) << c.what;
        occupier_array.remove(id);
    }

    // Without search the one try is limited: from pi/4 the eye lies 394
    // beyond both planes, so the target moves back by the planes' values.
    int16_t id = occupier_array.add_empty_space(city_id, 0, 0, 2, 2, 0, 0);
    city_view.camera_go_to_occupier(id, true, false);
    EXPECT_NEAR(eye_of(city_view.get_camera_setting()).x, 0, 0.1f);
    EXPECT_NEAR(eye_of(city_view.get_camera_setting()).y, 394, 0.1f)
        << "the y plane's value is twice the distance";
    EXPECT_FLOAT_EQ(city_view.get_camera_setting().heading, pi / 4);

    // Nothing found: the last candidate, the corner (x1, y2) from 7 pi/4, limited.
    camera_limit_values.max_distance[1] = 500;  // every candidate's 1300 is cut
    city_view.camera_go_to_occupier(id, true, true);
    const CameraSetting last = city_view.get_camera_setting();
    EXPECT_FLOAT_EQ(last.distance, 500.0f);
    EXPECT_FLOAT_EQ(last.heading, wrap_angle(7 * pi / 4));
    EXPECT_FLOAT_EQ(last.target.y, 512.0f);
    EXPECT_NEAR(eye_of(last).x, 0, 0.1f) << "x1 = 0 moved until the eye is inside";
    occupier_array.remove(id);

    // An odd facing moves nothing; a restaurant in the view is seen from 600.
    id = occupier_array.add_empty_space(city_id, 4, 4, 2, 2, 3, 0);
    const CameraSetting before = city_view.get_camera_setting();
    city_view.camera_go_to_occupier(id, true, false);
    EXPECT_FALSE(camera_settings_differ(city_view.get_camera_setting(), before));
    occupier_array.remove(id);
}

TEST_F(CityCameraTest, GoingToAnOccupierWithTransitionsMovesTowardsIt) {
    const int16_t id = occupier_array.add_empty_space(city_id, 4, 4, 3, 1, 0, 0);
    const CameraSetting before = city_view.get_camera_setting();
    city_view.camera_go_to_occupier(id, false, false);
    EXPECT_TRUE(city_view.is_camera_moving());
    EXPECT_EQ(city_view.camera.duration, 2500);
    EXPECT_FALSE(camera_settings_differ(city_view.get_camera_setting(), before)) << "nothing at once";
    EXPECT_FLOAT_EQ(city_view.camera.to.target.x, 4 * 256 + 384);
    EXPECT_FLOAT_EQ(city_view.camera.to.distance, 650.0f * 3);
}

TEST_F(CityCameraTest, MovingToAPointTheWholeCityOrTheDefaultCamera) {
    city_view.move_camera_to(-900, 700, true);
    CameraSetting s = city_view.get_camera_setting();
    EXPECT_EQ(s.target.x, 0.0f) << "limited";
    EXPECT_EQ(s.target.y, 700.0f);
    EXPECT_EQ(s.heading, centre().heading);
    EXPECT_EQ(s.distance, centre().distance);

    city_view.view_whole_city(true);
    s = city_view.get_camera_setting();
    EXPECT_EQ(s.target.x, 16 * 128.0f);
    EXPECT_EQ(s.target.y, 12 * 128.0f);
    EXPECT_FLOAT_EQ(s.heading, pi);
    EXPECT_FLOAT_EQ(s.pitch, 1.4f) << "pi/2 held to the exterior's most";
    EXPECT_EQ(s.distance, 4000.0f) << "10000 held too";

    city_view.default_camera = centre();
    city_view.default_camera.distance = 50;
    city_view.apply_camera_setting(false);
    EXPECT_TRUE(city_view.is_camera_moving());
    EXPECT_EQ(city_view.camera.to.distance, 300.0f);
    EXPECT_EQ(city_view.camera.from.distance, 4000.0f) << "from the view's present setting";
}

// ---- following and going to units ----

class UnitCameraTest : public CityCameraTest {
  protected:
    void TearDown() override {
        unit_array.clear();
        CityCameraTest::TearDown();
    }
    // A person of the restaurant on storey n at cell (x, y).
    static Unit* add_unit(Firm* firm, int storey, int16_t x, int16_t y, uint8_t direction) {
        Unit* u = unit_array.add(Unit::kind_none, false);
        u->firm_occupier = firm->id;
        u->floor_id = firm->get_floor(storey)->id;
        u->pos_x = float(x * Unit::cell_size);
        u->pos_y = float(y * Unit::cell_size);
        u->direction = direction;
        return u;
    }
    static Vector3 point_of(Unit* u) {
        Vector3 p{};
        EXPECT_TRUE(unit_camera_point(*u, 1, &p));
        return p;
    }
};

TEST_F(UnitCameraTest, FollowingAUnitSetsTheCameraEachFrameWithoutATransition) {
    EXPECT_EQ(city_view.camera_follow_unit(0, 300, 0.5f), 0);
    EXPECT_EQ(city_view.followed_unit_id, 0);
    EXPECT_EQ(city_view.camera_follow_unit(99, 300, 0.5f), 0) << "no such unit";
    EXPECT_EQ(city_view.followed_unit_id, 0);

    Firm* firm = add_firm(8, 3, 0, rest_3x2, 2, 1, 0);
    Unit* u = add_unit(firm, 2, 10, 12, 0);
    EXPECT_EQ(city_view.camera_follow_unit(u->unit_number, 300, 0.5f), 0) << "the exterior shows no floor";
    EXPECT_EQ(city_view.followed_unit_id, u->unit_number) << "but it stays followed";

    show_restaurant();
    EXPECT_EQ(city_view.camera_follow_unit(u->unit_number, 300, 0.5f), 1);
    EXPECT_EQ(city_view.floor_id, u->floor_id) << "the unit's floor is entered";
    EXPECT_EQ(city_view.get_firm(), firm);

    EXPECT_EQ(city_view.camera_follow_unit(u->unit_number, 300, 0.5f), 1);
    const CameraSetting s = city_view.get_camera_setting();
    const Vector3 p = point_of(u);
    EXPECT_FLOAT_EQ(s.target.x, p.x);
    EXPECT_FLOAT_EQ(s.target.y, p.y);
    EXPECT_FLOAT_EQ(s.target.z, p.z + 36);
    EXPECT_EQ(s.pitch, 0.5f);
    EXPECT_EQ(s.distance, 300.0f);
    EXPECT_EQ(s.heading, centre().heading) << "kept";
    EXPECT_FALSE(city_view.is_camera_moving());

    EXPECT_EQ(city_view.release_camera_follow(true), 1);
    EXPECT_EQ(city_view.followed_unit_id, u->unit_number) << "kept";
    city_view.release_camera_follow(false);
    EXPECT_EQ(city_view.followed_unit_id, 0);
    EXPECT_EQ(city_view.follow_distance, 200.0f);
}

TEST_F(UnitCameraTest, GoingToAUnitLooksFromAheadOfIt) {
    struct Case {
        uint8_t building_facing, direction;
        float offset, heading;
    };
    // direction x pi/128 + the building's heading + offset + pi/2, wrapped.
    const Case cases[] = {
        {0, 0, 0, pi / 2},
        {0, 64, 0, pi},
        {0, 128, 0.5f, -pi / 2 + 0.5f},
        {2, 64, 0, wrap_angle(pi + pi / 2)},
        {4, 0, -1, wrap_angle(pi / 2 + pi - 1)},
    };
    for (const Case& c : cases) {
        Firm* firm = add_firm(8, 3, c.building_facing, rest_3x2, 1, 1, 0);
        Unit* u = add_unit(firm, 1, 4, 6, c.direction);
        city_view.camera_go_to_unit(u->unit_number, c.offset, 0.3f, 250, 0, 0, 0, 20, 0);
        const CameraSetting s = city_view.get_camera_setting();
        EXPECT_NEAR(s.heading, c.heading, 1e-5) << int(c.building_facing) << " " << int(c.direction);
        EXPECT_FLOAT_EQ(s.target.z, point_of(u).z + 20);
        EXPECT_EQ(s.distance, 250.0f);
        EXPECT_EQ(s.pitch, 0.3f);
        EXPECT_FALSE(city_view.is_camera_moving()) << "duration 0: at once";
        unit_array.clear();
        occupier_array.remove(firm->id);
    }
    // With a duration the camera moves there.
    Firm* firm = add_firm(8, 3, 0, rest_3x2, 1, 1, 0);
    Unit* u = add_unit(firm, 1, 4, 6, 0);
    city_view.camera_go_to_unit(u->unit_number, 0, 0.3f, 250, 1500, 0.1f, 0.2f, 0, 1);
    EXPECT_TRUE(city_view.is_camera_moving());
    EXPECT_EQ(city_view.camera.duration, 1500);
    EXPECT_EQ(city_view.camera.accel_part, 0.1f);
    EXPECT_EQ(city_view.camera.decel_part, 0.2f);
    EXPECT_FLOAT_EQ(city_view.camera.to.target.x, point_of(u).x);
}

TEST_F(UnitCameraTest, LookingFromAnEyeAtATarget) {
    city_view.camera_look_from({100, 100, 0}, {100, -200, 400}, 0, 0, 0);
    const CameraSetting s = city_view.get_camera_setting();
    EXPECT_FLOAT_EQ(s.heading, pi / 2);
    EXPECT_FLOAT_EQ(s.pitch, std::atan2(400.0f, 300.0f));
    EXPECT_FLOAT_EQ(s.distance, 500.0f);
    EXPECT_FLOAT_EQ(s.target.y, 100.0f);
}

// ---- mouse camera ----

class MouseCameraTest : public CityCameraTest {
  protected:
    void SetUp() override {
        CityCameraTest::SetUp();
        MouseCameraValues& v = mouse_camera_values;
        for (int e = 0; e < 2; ++e)
            for (int f = 0; f < 2; ++f) {
                v.scroll_factor[e][f] = 10;
                v.scroll_distance_power[e][f] = 0;  // distance ^ 0 = 1
            }
        for (int f = 0; f < 2; ++f) {
            v.wheel_zoom[f] = 1;
            v.drag_zoom[f] = 2;
            v.heading_factor[f] = 0.001f;
            v.pitch_factor[f] = 0.001f;
        }
    }
    // Which of the three the frame's input moved.
    struct Moved {
        bool scroll, zoom, rotate;
    };
    static Moved run_each() {
        Moved m{};
        for (auto [op, flag] : {std::pair{0, &m.scroll}, {1, &m.zoom}, {2, &m.rotate}}) {
            city_view.camera = Camera();
            city_view.camera.init();
            if (op == 0) city_view.process_mouse_scroll(false);
            if (op == 1) city_view.process_mouse_zoom();
            if (op == 2) city_view.process_mouse_rotate();
            *flag = city_view.is_camera_moving();
        }
        return m;
    }
    static void drag_right(int from_x, int from_y) {
        mouse.right_held = 1;
        mouse.tracks[1].press_x = from_x;
        mouse.tracks[1].press_y = from_y;
        mouse.tracks[1].press_time = 4000;
    }
};

TEST_F(MouseCameraTest, ModifiersAndButtonsChooseTheStep) {
    struct Case {
        const char* what;
        uint16_t modifiers;
        int left, right;
        int dz;
        Moved moved;
    };
    const Case cases[] = {
        {"right drag turns", 0, 0, 1, 0, {false, false, true}},
        {"Shift + right drag zooms only", Mouse::mod_left_shift, 0, 1, 0, {false, true, false}},
        {"right Shift too", Mouse::mod_right_shift, 0, 1, 0, {false, true, false}},
        {"both buttons scroll, no turn", 0, 1, 1, 0, {true, false, false}},
        {"Shift stops the scroll drag", Mouse::mod_left_shift, 1, 1, 0, {false, true, false}},
        {"Ctrl stops all", Mouse::mod_left_ctrl, 1, 1, 120, {false, false, false}},
        {"Alt stops all", Mouse::mod_right_alt, 0, 1, 120, {false, false, false}},
        {"the wheel zooms", 0, 0, 0, 120, {false, true, false}},
        {"not with Shift", Mouse::mod_left_shift, 0, 0, 120, {false, false, false}},
    };
    for (const Case& c : cases) {
        reset_mouse();
        mouse.modifiers = c.modifiers;
        if (c.right) drag_right(350, 250);
        mouse.left_held = c.left;
        mouse.tracks[0] = {330, 260, 0, 0, 1, 3000, 0};
        mouse.dz = c.dz;
        const Moved m = run_each();
        EXPECT_EQ(m.scroll, c.moved.scroll) << c.what;
        EXPECT_EQ(m.zoom, c.moved.zoom) << c.what;
        EXPECT_EQ(m.rotate, c.moved.rotate) << c.what;
    }
}

TEST_F(MouseCameraTest, AWheelTurnAgainstTheLastFramesIsIgnored) {
    struct Case {
        int dz, previous;
        bool zooms;
        float distance;  // 1000 - 5 x 0.2 x dz x 1
    };
    const Case cases[] = {{120, -120, false, 0},
                          {-120, 120, false, 0},
                          {120, 0, true, 880},
                          {120, 120, true, 880},
                          {-240, -120, true, 1240}};
    for (const Case& c : cases) {
        city_view.camera = Camera();
        city_view.camera.init();
        mouse.dz = c.dz;
        mouse.previous_dz = c.previous;
        city_view.process_mouse_zoom();
        EXPECT_EQ(city_view.is_camera_moving(), c.zooms) << c.dz << " after " << c.previous;
        if (c.zooms) {
            EXPECT_FLOAT_EQ(city_view.camera.to.distance, c.distance) << c.dz;
        }
    }
    // A screen that takes the wheel keeps it.
    city_view.camera.init();
    mouse.dz = 120;
    mouse.previous_dz = 0;
    report_panel.show();
    city_view.process_mouse_zoom();
    report_panel.hide();
    EXPECT_FALSE(city_view.is_camera_moving());
}

TEST_F(MouseCameraTest, EdgeScrollingInTheTopLeftCornerGoesDiagonally) {
    mouse.x = 0;
    mouse.y = 1;
    city_view.process_mouse_scroll(false);
    CameraSetting expected = centre();
    expected.move_relative(-10, -10);  // (-1 x 10 + 0) x 5 x 0.2 each
    ASSERT_TRUE(city_view.is_camera_moving());
    EXPECT_FLOAT_EQ(city_view.camera.to.target.x, expected.target.x);
    EXPECT_FLOAT_EQ(city_view.camera.to.target.y, expected.target.y);
    EXPECT_EQ(city_view.camera.duration, 100);
    EXPECT_EQ(city_view.camera.decel_part, 0.5f);
    EXPECT_EQ(city_view.camera.accel_part, 0.0f);

    // The first frame counts as time factor 1 whatever the power; later
    // frames raise the scrolling time to it.
    mouse_camera_values.scroll_time_power[1][1] = 0.5f;
    sys.now += 400;  // 20 ^ 0.5 ...
    city_view.camera.init();
    main_view.set_camera(centre());
    city_view.process_mouse_scroll(false);
    expected = centre();
    expected.move_relative(-200, -200);  // 10 x 400 ^ 0.5 = 200
    EXPECT_NEAR(city_view.camera.to.target.x, expected.target.x, 0.01f);

    // No input: the scrolling time starts again.
    reset_mouse();
    city_view.process_mouse_scroll(false);
    mouse.x = 799;  // the right edge, screen width - 1
    sys.now += 400;
    city_view.camera.init();
    main_view.set_camera(centre());
    city_view.process_mouse_scroll(false);
    expected = centre();
    expected.move_relative(10, 0);
    EXPECT_NEAR(city_view.camera.to.target.x, expected.target.x, 0.01f);
}

TEST_F(MouseCameraTest, ArrowKeysScrollUnlessIgnored) {
    mouse.arrows = Mouse::arrow_down | Mouse::arrow_right;
    city_view.process_mouse_scroll(true);
    EXPECT_FALSE(city_view.is_camera_moving()) << "a text box has the keys";
    city_view.process_mouse_scroll(false);
    CameraSetting expected = centre();
    expected.move_relative(10, 10);
    EXPECT_FLOAT_EQ(city_view.camera.to.target.x, expected.target.x);
    EXPECT_FLOAT_EQ(city_view.camera.to.target.y, expected.target.y);
}

TEST_F(MouseCameraTest, CameraSpeedZeroMovesNothing) {
    settings.scroll_speed = 0;
    mouse_camera_values.scroll_term[1][1] = 3;
    mouse_camera_values.scroll_term[0][1] = 3;
    city_view.camera.to = centre();  // the last step went here
    mouse.x = 0;
    mouse.dz = 120;
    drag_right(100, 100);
    mouse.left_held = 1;
    city_view.process_mouse_scroll(false);
    city_view.process_mouse_zoom();
    mouse.left_held = 0;
    city_view.process_mouse_rotate();
    EXPECT_FALSE(city_view.is_camera_moving());
}

TEST_F(MouseCameraTest, ATurnIsCappedAt170Degrees) {
    mouse_camera_values.heading_factor[1] = 1;
    drag_right(0, 300);  // 400 pixels x 1 x 5 x 0.2 = 400 radians
    city_view.process_mouse_rotate();
    EXPECT_FLOAT_EQ(city_view.camera.to.heading, wrap_angle(0.5f + 2.9670597f));
    EXPECT_FLOAT_EQ(city_view.camera.to.pitch, 0.8f);
}

TEST_F(MouseCameraTest, AStepIntoACameraBoxFromOutsideIsRefused) {
    // The top edge moves the target 50 forward; a box holds the eye of that
    // step but not the present eye.
    mouse_camera_values.scroll_factor[1][1] = 50;
    CameraSetting step = centre();
    step.move_relative(0, -50);
    const Vector3 eye = eye_of(centre()), next = eye_of(step);
    city_box_array.add_box(city_id, {next.x - 10, next.y - 10, 0, next.x + 10, next.y + 10, 2000});
    ASSERT_EQ(city->find_city_box_at(&eye.x), nullptr);
    mouse.y = 0;
    city_view.process_mouse_scroll(false);
    EXPECT_FALSE(city_view.is_camera_moving()) << "refused";
    mouse.y = 599;  // the other way is free
    city_view.process_mouse_scroll(false);
    EXPECT_TRUE(city_view.is_camera_moving());

    // From inside a box the camera moves freely, into another one too.
    city_box_array.add_box(city_id, {eye.x - 10, eye.y - 10, 0, eye.x + 10, eye.y + 10, 2000});
    city_view.camera.init();
    mouse.y = 0;
    city_view.process_mouse_scroll(false);
    EXPECT_TRUE(city_view.is_camera_moving());
}

TEST_F(MouseCameraTest, TheInputStepRunsTheTransitionThenTheMouseCamera) {
    // A right drag turns; the left button added makes it a scroll drag.
    struct Case {
        const char* what;
        bool follow, input, menu, left;
        bool moves;
    };
    const Case cases[] = {
        {"turns", false, true, false, false, true},
        {"turns while following", true, true, false, false, true},
        {"scrolls", false, true, false, true, true},
        {"no scroll while following", true, true, false, true, false},
        {"input off", false, false, false, false, false},
        {"under the main menu", false, true, true, false, false},
    };
    Firm* firm = add_firm(8, 3, 0, rest_3x2, 1, 1, 0);
    Unit* u = unit_array.add(Unit::kind_none, false);
    u->floor_id = firm->get_floor(1)->id;
    for (const Case& c : cases) {
        city_view = CityView();
        city_view.set_city(city_id);
        city_view.input_enabled = c.input;
        if (c.follow) {
            city_view.floor_id = u->floor_id;  // the unit's floor is shown
            city_view.followed_unit_id = int16_t(u->unit_number);
        }
        if (c.menu) main_menu.show();
        reset_mouse();
        drag_right(300, 300);
        mouse.left_held = c.left;
        city_view.detect_camera(false);
        main_menu.hide();
        EXPECT_EQ(city_view.is_camera_moving(), c.moves) << c.what;
    }
    unit_array.clear();

    // The running transition moves the view's camera.
    city_view = CityView();
    CameraSetting to = centre();
    to.distance = 2000;
    city_view.camera.start_transition(centre(), to);
    reset_mouse();
    sys.now += 5000;
    city_view.detect_camera(false);
    EXPECT_EQ(main_view.camera.distance, 2000.0f);
}

TEST_F(MouseCameraTest, AStepToTheSettingAlreadyHeadedForStartsNothingNew) {
    mouse.x = 0;
    city_view.process_mouse_scroll(false);
    ASSERT_TRUE(city_view.is_camera_moving());
    const uint32_t started = city_view.camera.start_time;
    sys.now += 50;
    city_view.process_mouse_scroll(false);  // the same step from the same view setting
    EXPECT_EQ(city_view.camera.start_time, started);
}

}  // namespace
