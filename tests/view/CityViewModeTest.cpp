// The city view's life cycle and modes: init's clip planes and processor
// test, deactivate with and without force, and set_mode's clip planes by
// class and the tools' state kept on entering and restored on leaving.
#include <gtest/gtest.h>

#include <cstring>

#include "city/BuildingFixture.h"
#include "core/data/GamePlayRes.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "game/tables/CameraConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/rooms/RoomArray.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace {

using namespace building_test;

int slow_cpu() {
    return 999;
}
int fast_cpu() {
    return 1000;
}

class CityViewModeTest : public BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        static const char text[] =
            "{CITYV_3D}\r\n[nearclip]10\r\n[far_clip]14000\r\n[eearclip]5\r\n[ear_clip]30000\r\n";
        if (!game_play_res.find_category("CITYV_3D"))
            game_play_res.parse_text(text, uint32_t(std::strlen(text)));
        // The activation starts the economy.
        static const char economy_text[] = "{ECONOMY}\r\n[DEFLI]6\r\n[MAXDI]2\r\n";
        if (!game_play_res.find_category("ECONOMY"))
            game_play_res.parse_text(economy_text, uint32_t(std::strlen(economy_text)));
        load_city_clip_values();
        city_view = CityView();
        city_view.set_city(city_id);
        main_view.set_near_far(1, 2, 2);
    }
    void TearDown() override {
        city_view.deactivate(true);
        city_view = CityView();
        city_view.set_city(0);
        room_array.delete_all();
        floor_array.delete_all();
        CityView::cpu_mhz = fast_cpu;
        BuildingFixture::TearDown();
    }
    static void expect_planes(float near_clip, float far_clip) {
        EXPECT_FLOAT_EQ(main_view.near_distance, near_clip);
        EXPECT_FLOAT_EQ(main_view.perspective_far, far_clip);
        EXPECT_FLOAT_EQ(main_view.orthographic_far, far_clip);
    }
};

TEST_F(CityViewModeTest, InitSetsTheGameClipPlanesAndTellsASlowProcessor) {
    for (auto [source, hides] : {std::pair{&slow_cpu, 1}, std::pair{&fast_cpu, 0}}) {
        CityView::cpu_mhz = source;
        city_view.city_mode = 12;
        city_view.bar_display_mode = 0;
        city_view.edit_display = 0;
        EXPECT_EQ(city_view.init(), hides);
        EXPECT_EQ(city_view.hide_interior_actors, hides);
        expect_planes(10, 14000);
        EXPECT_EQ(city_view.city_mode, 0);
        EXPECT_EQ(city_view.previous_mode, 0);
        EXPECT_EQ(city_view.bar_display_mode, 2);
        EXPECT_EQ(city_view.edit_display, 1);
        EXPECT_EQ(city_view.input_enabled, 1);
    }
    city_view.deinit();
}

TEST_F(CityViewModeTest, DeactivateRunsWhenActiveOrForcedAndResetsTheModeToItsClassBase) {
    // Not active, not forced: nothing.
    city_view.city_mode = 5;
    city_view.followed_unit_id = 7;
    city_view.deactivate(false);
    EXPECT_EQ(city_view.city_mode, 5);
    EXPECT_EQ(city_view.followed_unit_id, 7);

    struct Case {
        int mode;
        int base;
    };
    for (const Case c :
         {Case{-3, 0}, Case{0, 0}, Case{1, 1}, Case{5, 1}, Case{9, 1}, Case{10, 10}, Case{33, 10}}) {
        for (bool force : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " force " << force);
            city_view.active = force ? 0 : 1;
            city_view.city_mode = c.mode;
            city_view.followed_unit_id = 7;
            city_view.deactivate(force);
            EXPECT_EQ(city_view.city_mode, c.base);
            EXPECT_EQ(city_view.followed_unit_id, 0);
            EXPECT_FALSE(city_view.is_active());
        }
    }
}

TEST_F(CityViewModeTest, ActivateOnceUntilDeactivated) {
    sys.now = 500;
    city_view.activate();
    EXPECT_TRUE(city_view.is_active());
    EXPECT_EQ(city_view.activation_time, 500u);
    EXPECT_FLOAT_EQ(main_view.fog_start, 7000.0f);
    EXPECT_FLOAT_EQ(main_view.fog_end, 14000.0f);
    sys.now = 900;
    city_view.activate();
    EXPECT_EQ(city_view.activation_time, 500u);
    city_view.deactivate(false);
    city_view.activate();
    EXPECT_EQ(city_view.activation_time, 900u);
    sys.now = 0;
}

