// The browsing modes: a double click on a restaurant (the shown one, the
// player's, a rival's) and on a place building (closed, registration open,
// open with the player's chef), and inside a double click on a person or an
// item, a single click on a room.
#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "city/buildings/PlaceBui.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/staff/Staff.h"
#include "system/Sys.h"
#include "unit/people/UnitChef.h"

namespace {

using namespace tool_test;

class SelectTools : public ToolFixture {
  protected:
    void TearDown() override {
        place_view.open_place(0);
        for (Screen* s : {static_cast<Screen*>(&cook_cont_reg_panel), static_cast<Screen*>(&chef_panel),
                          static_cast<Screen*>(&item_detail_panel)})
            s->hide();
        ToolFixture::TearDown();
    }
    // An actor of the owner over the middle of the storey, where the
    // double click lands.
    Actor* under_mouse(int kind, void* owner) {
        Actor* a = BaseView::actor_list.get(BaseView::actor_list.add(quad, false));
        a->set_owner(kind, owner);
        Vector3 p = world_of(24, 16);
        p.z += 50;
        a->set_position(p);
        ground_sector()->add_actor(a);
        EXPECT_TRUE(a->update_visibility(&camera, 1));
        return a;
    }
};

TEST_F(SelectTools, ADoubleClickOnARestaurantEntersOnlyThePlayersAndLooksAtAnyOther) {
    Firm* rival = add_firm(8, 6, 0, building_test::rest_3x2, 2, 2, 0);
    ASSERT_NE(rival, nullptr);
    ASSERT_NE(rival->get_group_id(), 1);
    ASSERT_EQ(firm->get_group_id(), 1);
    struct Case {
        const char* what;
        Firm* clicked;
        int16_t shown;  // the view's occupier before
        bool enters, camera_moves;
    };
    const Case cases[] = {
        {"the shown restaurant", firm, firm->id, false, false},
        {"the player's restaurant", firm, 0, true, true},
        {"a rival's restaurant", rival, 0, false, true},
    };
    const CameraSetting top = view.get_camera_setting();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.camera.end_transition();
        view.set_camera_setting(top);
        camera.update_matrices();
        view.set_mode(0);
        view.occupier_id = c.shown;
        view.floor_id = 0;
        // Entering a storey frees the sectors and their actors: keep the number.
        const int32_t clicked =
            under_mouse(BaseView::kind_building_upgrade, static_cast<Building*>(c.clicked))
                ->get_list_number();
        double_click(24, 16);
        view.detect_city_mode();
        EXPECT_EQ(view.floor_id != 0, c.enters);
        if (c.enters) {
            EXPECT_EQ(view.get_firm(), firm);
        }
        EXPECT_EQ(view.is_camera_moving(), c.camera_moves);
        view.clear_actor_link(clicked);
    }
}

TEST_F(SelectTools, APlaceTripNeedsAnOpenPlaceAndNoRegistration) {
    PlaceBui building;
    building.init(city_id, 12, 8, 0, 0);
    Place* place = building.create_place(10, 10);
    ASSERT_NE(place, nullptr);
    const int16_t chef_id = unit_array.add_unit(2);
    ASSERT_NE(chef_id, 0);
    UnitChef* chef = unit_array.get(chef_id)->as_chef();
    ASSERT_NE(chef, nullptr);
    chef->set_main_character(1);
    view.set_mode(0);
    const struct {
        const char* what;
        bool open, registration;
        bool trip;
    } cases[] = {{"a closed place", false, false, false},
                 {"the registration panel shown", true, true, false},
                 {"an open place", true, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        place->open_flag = c.open ? 1 : 0;
        if (c.registration)
            cook_cont_reg_panel.show();
        else
            cook_cont_reg_panel.hide();
        view.flight = CameraFlight{};
        view.input_enabled = 1;
        const int32_t clicked = under_mouse(BaseView::kind_place_building, &building)->get_list_number();
        double_click(24, 16);
        view.detect_city_mode();
        EXPECT_EQ(view.flight.target, place) << "the target is kept in every case";
        EXPECT_EQ(view.flight.pending, c.trip ? 1 : 0);
        EXPECT_EQ(view.input_enabled, c.trip ? 0 : 1);
        if (c.trip) {
            EXPECT_EQ(view.flight.start_time, sys.now);
            EXPECT_EQ(place_view.get_place(), place);
            EXPECT_EQ(buy_ingredients_panel.buyer_unit, chef_id);
        }
        view.clear_actor_link(clicked);
    }
}

TEST_F(SelectTools, InsideADoubleClickOpensTheStaffPanelAndASingleClickSelectsTheRoom) {
    const int16_t room_id = ground->add_room(interior_test::cafe, 20, 12, 28, 20, 0);
    view.set_mode(1);
    const int16_t staff = ground->add_unit(2, 24, 16, {}, 0, 0);
    ASSERT_NE(staff, 0);
    const int32_t clicked = under_mouse(BaseView::kind_unit_body, unit_array.get(staff))->get_list_number();
    double_click(24, 16);
    view.detect_interior_mode();
    EXPECT_TRUE(chef_panel.is_shown());
    EXPECT_EQ(chef_panel.selected_chef, staff);
    EXPECT_EQ(chef_panel.person_kind, ChefIn::kind_chef) << "a chef's view";
    EXPECT_EQ(chef_panel.selected_chef_pos, firm->get_staff_count());
    view.clear_actor_link(clicked);

    move_to(24, 16);
    event(InputEventType::LeftPress, 0, 1);
    view.detect_interior_mode();
    EXPECT_EQ(view.room_id, room_id);
    move_to(40, 28);
    event(InputEventType::LeftPress, 0, 1);
    view.detect_interior_mode();
    EXPECT_EQ(view.room_id, 0);
}

}  // namespace
