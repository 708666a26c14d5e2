// The city view's input step: the exclusive layers, a screen taking the
// click before the tool (but in the room drags), the lesson's filters, the
// item tools' cursor, and the hot keys.
#include <gtest/gtest.h>

#include <vector>

#include "city/BuildingFixture.h"
#include "engine/view/View3D.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "game/tables/CameraConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "screens/design/Design.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/staff/Staff.h"
#include "script/DialogSystem.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/PopUpWin.h"
#include "ui/TextBox.h"
#include "view/CityView.h"
#include "writers/MouseCursorData.h"

namespace {

using namespace building_test;

// A screen that has drawn: it takes a click inside its rectangle.
class TakingScreen : public Screen {
  public:
    TakingScreen() : Screen("taking") {}
    int on_detect(uint8_t) override {
        ++offered;
        return 0;
    }
    int on_draw(uint8_t) override { return 1; }
    int offered = 0;
};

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
        top_menu_bar.dropdown_shown = 0;
        end_of_month_report.final_page = 0;
        tutorial.lesson = 0;
        tutorial.stage = 0;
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
    static void reset_input() {
        mouse.x = 400;
        mouse.y = 300;
        mouse.left_held = mouse.right_held = 0;
        mouse.modifiers = mouse.event_modifiers = mouse.arrows = 0;
        mouse.dz = mouse.previous_dz = 0;
        mouse.tracks[0] = mouse.tracks[1] = {};
        mouse.event_type = int32_t(InputEventType::KeyRelease);
        mouse.key_code = mouse.key_char = 0;
    }
    // A left press inside the taking screen.
    static void click_screen() {
        mouse.x = mouse.y = 50;
        mouse.event_type = int32_t(InputEventType::LeftPress);
        mouse.is_mouse_event = 1;
        mouse.tracks[0] = {50, 50, 0, 0, 1, 4990, 0};
    }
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
        {"the satisfaction drop-down", [] { top_menu_bar.dropdown_shown = 1; }},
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
        top_menu_bar.dropdown_shown = 0;
        dialog_system.clear();
        customer_dialog_select_chef_panel.hide();
        customer_dialog_panel.hide();
        reset_input();
    }
    // Shown but not enabled, the drop-down takes nothing.
    top_menu_bar.enabled = 0;
    top_menu_bar.dropdown_shown = 1;
    city_view.detect();
    top_menu_bar.enabled = 1;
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
        {"the month report's last page",
         [] {
             end_of_month_report.show();
             end_of_month_report.final_page = 1;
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
        end_of_month_report.final_page = 0;
        city_view.flight.pending = 0;
        city_view.input_enabled = 1;
    }
    // The month report before its last page lets the chain go on.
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
        tutorial.stage = uint8_t(c.stage);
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

}  // namespace
