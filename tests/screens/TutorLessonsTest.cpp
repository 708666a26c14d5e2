// The step machines of tutorial lessons 1 and 2: which input moves each step
// on, what a step swallows or lets through, where its arrows point, and the
// counts lesson 2 keeps of the restaurant's menu.
#include <functional>

#include "TutorFixture.h"
#include "firm/food/FoodMenu.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/RoomRes.h"
#include "screens/ingame/TutorLessons.h"
#include "writers/GameTables.h"
#include "writers/NameTables.h"

namespace {

using namespace tutor_test;

class TutorLessonsTest : public TutorTest {
  public:
    // The player's restaurant in the view, inside on its first storey.
    Firm* enter_restaurant() {
        Firm* f = restaurant(player);
        city_view.firm_under_selection = f;
        city_view.city_mode = 1;
        return f;
    }
    void show_interior(int selected_category_value, int selected_group_value = 0) {
        InterIn& p = interior_panel;
        p.open(10, 300, 300, 290, 0, 1, 0);
        p.Panel::show();
        make_button(p.category_buttons.emplace_back(), 20, 310, 40, 330, 1);
        make_button(p.category_buttons.emplace_back(), 50, 310, 70, 330, 2);
        make_button(p.group_buttons.emplace_back(), 20, 350, 40, 370, 13);
        make_button(p.group_buttons.emplace_back(), 50, 350, 70, 370, 14);
        p.selected_category = selected_category_value;  // the button of that value is the same place
        p.selected_group = selected_group_value ? selected_group_value - 12 : 0;
    }
};

struct StepCase {
    const char* what;
    int step;
    std::function<void(TutorLessonsTest&)> act;
    int expected;
};

TEST_F(TutorLessonsTest, LessonOneMovesOnAsThePlayerDoesWhatEachStepAsks) {
    const StepCase cases[] = {
        {"step 0: Enter", 0, [](TutorLessonsTest& t) { t.key(SDL_SCANCODE_RETURN); }, 1},
        {"step 7: a click elsewhere", 7, [](TutorLessonsTest& t) { t.click_at(600, 500); }, 7},
        {"step 8: a single click in the city", 8, [](TutorLessonsTest& t) { t.click_at(400, 300); }, 8},
        {"step 8: inside a restaurant", 8, [](TutorLessonsTest& t) { t.enter_restaurant(), t.frame(); }, 9},
        {"step 8: Enter does nothing", 8, [](TutorLessonsTest& t) { t.key(SDL_SCANCODE_RETURN); }, 8},
        {"step 9: still inside", 9, [](TutorLessonsTest& t) { t.enter_restaurant(), t.frame(); }, 9},
        {"step 9: out again", 9, [](TutorLessonsTest& t) { t.frame(); }, 10},
        {"step 10: back inside", 10, [](TutorLessonsTest& t) { t.enter_restaurant(), t.frame(); }, 11},
        {"step 12: the interior panel", 12, [](TutorLessonsTest& t) { t.show_interior(0), t.frame(); }, 13},
        {"step 13: the first category", 13, [](TutorLessonsTest& t) { t.show_interior(1), t.frame(); }, 13},
        {"step 13: the furniture", 13, [](TutorLessonsTest& t) { t.show_interior(2), t.frame(); }, 14},
        {"step 15: the furniture while placing", 15,
         [](TutorLessonsTest& t) {
             t.enter_restaurant();
             t.show_interior(2);
             city_view.city_mode = 2;
             t.frame();
         },
         16},
        {"step 16: Next", 16, [](TutorLessonsTest& t) { t.key(SDL_SCANCODE_RETURN); }, 17},
        {"step 18: another group", 18, [](TutorLessonsTest& t) { t.show_interior(2, 13), t.frame(); }, 18},
        {"step 18: the wall group", 18, [](TutorLessonsTest& t) { t.show_interior(2, 14), t.frame(); }, 19},
        {"step 20: Enter", 20, [](TutorLessonsTest& t) { t.key(SDL_SCANCODE_RETURN); }, 21},
        {"step 21: Enter has no step to go to", 21, [](TutorLessonsTest& t) { t.key(SDL_SCANCODE_RETURN); },
         21},
    };
    for (const StepCase& c : cases) {
        tutorial_panel.hide();
        move_mouse(700, 20);
        start_lesson(1, 25, 300, 100);
        go_to_step(c.step);
        draw();
        c.act(*this);
        EXPECT_EQ(tutorial.get_step_no(), c.expected) << c.what;
        interior_panel.Panel::hide();
        interior_panel.category_buttons.clear();
        interior_panel.group_buttons.clear();
        city_view.city_mode = 0;
        city_view.firm_under_selection = nullptr;
    }
}

TEST_F(TutorLessonsTest, LessonOneSwallowsWhatItsStepDoesNotAsk) {
    start_lesson(1, 25, 300, 100);
    go_to_step(8);
    draw();
    EXPECT_EQ(left_at(400, 300, true), 1) << "step 8: a single click in the city";
    left_at(400, 300, false);
    make_button(top_menu_bar.next_restaurant_button, 60, 0, 80, 20);
    EXPECT_EQ(left_at(70, 10, true), 0) << "step 8: the top bar's next restaurant arrow";
    left_at(70, 10, false);
    go_to_step(21);
    draw();
    EXPECT_EQ(left_at(400, 300, true), 0) << "from step 21 on everything goes through";
    left_at(400, 300, false);
}

TEST_F(TutorLessonsTest, LessonOnesDoubleClickEntersOnlyAnotherOfThePlayersRestaurants) {
    const int selected = add_firm(1, player), other = add_firm(1, player), rivals = add_firm(1, rival);
    city_view.occupier_id = int16_t(selected);
    EXPECT_FALSE(tutor_lessons::may_enter_restaurant(int16_t(selected))) << "the one the view shows";
    EXPECT_TRUE(tutor_lessons::may_enter_restaurant(int16_t(other)));
    EXPECT_FALSE(tutor_lessons::may_enter_restaurant(int16_t(rivals))) << "a rival's";
    EXPECT_FALSE(tutor_lessons::may_enter_restaurant(999)) << "no building";
}

TEST_F(TutorLessonsTest, LessonOneStep14LeavesThePlacingModeAndStep15PointsAtTheWallItems) {
    start_lesson(1, 25, 300, 100);
    go_to_step(14);
    enter_restaurant();
    city_view.city_mode = 5;
    draw();
    key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(tutorial.get_step_no(), 15);
    EXPECT_EQ(city_view.city_mode, 1) << "back to browsing inside";
    show_interior(2);
    quads();
    draw();
    const std::vector<Quad> q = quads();
    const int p = tutorial_panel.get_arrow_phase() - 1;
    EXPECT_TRUE(arrow_drawn_at(q, 41 - 24 + p, 417 - 24 + p)) << "the 800 x 600 item grid's corner";
    EXPECT_TRUE(arrow_drawn_at(q, 353 - p, 542 - p));
    EXPECT_FALSE(tutorial_panel.next_button.is_visible()) << "step 15 waits for the item";
}

TEST_F(TutorLessonsTest, LessonOneStep16MovesOnWithOneMoreWallItemOnTheFloor) {
    // Item 1 hangs on a wall (its type's placement letter W), item 2 stands.
    writers::DbfWriter classes = writers::item_class_table();
    classes.row({"C1", "Class"});
    writers::DbfWriter types = writers::item_type_table();
    types.row(writers::item_type_row("C1", "T1", "", 'W', "NNNNNNN", {"ANY"}));
    types.row(writers::item_type_row("C1", "T2", "", 'G', "NNNNNNN", {"ANY"}));
    writers::DbfWriter items = writers::item_table();
    for (int t : {1, 2}) {
        writers::ItemRow r;
        r.code = r.name = "I" + std::to_string(t);
        r.item_class = "C1";
        r.type = "T" + std::to_string(t);
        r.size_x = r.size_y = "1";
        items.row(writers::item_row(r));
    }
    dir.write("RESOURCE/ITEMS.SET", writers::make_data_set("ITEMS", "items",
                                                           {{"ROOM", writers::room_table().bytes()},
                                                            {"ITEMCLAS", classes.bytes()},
                                                            {"ITEMTYPE", types.bytes()},
                                                            {"ITEM", items.bytes()}}));
    game_set.deinit();
    game_set.init();
    game_set.open_set(game_set.find_set("ITEMS"));
    room_res.init();
    item_res.init();
    Firm* f = enter_restaurant();
    Floor* floor = f->get_floor(1);
    ASSERT_TRUE(floor);
    floor->create_grid(16, 16);
    ASSERT_GT(floor->add_item(1, 0, 2, 2, 0, 0), 0) << "a wall item before the count";
    start_lesson(1, 25, 300, 100);
    go_to_step(15);
    city_view.firm_under_selection = f;
    show_interior(2);
    city_view.city_mode = 2;
    frame();
    ASSERT_EQ(tutorial.get_step_no(), 16);
    EXPECT_EQ(tutorial_panel.scratch.w_count, 1);
    ASSERT_GT(floor->add_item(2, 0, 4, 4, 0, 0), 0);
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 16) << "a standing item does not count";
    ASSERT_GT(floor->add_item(1, 0, 6, 6, 0, 0), 0);
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 17);
    item_array.delete_all();
    item_res.deinit();
    room_res.deinit();
}

