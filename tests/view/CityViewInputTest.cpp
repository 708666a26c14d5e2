// The city view's input step: the exclusive layers, a screen taking the
// click before the tool (but in the room drags), the lesson's filters, the
// item tools' cursor, and the hot keys.
#include <gtest/gtest.h>

#include <vector>

#include "city/BuildingFixture.h"
#include "engine/view/View3D.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "game/tables/CameraConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "script/DialogSystem.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/Settings.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "ui/PopUpWin.h"
#include "ui/TextBox.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/city/CityView.h"
#include "writers/MouseCursorData.h"

namespace {

using namespace building_test;

using screen_input::TakingScreen;

// The modes whose tool ran, and whether each ran inside the dispatch.
std::vector<int> tool_runs;
bool tool_outside_dispatch = false;

void record_tool(CityView& v) {
    tool_runs.push_back(v.city_mode);
    if (!v.in_tool_dispatch) tool_outside_dispatch = true;
}

class CityViewInputTest : public BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        city_view = CityView();
        city_view.set_city(city_id);
        for (int m = 0; m < recorded_modes; ++m) {
            saved_tools[m] = CityView::tool_handlers[m];
            CityView::tool_handlers[m] = record_tool;
        }
        tool_runs.clear();
        tool_outside_dispatch = false;
        taking.open(0, 0, 100, 100, 0, 1, 1);
        taking.draw(7);
        saved_screen = CityView::world_screens[taking_at];
        CityView::world_screens[taking_at] = &taking;
        while (city->get_boundary_plane_count() > 0)
            city->remove_boundary_plane(city->get_boundary_plane_count());
        camera_limit_values = {{32, 0}, {0.2f, 0.3f}, {1.2f, 1.4f}, {100, 300}, {800, 4000}, {0, 0}, 1.5f};
        mouse_camera_values = {};
        mouse_camera_values.move_time = 100;
        mouse_camera_values.heading_factor[1] = 0.001f;
        for (auto& by_edge : mouse_camera_values.scroll_factor)
            for (float& f : by_edge) f = 10;
        CameraSetting s;
        s.target = {2048, 1536, 0};
        s.pitch = 0.8f;
        s.distance = 1000;
        s.lens = s.scale = 1.5f;
        main_view.set_camera(s);
        settings.scroll_speed = 5;
        settings.screen_width = 800;
        settings.screen_height = 600;
        sys.now = 5000;
        reset_input();
    }
    void TearDown() override {
        for (int m = 0; m < recorded_modes; ++m) CityView::tool_handlers[m] = saved_tools[m];
        CityView::world_screens[taking_at] = saved_screen;
        taking.close();
        rt_popup_window.close();
        dialog_system.clear();
        for (Screen* s : screens_used) s->hide();
        top_menu_bar.level_up_open = 0;
        end_of_month_report.ready = 0;
        tutorial.lesson = 0;
        tutorial.current_step = 0;
        game.stage = 0;
        game.scenario = 0;
        present_hold = 0;
        if (focused_text_box) focused_text_box->kill_focus();
        reset_input();
        city_view = CityView();
        city_view.set_city(0);
        floor_array.delete_all();
        sys.now = 0;
        BuildingFixture::TearDown();
    }
    static void reset_input() { screen_input::reset_input(); }
    // A left press inside the taking screen.
    static void click_screen() { screen_input::left_press(50, 50); }
    // The tool's mode, set without the mode's own enter steps.
    static void in_mode(int mode) { city_view.city_mode = mode; }
    bool tool_ran() const { return !tool_runs.empty(); }

    static constexpr int taking_at = 5;  // in the place of the message panel
    TakingScreen taking;
    Panel* saved_screen = nullptr;
    static constexpr int recorded_modes = 11;  // the interior tools and the first editor mode
    CityView::ToolHandler saved_tools[recorded_modes] = {};
    std::vector<Screen*> screens_used = {
        &main_menu,   &win_lose_screen,       &end_of_month_report,
        &demo_screen, &customer_dialog_panel, &customer_dialog_select_chef_panel,
        &option_menu, &interior_panel,        &tutorial_panel};
};

