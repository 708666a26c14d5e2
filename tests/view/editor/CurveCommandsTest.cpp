// The curve, city box, boundary plane and actor-kind commands of the city
// view through a scripted host: the Bezier join (an exact end only), the
// deletes with and without a question, the tools' settings, the boxes
// removed, planes added facing the view and deleted with the selection
// kept in range, and the kind groups hidden and shown.
#include "EditorToolFixture.h"
#include "ScriptedHost.h"
#include "city/CityBoxArray.h"
#include "engine/model/Actor.h"
#include "interior/placeview/PlaceView.h"
#include "shell/window/Settings.h"
#include "view/CurveArray.h"
#include "view/editor/CityCommands.h"
#include "view/editor/EditorSettings.h"

namespace {

using namespace editor_test;

class CurveCommandsTest : public EditorToolFixture {
  protected:
    CurveCommandsTest() : EditorToolFixture(city_view) {}
    void SetUp() override {
        EditorToolFixture::SetUp();
        city_edit_menu.set_host(&host);
    }
    void TearDown() override {
        city_edit_menu.set_host(nullptr);
        curve_array.clear();
        city_box_array.deinit();
        for (int kind = 0; kind < 40; ++kind) set_actor_kind_visible(kind, true);
        EditorToolFixture::TearDown();
    }
    static EditMenuItem item(int32_t selector, const char* label = "") {
        return EditMenuItem(label, "", "", selector, "", nullptr, nullptr);
    }
    BezierCurve* bezier(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
        return curve_array.get(curve_array.add_bezier(a, b, c, d, view.city_id, 0))->as_bezier();
    }
    ScriptedHost host;
};

void expect_point(const Vector3& p, float x, float y, float z) {
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, y);
    EXPECT_FLOAT_EQ(p.z, z);
}

TEST_F(CurveCommandsTest, TheJoinMovesASelectedJointOntoTheLineOfItsControls) {
    // R ends at (100, 0, 0) where P starts; R's second control at (0, 0, 0)
    // and P's first at (200, 100, 0): the joint goes to the foot of (100,
    // 0, 0) on that line, (80, 40, 0).
    BezierCurve* r = bezier({-300, 0, 0}, {-200, 0, 0}, {0, 0, 0}, {100, 0, 0});
    BezierCurve* p = bezier({100, 0, 0}, {200, 100, 0}, {300, 100, 0}, {400, 100, 0});
    // A third ends a hair away from P's end: not joined.
    BezierCurve* q = bezier({400, 100.001f, 0}, {500, 300, 0}, {600, 300, 0}, {700, 300, 0});
    p->start.selected = 1;
    p->end.selected = 1;
    auto menu_item = item(0);
    join_bezier_curves(&menu_item);
    expect_point(p->start.position, 80, 40, 0);
    expect_point(r->end.position, 80, 40, 0);
    expect_point(p->point_at(0), 80, 40, 0);
    expect_point(r->point_at(1), 80, 40, 0);
    expect_point(p->end.position, 400, 100, 0);
    expect_point(q->start.position, 400, 100.001f, 0);

    // Without a selected end nothing moves.
    BezierCurve* s = bezier({700, 300, 0}, {800, 0, 0}, {900, 0, 0}, {1000, 0, 0});
    join_bezier_curves(&menu_item);
    expect_point(s->start.position, 700, 300, 0);
    expect_point(q->end.position, 700, 300, 0);
}

TEST_F(CurveCommandsTest, DeletesAndSelections) {
    auto menu_item = item(0);
    delete_all_curves(&menu_item);
    EXPECT_TRUE(host.questions.empty()) << "no curve, no question";

    const int16_t a = curve_array.add_line({0, 0, 0}, {100, 0, 0}, view.city_id, 0);
    const int16_t b = curve_array.add_line({0, 100, 0}, {100, 100, 0}, view.city_id, 0);
    curve_array.get(b)->end.selected = 1;
    delete_selected_curves(&menu_item);
    EXPECT_EQ(city->get_curve_count(), 1);
    EXPECT_NE(curve_array.get(a), nullptr);

    select_all_curve_points(&menu_item);
    EXPECT_TRUE(curve_array.get(a)->start.selected && curve_array.get(a)->end.selected);
    toggle_curve_points(&menu_item);
    EXPECT_FALSE(curve_array.get(a)->any_selected());
    reverse_all_curves(&menu_item);
    expect_point(curve_array.get(a)->start.position, 100, 0, 0);

    view.edit_curve_count = 2;
    host.yes_no = {0};
    delete_all_curves(&menu_item);
    EXPECT_EQ(city->get_curve_count(), 1);
    EXPECT_EQ(view.edit_curve_count, 2);
    host.yes_no = {1};
    delete_all_curves(&menu_item);
    EXPECT_EQ(host.questions.back(), "Do you want to delete all the curves?");
    EXPECT_EQ(city->get_curve_count(), 0);
    EXPECT_EQ(view.edit_curve_count, 0);
}

TEST_F(CurveCommandsTest, ToolSettings) {
    auto bezier_kind = item(0x101);
    start_curve_drawing(&bezier_kind);
    EXPECT_EQ(view.edit_curve_kind, 1) << "the selector's low byte";
    EXPECT_EQ(view.city_mode, 27);
    auto plane = item(3), snap = item(2);
    set_curve_drag_plane(&plane);
    set_curve_snap(&snap);
    EXPECT_EQ(view.edit_curve_axis, 3);
    EXPECT_EQ(view.edit_curve_snap, 2);
    start_curve_editing(&plane);
    EXPECT_EQ(view.edit_curve_axis, 1);
    EXPECT_EQ(view.edit_curve_snap, 0);
    EXPECT_EQ(view.city_mode, 28);
    view.edit_curve_count = 1;
    discard_curve_points(&plane);
    EXPECT_EQ(view.edit_curve_count, 0);
}

