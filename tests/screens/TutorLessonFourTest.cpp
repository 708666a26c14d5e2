// Lesson 4's step machine on a one-storey restaurant: the interior panel
// and recipe book steps it waits for, "CREPESMA" chosen off the floor below
// the top, the duplicate's box, what it swallows and where it points.
#include <functional>

#include "TutorFixture.h"
#include "firm/food/RecipeArray.h"
#include "interior/Floor.h"
#include "screens/ingame/TutorLessons.h"

namespace {

using namespace tutor_test;

class TutorLessonFourTest : public TutorTest {
  public:
    void SetUp() override {
        TutorTest::SetUp();
        // The fixture's food tables with a dessert "CREPESMA" added.
        writers::RecipeRow row{"CREPESMA", "Crepes", "T5", {"AM"}};
        row.price = "5.00";
        crepes = reopen_food_tables(row, {{"SOUP", "Soup"},
                                          {"MAIN", "Main"},
                                          {"T3", "Three"},
                                          {"T4", "Four"},
                                          {"T5", "Five"},
                                          {"BEER", "Beer"},
                                          {"SOFT", "Soft"}});
        ASSERT_GT(crepes, 0);
    }
    void TearDown() override {
        recipe_menu_interface.Panel::hide();
        recipe_menu_interface.course_tab = 0;
        recipe_menu_interface.selected_recipe = 0;
        recipe_menu_interface.confirm_popup.close();
        for (Button* b :
             {&recipe_menu_interface.course_tabs[4].tab_button, &recipe_menu_interface.duplicate_button})
            b->deinit();
        city_view.floor_id = 0;
        TutorTest::TearDown();
    }
    Firm* enter_restaurant() {
        Firm* f = restaurant(player);
        city_view.firm_under_selection = f;
        city_view.city_mode = 1;
        city_view.floor_id = f->get_floor(1)->id;
        return f;
    }
    static void show_recipe(int tab, int16_t recipe) {
        RecipeIn& r = recipe_menu_interface;
        r.x1 = 200, r.y1 = 60, r.x2 = 600, r.y2 = 500;
        r.Panel::show();
        r.course_tab = int16_t(tab);
        r.selected_recipe = recipe;
    }
    void start_at(int step) {
        tutorial_panel.hide();
        move_mouse(700, 20);
        start_lesson(4, 17, 20, 380);
        tutorial_panel.values = {};
        go_to_step(step);
        draw();
    }
    bool marked(int x1, int y1) {
        quads();
        draw();
        const std::vector<Quad> q = quads();
        const int p = tutorial_panel.get_arrow_phase() - 1;
        return arrow_drawn_at(q, x1 - 24 + p, y1 - 24 + p);
    }

    int16_t crepes = 0;
};

struct StepCase {
    const char* what;
    int step;
    std::function<void(TutorLessonFourTest&)> act;
    int expected;
    bool next_shown;
};

TEST_F(TutorLessonFourTest, MovesOnAsThePlayerDoesWhatEachStepAsks) {
    using T = TutorLessonFourTest;
    const StepCase cases[] = {
        {"step 0: no room selected", 0, [](T& t) { t.frame(); }, 0, false},
        {"step 1: Enter without a food lift", 1, [](T& t) { t.key(SDL_SCANCODE_RETURN); }, 1, false},
        {"step 2: Enter", 2, [](T& t) { t.key(SDL_SCANCODE_RETURN); }, 3, false},
        {"step 4: on the top floor", 4,
         [](T& t) {
             interior_panel.Panel::show();
             t.frame();
         },
         5, false},
        {"step 5: the interior panel", 5,
         [](T& t) {
             interior_panel.Panel::show();
             t.frame();
         },
         6, false},
        {"step 9: the recipe book", 9, [](T& t) { show_recipe(0, MenuWorld::soup), t.frame(); }, 10, true},
        {"step 10: Enter", 10, [](T& t) { t.key(SDL_SCANCODE_RETURN); }, 11, false},
        {"step 11: the dessert tab on another recipe", 11,
         [](T& t) { show_recipe(4, MenuWorld::soup), t.frame(); }, 11, false},
        {"step 12: no pot in the restaurant", 12, [](T& t) { show_recipe(4, MenuWorld::soup), t.frame(); },
         12, false},
        {"step 14: Enter", 14, [](T& t) { t.key(SDL_SCANCODE_RETURN); }, 15, false},
    };
    for (const StepCase& c : cases) {
        enter_restaurant();
        start_at(c.step);
        c.act(*this);
        EXPECT_EQ(tutorial.get_step_no(), c.expected) << c.what;
        draw();
        EXPECT_EQ(tutorial_panel.next_button.is_visible() != 0, c.next_shown) << c.what;
        recipe_menu_interface.Panel::hide();
        interior_panel.Panel::hide();
    }
}

TEST_F(TutorLessonFourTest, StepElevenWaitsForCrepesOnTheFloorBelowTheTopAndPointsAtFloorDown) {
    Firm* f = enter_restaurant();
    ASSERT_EQ(f->get_floor_count(), 1) << "the only floor is the top one";
    make_button(bot_menu_bar.button(BotBar::bt_floor_down), 700, 540, 720, 556);
    make_button(recipe_menu_interface.course_tabs[4].tab_button, 500, 100, 540, 120);
    start_at(11);
    show_recipe(0, MenuWorld::soup);
    frame();
    EXPECT_TRUE(marked(500, 100)) << "another tab: the dessert tab";
    show_recipe(4, crepes);
    frame();
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 11) << "crepes on the top floor wait";
    EXPECT_TRUE(recipe_menu_interface.is_shown());
    EXPECT_TRUE(marked(700, 540)) << "the floor-down button";
    EXPECT_FALSE(tutorial_panel.next_button.is_visible());
}