TEST_F(CityViewInputTest, ATakenClickStopsTheToolButInTheRoomDrags) {
    for (int mode = 0; mode <= 9; ++mode) {
        tool_runs.clear();
        taking.offered = 0;
        in_mode(mode);
        click_screen();
        city_view.detect();
        EXPECT_EQ(taking.offered, 1) << mode;
        EXPECT_EQ(tool_ran(), mode == 7 || mode == 9) << "mode " << mode << " under a taken click";

        tool_runs.clear();
        reset_input();
        city_view.detect();
        ASSERT_EQ(tool_runs.size(), 1u) << "mode " << mode << " with the input free";
        EXPECT_EQ(tool_runs[0], mode);
    }
    EXPECT_FALSE(tool_outside_dispatch);
    EXPECT_EQ(city_view.in_tool_dispatch, 0);
}

TEST_F(CityViewInputTest, ExclusiveLayersTakeAllInputWhileTheCameraStillRuns) {
    struct Case {
        const char* what;
        void (*open)();
    };
    const Case cases[] = {
        {"the pop-up window", [] { rt_popup_window.open(); }},
        {"the satisfaction box",
         [] {
             top_menu_bar.Panel::show();
             top_menu_bar.level_up_open = 1;
         }},
        {"the dialogue box", [] { dialog_system.add_dialog(0, "Hello"); }},
        {"the chef selection", [] { customer_dialog_select_chef_panel.show(); }},
        {"the customer dialogue", [] { customer_dialog_panel.show(); }},
    };
    for (const Case& c : cases) {
        c.open();
        in_mode(9);
        // A transition that ends this frame, and a right drag that turns.
        CameraSetting to = city_view.get_camera_setting();
        to.distance += 500;
        city_view.camera.start_transition(city_view.get_camera_setting(), to);
        sys.now += 5000;
        click_screen();
        mouse.right_held = 1;
        mouse.tracks[1] = {450, 300, 0, 0, 1, 4000, 0};
        taking.offered = 0;
        tool_runs.clear();
        city_view.detect();
        EXPECT_EQ(main_view.camera.distance, to.distance) << c.what << ": the transition ends";
        EXPECT_TRUE(city_view.is_camera_moving()) << c.what << ": the drag turns";
        EXPECT_EQ(taking.offered, 0) << c.what;
        EXPECT_FALSE(tool_ran()) << c.what;
        rt_popup_window.close();
        top_menu_bar.level_up_open = 0;
        top_menu_bar.Panel::hide();
        dialog_system.clear();
        customer_dialog_select_chef_panel.hide();
        customer_dialog_panel.hide();
        reset_input();
    }
    // Open while the bar is hidden, the box takes nothing.
    top_menu_bar.level_up_open = 1;
    city_view.detect();
    top_menu_bar.level_up_open = 0;
    EXPECT_TRUE(tool_ran());
}

TEST_F(CityViewInputTest, ScreensThatEndTheChainBeforeTheWorld) {
    struct Case {
        const char* what;
        void (*set)();
    };
    const Case cases[] = {
        {"the main menu", [] { main_menu.show(); }},
        {"the win and lose screen", [] { win_lose_screen.show(); }},
        {"the month report, ready",
         [] {
             end_of_month_report.show();
             end_of_month_report.ready = 1;
         }},
        {"the demo screen", [] { demo_screen.show(); }},
        {"the flight into a place", [] { city_view.flight.pending = 1; }},
        {"the view's input off", [] { city_view.input_enabled = 0; }},
    };
    for (const Case& c : cases) {
        in_mode(1);
        c.set();
        taking.offered = 0;
        tool_runs.clear();
        city_view.detect();
        EXPECT_EQ(taking.offered, 0) << c.what;
        EXPECT_FALSE(tool_ran()) << c.what;
        for (Screen* s : screens_used) s->hide();
        end_of_month_report.ready = 0;
        city_view.flight.pending = 0;
        city_view.input_enabled = 1;
    }
    // The month report before it is ready lets the chain go on.
    end_of_month_report.show();
    city_view.detect();
    EXPECT_EQ(taking.offered, 1);
    EXPECT_TRUE(tool_ran());
}

