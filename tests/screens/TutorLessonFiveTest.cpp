// Lesson 5's step machine in the place view: the contest arena, the cooks
// screen and the recipe book it waits for, the mini-game that must close
// after the cooking has begun, what it swallows and where it points; and
// how it stands aside outside the place view.
#include <functional>

#include "TutorFixture.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "screens/ingame/TutorLessons.h"

namespace {

using namespace tutor_test;

class TutorLessonFiveTest : public TutorTest {
  public:
    void SetUp() override {
        TutorTest::SetUp();
        sys.view_mode = view_modes::place;
    }
    void TearDown() override {
        for (Screen* s :
             std::initializer_list<Screen*>{&cook_cont_cs_panel, &cc_mini_game1_panel, &cc_mini_game3_panel})
            s->Panel::hide();
        recipe_menu_interface.Panel::hide();
        recipe_menu_interface.course_tab = 0;
        recipe_menu_interface.selected_recipe = 0;
        for (Button* b :
             {&recipe_menu_interface.course_tabs[3].tab_button, &recipe_menu_interface.contest_button})
            b->deinit();
        place_view.set_mode(0);
        sys.view_mode = view_modes::city;
        TutorTest::TearDown();
    }
    void start_at(int step) {
        tutorial_panel.hide();
        move_mouse(700, 20);
        start_lesson(5, 13, 500, 400);
        go_to_step(step);
        draw();
    }
    static void show_recipe(int tab) {
        RecipeIn& r = recipe_menu_interface;
        r.x1 = 100, r.y1 = 60, r.x2 = 480, r.y2 = 380;
        r.Panel::show();
        r.course_tab = int16_t(tab);
        r.selected_recipe = MenuWorld::soup;
    }
    static void show_registration(int step) {
        cook_cont_reg_panel.Panel::show();
        cook_cont_reg_panel.step = uint8_t(step);
    }
    static void show_game(Screen& game) {
        game.x1 = 150, game.y1 = 100, game.x2 = 450, game.y2 = 350;
        game.Panel::show();
    }
};

struct StepCase {
    const char* what;
    int step;
    std::function<void(TutorLessonFiveTest&)> act;
    int expected;
    bool next_shown;
};

TEST_F(TutorLessonFiveTest, MovesOnAsThePlayerDoesWhatEachStepAsks) {
    using T = TutorLessonFiveTest;
    const auto enter = [](T& t) { t.key(SDL_SCANCODE_RETURN); };
    const StepCase cases[] = {
        {"step 0: Enter", 0, enter, 1, false},
        {"step 1: the registration's first step", 1, [](T& t) { show_registration(1), t.frame(); }, 1, false},
        {"step 1: its second step", 1, [](T& t) { show_registration(2), t.frame(); }, 2, false},
        {"step 2: no entrant chosen", 2, [](T& t) { show_registration(2), t.frame(); }, 2, false},
        {"step 2: an entrant chosen", 2,
         [](T& t) {
             show_registration(2);
             cook_cont_reg_panel.current_entrant = 1;
             t.frame();
         },
         3, true},
        {"step 3: Enter", 3, enter, 4, false},
        {"step 4: the hall", 4, [](T& t) { t.frame(); }, 4, false},
        {"step 4: the contest arena", 4,
         [](T& t) {
             place_view.set_mode(PlaceViewMode::contest);
             t.frame();
         },
         5, false},
        {"step 5: the cooks screen", 5, [](T& t) { cook_cont_cs_panel.Panel::show(), t.frame(); }, 6, false},
        {"step 6: Enter", 6, enter, 6, false},
        {"step 6: the recipe book", 6, [](T& t) { show_recipe(1), t.frame(); }, 7, false},
        {"step 7: a soup shown", 7, [](T& t) { show_recipe(1), t.frame(); }, 7, false},
        {"step 8: no contest cooking", 8, [](T& t) { t.frame(); }, 8, false},
        {"step 11: Enter", 11, enter, 12, false},
    };
    for (const StepCase& c : cases) {
        start_at(c.step);
        c.act(*this);
        EXPECT_EQ(tutorial.get_step_no(), c.expected) << c.what;
        draw();
        EXPECT_EQ(tutorial_panel.next_button.is_visible() != 0, c.next_shown) << c.what;
        recipe_menu_interface.Panel::hide();
        cook_cont_cs_panel.Panel::hide();
        cook_cont_reg_panel.Panel::hide();
        cook_cont_reg_panel.step = 1;
        cook_cont_reg_panel.current_entrant = -1;
        place_view.set_mode(0);
    }
}

TEST_F(TutorLessonFiveTest, StepTenCountsOnlyAMiniGameClosedAfterStepNine) {
    start_at(9);
    tutorial_panel.mini_game_closed = 1;  // a game closed while the cooking began
    key(SDL_SCANCODE_RETURN);
    ASSERT_EQ(tutorial.get_step_no(), 10);
    EXPECT_EQ(tutorial_panel.mini_game_closed, 0) << "cleared as step 9 ended";
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 10);
    EXPECT_FALSE(tutorial_panel.next_button.is_visible());
    show_game(cc_mini_game3_panel);
    EXPECT_EQ(left_at(300, 200, true), 0) << "inside the shown mini-game";
    left_at(300, 200, false);
    EXPECT_EQ(left_at(600, 200, true), 1) << "beside it";
    left_at(600, 200, false);
    tutorial_panel.mini_game_closed = 1;
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 11);
}

TEST_F(TutorLessonFiveTest, StepSevenPointsTheWayToTheMainCourseAndKeepsTheContestButtonForTheCasserole) {
    make_button(recipe_menu_interface.course_tabs[3].tab_button, 300, 70, 340, 90);
    make_button(recipe_menu_interface.contest_button, 380, 300, 420, 320);
    start_at(7);
    show_recipe(1);
    quads();
    draw();
    const int p = tutorial_panel.get_arrow_phase() - 1;
    EXPECT_TRUE(arrow_drawn_at(quads(), 300 - 24 + p, 70 - 24 + p)) << "the main-course tab";
    EXPECT_EQ(left_at(400, 310, true), 1) << "the contest button on a soup";
    left_at(400, 310, false);
    EXPECT_EQ(left_at(200, 200, true), 0) << "elsewhere in the book";
    left_at(200, 200, false);
    // Beside the book and the window, which takes every click on itself.
    EXPECT_EQ(left_at(650, 200, true), 1) << "beside the book";
    left_at(650, 200, false);
}

TEST_F(TutorLessonFiveTest, StandsAsideOutsideThePlaceView) {
    sys.view_mode = view_modes::city;
    start_at(6);
    show_recipe(1);
    EXPECT_EQ(left_at(650, 200, true), 0) << "the player may travel to the contest";
    left_at(650, 200, false);
    EXPECT_EQ(tutorial.get_step_no(), 6) << "the book away from the contest counts for nothing";
}

}  // namespace
