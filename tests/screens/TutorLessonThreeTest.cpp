// Lesson 3's step machine: the staff kinds it collects, the staff screen's
// views and pages, opening, the speed buttons and the report pages it
// waits for, what it swallows and where its arrows point.
#include <functional>

#include "TutorFixture.h"
#include "interior/Floor.h"
#include "screens/ingame/TutorLessons.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"

namespace {

using namespace tutor_test;

class TutorLessonThreeTest : public TutorTest {
  public:
    void TearDown() override {
        chef_panel.Panel::hide();
        chef_panel.person_kind = ChefIn::kind_list;
        chef_panel.page = ChefIn::page_status;
        chef_panel.selected_staff = 0;
        report_panel.Panel::hide();
        report_panel.page = 0;
        report_goal_panel.view = RepoGoal::score_view;
        for (Button* b : {&chef_panel.hire_button, &chef_panel.fire_button, &chef_panel.hire_no,
                          &report_panel.page_buttons[0], &report_panel.page_buttons[1],
                          &report_panel.page_buttons[2], &report_panel.page_buttons[3]})
            b->deinit();
        city_view.floor_id = 0;
        city_view.room_id = 0;
        TutorTest::TearDown();
    }
    // The player's restaurant in the view, on its first storey.
    Firm* enter_restaurant() {
        Firm* f = restaurant(player);
        city_view.firm_under_selection = f;
        city_view.city_mode = 1;
        city_view.floor_id = f->get_floor(1)->id;
        return f;
    }
    static int16_t hire(int16_t type) {
        const int16_t id = unit_array.add_unit(type);
        city_view.get_firm()->add_staff_id(id);
        return id;
    }
    static void show_staff(int16_t kind, int16_t page = ChefIn::page_status) {
        chef_panel.Panel::show();
        chef_panel.person_kind = kind;
        chef_panel.page = page;
    }
    static void show_report(int page) {
        report_panel.x1 = 84, report_panel.y1 = 96, report_panel.x2 = 714, report_panel.y2 = 502;
        report_panel.Panel::show();
        report_panel.page = page;
    }
    void start_at(int step) {
        tutorial_panel.hide();
        move_mouse(700, 20);
        start_lesson(3, 24, 300, 100);
        tutorial_panel.values = {};
        go_to_step(step);
        draw();
    }
};

struct StepCase {
    const char* what;
    int step;
    std::function<void(TutorLessonThreeTest&)> act;
    int expected;
    bool next_shown;
};

TEST_F(TutorLessonThreeTest, MovesOnAsThePlayerDoesWhatEachStepAsks) {
    using T = TutorLessonThreeTest;
    const StepCase cases[] = {
        {"step 0: the staff screen", 0, [](T& t) { show_staff(ChefIn::kind_list), t.frame(); }, 1, false},
        {"step 1: the status page", 1, [](T& t) { show_staff(ChefIn::kind_staff), t.frame(); }, 1, false},
        {"step 1: the hire page", 1,
         [](T& t) { show_staff(ChefIn::kind_staff, ChefIn::page_hire), t.frame(); }, 2, false},
        {"step 2: the chef view", 2, [](T& t) { show_staff(ChefIn::kind_chef), t.frame(); }, 2, false},
        {"step 2: the other-staff view", 2, [](T& t) { show_staff(ChefIn::kind_staff), t.frame(); }, 3,
         false},
        {"step 3: Enter with three kinds", 3,
         [](T& t) {
             hire(Unit::type_captain), hire(Unit::type_server), hire(Unit::type_receptionist);
             t.key(SDL_SCANCODE_RETURN);
         },
         3, false},
        {"step 4: no reception desk", 4, [](T& t) { t.frame(); }, 4, false},
        {"step 5: Enter", 5, [](T& t) { t.key(SDL_SCANCODE_RETURN); }, 6, true},
        {"step 7: the staff screen", 7, [](T& t) { show_staff(ChefIn::kind_chef), t.frame(); }, 8, false},
        {"step 8: the staff list", 8, [](T& t) { show_staff(ChefIn::kind_list), t.frame(); }, 9, false},
        {"step 8: the chef view", 8, [](T& t) { show_staff(ChefIn::kind_chef), t.frame(); }, 8, false},
        {"step 9: a server selected", 9,
         [](T& t) {
             show_staff(ChefIn::kind_list);
             chef_panel.selected_staff = hire(Unit::type_server);
             t.frame();
         },
         9, false},
        {"step 9: a kitchen porter selected", 9,
         [](T& t) {
             show_staff(ChefIn::kind_list);
             chef_panel.selected_staff = hire(Unit::type_kitchen_porter);
             t.frame();
         },
         10, true},
        {"step 11: shut", 11, [](T& t) { t.frame(); }, 11, false},
        {"step 11: open", 11,
         [](T& t) {
             city_view.get_firm()->set_open_state(1);
             sys.running = 1;
             sys.speed = 1;
             t.frame();
         },
         12, true},
        {"step 15: the report frame", 15, [](T& t) { show_report(Report::goals_page), t.frame(); }, 16,
         false},
        {"step 16: the goals page", 16, [](T& t) { show_report(Report::goals_page), t.frame(); }, 16, false},
        {"step 16: the report book", 16, [](T& t) { show_report(Report::book_page), t.frame(); }, 17, true},
        {"step 20: the book", 20, [](T& t) { show_report(Report::book_page), t.frame(); }, 20, false},
        {"step 20: the goals page", 20, [](T& t) { show_report(Report::goals_page), t.frame(); }, 21, false},
        {"step 21: the goals page on its score tab", 21,
         [](T& t) { show_report(Report::goals_page), t.frame(); }, 21, false},
        {"step 21: its goal tab", 21,
         [](T& t) {
             show_report(Report::goals_page);
             report_goal_panel.view = RepoGoal::conditions_view;
             t.frame();
         },
         22, true},
        {"step 22: Enter", 22, [](T& t) { t.key(SDL_SCANCODE_RETURN); }, 23, false},
    };
    for (const StepCase& c : cases) {
        enter_restaurant();
        start_at(c.step);
        c.act(*this);
        EXPECT_EQ(tutorial.get_step_no(), c.expected) << c.what;
        draw();
        EXPECT_EQ(tutorial_panel.next_button.is_visible() != 0, c.next_shown) << c.what;
        chef_panel.Panel::hide();
        report_panel.Panel::hide();
        report_goal_panel.view = RepoGoal::score_view;
        chef_panel.selected_staff = 0;
    }
}

TEST_F(TutorLessonThreeTest, StepZeroClearsTheRoomSelectionAndTheKindsCollectedBefore) {
    enter_restaurant();
    start_at(0);
    tutorial_panel.values.staff_kinds = 15;
    tutorial_panel.values.item_count = 4;
    city_view.room_id = 3;
    show_staff(ChefIn::kind_list);
    frame();
    ASSERT_EQ(tutorial.get_step_no(), 1);
    EXPECT_EQ(tutorial_panel.values.staff_kinds, 0);
    EXPECT_EQ(tutorial_panel.values.item_count, 0);
    EXPECT_EQ(city_view.room_id, 0);
}

TEST_F(TutorLessonThreeTest, StepThreeShowsNextInTheFrameTheFourthKindIsHired) {
    enter_restaurant();
    start_at(3);
    show_staff(ChefIn::kind_staff, ChefIn::page_hire);
    hire(Unit::type_captain);
    hire(Unit::type_server);
    hire(Unit::type_chef);
    frame();
    hire(Unit::type_receptionist);
    frame();
    EXPECT_EQ(tutorial_panel.values.staff_kinds, 7);
    EXPECT_FALSE(tutorial_panel.next_button.is_visible()) << "no kitchen porter yet";
    hire(Unit::type_kitchen_porter);
    frame();
    EXPECT_EQ(tutorial_panel.values.staff_kinds, 15);
    EXPECT_TRUE(tutorial_panel.next_button.is_visible()) << "at once";
    EXPECT_EQ(tutorial.get_step_no(), 3) << "Next still to be clicked";
    city_view.facing = 3;
    key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(tutorial.get_step_no(), 4);
    EXPECT_FALSE(chef_panel.is_shown()) << "the staff screen hidden";
    EXPECT_EQ(city_view.facing, 0);
}

// A hire opens the staff screen's notice box over the view; it takes every
// event until closed, so the lesson lets it have them (once it swallowed
// them, and no second hire could follow).
TEST_F(TutorLessonThreeTest, StepThreeLetsTheStaffScreensNoticeBoxBeClosed) {
    enter_restaurant();
    start_at(3);
    chef_panel.x1 = 8, chef_panel.y1 = 32, chef_panel.x2 = 215, chef_panel.y2 = 550;
    show_staff(ChefIn::kind_staff, ChefIn::page_hire);
    PopUpWin& notice = chef_panel.popup_notice;
    notice.init(245, 200, 311, 150, 0, &font_verdana, 1, 200);
    notice.open();
    EXPECT_EQ(left_at(520, 320, true), 0) << "over the open box";
    left_at(520, 320, false);
    notice.close();
    EXPECT_EQ(left_at(520, 320, true), 1) << "the box closed";
    left_at(520, 320, false);
    chef_panel.Panel::hide();
    notice.open();
    EXPECT_EQ(left_at(520, 320, true), 1) << "the staff screen away";
    left_at(520, 320, false);
    notice.deinit();
}

TEST_F(TutorLessonThreeTest, StepThirteenPausesOnceTheSpeedComesBackToTheOneStoredAtStepTwelve) {
    struct Change {
        const char* what;
        std::vector<std::pair<int, int>> runs;  // running, speed per frame
        int expected;
    };
    const Change changes[] = {
        {"stop and play", {{0, 2}, {1, 2}}, 14}, {"faster and back", {{1, 3}, {1, 2}}, 14},
        {"faster only", {{1, 3}, {1, 4}}, 13},   {"stopped only", {{0, 2}, {0, 2}}, 13},
        {"no change", {{1, 2}, {1, 2}}, 13},
    };
    for (const Change& c : changes) {
        enter_restaurant();
        start_at(12);
        sys.running = 1;
        sys.speed = 2;
        draw();
        key(SDL_SCANCODE_RETURN);
        ASSERT_EQ(tutorial.get_step_no(), 13) << c.what;
        EXPECT_EQ(tutorial_panel.values.start_speed, 2) << c.what;
        for (const auto& [running, speed] : c.runs) {
            sys.running = uint8_t(running);
            sys.speed = int16_t(speed);
            frame();
        }
        EXPECT_EQ(tutorial.get_step_no(), c.expected) << c.what;
        if (c.expected == 14) {
            EXPECT_EQ(sys.running, 0) << c.what << ": paused";
        }
    }
    sys.running = 1;
}

TEST_F(TutorLessonThreeTest, StepTwelveWaitsForTheGameToRunBeforeItsNextShows) {
    enter_restaurant();
    sys.running = 0;
    start_at(12);
    EXPECT_FALSE(tutorial_panel.next_button.is_visible());
    sys.running = 1;
    draw();
    EXPECT_TRUE(tutorial_panel.next_button.is_visible());
}

TEST_F(TutorLessonThreeTest, SwallowsAllButWhatTheStepNames) {
    enter_restaurant();
    make_button(bot_menu_bar.button(BotBar::bt_chef), 400, 570, 420, 590);
    make_button(bot_menu_bar.button(BotBar::bt_open), 430, 570, 450, 590);
    make_button(bot_menu_bar.button(BotBar::bt_speed1), 600, 570, 610, 590);
    make_button(bot_menu_bar.button(BotBar::bt_speed4), 630, 570, 640, 590);
    struct Press {
        const char* what;
        int step, x, y, taken;
    };
    const Press presses[] = {
        {"step 0: the staff button", 0, 410, 580, 0}, {"step 0: the open button", 0, 440, 580, 1},
        {"step 1: the city", 1, 400, 300, 1},         {"step 11: the open button", 11, 440, 580, 0},
        {"step 12: a speed button", 12, 635, 580, 0}, {"step 12: the city", 12, 400, 300, 1},
        {"step 13: the city", 13, 400, 300, 0},       {"step 14: the city", 14, 400, 300, 1},
        {"step 23: the city", 23, 400, 300, 0},
    };
    for (const Press& p : presses) {
        start_at(p.step);
        EXPECT_EQ(left_at(p.x, p.y, true), p.taken) << p.what;
        left_at(p.x, p.y, false);
    }
}

TEST_F(TutorLessonThreeTest, StepSixteenRefusesTheManagementAndListPageButtons) {
    enter_restaurant();
    show_report(Report::goals_page);
    for (int n = 0; n < Report::page_count; ++n)
        make_button(report_panel.page_buttons[n], 100 + 40 * n, 110, 130 + 40 * n, 130);
    start_at(16);
    EXPECT_EQ(left_at(115, 120, true), 1) << "management";
    left_at(115, 120, false);
    EXPECT_EQ(left_at(155, 120, true), 1) << "list";
    left_at(155, 120, false);
    EXPECT_EQ(left_at(195, 120, true), 0) << "the report book";
    left_at(195, 120, false);
    EXPECT_EQ(left_at(300, 300, true), 0) << "elsewhere in the frame";
    left_at(300, 300, false);
}

TEST_F(TutorLessonThreeTest, ArrowsPointAtTheStaffScreensControls) {
    enter_restaurant();
    make_button(bot_menu_bar.button(BotBar::bt_chef), 400, 570, 420, 590);
    chef_panel.x1 = 100;
    make_button(chef_panel.hire_button, 272, 334, 300, 350);
    make_button(chef_panel.fire_button, 272, 406, 300, 422);
    make_button(chef_panel.hire_no, 243, 311, 263, 327);
    struct Mark {
        const char* what;
        int step;
        bool staff;
        int x1, y1, x2, y2;
    };
    const Mark marks[] = {
        {"step 0: the staff button", 0, false, 400, 570, 420, 590},
        {"step 1: hire to fire", 1, true, 272, 334, 300, 422},
        {"step 1: the way to the staff screen", 1, false, 400, 570, 420, 590},
        {"step 3: the hire row's cancel", 3, true, 125, 311, 263, 327},
    };
    for (const Mark& m : marks) {
        start_at(m.step);
        if (m.staff) show_staff(ChefIn::kind_staff, ChefIn::page_hire);
        quads();
        draw();
        const std::vector<Quad> q = quads();
        const int p = tutorial_panel.get_arrow_phase() - 1;
        EXPECT_TRUE(arrow_drawn_at(q, m.x1 - 24 + p, m.y1 - 24 + p)) << m.what;
        // Arrows that would reach into the bottom bar are left out.
        EXPECT_EQ(arrow_drawn_at(q, m.x2 - p, m.y2 - p), m.y2 < 560) << m.what;
        chef_panel.Panel::hide();
    }
}

TEST_F(TutorLessonThreeTest, StepTwentyOnePointsAtTheGoalPagesTabsAndWaitsForTheGoalTab) {
    enter_restaurant();
    make_button(bot_menu_bar.button(BotBar::bt_report), 480, 570, 500, 590);
    for (int n = 0; n < Report::page_count; ++n)
        make_button(report_panel.page_buttons[n], 100 + 40 * n, 110, 130 + 40 * n, 130);
    RepoGoal& g = report_goal_panel;
    make_button(g.score_tab, 268, 120, 314, 136);
    make_button(g.goal_tab, 316, 120, 362, 136);
    const auto arrow_at = [this](int x, int y) {
        quads();
        draw();
        const int p = tutorial_panel.get_arrow_phase() - 1;
        return arrow_drawn_at(quads(), x - 24 + p, y - 24 + p);
    };
    start_at(21);
    EXPECT_TRUE(arrow_at(480, 570)) << "the report button while the frame is away";
    show_report(Report::book_page);
    EXPECT_TRUE(arrow_at(220, 110)) << "the goals page button";
    show_report(Report::goals_page);
    EXPECT_TRUE(arrow_at(268, 120)) << "the score tab's corner";
    quads();
    draw();
    const int p = tutorial_panel.get_arrow_phase() - 1;
    EXPECT_TRUE(arrow_drawn_at(quads(), 362 - p, 120 - 24 + p))
        << "the goal tab's right, the score tab's top";
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 21) << "the score tab shown";
    g.view = RepoGoal::conditions_view;
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 22);
    for (Button* b : {&g.score_tab, &g.goal_tab}) b->deinit();
}

TEST_F(TutorLessonThreeTest, DoesNothingOutsideARestaurant) {
    make_button(bot_menu_bar.button(BotBar::bt_chef), 400, 570, 420, 590);
    start_at(0);
    show_staff(ChefIn::kind_list);
    quads();
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 0);
    EXPECT_EQ(arrows_drawn(quads()), 0);
    Firm* f = restaurant(player);
    city_view.firm_under_selection = f;
    city_view.city_mode = 1;
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 0) << "a restaurant but no floor";
}

}  // namespace
