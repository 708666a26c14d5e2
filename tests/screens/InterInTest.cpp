// The interior edit bar on a small world: its grid per screen mode, the
// categories and groups of each edit mode with their defaults and the
// wall or floor page kept across a room change, the first scenarios' and
// tutorials' restrictions, the entry list's order and food lift rules, and
// the room selection of the city view switching the bar's edit mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/GameWorld.h"
#include "game/Tutorial.h"
#include "interior/InteriorTables.h"
#include "interior/rooms/RoomRes.h"
#include "screens/design/Design.h"
#include "shell/window/DisplayMode.h"
#include "support/ScratchFolder.h"
#include "support/ScreenInput.h"
#include "ui/ImageSet.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"
#include "writers/InteriorImages.h"
#include "writers/NameTables.h"

namespace {

class InterInTest : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        dir.write("RESOURCE/INTERFAC.SET",
                  writers::make_data_set("INTERFAC", "Interface",
                                         {{"INTERIN", writers::make_image_table(writers::interior_rows())}}));
        game_set.init();
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        interior_panel_res.load("INTERIN");
        ASSERT_TRUE(interior_panel_res.is_loaded());
        set_display_mode(1);
        screen_input::reset_input();
        game.stage = 0;
        tutorial.lesson = 0;
        tutorial.current_step = 0;
        city_view.city_mode = 1;
        city_view.occupier_id = 0;
        city_view.floor_id = 0;
        city_view.firm_under_selection = nullptr;
        open_bar();
    }
    void TearDown() override {
        interior_panel.Panel::hide();
        interior_panel.close();
        interior_panel_res.free();
        city_view.city_mode = 0;
        game.scenario = 0;
        game.stage = 0;
        tutorial.lesson = 0;
        tutorial.current_step = 0;
        set_display_mode(1);
        game_set.deinit();
        GameWorld::TearDown();
    }
    static void open_bar() {
        interior_panel.open(int16_t(display_mode.interior_panel_x), int16_t(display_mode.interior_panel_y),
                            int16_t(display_mode.interior_panel_width),
                            int16_t(display_mode.interior_panel_height), 0, 1, 0);
    }
    static std::vector<int> values(const std::deque<Button>& list) {
        std::vector<int> v;
        for (const Button& b : list) v.push_back(b.get_user_value());
        return v;
    }
    // Clicks the list button of that value through the list's own rule.
    static void select_group(int value) {
        InterIn& p = interior_panel;
        for (int n = 1; n <= int(p.group_buttons.size()); ++n)
            if (p.group_buttons[size_t(n - 1)].get_user_value() == value) {
                p.group_buttons[size_t(p.selected_group - 1)].set_up();
                p.group_buttons[size_t(n - 1)].set_down();
                p.selected_group = n;
            }
    }
    static void select_category(int value) {
        InterIn& p = interior_panel;
        for (int n = 1; n <= int(p.category_buttons.size()); ++n)
            if (p.category_buttons[size_t(n - 1)].get_user_value() == value) p.selected_category = n;
        p.build_group_list(false);
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

TEST_F(InterInTest, TheGridAndTheBarFollowTheScreenMode) {
    struct Case {
        int mode, x1, y1, x2, y2, rows, columns;
    };
    for (const Case c : {Case{0, 8, 256, 638, 438, 2, 4}, Case{1, 24, 376, 782, 558, 2, 6},
                         Case{2, 8, 544, 1022, 726, 2, 10}}) {
        interior_panel.close();
        set_display_mode(c.mode);
        open_bar();
        const InterIn& p = interior_panel;
        EXPECT_EQ(p.x1, c.x1) << c.mode;
        EXPECT_EQ(p.y1, c.y1) << c.mode;
        EXPECT_EQ(p.x2, c.x2) << c.mode;
        EXPECT_EQ(p.y2, c.y2) << c.mode;
        EXPECT_EQ(p.grid_rows(), c.rows) << c.mode;
        EXPECT_EQ(p.grid_columns(), c.columns) << c.mode;
        EXPECT_EQ(p.close_button.x1, c.x2 - 23) << "the close button keeps to the right edge";
        EXPECT_EQ(p.adjust_item_button.x1, c.x2 - 151);
    }
}

TEST_F(InterInTest, EachEditModeOpensOnItsDefaultCategoryAndGroup) {
    struct Case {
        int mode;
        std::vector<int> categories, groups;
        int category, group;
    };
    const std::vector<Case> cases = {
        {-2, {1, 2, 4, 3}, {10, 11}, 1, 10},
        {1, {6, 9}, {24}, 6, 24},
        {2, {7, 9}, {25}, 7, 25},
        {3, {8, 9}, {26}, 8, 26},
        {5, {}, {}, 0, 0},
        {0, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        interior_panel.set_edit_mode(int16_t(c.mode));
        const InterIn& p = interior_panel;
        EXPECT_EQ(values(p.category_buttons), c.categories) << c.mode;
        EXPECT_EQ(values(p.group_buttons), c.groups) << c.mode;
        EXPECT_EQ(p.category_value(), c.category) << c.mode;
        EXPECT_EQ(p.group_value(), c.group) << c.mode;
        if (c.categories.empty()) {
            EXPECT_TRUE(p.item_buttons.empty()) << c.mode;
            EXPECT_EQ(p.first_item, 0);
        } else {
            EXPECT_TRUE(p.selected_category_button()->is_down());
        }
        EXPECT_EQ(p.lists_built, 1);
    }
}

TEST_F(InterInTest, AWallOrFloorPageStaysOpenWhenTheEditModeChanges) {
    struct Case {
        int group, new_mode, category, kept_group;
    };
    // Only the texture pages carry over; the room types page does not.
    for (const Case c : {Case{20, 2, 9, 20}, Case{19, 1, 9, 19}, Case{18, 2, 7, 25}}) {
        interior_panel.set_edit_mode(InterIn::open_floor);
        select_category(4);
        select_group(c.group);
        ASSERT_EQ(interior_panel.group_value(), c.group);
        interior_panel.set_edit_mode(int16_t(c.new_mode));
        EXPECT_EQ(interior_panel.category_value(), c.category) << c.group;
        EXPECT_EQ(interior_panel.group_value(), c.kept_group) << c.group;
        // And back to the open floor.
        interior_panel.set_edit_mode(InterIn::open_floor);
        EXPECT_EQ(interior_panel.category_value(), c.group == 18 ? 1 : 4) << c.group;
    }
}

TEST_F(InterInTest, TheFirstScenariosTutorialsSteerTheOpenFloorsCategory) {
    struct Case {
        const char* what;
        int scenario, stage, lesson, step, mode, category;
    };
    const Case cases[] = {
        {"sandbox", 0, 1, 0, 0, -2, 1},
        {"scenario 1, tutorial 1", 1, 1, 0, 0, -2, 2},
        {"scenario 2, tutorial 2", 2, 2, 0, 0, -2, 2},
        {"lesson 1 step 12", 1, 1, 1, 12, -2, 3},
        {"lesson 1 step 13", 1, 1, 1, 13, -2, 3},
        {"lesson 1 step 14", 1, 1, 1, 14, -2, 2},
        {"tutorial 3", 1, 3, 0, 0, -2, 1},
        {"a room", 1, 1, 0, 0, 1, 6},
    };
    for (const Case& c : cases) {
        game.scenario = int16_t(c.scenario);
        game.stage = int16_t(c.stage);
        tutorial.lesson = int8_t(c.lesson);
        tutorial.current_step = int8_t(c.step);
        interior_panel.set_edit_mode(int16_t(c.mode));
        EXPECT_EQ(interior_panel.category_value(), c.category) << c.what;
        int down = 0;
        for (const Button& b : interior_panel.category_buttons) down += b.is_down() ? 1 : 0;
        EXPECT_EQ(down, 1) << c.what << ": one category shows down";
    }
}

TEST_F(InterInTest, ScenariosDisableTheRoomToolsAndTheEarlyTutorialsCategories) {
    struct Case {
        int scenario, stage, lesson, step;
        bool rooms, furniture, building, lights;
    };
    const Case cases[] = {
        {0, 0, 0, 0, true, true, true, true},
        {3, 0, 0, 0, false, true, true, true},
        {5, 1, 0, 0, true, true, true, true},
        {1, 1, 0, 0, false, false, false, false},
        {2, 2, 1, 13, false, false, false, true},
        {1, 3, 0, 0, false, true, true, true},
        // The lesson on rooms opens the room tools in any scenario.
        {2, 6, 6, 3, true, true, true, true},
        {2, 6, 5, 0, false, true, true, true},
    };
    for (const Case& c : cases) {
        game.scenario = int16_t(c.scenario);
        game.stage = int16_t(c.stage);
        tutorial.lesson = int8_t(c.lesson);
        tutorial.current_step = int8_t(c.step);
        interior_panel.set_edit_mode(InterIn::open_floor);
        select_category(4);
        interior_panel.update_button_states();
        const InterIn& p = interior_panel;
        const std::string what =
            "scenario " + std::to_string(c.scenario) + " tutorial " + std::to_string(c.stage);
        EXPECT_EQ(p.add_room_button.enabled != 0, c.rooms) << what;
        EXPECT_EQ(p.delete_room_button.enabled != 0, c.rooms) << what;
        for (const Button& b : p.group_buttons)
            if (b.get_user_value() == InterIn::group_rooms) {
                EXPECT_EQ(b.enabled != 0, c.rooms) << what;
            }
        for (const Button& b : p.category_buttons) {
            const int v = b.get_user_value();
            if (v == 1) {
                EXPECT_EQ(b.enabled != 0, c.furniture) << what;
            }
            if (v == 4) {
                EXPECT_EQ(b.enabled != 0, c.building) << what;
            }
            if (v == 3) {
                EXPECT_EQ(b.enabled != 0, c.lights) << what;
            }
        }
    }
}

TEST_F(InterInTest, FoodLiftsFollowTheStoreys) {
    struct Case {
        int item_class, type, storey, storeys;
        bool offered;
    };
    const Case cases[] = {
        {8, 60, 1, 1, false}, {8, 61, 1, 1, false}, {8, 60, 1, 2, true}, {8, 61, 1, 2, false},
        {8, 60, 2, 2, false}, {8, 61, 2, 2, true},  {8, 61, 3, 3, true}, {8, 70, 1, 1, false},
        {8, 70, 2, 2, true},  {4, 60, 1, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InterIn::lift_offered(c.item_class, c.type, c.storey, c.storeys), c.offered)
            << "class " << c.item_class << " type " << c.type << " storey " << c.storey << "/" << c.storeys;
}

TEST_F(InterInTest, EntriesComeInDescendingRecordOrderFilteredByKindAndPlace) {
    // Types: T1 offered everywhere, T2 on the floor only, T3 not in the bar.
    writers::DbfWriter classes = writers::item_class_table();
    for (int n = 1; n <= 8; ++n) classes.row({"C" + std::to_string(n), "Class"});
    writers::DbfWriter types = writers::item_type_table();
    types.row(writers::item_type_row("C6", "T1", "", 'G', "NNNYNNY", {"ANY"}));
    types.row(writers::item_type_row("C6", "T2", "", 'G', "NNNYNNY", {"FLOOR"}));
    types.row(writers::item_type_row("C6", "T3", "", 'G', "NNNNNNY", {"ANY"}));
    writers::DbfWriter items = writers::item_table();
    const char* item_types[] = {"T1", "T2", "T3", "T1", "T1"};
    for (int n = 1; n <= 5; ++n) {
        writers::ItemRow r;
        r.code = r.name = "I" + std::to_string(n);
        r.item_class = n == 5 ? "C8" : "C6";  // item 5 a food lift
        r.type = item_types[n - 1];
        items.row(writers::item_row(r));
    }
    writers::DbfWriter rooms = writers::room_table();
    rooms.row({"ROOM1", "Kitchen", "100", "0", "0", "0"});
    rooms.row({"ROOM2", "Toilet", "100", "0", "0", "0"});
    dir.write("RESOURCE/ITEMS.SET", writers::make_data_set("ITEMS", "items",
                                                           {{"ROOM", rooms.bytes()},
                                                            {"ITEMCLAS", classes.bytes()},
                                                            {"ITEMTYPE", types.bytes()},
                                                            {"ITEM", items.bytes()}}));
    game_set.deinit();
    game_set.init();
    game_set.open_set(game_set.find_set("ITEMS"));
    room_res.init();
    item_res.init();
    ASSERT_EQ(item_res.get_count(), 5);

    InterIn& p = interior_panel;
    // The lights category on the open floor: every offered item of class 6.
    p.set_edit_mode(InterIn::open_floor);
    select_category(3);
    p.build_entry_list();
    EXPECT_EQ(values(p.item_buttons), (std::vector<int>{4, 2, 1})) << "last record first, T3 left out";
    EXPECT_STREQ(p.item_buttons[0].get_caption(), "_I4");
    EXPECT_TRUE(p.item_buttons[0].is_down()) << "the first entry is selected";
    EXPECT_EQ(p.selected_item, 1);
    // A room of kind 1: no floor-only item, and no food lift on one storey.
    p.set_edit_mode(1);
    EXPECT_EQ(values(p.item_buttons), (std::vector<int>{4, 1}));
    // Room types on the open floor only, unfiltered.
    p.set_edit_mode(InterIn::open_floor);
    select_category(4);
    select_group(InterIn::group_rooms);
    p.build_entry_list();
    EXPECT_EQ(values(p.item_buttons), (std::vector<int>{2, 1}));
    p.set_edit_mode(1);
    for (const Button& b : p.group_buttons) EXPECT_NE(b.get_user_value(), InterIn::group_rooms);
    item_res.deinit();
    room_res.deinit();
}

TEST_F(InterInTest, ACategoryClickRebuildsTheGroupsAndAClickOnTheSelectedOneKeepsIt) {
    InterIn& p = interior_panel;
    p.set_edit_mode(InterIn::open_floor);
    p.Panel::show();
    for (Button& b : p.category_buttons) b.mark_drawn();
    const Button& second = p.category_buttons[1];
    ASSERT_EQ(second.get_user_value(), 2);
    screen_input::left_press(int16_t(second.x1 + 2), int16_t(second.y1 + 2));
    EXPECT_EQ(p.on_detect(0), 1);
    EXPECT_EQ(p.category_value(), 2);
    EXPECT_EQ(values(p.group_buttons), (std::vector<int>{13, 14, 15}));
    EXPECT_EQ(p.group_value(), 13) << "a category click does not keep the group";
    EXPECT_FALSE(p.category_buttons[0].is_down());
    EXPECT_EQ(city_view.city_mode, 1);
    screen_input::reset_input();
    for (Button& b : p.category_buttons) b.mark_drawn();
    screen_input::left_press(int16_t(second.x1 + 2), int16_t(second.y1 + 2));
    EXPECT_EQ(p.on_detect(0), 1);
    EXPECT_EQ(p.category_value(), 2);
    EXPECT_TRUE(p.category_buttons[1].is_down()) << "the toggle flipped it up; it is set down again";
    screen_input::reset_input();
    EXPECT_EQ(p.on_detect(1), 0) << "a flagged event is not taken";
    p.Panel::hide();
}

TEST_F(InterInTest, TheCityViewsRoomSelectionSwitchesTheEditModeOnlyWhileTheBarShows) {
    interior_panel.set_edit_mode(3);
    city_view.set_room(0);
    EXPECT_EQ(interior_panel.get_edit_mode(), 3) << "hidden: left alone";
    interior_panel.Panel::show();
    city_view.set_room(0);
    EXPECT_EQ(interior_panel.get_edit_mode(), InterIn::open_floor) << "no room: the open floor";
    EXPECT_EQ(interior_panel.category_value(), 1);
    interior_panel.Panel::hide();
}

TEST_F(InterInTest, HidingReturnsTheViewToBrowsingAndTheTextureGoesAfterTenSeconds) {
    interior_panel.set_edit_mode(InterIn::open_floor);
    interior_panel.Panel::show();
    city_view.city_mode = 2;
    sys.now = 50000;
    interior_panel.hide();
    EXPECT_EQ(city_view.city_mode, 1);
    EXPECT_EQ(interior_panel.hide_time, 50000u);
    sys.now = 60000;
    interior_panel.process();
    EXPECT_EQ(interior_panel.hide_time, 50000u) << "10000 ms is not more than 10000 ms";
    sys.now = 60001;
    interior_panel.process();
    EXPECT_EQ(interior_panel.hide_time, 0u);
}

}  // namespace