TEST_F(CityViewInputTest, TheLessonLetsEachToolRunAtItsStages) {
    struct Case {
        int lesson, stage, mode;
        bool taken;
        bool runs;
    };
    const Case cases[] = {
        {2, 0, 0, false, true},  {2, 0, 0, true, false},  {2, 0, 1, true, false},  {2, 0, 2, true, true},
        {2, 0, 6, true, true},   {2, 0, 9, true, true},   {2, 0, 3, false, false}, {4, 2, 3, true, true},
        {3, 6, 3, false, true},  {3, 5, 3, false, false}, {6, 1, 3, true, true},   {6, 8, 8, true, false},
        {6, 8, 8, false, true},  {6, 7, 8, true, true},   {5, 0, 8, false, false}, {2, 0, 10, false, false},
        {1, 7, 0, false, false}, {1, 8, 0, false, true},  {1, 10, 0, false, true}, {1, 11, 0, false, false},
    };
    for (const Case& c : cases) {
        tutorial.lesson = int16_t(c.lesson);
        tutorial.current_step = int8_t(c.stage);
        in_mode(c.mode);
        reset_input();
        if (c.taken) click_screen();
        tool_runs.clear();
        city_view.detect();
        EXPECT_EQ(tool_ran(), c.runs) << "lesson " << c.lesson << " stage " << c.stage << " mode " << c.mode
                                      << (c.taken ? " taken" : "");
    }
}

TEST_F(CityViewInputTest, InALessonTheBarsAndPanelsKeepTheClickFromTheTool) {
    tutorial.lesson = 2;
    top_menu_bar.x1 = 0, top_menu_bar.y1 = 0, top_menu_bar.x2 = 799, top_menu_bar.y2 = 30;
    tutorial_panel.x1 = 600, tutorial_panel.y1 = 400, tutorial_panel.x2 = 700, tutorial_panel.y2 = 500;
    struct Case {
        const char* what;
        int x, y, mode;
        bool option_menu;
        bool runs;
    };
    const Case cases[] = {
        {"over the top bar", 400, 10, 2, false, false},
        {"with the option menu shown", 400, 10, 2, true, true},
        {"a room drag goes on", 400, 10, 7, false, true},
        {"over the tutorial panel", 650, 450, 7, true, false},
        {"elsewhere", 400, 300, 2, false, true},
    };
    for (const Case& c : cases) {
        reset_input();
        mouse.x = c.x;
        mouse.y = c.y;
        if (c.option_menu) option_menu.show();
        // The menu minimises the tutorial window: the panel where it lies now.
        tutorial_panel.x1 = 600, tutorial_panel.y1 = 400, tutorial_panel.x2 = 700, tutorial_panel.y2 = 500;
        in_mode(c.mode);
        tool_runs.clear();
        city_view.detect();
        option_menu.hide();
        EXPECT_EQ(tool_ran(), c.runs) << c.what;
    }
    top_menu_bar.x1 = top_menu_bar.y1 = top_menu_bar.x2 = top_menu_bar.y2 = -1;
    tutorial_panel.x1 = tutorial_panel.y1 = tutorial_panel.x2 = tutorial_panel.y2 = -1;
}

TEST_F(CityViewInputTest, TheItemToolsCursorOverTheInterface) {
    const cursor_data::Files files = cursor_data::sample_files();
    folder->write("RESOURCE/CURSOR.RES", files.table);
    folder->write("RESOURCE/I_CURSOR.RES", files.items);
    folder->write("RESOURCE/PAL_STD.RES", files.palette);
    mouse_cursor.init(1);
    interior_panel.x1 = 0, interior_panel.y1 = 500, interior_panel.x2 = 200, interior_panel.y2 = 599;
    struct Case {
        int mode;
        bool over, lesson_with_option_menu;
        int shape;
    };
    const Case cases[] = {
        {2, true, false, 1}, {2, false, false, 4}, {5, true, false, 1}, {5, false, false, 4},
        {4, true, false, 2}, {4, false, false, 2}, {2, true, true, 4},  // the lesson's option menu takes the
                                                                        // interface away
    };
    for (const Case& c : cases) {
        reset_input();
        mouse.x = c.over ? 100 : 400;
        mouse.y = c.over ? 550 : 300;
        tutorial.lesson = c.lesson_with_option_menu ? 2 : 0;
        if (c.lesson_with_option_menu) option_menu.show();
        in_mode(c.mode);
        mouse_cursor.set_shape(7);
        city_view.update_placement_cursor();
        option_menu.hide();
        EXPECT_EQ(mouse_cursor.current_shape, c.shape) << "mode " << c.mode << (c.over ? " over" : "");
    }
    in_mode(3);
    mouse_cursor.set_shape(7);
    city_view.update_placement_cursor();
    EXPECT_EQ(mouse_cursor.current_shape, 7) << "only the item tools";
    mouse_cursor.deinit();
    interior_panel.x1 = interior_panel.y1 = interior_panel.x2 = interior_panel.y2 = -1;
}

