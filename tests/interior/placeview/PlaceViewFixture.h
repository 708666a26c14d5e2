// A place of 50 x 50 cells in a place building of the building fixture's
// city, shown by a freshly made place view, with the placement fixture's
// item tables and sets, three areas, the "CITYV_3D" planes, the restaurant
// camera limits and the place names "Intro", "Ending", "ENDING" and "Hall".
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "city/OccupierArray.h"
#include "city/buildings/PlaceBui.h"
#include "game/tables/CameraConstants.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/PlacementFixture.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "screens/frontend/FrontEnd.h"
#include "script/DialogSystem.h"
#include "shell/input/Mouse.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "view/CurveArray.h"
#include "view/LetterboxOverlay.h"
#include "writers/NameTables.h"

namespace placeview_test {

using namespace placement_test;

// The shell's view switches, as the program entry wires them for the two views.
class ViewHooks : public SysGameHooks {
  public:
    void enter_view(int mode) override {
        if (mode == view_modes::place) place_view.enter();
    }
    void leave_view(int mode) override {
        if (mode == view_modes::place) place_view.leave();
    }
};

class PlaceViewTest : public PlacementFixture {
  protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        set_parameters(
            std::string(building_test::price_parameters) +
            "{ITEM$$$$}\r\n[writeOff]0.25\r\n{PLACE}\r\n[maxArea]3\r\n"
            "{CITYV_3D}\r\n[far_clip]20000\r\n[nearclip]10\r\n[ear_clip]20000\r\n[eearclip]10\r\n");
        Place::load_constants();
        camera_limit_values = {{32, 0}, {0.2f, 0.3f}, {1.2f, 1.4f}, {100, 300}, {2000, 4000}, {0, 0}, 1.5f};
        sys.set_hooks(&view_hooks);
        sys.view_mode = view_modes::city;
        place_view = PlaceView();
        place_view.init();
        building = occupier_array.add_place_building(city_id, 8, 8, 0, 0);
        place = occupier_array.get(building)->as_place_building()->create_place(50, 50);
        place_view.open_place(place->id);
        folder->write("RESOURCE/PLACENAM.DBF", writers::place_name_table()
                                                   .row({"Intro", "Intro", "0", "0", "0"})
                                                   .row({"Ending", "Ending", "0", "0", "0"})
                                                   .row({"ENDING", "Ending", "0", "0", "0"})
                                                   .row({"Hall", "Hall", "0", "0", "0"})
                                                   .bytes());
        place_name_res.init();
        reset_input();
    }
    void TearDown() override {
        place_view.leave();
        place_view.open_place(0);
        place_view.deinit();
        for (Screen* s :
             std::initializer_list<Screen*>{&cook_cont_reg_panel, &cook_cont_cs_panel, &credits_screen,
                                            &main_menu, &option_menu, &game_option_menu})
            s->hide();
        cinematics_panel.hide();
        dialog_system.clear();
        sys.set_hooks(nullptr);
        sys.view_mode = 0;
        present_hold = 0;
        curve_array.clear();
        place_name_res.deinit();
        reset_input();
        PlacementFixture::TearDown();
    }
    static void reset_input() { screen_input::reset_input(); }
    // The place-name record of that key for the place.
    static void name_place(Place* p, const char* key) {
        p->name_record = int16_t(place_name_res.find_name(key));
    }
    static Item& item_of(int32_t id) { return *item_array.get(id); }

    ViewHooks view_hooks;
    int16_t building = 0;
    Place* place = nullptr;
};

}  // namespace placeview_test