TEST_F(CurveCommandsTest, CityBoxesRemoved) {
    const CityBoxBounds b = {0, 0, 0, 10, 10, 10};
    const int16_t first = city_box_array.add_box(view.city_id, b);
    const int16_t second = city_box_array.add_box(view.city_id, b);
    city_box_array.add_box(view.city_id, b);
    city_box_array.get(second)->selected = 1;
    auto menu_item = item(0);
    delete_selected_city_boxes(&menu_item);
    EXPECT_EQ(city->get_city_box_count(), 2);
    EXPECT_EQ(city_box_array.get(second), nullptr);
    EXPECT_NE(city_box_array.get(first), nullptr);
    delete_all_city_boxes(&menu_item);
    EXPECT_EQ(city->get_city_box_count(), 0);
}

TEST_F(CurveCommandsTest, BoundaryPlanesAddedAndDeleted) {
    const int planes_before = city->get_boundary_plane_count();
    settings.screen_width = 640, settings.screen_height = 480;
    auto menu_item = item(0);
    add_boundary_plane(&menu_item);
    ASSERT_EQ(city->get_boundary_plane_count(), planes_before + 1);
    EXPECT_EQ(view.edit_plane, planes_before + 1);
    EXPECT_EQ(host.messages.back(), "A new boundary plane is created.");
    // The camera looks straight down on the centre: the plane faces down
    // through the ground at height 0.
    const BoundaryPlane* p = city->get_boundary_plane(planes_before + 1);
    EXPECT_NEAR(p->a, 0, 1e-4);
    EXPECT_NEAR(p->b, 0, 1e-4);
    EXPECT_NEAR(p->c, -1, 1e-4);
    EXPECT_NEAR(p->d, 0, 1e-2);

    while (city->get_boundary_plane_count() > 0) city->remove_boundary_plane(1);
    for (int i = 0; i < 3; ++i) city->add_boundary_plane(BoundaryPlane{1, 0, 0, float(-i)});
    view.edit_plane = 3;
    host.messages.clear();
    delete_boundary_plane(&menu_item);
    EXPECT_EQ(city->get_boundary_plane_count(), 2);
    EXPECT_EQ(view.edit_plane, 2);
    EXPECT_EQ(city->get_boundary_plane(2)->d, -1.0f) << "the third went";
    view.edit_plane = 1;
    delete_boundary_plane(&menu_item);
    EXPECT_EQ(view.edit_plane, 1);
    EXPECT_EQ(city->get_boundary_plane(1)->d, -1.0f);
    delete_boundary_plane(&menu_item);
    EXPECT_EQ(view.edit_plane, 0);
    delete_boundary_plane(&menu_item);  // none selected: nothing
    EXPECT_EQ(host.messages, std::vector<std::string>(3, "The selected boundary plane is deleted."));
}

TEST_F(CurveCommandsTest, ActorKindGroupsHiddenAndShown) {
    auto people = item(16, "People");
    toggle_actor_kinds(&people);
    for (int kind = 16; kind <= 25; ++kind) EXPECT_FALSE(actor_kind_visible(kind)) << kind;
    EXPECT_TRUE(actor_kind_visible(15));
    EXPECT_TRUE(actor_kind_visible(26));
    EXPECT_EQ(host.messages.back(), "People hidden");
    // The group follows its first kind.
    set_actor_kind_visible(17, true);
    toggle_actor_kinds(&people);
    for (int kind = 16; kind <= 25; ++kind) EXPECT_TRUE(actor_kind_visible(kind)) << kind;
    EXPECT_EQ(host.messages.back(), "People shown");

    auto none = item(3, "Nothing");
    toggle_actor_kinds(&none);
    EXPECT_TRUE(actor_kind_visible(3));
    EXPECT_EQ(host.messages.size(), 2u);
    auto pair = item(14, "Places");
    toggle_actor_kinds(&pair);
    EXPECT_FALSE(actor_kind_visible(14));
    EXPECT_FALSE(actor_kind_visible(15));
    EXPECT_TRUE(actor_kind_visible(13));
}

}  // namespace

namespace {

TEST(PlaceCurveCommandsTest, ToolSettingsGoToThePlaceView) {
    PlaceEditMembers members;
    set_place_edit_members(&members);
    const uint8_t mode = place_view.mode.get();
    EditMenuItem bezier("", "", "", 1, "", nullptr, nullptr), plane("", "", "", 2, "", nullptr, nullptr);
    place_start_curve_drawing(&bezier);
    EXPECT_EQ(members.edit_curve_kind, 1);
    EXPECT_EQ(place_view.mode.get(), 19);
    place_set_curve_drag_plane(&plane);
    place_set_curve_snap(&bezier);
    EXPECT_EQ(members.edit_curve_axis, 2);
    EXPECT_EQ(members.edit_curve_snap, 1);
    place_start_curve_editing(&plane);
    EXPECT_EQ(members.edit_curve_axis, 1);
    EXPECT_EQ(members.edit_curve_snap, 0);
    EXPECT_EQ(place_view.mode.get(), 20);
    members.edit_curve_count = 3;
    place_discard_curve_points(&plane);
    EXPECT_EQ(members.edit_curve_count, 0);
    // Without a shown place the list commands do nothing.
    place_delete_all_curves(&plane);
    place_join_bezier_curves(&plane);
    place_view.mode.set(mode);
    set_place_edit_members(nullptr);
}

}  // namespace