TEST_F(CityViewInputTest, AFocusedTextBoxKeepsTheArrowKeysFromTheCamera) {
    TextBox box;
    box.set_focus();
    mouse.arrows = Mouse::arrow_left;
    city_view.detect();
    EXPECT_FALSE(city_view.is_camera_moving());
    box.kill_focus();
    city_view.detect();
    EXPECT_TRUE(city_view.is_camera_moving());
}

// The hot keys, from a key press of the frame.
class HotKeyTest : public CityViewInputTest {
  protected:
    void TearDown() override {
        city_view.close_interfaces(true, true, true);
        for (Screen* s : std::initializer_list<Screen*>{&game_option_menu, &option_menu, &adventure_panel})
            s->hide();
        adventure_panel.state = 0;
        sys.running = 0;
        sys.speed = 0;
        CityViewInputTest::TearDown();
    }
    static void press(int key, uint16_t modifiers = 0, int scan = 0) {
        reset_input();
        mouse.event_type = int32_t(InputEventType::KeyPress);
        mouse.key_char = key;
        mouse.key_code = scan;
        mouse.event_modifiers = modifiers;
    }
    static void hot_key(int key, uint16_t modifiers = 0, int scan = 0) {
        press(key, modifiers, scan);
        city_view.process_hot_keys();
    }
    // A restaurant of two storeys, its first shown.
    Firm* show_restaurant() {
        Firm* firm = add_firm(8, 3, 0, rest_3x2, 2, 1, 0);
        city_view.enter_firm_floor(firm->id, 1);
        return firm;
    }
    int shown_storey() const {
        const Floor* f = city_view.get_floor();
        return f ? f->storey : 0;
    }
};

TEST_F(HotKeyTest, KeysWaitForThePresentHoldAFreeKeyboardAndNoLesson) {
    show_restaurant();
    struct Case {
        const char* what;
        int32_t hold;
        bool text_box, lesson;
        bool walls_toggled;
    };
    const Case cases[] = {
        {"free", 0, false, false, true},
        {"a present hold of 2", 2, false, false, false},
        {"a present hold of 1", 1, false, false, false},
        {"a focused text box", 0, true, false, false},
        {"a lesson", 0, false, true, false},
    };
    for (const Case& c : cases) {
        TextBox box;
        if (c.text_box) box.set_focus();
        present_hold = c.hold;
        tutorial.lesson = c.lesson ? 2 : 0;
        city_view.bar_display_mode = 2;
        press('W');
        city_view.detect();
        EXPECT_EQ(city_view.bar_display_mode, c.walls_toggled ? 0 : 2) << c.what;
        if (c.text_box) box.kill_focus();
    }
}

TEST_F(HotKeyTest, TheScreenKeysOfEachLesson) {
    show_restaurant();
    struct Key {
        const char* what;
        int key;
        bool (*shown)();
    };
    const Key keys[] = {
        {"F1", 0x3B00,
         [] { return report_panel.is_shown() && report_panel.page == 3 && report_goal_panel.view == 1; }},
        {"F2", 0x3C00, [] { return report_panel.is_shown(); }},
        {"F3", 0x3D00,
         [] { return recipe_menu_interface.get_flag() != 0 && bot_menu_bar.recipe_button.is_down(); }},
        {"F4", 0x3E00,
         [] { return food_menu_interface.get_flag() != 0 && bot_menu_bar.food_menu_button.is_down(); }},
        {"F5", 0x3F00, [] { return restaurant_panel.is_shown() && restaurant_panel.page == 1; }},
        {"F6", 0x4000, [] { return chef_panel.get_flag() != 0 && bot_menu_bar.chef_button.is_down(); }},
        {"F7", 0x4100, [] { return customer_panel.get_flag() != 0; }},
        {"F8", 0x4200,
         [] { return report_panel.is_shown() && report_panel.page == 2 && report_report_panel.page == 0; }},
        {"F9", 0x4300, [] { return report_panel.is_shown() && report_report_panel.page == 1; }},
        {"F10", 0x4400, [] { return report_panel.is_shown() && report_report_panel.page == 2; }},
        {"F11", 0x5700, [] { return report_panel.is_shown() && report_report_panel.page == 3; }},
        {"G", 'g', [] { return report_panel.is_shown() && report_report_panel.page == 4; }},
        {"F12", 0x5800, [] { return report_panel.is_shown() && report_report_panel.page == 5; }},
    };
    for (int lesson : {0, 1, 2, 3}) {
        game.stage = int16_t(lesson);
        for (const Key& k : keys) {
            const bool usable =
                lesson == 0 || lesson == 3 || (lesson == 2 && (k.key == 0x3D00 || k.key == 0x3E00));
            city_view.close_interfaces(true, true, false);
            hot_key(k.key);
            EXPECT_EQ(k.shown(), usable) << k.what << " in lesson " << lesson;
            if (!usable) continue;
            hot_key(k.key);
            EXPECT_FALSE(k.shown()) << k.what << " again closes it";
        }
    }
    // The interior screens' keys do nothing over the city.
    game.stage = 0;
    city_view.set_city(city_id);
    for (int key : {0x3E00, 0x4000, 0x4100}) hot_key(key);
    EXPECT_FALSE(food_menu_interface.get_flag() || chef_panel.get_flag() || customer_panel.get_flag());
    hot_key(0x3F00);
    EXPECT_TRUE(restaurant_panel.is_shown());
    EXPECT_EQ(restaurant_panel.page, 0) << "the city's list";
    // F10, G and F12 are not taken with Shift.
    for (int key : {0x4400, int('G'), 0x5800}) {
        city_view.close_interfaces(true, true, false);
        hot_key(key, Mouse::mod_left_shift);
        EXPECT_FALSE(report_panel.is_shown()) << key;
    }
}

