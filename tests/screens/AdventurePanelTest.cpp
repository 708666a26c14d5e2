// The adventure panel on a small world of place buildings and the player's
// chefs: which places it lists and their scroll range, the main chef chosen,
// the rows it shows, the flight it starts into a place or to a contest's
// registration, and Esc.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/City.h"
#include "city/buildings/PlaceBui.h"
#include "core/data/GameSet.h"
#include "firm/Firm.h"
#include "game/GameInterface.h"
#include "game/GameWorld.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/food/Food.h"
#include "screens/ingame/AdventurePanel.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/DisplayMode.h"
#include "support/ScratchFolder.h"
#include "support/ScreenInput.h"
#include "ui/ImageSet.h"
#include "unit/people/UnitChef.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/NameTables.h"
#include "writers/StaffScreenImages.h"
#include "writers/TipsAdventureImages.h"

namespace {

// What a place building holds.
enum class Kind { open, closed, no_place, contest, contest_over };

class AdventurePanelTest : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        dir.write(
            "RESOURCE/INTERFAC.SET",
            writers::make_data_set("INTERFAC", "Interface",
                                   {{"ADVENT", writers::make_image_table(writers::tips_adventure_rows(1))},
                                    {"CFACE", writers::make_image_table(writers::staff_screen_rows(2))}}));
        dir.write("RESOURCE/PLACE.DBF", writers::place_table().row({"HALL", "2", "2"}).bytes());
        place_res.init();
        dir.write("RESOURCE/PLACENAM.DBF", writers::place_name_table()
                                               .row({"Hall", "Great hall", "12", "34", "5"})
                                               .row({"Shed", "Shed", "0", "0", "0"})
                                               .bytes());
        place_name_res.init();
        game_set.init();
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        adventure_panel_res.load("ADVENT");
        chef_face_res.load("CFACE");
        ASSERT_TRUE(adventure_panel_res.is_loaded() && chef_face_res.is_loaded());
        set_display_mode(1);
        screen_input::reset_input();
        sys.now = 700000;
        city_view.flight = CameraFlight{};
        city_view.camera_control = 1;
        add_cities(2);
        ASSERT_EQ(adventure_panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
    }
    void TearDown() override {
        adventure_panel.Panel::hide();
        adventure_panel.close();
        place_view.open_place(0);
        city_view.flight = CameraFlight{};
        city_view.set_city(0);
        city_view.camera.end_transition();
        buy_ingredients_panel.buyer_unit = 0;
        adventure_panel_res.free();
        chef_face_res.free();
        place_name_res.deinit();
        place_res.deinit();
        game_set.deinit();
        screen_input::reset_input();
        sys.now = 0;
        set_display_mode(0);
        GameWorld::TearDown();
        floor_array.delete_all();
    }