TEST_F(TutorLessonFourTest, StepFifteenShowsNextOnceTheDuplicatesBoxHasClosed) {
    enter_restaurant();
    make_button(recipe_menu_interface.duplicate_button, 260, 300, 300, 320);
    start_at(14);
    show_recipe(4, crepes);
    key(SDL_SCANCODE_RETURN);
    ASSERT_EQ(tutorial.get_step_no(), 15);
    EXPECT_EQ(tutorial_panel.values.recipe_count, recipe_array.size());
    draw();
    EXPECT_FALSE(tutorial_panel.next_button.is_visible());
    EXPECT_TRUE(marked(260, 300)) << "the duplicate button";
    PopUpWin& box = recipe_menu_interface.confirm_popup;
    box.x1 = 300, box.y1 = 200, box.x2 = 500, box.y2 = 300;
    box.open();
    recipe_array.add_recipe(recipe_res.find_recipe("CREPESMA"), 1, 0);
    draw();
    EXPECT_FALSE(tutorial_panel.next_button.is_visible()) << "the box still open";
    EXPECT_EQ(left_at(400, 250, true), 0) << "the box takes its clicks";
    left_at(400, 250, false);
    EXPECT_EQ(left_at(100, 450, true), 1) << "beside the book";
    left_at(100, 450, false);
    box.close();
    draw();
    EXPECT_TRUE(tutorial_panel.next_button.is_visible());
    key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(tutorial.get_step_no(), 16);
}

TEST_F(TutorLessonFourTest, TheTableStepsWaitForTheTableGroupAndANewTableSet) {
    enter_restaurant();
    InterIn& p = interior_panel;
    p.open(10, 300, 300, 290, 0, 1, 0);
    p.Panel::show();
    make_button(p.category_buttons.emplace_back(), 120, 310, 140, 330, 1);
    make_button(p.group_buttons.emplace_back(), 120, 350, 140, 370, 10);
    make_button(p.group_buttons.emplace_back(), 150, 350, 170, 370, 11);
    start_at(6);
    EXPECT_TRUE(marked(120, 310)) << "the table category first";
    p.selected_category = 1;
    p.selected_group = 2;
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 6) << "the cloth group";
    EXPECT_TRUE(marked(120, 350)) << "the category open: the table group";
    p.selected_group = 1;
    frame();
    ASSERT_EQ(tutorial.get_step_no(), 7);
    draw();
    EXPECT_FALSE(tutorial_panel.next_button.is_visible()) << "no table set placed since step 5";
    tutorial_panel.values.table_sets = 0;
    key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(tutorial.get_step_no(), 7);
    go_to_step(8);
    draw();
    EXPECT_TRUE(tutorial_panel.next_button.is_visible());
    EXPECT_TRUE(marked(150, 350)) << "step 8: the cloth group";
    p.Panel::hide();
    p.category_buttons.clear();
    p.group_buttons.clear();
    p.selected_category = p.selected_group = 0;
}

TEST_F(TutorLessonFourTest, SwallowsEverythingOutsideARestaurantAndStandsStill) {
    start_at(9);
    show_recipe(0, MenuWorld::soup);
    EXPECT_EQ(left_at(100, 300, true), 1);
    left_at(100, 300, false);
    EXPECT_EQ(tutorial.get_step_no(), 9);
    enter_restaurant();
    EXPECT_EQ(left_at(100, 300, true), 1) << "step 9 asks for the book only";
    left_at(100, 300, false);
    EXPECT_EQ(tutorial.get_step_no(), 10);
}

}  // namespace