TEST_F(HotKeyTest, TheStatisticsPagesKeepOrTakeBackTheirPeriods) {
    RepoRepo& b = report_report_panel;
    b.period = 3;
    b.graph_period = 4;
    hot_key('G');
    EXPECT_EQ(b.saved_period, 3) << "the table period saved";
    EXPECT_EQ(b.period, 4) << "the graph period taken back";
    b.period = 2;
    hot_key(0x4300);  // F9 from the graph page
    EXPECT_EQ(b.period, 3);
    b.period = 1;
    hot_key(0x4300);  // F9 again hides
    hot_key(0x4300);  // and from the sales page keeps the period
    EXPECT_EQ(b.period, 1);
    hot_key('G');
    hot_key(0x5700);  // F11 from the graph page
    EXPECT_EQ(b.period, 0);
    b.period_list_open = 1;
    hot_key(0x4200);
    EXPECT_EQ(b.period_list_open, 0);
}

TEST_F(HotKeyTest, PageUpAndDownChangeTheShownRestaurantsStorey) {
    show_restaurant();
    Unit* u = unit_array.add(Unit::kind_none, false);
    struct Case {
        const char* what;
        int16_t scenario;
        int from, key, to;
    };
    const Case cases[] = {
        {"up", 0, 1, 0x4900, 2},
        {"not above the last storey", 0, 2, 0x4900, 2},
        {"down", 0, 2, 0x5100, 1},
        {"not below the first", 0, 1, 0x5100, 1},
        {"up is refused in the campaign", 1, 1, 0x4900, 1},
        {"down is not", 1, 2, 0x5100, 1},
    };
    for (const Case& c : cases) {
        game.scenario = c.scenario;
        city_view.enter_firm_floor(city_view.get_firm()->id, int16_t(c.from));
        city_view.followed_unit_id = int16_t(u->unit_number);
        hot_key(c.key);
        EXPECT_EQ(shown_storey(), c.to) << c.what;
        EXPECT_EQ(city_view.followed_unit_id, c.to != c.from ? 0 : u->unit_number) << c.what;
    }
    unit_array.clear();
    // Over the city, no storey to change.
    city_view.set_city(city_id);
    hot_key(0x4900);
    EXPECT_EQ(city_view.get_floor(), nullptr);
}

TEST_F(HotKeyTest, TheGameSpeedKeys) {
    sys.running = 1;
    sys.speed = 1;
    struct Case {
        int key;
        uint8_t running;
        int16_t speed;
        bool fast_forward;
    };
    const Case cases[] = {{'2', 1, 2, false}, {'3', 1, 4, false}, {'1', 1, 1, false}, {'p', 0, 0, false},
                          {'P', 1, 1, false}, {'0', 0, 0, false}, {'0', 0, 0, false}, {'4', 1, 4, true}};
    for (const Case& c : cases) {
        hot_key(c.key);
        EXPECT_EQ(sys.running, c.running) << char(c.key);
        EXPECT_EQ(sys.speed, c.speed) << char(c.key);
        EXPECT_EQ(sys.is_fast_forward(), c.fast_forward) << char(c.key);
    }
    // Under the main menu or the option menu the speed stays.
    for (Screen* s : std::initializer_list<Screen*>{&main_menu, &option_menu}) {
        s->show();
        hot_key('2');
        s->hide();
        EXPECT_EQ(sys.speed, 4);
    }
}