TEST_F(CityViewModeTest, SetModeChangesClipPlanesOnlyBetweenClasses) {
    // The present mode again: nothing, not even the previous mode.
    city_view.previous_mode = 4;
    city_view.set_mode(0);
    EXPECT_EQ(city_view.previous_mode, 4);
    expect_planes(1, 2);

    city_view.set_mode(12);
    expect_planes(5, 30000);
    EXPECT_EQ(city_view.previous_mode, 0);

    // Within the editor class the planes stay as they are.
    main_view.set_near_far(1, 2, 2);
    city_view.set_mode(20);
    expect_planes(1, 2);
    city_view.set_mode(12);

    city_view.set_mode(1);
    expect_planes(10, 14000);
    EXPECT_EQ(city_view.previous_mode, 12);

    // Within the game classes too.
    main_view.set_near_far(1, 2, 2);
    city_view.set_mode(0);
    city_view.set_mode(7);
    expect_planes(1, 2);
}

TEST_F(CityViewModeTest, TerrainAndRoomEditingKeepTheirDisplayWhileActive) {
    city_view.set_mode(11);
    EXPECT_EQ(city_view.edit_display, 0);
    city_view.set_mode(12);  // left 11, entered 12
    EXPECT_EQ(city_view.edit_display, 0);
    city_view.set_mode(10);
    EXPECT_EQ(city_view.edit_display, 1);

    city_view.set_mode(1);
    city_view.bar_display_mode = 2;
    city_view.set_mode(9);
    city_view.bar_display_mode = 0;  // the W key while editing a room
    city_view.set_mode(1);
    EXPECT_EQ(city_view.bar_display_mode, 2);
}

TEST_F(CityViewModeTest, SetCityOfTheShownCityResetsTheSelectionButKeepsTheLights) {
    Firm* firm = add_firm(2, 3, 0, rest_3x2, 2, 1, 0);
    city_view.enter_firm_floor(firm->id, 1);
    ASSERT_EQ(city_view.get_firm(), firm);
    ASSERT_EQ(city_view.city_mode, 1);
    city->scene->add_light();

    city_view.set_city(city_id);
    EXPECT_EQ(city_view.get_firm(), nullptr);
    EXPECT_EQ(city_view.get_occupier(), nullptr);
    EXPECT_EQ(city_view.floor_id, 0);
    EXPECT_EQ(city_view.city_mode, 0);
    EXPECT_EQ(city->scene->get_light_count(), 1) << "the same city keeps its lights";
    EXPECT_EQ(main_view.scene, city->scene);

    // Another city: the old city's lights go.
    const int16_t other = city_array.add_city(8, 8, 0);
    city_view.set_city(other);
    EXPECT_EQ(city->scene->get_light_count(), 0);
    EXPECT_EQ(main_view.scene, city_array.get(other)->scene);
}

TEST_F(CityViewModeTest, EnterFirmFloorLeavesNoRoomSelected) {
    Firm* first = add_firm(2, 3, 0, rest_3x2, 2, 1, 0);
    Firm* second = add_firm(8, 3, 0, rest_3x2, 2, 1, 0);
    const int16_t room = room_array.add_room();

    city_view.enter_firm_floor(first->id, 2);
    EXPECT_EQ(city_view.get_firm(), first);
    EXPECT_EQ(city_view.last_occupier_id, first->id);
    EXPECT_EQ(city_view.floor_id, first->get_floor(2)->id);
    EXPECT_EQ(city_view.city_mode, 1);

    // The same restaurant, another storey, with a room selected.
    city_view.set_room(room);
    ASSERT_EQ(city_view.room_id, room);
    city_view.enter_firm_floor(first->id, 1);
    EXPECT_EQ(city_view.room_id, 0);
    EXPECT_EQ(city_view.floor_id, first->get_floor(1)->id);

    // Another restaurant.
    city_view.set_room(room);
    city_view.enter_firm_floor(second->id, 1);
    EXPECT_EQ(city_view.room_id, 0);
    EXPECT_EQ(city_view.get_firm(), second);
    EXPECT_EQ(city_view.previous_firm, first);

    // A deleted room is no selection.
    room_array.remove(room);
    city_view.set_room(room);
    EXPECT_EQ(city_view.room_id, 0);
    EXPECT_EQ(city_view.get_room(), nullptr);
}

TEST_F(CityViewModeTest, SelectOccupierShowsNoStoreyAndDeletedIdsGiveNull) {
    Firm* firm = add_firm(2, 3, 0, rest_3x2, 2, 1, 0);
    city_view.enter_firm_floor(firm->id, 1);
    Building* building = add_building(8, 3, 0, house_1x1, 1);
    city_view.select_occupier(building->id, 1);
    EXPECT_EQ(city_view.get_building(), building);
    EXPECT_EQ(city_view.get_firm(), nullptr);
    EXPECT_EQ(city_view.floor_id, 0);

    city_view.select_occupier(firm->id, 0);
    occupier_array.remove(firm->id);
    EXPECT_EQ(city_view.get_occupier(), nullptr);
    EXPECT_EQ(city_view.get_firm(), nullptr);
}

}  // namespace