    static void add_cities(int n) {
        while (city_array.size() < n) city_array.add_city(64, 16);
    }
    // A place building in the city; its place, when it has one.
    Place* add_place(int city, Kind kind, int16_t name_record = 0) {
        add_cities(city);
        const int16_t id =
            occupier_array.add_place_building(int16_t(city), int16_t(4 + 3 * x_next++), 4, 0, 1);
        PlaceBui* b = occupier_array.get(id)->as_place_building();
        if (kind == Kind::no_place) return nullptr;
        Place* p = b->create_place(40, 40);
        p->open_flag = kind == Kind::closed ? 0 : 1;
        p->name_record = name_record;
        if (kind == Kind::contest || kind == Kind::contest_over) p->cook_cont.set_script_name("CONTEST1");
        if (kind == Kind::contest_over) {
            uint8_t block[CookCont::block_size];
            p->cook_cont.pack(block);
            block[CookCont::state_at] = 5;
            p->cook_cont.unpack(block);
        }
        return p;
    }
    // A chef of the player's restaurant with its own model (unique model
    // 1, "ARMAND"), or without one; its unit number.
    int16_t add_chef(int firm_occupier, bool own_model, bool main_chef) {
        const int16_t id = unit_array.add_unit(Unit::type_chef);
        Unit* u = unit_array.get(id);
        u->look.unique_model = own_model ? 1 : 0;
        u->firm_occupier = int16_t(firm_occupier);
        u->as_chef()->set_special_flag(main_chef ? 1 : 0);
        firm(firm_occupier)->add_staff_id(id);
        return id;
    }
    static void frame() {
        for (uint8_t layer : {1, 2, 4}) adventure_panel.draw(layer);
        adventure_panel.process();
    }
    static void open_panel() {
        adventure_panel.refresh();
        adventure_panel.show();
        frame();
    }
    // A click on a button: the press and, for a push button, the release.
    static int click(const Button& b) {
        frame();
        const int16_t x = int16_t(b.x1 + 2), y = int16_t(b.y1 + 2);
        screen_input::left_press(x, y);
        int taken = adventure_panel.detect(0);
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.held[0] = 0;
        taken |= adventure_panel.detect(0);
        screen_input::reset_input();
        return taken;
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    int x_next = 0;
};

TEST_F(AdventurePanelTest, OnlyOpenPlacesWithoutAnEndedContestAreListedAndSixRowsNeedNoScrolling) {
    const struct {
        const char* what;
        std::vector<Kind> city1, city2;
        int rows;
        int scroll_max;
    } cases[] = {
        {"seven open places",
         {Kind::open, Kind::open, Kind::open, Kind::open},
         {Kind::open, Kind::open, Kind::contest},
         7,
         2},
        {"six open places", {Kind::open, Kind::open, Kind::open}, {Kind::open, Kind::open, Kind::open}, 6, 0},
        {"a closed place, a building without its place and an ended contest",
         {Kind::open, Kind::closed, Kind::no_place},
         {Kind::contest_over, Kind::open},
         2,
         0},
        {"none", {}, {}, 0, 0},
    };
    for (const auto& c : cases) {
        for (Kind k : c.city1) add_place(1, k);
        for (Kind k : c.city2) add_place(2, k);
        adventure_panel.refresh();
        EXPECT_EQ(adventure_panel.location_count(), c.rows) << c.what;
        EXPECT_EQ(adventure_panel.location_scroll.get_min(), 0) << c.what;
        EXPECT_EQ(adventure_panel.location_scroll.get_max(), c.scroll_max) << c.what;
        occupier_array.deinit();
        city_array.deinit();
        x_next = 0;
    }
}

TEST_F(AdventurePanelTest, NoMoreThan200RowsAnd300ChefsAreListed) {
    for (int c = 3; c <= 4; ++c) {
        const int16_t city = city_array.add_city(64, 64);
        for (int n = 0; n < 101; ++n) {
            const int16_t id =
                occupier_array.add_place_building(city, int16_t(n % 16 * 4), int16_t(n / 16 * 4), 0, 1);
            occupier_array.get(id)->as_place_building()->create_place(4, 4)->open_flag = 1;
        }
    }
    const int f = add_firm(1, player);
    for (int n = 0; n < 301; ++n) add_chef(f, true, n == 300);
    open_panel();
    EXPECT_EQ(adventure_panel.location_count(), AdventurePanel::max_locations);
    EXPECT_EQ(adventure_panel.location(199).city, 4);
    EXPECT_EQ(adventure_panel.location_scroll.get_max(), AdventurePanel::max_locations - 5);
    EXPECT_EQ(adventure_panel.chef_count(), AdventurePanel::max_chefs);
    EXPECT_EQ(adventure_panel.selection, 0) << "the main chef beyond the table is not selected";
}

TEST_F(AdventurePanelTest, RowsFollowTheCitiesInOrderAndSixAreShownAtATime) {
    for (int i = 0; i < 4; ++i) add_place(1, Kind::open);
    add_place(2, Kind::closed);
    for (int i = 0; i < 4; ++i) add_place(2, Kind::open);
    open_panel();
    ASSERT_EQ(adventure_panel.location_count(), 8);
    EXPECT_EQ(adventure_panel.location(3).city, 1);
    EXPECT_EQ(adventure_panel.location(4).city, 2);
    EXPECT_EQ(adventure_panel.location(4).place, 2) << "the closed place is the city's first building";
    int shown = 0;
    for (int i = 0; i < 8; ++i) shown += adventure_panel.location(i).button.is_active();
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(adventure_panel.location(5).button.y1, 84 + 5 * 16);
    adventure_panel.location_scroll.set_position(2);
    frame();
    EXPECT_EQ(adventure_panel.location(0).button.is_active(), 0);
    EXPECT_EQ(adventure_panel.location(2).button.y1, 84);
    EXPECT_EQ(adventure_panel.location(7).button.is_active(), 1);
}

TEST_F(AdventurePanelTest, TheMainChefIsSelectedAndItsFaceShownWhileItWorksWhereListed) {
    const int a = add_firm(1, player);
    const int b = add_firm(1, player);
    const int theirs = add_firm(1, rival);
    add_chef(theirs, true, false);
    add_chef(a, false, false);
    const int16_t first = add_chef(a, true, false);
    const int16_t main_chef = add_chef(b, true, true);
    open_panel();
    ASSERT_EQ(adventure_panel.chef_count(), 2) << "the player's chefs with their own models";
    EXPECT_EQ(adventure_panel.chef(0).unit, first);
    EXPECT_EQ(adventure_panel.chef(1).unit, main_chef);
    EXPECT_EQ(adventure_panel.chef(1).firm, 2);
    EXPECT_EQ(adventure_panel.selection, 1);
    ASSERT_NE(adventure_panel.shown_chef(), nullptr);
    unit_array.get(main_chef)->firm_occupier = int16_t(a);
    EXPECT_EQ(adventure_panel.shown_chef(), nullptr) << "moved to another restaurant";
    unit_array.remove(main_chef);
    EXPECT_EQ(adventure_panel.shown_chef(), nullptr);
    adventure_panel.refresh();
    EXPECT_EQ(adventure_panel.chef_count(), 1);
    EXPECT_EQ(adventure_panel.selection, 1) << "without a main chef the selection stays";
    EXPECT_EQ(adventure_panel.shown_chef(), nullptr) << "and names no entry";
}

TEST_F(AdventurePanelTest, FlyingWithoutAChefOrAPlaceOnlyTakesTheClick) {
    add_place(1, Kind::open);
    const int f = add_firm(1, player);
    open_panel();
    EXPECT_EQ(click(adventure_panel.location(0).button), 1);
    EXPECT_EQ(adventure_panel.selected_place, 1);
    EXPECT_EQ(click(adventure_panel.fly_button), 1) << "no chef";
    EXPECT_TRUE(adventure_panel.is_shown());
    EXPECT_EQ(city_view.flight.pending, 0);

    add_chef(f, true, true);
    open_panel();
    EXPECT_EQ(adventure_panel.selected_place, 0) << "a refresh clears the place";
    EXPECT_EQ(click(adventure_panel.fly_button), 1) << "no place selected";
    EXPECT_TRUE(adventure_panel.is_shown());
    EXPECT_EQ(city_view.flight.pending, 0);
}

TEST_F(AdventurePanelTest, FlyingToAPlaceStartsTheFlightAndPutsTheChefAtTheEntrance) {
    const int f = add_firm(1, player);
    add_chef(f, true, false);
    const int16_t chef = add_chef(f, true, true);
    add_place(1, Kind::open);
    Place* named = add_place(2, Kind::open, 1);
    Place* unnamed = add_place(2, Kind::open, 0);
    const struct {
        const char* what;
        int row;
        Place* target;
        int16_t x, y;
        uint8_t direction;
    } cases[] = {{"a named place", 1, named, 12, 34, 5 * 32},
                 {"a place without a name record", 2, unnamed, 0, 0, 0}};
    for (const auto& c : cases) {
        open_panel();
        ASSERT_EQ(adventure_panel.location_count(), 3);
        click(adventure_panel.location(c.row).button);
        EXPECT_TRUE(adventure_panel.location(c.row).button.is_down()) << c.what;
        EXPECT_EQ(adventure_panel.selected_city, 2) << c.what;
        EXPECT_EQ(adventure_panel.selected_place, c.row) << c.what;
        sys.now += 40;
        EXPECT_EQ(click(adventure_panel.fly_button), 1);
        EXPECT_FALSE(adventure_panel.is_shown()) << c.what;
        EXPECT_EQ(adventure_panel.selection, 0) << c.what;
        EXPECT_EQ(city_view.flight.pending, 1) << c.what;
        EXPECT_EQ(city_view.flight.start_time, sys.now) << c.what;
        EXPECT_EQ(city_view.flight.registration_pending, 0) << c.what;
        EXPECT_EQ(city_view.camera_control, 0) << c.what;
        EXPECT_EQ(city_view.city_id, 2) << c.what;
        EXPECT_EQ(buy_ingredients_panel.buyer_unit, chef) << c.what;
        EXPECT_EQ(place_view.get_place(), c.target) << c.what;
        const Unit* avatar = unit_array.get(c.target->player_unit);
        ASSERT_NE(avatar, nullptr) << c.what;
        EXPECT_EQ(avatar->get_loc_x(), c.x) << c.what;
        EXPECT_EQ(avatar->get_loc_y(), c.y) << c.what;
        EXPECT_EQ(avatar->direction, c.direction) << c.what;
        city_view.flight = CameraFlight{};
        city_view.camera_control = 1;
        place_view.open_place(0);
    }
}

TEST_F(AdventurePanelTest, AContestPlaceMakesTheRegistrationPendingInsteadOfTheFlight) {
    const int f = add_firm(1, player);
    add_chef(f, true, true);
    Place* arena = add_place(1, Kind::contest);
    open_panel();
    ASSERT_EQ(adventure_panel.location_count(), 1);
    const Button& row = adventure_panel.location(0).button;
    // A double click on the row flies at once.
    frame();
    screen_input::left_press(int16_t(row.x1 + 2), int16_t(row.y1 + 2));
    mouse.tracks[0].click_count = 2;
    EXPECT_EQ(adventure_panel.detect(0), 1);
    screen_input::reset_input();
    EXPECT_FALSE(adventure_panel.is_shown());
    EXPECT_EQ(city_view.flight.pending, 0);
    EXPECT_EQ(city_view.flight.target, arena);
    EXPECT_EQ(city_view.flight.registration_pending, 1);
    EXPECT_EQ(arena->player_unit, 0) << "no chef is placed for a contest";
}

TEST_F(AdventurePanelTest, AFlightMakesThePlaceOfAListedBuildingThatLostIt) {
    const int f = add_firm(1, player);
    add_chef(f, true, true);
    add_place(1, Kind::open);
    open_panel();
    click(adventure_panel.location(0).button);
    PlaceBui* b = city_array.get(1)->get_place_building(1);
    b->delete_place();
    EXPECT_EQ(click(adventure_panel.fly_button), 1);
    ASSERT_NE(b->get_place(), nullptr);
    EXPECT_EQ(b->get_place()->get_width(), 150);
    EXPECT_EQ(city_view.flight.pending, 1);
}

TEST_F(AdventurePanelTest, EscClosesThePanelWhereverTheMouseIs) {
    open_panel();
    adventure_panel.selection = 3;
    mouse.x = 700;
    mouse.y = 500;
    mouse.event_type = int32_t(InputEventType::KeyPress);
    mouse.key_char = AdventurePanel::key_esc;
    mouse.held_key_char = AdventurePanel::key_esc;
    EXPECT_EQ(adventure_panel.detect(0), 1) << "the press is taken";
    mouse.event_type = int32_t(InputEventType::KeyRelease);
    mouse.key_char = 0;
    mouse.held_key_char = 0;
    EXPECT_EQ(adventure_panel.detect(0), 1);
    EXPECT_FALSE(adventure_panel.is_shown());
    EXPECT_EQ(adventure_panel.get_flag(), 0);
    EXPECT_EQ(adventure_panel.selection, 0);
}

TEST_F(AdventurePanelTest, TheTexturesAreReleasedTenSecondsAfterAHide) {
    open_panel();
    adventure_panel.hide();
    const uint32_t hidden = sys.now;
    EXPECT_EQ(adventure_panel.hide_stamp, hidden);
    sys.now = hidden + 9999;
    adventure_panel.process();
    EXPECT_EQ(adventure_panel.images_loaded, 1);
    sys.now = hidden + 10000;
    adventure_panel.process();
    EXPECT_EQ(adventure_panel.images_loaded, 0);
    EXPECT_EQ(adventure_panel.textures[0], nullptr);
    EXPECT_EQ(adventure_panel.textures[1], nullptr);
    EXPECT_EQ(adventure_panel.hide_stamp, hidden) << "the stamp stays";
}

}  // namespace