TEST_F(TutorLessonsTest, LessonTwoMovesOnByTheMenusCounts) {
    const StepCase cases[] = {
        {"step 0: the food menu shown with the mouse over its bar button", 0,
         [](TutorLessonsTest& t) {
             make_button(bot_menu_bar.button(BotBar::bt_food_menu), 460, 570, 480, 590);
             t.move_mouse(470, 580);
             food_menu_interface.Panel::show();
             t.frame();
             t.frame();
         },
         1},
        {"step 0: shown by another way", 0,
         [](TutorLessonsTest& t) {
             food_menu_interface.Panel::show();
             t.frame();
         },
         0},
        {"step 7: a dish added while the message is open", 7,
         [](TutorLessonsTest& t) {
             menu_of(t.enter_restaurant()).add_dish(stew, 10, 1, "", 0);
             recipe_menu_interface.message_popup.open();
             t.frame();
         },
         7},
        {"step 7: the message closed", 7,
         [](TutorLessonsTest& t) {
             menu_of(t.enter_restaurant()).add_dish(stew, 10, 1, "", 0);
             recipe_menu_interface.message_popup.close();
             t.frame();
         },
         8},
        {"step 12: Enter", 12,
         [](TutorLessonsTest& t) {
             menu_of(t.enter_restaurant()).add_drink(beer(), 3);
             tutorial_panel.scratch.drink_count = 1;
             t.frame();
             ASSERT_TRUE(tutorial_panel.next_button.is_visible());
             t.key(SDL_SCANCODE_RETURN);
         },
         12},
        {"step 12: a click on Next", 12,
         [](TutorLessonsTest& t) {
             menu_of(t.enter_restaurant()).add_drink(beer(), 3);
             tutorial_panel.scratch.drink_count = 1;
             t.frame();
             t.click(tutorial_panel.next_button);
         },
         13},
        {"step 12: a drink added", 12,
         [](TutorLessonsTest& t) {
             menu_of(t.enter_restaurant()).add_drink(beer(), 3);
             t.frame();
         },
         13},
        {"step 19: a dish left with none stored", 19,
         [](TutorLessonsTest& t) {
             menu_of(t.enter_restaurant()).add_dish(stew, 10, 1, "", 0);
             t.frame();
         },
         19},
        {"step 19: the last dish removed", 19,
         [](TutorLessonsTest& t) {
             FoodMenu& m = menu_of(t.enter_restaurant());
             m.add_dish(stew, 10, 1, "", 0);
             t.frame();
             m.remove_dish(1, 1);
             t.frame();
         },
         20},
    };
    for (const StepCase& c : cases) {
        tutorial_panel.hide();
        move_mouse(700, 20);
        start_lesson(2, 21, 300, 100);
        go_to_step(c.step);
        draw();
        c.act(*this);
        EXPECT_EQ(tutorial.get_step_no(), c.expected) << c.what;
        for (Screen* s : std::initializer_list<Screen*>{&food_menu_interface, &recipe_menu_interface})
            s->Panel::hide();
        recipe_menu_interface.message_popup.close();
        city_view.city_mode = 0;
        city_view.firm_under_selection = nullptr;
    }
}

TEST_F(TutorLessonsTest, LessonTwoStoresTheMenusCountsOnTheStepsThatCountOn) {
    Firm* f = enter_restaurant();
    menu_of(f).add_dish(stew, 10, 1, "", 0);
    menu_of(f).add_dish(pie, 4, 1, "", 0);
    start_lesson(2, 21, 300, 100);
    go_to_step(6);
    city_view.city_mode = 1;
    draw();
    key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(tutorial.get_step_no(), 7);
    EXPECT_EQ(tutorial_panel.scratch.dish_count, 2);
    go_to_step(11);
    menu_of(f).add_drink(cola(), 2);
    beverage_panel.Panel::show();
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 12);
    EXPECT_EQ(tutorial_panel.scratch.drink_count, 1);
    tutorial_panel.hide();
    EXPECT_EQ(tutorial_panel.scratch.dish_count, 0) << "hide clears the lessons' scratch";
    EXPECT_EQ(tutorial_panel.scratch.drink_count, 0);
}

}  // namespace