TEST_F(HotKeyTest, TheOptionPagesAndTheOptionMenu) {
    struct Case {
        int key;
        bool shown;
        int page;
    };
    const Case cases[] = {{'o', true, 2}, {'S', true, 1}, {'s', false, 1}, {'L', true, 0}, {'l', false, 0}};
    for (const Case& c : cases) {
        hot_key(c.key);
        EXPECT_EQ(game_option_menu.is_shown(), c.shown) << char(c.key);
        EXPECT_EQ(game_option_menu.get_tab(), c.page) << char(c.key);
    }
    // Esc closes the screens first, but not in a lesson.
    tips_panel.show();
    hot_key(27);
    EXPECT_TRUE(option_menu.is_shown());
    EXPECT_FALSE(tips_panel.is_shown());
    hot_key(27);
    EXPECT_FALSE(option_menu.is_shown());
    tutorial.lesson = 3;
    tips_panel.show();
    hot_key(27);
    EXPECT_TRUE(option_menu.is_shown());
    EXPECT_TRUE(tips_panel.is_shown());
}

TEST_F(HotKeyTest, MapAndAdventureLeaveTheRestaurantForItsCity) {
    Firm* firm = show_restaurant();
    hot_key('m');
    EXPECT_TRUE(mini_map.is_shown());
    EXPECT_EQ(city_view.get_floor(), nullptr);
    EXPECT_EQ(city_view.city_id, firm->city_id);
    hot_key('M');
    EXPECT_FALSE(mini_map.is_shown());

    struct Case {
        const char* what;
        int16_t scenario;
        int16_t lesson;
        bool shown;
    };
    const Case cases[] = {{"in free play nothing", 0, 0, false},
                          {"in a lesson nothing", 1, 2, false},
                          {"in the campaign", 1, 0, true}};
    for (const Case& c : cases) {
        city_view.enter_firm_floor(firm->id, 1);
        game.scenario = c.scenario;
        tutorial.lesson = c.lesson;
        hot_key('a');
        EXPECT_EQ(adventure_panel.is_shown(), c.shown) << c.what;
        EXPECT_EQ(city_view.get_floor() == nullptr, c.shown) << c.what;
    }
    tutorial.lesson = 0;
    adventure_panel.selection = 4;
    hot_key('A');
    EXPECT_FALSE(adventure_panel.is_shown());
    EXPECT_EQ(adventure_panel.selection, 0);
}

TEST_F(HotKeyTest, SpaceSelectsTheNextRestaurantAndWWallsOnAndOff) {
    Firm* first = add_firm(2, 3, 0, rest_3x2, 1, 1, 0);
    Firm* second = add_firm(8, 3, 0, rest_3x2, 1, 1, 0);
    const Firm* order[2] = {city->get_firm(1), city->get_firm(2)};
    ASSERT_TRUE((order[0] == first && order[1] == second) || (order[0] == second && order[1] == first));
    hot_key(' ');
    EXPECT_EQ(city_view.get_firm(), order[0]);
    hot_key(' ');
    EXPECT_EQ(city_view.get_firm(), order[1]);
    hot_key(' ');
    EXPECT_EQ(city_view.get_firm(), order[0]) << "round the list";
    hot_key(' ', Mouse::mod_right_shift);
    EXPECT_EQ(city_view.get_firm(), order[1]) << "Shift goes back";
    adventure_panel.state = 1;
    hot_key(' ');
    EXPECT_EQ(city_view.get_firm(), order[1]);
    adventure_panel.state = 0;
    cook_cont_reg_panel.show();
    hot_key(' ');
    cook_cont_reg_panel.hide();
    EXPECT_EQ(city_view.get_firm(), order[1]);

    hot_key('w');
    EXPECT_EQ(city_view.bar_display_mode, 0);
    hot_key('W');
    EXPECT_EQ(city_view.bar_display_mode, 2);
    city_view.set_city(city_id);
    hot_key('w');
    EXPECT_EQ(city_view.bar_display_mode, 2) << "no restaurant selected";
}

// Space goes from restaurant to restaurant of the player's through the
// cities, past the rivals', entering each one's first storey with the
// camera on its way there; nothing while a screen on the shown restaurant
// holds it or when the player has none.
TEST_F(HotKeyTest, SpaceEntersThePlayersNextRestaurantThroughTheCities) {
    Firm* first = add_firm(2, 3, 0, rest_3x2, 1, 1, 0);
    Firm* rival = add_firm(5, 3, 0, rest_3x2, 1, 2, 0);
    Firm* second = add_firm(8, 3, 0, rest_3x2, 1, 1, 0);
    ASSERT_TRUE(rival->is_ai_firm());
    const int16_t other_city = city_array.add_city(16, 12, 0);
    Firm* third = occupier_array
                      .get(occupier_array.add_firm(other_city, 2, 3, 0, rest_3x2, 2, 1, 1, 1, 1, 0,
                                                   "Chez Ailleurs", 0, 0, 0))
                      ->as_firm();
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(city->get_firm(1), first);
    ASSERT_EQ(city->get_firm(3), second);
    struct Step {
        const char* what;
        uint16_t modifiers;
        const Firm* entered;
    };
    const Step steps[] = {
        {"from the city, its first", 0, first},
        {"past the rival's", 0, second},
        {"on into the next city", 0, third},
        {"round to the first city", 0, first},
        {"Shift: back round to the last city", Mouse::mod_left_shift, third},
        {"Shift: back into the first city, past the rival's", Mouse::mod_left_shift, second},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        city_view.camera.end_transition();
        hot_key(' ', step.modifiers);
        ASSERT_NE(city_view.get_floor(), nullptr) << "a storey shown";
        EXPECT_EQ(city_view.get_floor()->get_firm(), step.entered);
        EXPECT_EQ(city_view.get_floor()->storey, 1);
        EXPECT_EQ(city_view.city_mode, 1);
        EXPECT_EQ(city_view.city_id, step.entered->city_id);
        EXPECT_TRUE(city_view.is_camera_moving()) << "the camera goes to it";
    }
    beverage_panel.show();
    hot_key(' ');
    beverage_panel.hide();
    EXPECT_EQ(city_view.get_floor()->get_firm(), second) << "not while the beverage panel is up";
}

TEST_F(HotKeyTest, SpaceWithoutARestaurantOfThePlayersLeavesTheCityShown) {
    add_firm(5, 3, 0, rest_3x2, 1, 2, 0);
    hot_key(' ');
    EXPECT_EQ(city_view.get_floor(), nullptr);
    EXPECT_EQ(city_view.city_mode, 0);
    EXPECT_EQ(top_menu_bar.select_previous_restaurant(), 0);
    EXPECT_EQ(top_menu_bar.shown_restaurant, 0);
}

TEST_F(HotKeyTest, TheShiftAltAndCtrlAltKeys) {
    constexpr int scan_w = 0x11, scan_c = 0x2E, scan_e = 0x12;
    constexpr uint16_t shift_alt = Mouse::mod_left_shift | Mouse::mod_left_alt;
    const uint32_t wins = settings.wins;
    hot_key('W', shift_alt, scan_w);
    EXPECT_EQ(settings.wins, wins + 1);
    hot_key('W', Mouse::mod_left_alt, scan_w);
    EXPECT_EQ(settings.wins, wins + 1) << "Shift is needed";

    Group* group = group_array.get(1);
    ASSERT_NE(group, nullptr);
    const float cash = group->get_cash();
    hot_key('c', Mouse::mod_right_shift | Mouse::mod_right_alt, scan_c);
    EXPECT_FLOAT_EQ(group->get_cash(), cash + 100000.0f);

    upgrade_exterior_panel.built_for = 6;
    hot_key('e', Mouse::mod_left_ctrl | Mouse::mod_left_alt, scan_e);
    EXPECT_EQ(upgrade_exterior_panel.all_available, 1);
    EXPECT_EQ(upgrade_exterior_panel.built_for, 0);
    hot_key('e', Mouse::mod_left_ctrl | Mouse::mod_left_alt, scan_e);
    EXPECT_EQ(upgrade_exterior_panel.all_available, 0);
    hot_key('e', Mouse::mod_left_ctrl, scan_e);
    EXPECT_EQ(upgrade_exterior_panel.all_available, 0) << "Alt is needed";
    settings.wins = wins;
}

}  // namespace
