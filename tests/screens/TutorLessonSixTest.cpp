// Lesson 6's step machine on a one-storey restaurant: the rooms it waits
// for and counts, the furnishing it checks, the item detail panel's steps,
// "SPICYMAR" on the food menu and its chef, the speed-pause guest and the
// customer screen, what it swallows and where it points.
#include <functional>

#include "TutorFixture.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/RecipeArray.h"
#include "interior/Floor.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/RoomArray.h"
#include "screens/design/Design.h"
#include "screens/ingame/TutorLessons.h"
#include "screens/staff/Staff.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"

namespace {

using namespace tutor_test;

constexpr int lesson_steps = 35;

class TutorLessonSixTest : public TutorTest {
  public:
    void SetUp() override {
        TutorTest::SetUp();
        // The fixture's food tables with an appetiser "SPICYMAR" added.
        writers::RecipeRow row{"SPICYMAR", "Spicy marinade", "SOUP", {"AM"}};
        row.price = "6.00";
        spicy = reopen_food_tables(row, {{"SOUP", "Soup"}, {"MAIN", "Main"}});
        ASSERT_GT(spicy, 0);
        // The top bar's strip, where steps 9 and 25 swallow every event.
        bar_x2 = top_menu_bar.x2, bar_y2 = top_menu_bar.y2;
        top_menu_bar.x2 = 799;
        top_menu_bar.y2 = TopBar::bar_height - 1;
    }
    void TearDown() override {
        for (Screen* s : std::initializer_list<Screen*>{&item_detail_panel, &chef_assignment_panel,
                                                        &customer_panel, &supplier_panel})
            s->Panel::hide();
        item_detail_panel.scope = 0;
        item_detail_panel.mode = 0;
        item_detail_panel.item_entries.clear();
        item_detail_panel.selected_item = 0;
        item_detail_panel.close_item_list();
        item_detail_panel.close_scope_list();
        for (Button* b : {&item_detail_panel.confirm_button, &item_detail_panel.prev_scope_button,
                          &item_detail_panel.next_scope_button, &item_detail_panel.prev_item_button,
                          &item_detail_panel.next_item_button, &interior_panel.add_room_button,
                          &interior_panel.delete_room_button, &chef_assignment_panel.get_toggle(),
                          &customer_panel.profile_button, &customer_panel.complaint_button})
            b->deinit();
        customer_panel.view = CustomIn::view_list;
        customer_panel.tab = CustomIn::tab_profile;
        city_view.floor_id = 0;
        city_view.room_id = 0;
        city_view.room_kind = 1;
        room_array.delete_all();
        top_menu_bar.x2 = bar_x2, top_menu_bar.y2 = bar_y2;
        TutorTest::TearDown();
    }
    Firm* enter_restaurant() {
        Firm* f = restaurant(player);
        city_view.firm_under_selection = f;
        city_view.city_mode = 1;
        city_view.floor_id = f->get_floor(1)->id;
        return f;
    }
    void start_at(int step) {
        tutorial_panel.hide();
        move_mouse(700, 20);
        start_lesson(6, lesson_steps, 500, 380);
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
    // A room of the shown restaurant holding items of those types.
    // Its id: the array may move its rooms as it grows.
    static int16_t add_room(int kind, std::initializer_list<int> types = {}) {
        const int16_t id = room_array.add_room();
        Room* room = room_array.get(id);
        room->kind = int16_t(kind);
        room->floor_id = city_view.floor_id;
        city_view.get_firm()->add_room_id(id);
        for (const int type : types) room_array.get(id)->items.add(add_item(0, type));
        return id;
    }
    static int32_t add_item(int item_class, int type) {
        Item* item = ItemArray::create_kind(int16_t(item_class), int16_t(type));
        item->item_class = int16_t(item_class);
        item->item_type = int16_t(type);
        return item_array.enter(item);
    }
    static int16_t add_guest(bool standing) {
        const int16_t id = unit_array.add_unit(Unit::type_customer);
        Unit* u = unit_array.get(id);
        u->control_flags = standing ? Unit::flag_free_standing : Unit::flag_seated;
        city_view.get_firm()->add_staff_id(id);
        return id;
    }
    static void show_detail(int8_t scope) {
        IDetaiIn& d = item_detail_panel;
        d.x1 = IDetaiIn::panel_x1, d.y1 = IDetaiIn::panel_y1, d.x2 = IDetaiIn::panel_x2,
        d.y2 = IDetaiIn::panel_y2;
        d.Panel::show();
        d.scope = scope;
        make_button(d.prev_item_button, 68, 307, 84, 323);
        make_button(d.next_item_button, 204, 307, 220, 323);
        make_button(d.prev_scope_button, 25, 368, 41, 384);
        make_button(d.next_scope_button, 207, 368, 223, 384);
        make_button(d.confirm_button, 113, 399, 150, 420);
    }

    int16_t spicy = 0;
    int16_t bar_x2 = 0, bar_y2 = 0;
};

struct StepCase {
    const char* what;
    int step;
    std::function<void(TutorLessonSixTest&)> act;
    int expected;
    bool next_shown;
};

TEST_F(TutorLessonSixTest, MovesOnAsThePlayerDoesWhatEachStepAsks) {
    using T = TutorLessonSixTest;
    const auto enter = [](T& t) { t.key(SDL_SCANCODE_RETURN); };
    const StepCase cases[] = {
        {"step 0: the panel away", 0, [](T& t) { t.frame(); }, 0, false},
        {"step 0: the room category", 0,
         [](T& t) {
             interior_panel.Panel::show();
             make_button(interior_panel.category_buttons.emplace_back(), 120, 310, 140, 330, 4);
             interior_panel.selected_category = 1;
             t.frame();
         },
         1, false},
        {"step 1: Enter off the room group", 1, enter, 1, false},
        {"step 1: Enter on the room group", 1,
         [](T& t) {
             interior_panel.Panel::show();
             make_button(interior_panel.group_buttons.emplace_back(), 120, 350, 140, 370, 18);
             interior_panel.selected_group = 1;
             t.draw();
             t.key(SDL_SCANCODE_RETURN);
         },
         2, true},
        {"step 3: placing a dining room", 3,
         [](T& t) {
             city_view.city_mode = 7, city_view.room_kind = 2;
             t.frame();
         },
         3, false},
        {"step 3: placing toilets", 3,
         [](T& t) {
             city_view.city_mode = 7, city_view.room_kind = 3;
             t.frame();
         },
         4, false},
        {"step 4: a dining room", 4, [](T& t) { add_room(2), t.frame(); }, 4, false},
        {"step 4: toilets", 4, [](T& t) { add_room(3), t.frame(); }, 5, false},
        {"step 5: the delete-room tool", 5,
         [](T& t) {
             city_view.city_mode = 9;
             t.frame();
         },
         6, true},
        {"step 11: the item detail panel", 11, [](T& t) { show_detail(0), t.frame(); }, 12, true},
        {"step 14: Enter", 14,
         [](T& t) {
             tutorial_panel.values.item_confirmed = 1;
             t.key(SDL_SCANCODE_RETURN);
         },
         15, false},
        {"step 15: confirmed", 15,
         [](T& t) {
             tutorial_panel.values.item_confirmed = 1;
             t.frame();
         },
         16, true},
        {"step 16: Enter after the light", 16, enter, 17, false},
        {"step 17: not on the menu", 17, [](T& t) { t.frame(); }, 17, false},
        {"step 17: on the menu", 17,
         [](T& t) {
             menu_of(city_view.get_firm()).add_dish(t.spicy, 6.0f, 1, "", 0);
             t.frame();
         },
         18, false},
        {"step 18: the chef panel", 18, [](T& t) { chef_assignment_panel.Panel::show(), t.frame(); }, 19,
         false},
        {"step 19: its assign button up", 19, [](T& t) { chef_assignment_panel.Panel::show(), t.frame(); },
         19, false},
        {"step 19: its assign button down", 19,
         [](T& t) {
             chef_assignment_panel.Panel::show();
             make_button(chef_assignment_panel.get_toggle(), 300, 300, 316, 316);
             chef_assignment_panel.get_toggle().set_down();
             t.frame();
         },
         20, false},
        {"step 22: the dish without a chef", 22,
         [](T& t) {
             menu_of(city_view.get_firm()).add_dish(t.spicy, 6.0f, 1, "", 0);
             t.frame();
         },
         22, false},
        {"step 22: the dish with its chef", 22,
         [](T& t) {
             menu_of(city_view.get_firm())
                 .add_dish(t.spicy, 6.0f, 1, "", unit_array.add_unit(Unit::type_chef));
             t.frame();
         },
         23, true},
        {"step 24: the supplier panel", 24, [](T& t) { supplier_panel.Panel::show(), t.frame(); }, 25, false},
        {"step 26: the customer screen", 26, [](T& t) { customer_panel.Panel::show(), t.frame(); }, 27,
         false},
        {"step 27: the list", 27, [](T& t) { customer_panel.Panel::show(), t.frame(); }, 27, false},
        {"step 27: one guest", 27,
         [](T& t) {
             customer_panel.Panel::show();
             customer_panel.view = CustomIn::view_customer;
             t.frame();
         },
         28, false},
        {"step 28: the order tab", 28,
         [](T& t) {
             customer_panel.Panel::show();
             customer_panel.view = CustomIn::view_customer;
             customer_panel.tab = CustomIn::tab_order;
             t.frame();
         },
         28, false},
        {"step 28: the profile tab", 28,
         [](T& t) {
             customer_panel.Panel::show();
             customer_panel.view = CustomIn::view_customer;
             t.frame();
         },
         29, true},
        {"step 30: Enter on the profile", 30,
         [](T& t) {
             customer_panel.Panel::show();
             customer_panel.view = CustomIn::view_customer;
             t.key(SDL_SCANCODE_RETURN);
         },
         30, false},
        {"step 30: Enter on the complaints", 30,
         [](T& t) {
             customer_panel.Panel::show();
             customer_panel.view = CustomIn::view_customer;
             customer_panel.tab = CustomIn::tab_complaints;
             t.draw();
             t.key(SDL_SCANCODE_RETURN);
         },
         31, true},
        {"step 33: Enter, Complete on the last step", 33, enter, 34, false},
    };
    for (const StepCase& c : cases) {
        enter_restaurant();
        start_at(c.step);
        c.act(*this);
        EXPECT_EQ(tutorial.get_step_no(), c.expected) << c.what;
        draw();
        EXPECT_EQ(tutorial_panel.next_button.is_visible() != 0, c.next_shown) << c.what;
        for (Screen* s :
             std::initializer_list<Screen*>{&interior_panel, &item_detail_panel, &chef_assignment_panel,
                                            &customer_panel, &supplier_panel})
            s->Panel::hide();
        interior_panel.category_buttons.clear();
        interior_panel.group_buttons.clear();
        interior_panel.selected_category = interior_panel.selected_group = 0;
        customer_panel.view = CustomIn::view_list;
        customer_panel.tab = CustomIn::tab_profile;
        city_view.city_mode = 1;
    }
}

TEST_F(TutorLessonSixTest, CountsTheRoomsAtStepSevenAndMovesOnOnceOneIsRemoved) {
    enter_restaurant();
    add_room(2);
    const int16_t toilets = add_room(3);
    start_at(7);
    key(SDL_SCANCODE_RETURN);
    ASSERT_EQ(tutorial.get_step_no(), 8);
    EXPECT_EQ(tutorial_panel.values.room_count, 2);
    city_view.city_mode = 9;
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 8) << "both rooms stand";
    EXPECT_FALSE(tutorial_panel.next_button.is_visible());
    city_view.get_firm()->remove_room_id(toilets);
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 9);
    EXPECT_EQ(tutorial_panel.values.restore_pending, 1);
    EXPECT_EQ(city_view.city_mode, 1) << "the delete tool put away";
    EXPECT_FALSE(tutorial_panel.is_minimised()) << "removing a room minimises nothing";
}

TEST_F(TutorLessonSixTest, StepNineShowsNextOnceBothRoomKindsAreFurnishedAndRestoresTheWindow) {
    enter_restaurant();
    start_at(9);
    tutorial_panel.values.restore_pending = 1;
    tutorial_panel.minimise();
    // Each kind lacks one of its three; a kitchen holding them counts for nothing.
    add_room(1, {113, 112, 54, 55});
    const int16_t toilets = add_room(3, {113, 54});
    const int16_t dining = add_room(2, {112, 55});
    frame();
    EXPECT_TRUE(tutorial_panel.is_minimised());
    EXPECT_FALSE(tutorial_panel.next_button.is_visible());
    room_array.get(toilets)->items.add(add_item(0, 112));
    frame();
    EXPECT_TRUE(tutorial_panel.is_minimised()) << "the dining room still lacks type 113";
    room_array.get(dining)->items.add(add_item(0, 113));
    frame();
    EXPECT_FALSE(tutorial_panel.is_minimised()) << "restored once furnished";
    EXPECT_EQ(tutorial_panel.values.restore_pending, 0);
    EXPECT_TRUE(tutorial_panel.next_button.is_visible());
    city_view.room_id = toilets;
    key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(tutorial.get_step_no(), 10);
    EXPECT_EQ(city_view.room_id, 0) << "the room selection cleared";
}

TEST_F(TutorLessonSixTest, StepNineLetsThroughAllButTheTopBarAndDoubleClicksInTheView) {
    enter_restaurant();
    start_at(9);
    EXPECT_EQ(left_at(400, 10, true), 1) << "over the top bar";
    left_at(400, 10, false);
    EXPECT_EQ(left_at(400, 300, true), 0) << "a click in the view";
    left_at(400, 300, false);
}

TEST_F(TutorLessonSixTest, StepFifteenGoesOnlyThroughTheConfirmOfTheWholeRestaurant) {
    enter_restaurant();
    start_at(15);
    show_detail(IDetaiIn::scope_item);
    EXPECT_EQ(left_at(130, 410, true), 1) << "confirm for one item swallowed";
    left_at(130, 410, false);
    EXPECT_TRUE(marked(25, 368)) << "arrows at the apply arrows";
    EXPECT_EQ(left_at(30, 375, true), 0) << "the apply arrows";
    left_at(30, 375, false);
    item_detail_panel.scope = IDetaiIn::scope_restaurant;
    EXPECT_TRUE(marked(113, 399)) << "arrows at the confirm";
    EXPECT_EQ(left_at(130, 410, true), 0) << "confirm for the restaurant";
    left_at(130, 410, false);
    EXPECT_EQ(tutorial.get_step_no(), 15) << "a click alone confirms nothing";
    tutorial_panel.values.item_confirmed = 1;
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 16);
}

// A light's details take their clicks; a table's, or the view, get none.
TEST_F(TutorLessonSixTest, StepSixteenLetsTheLightsDetailsHaveTheirClicksUntilNext) {
    enter_restaurant();
    start_at(16);
    EXPECT_TRUE(tutorial_panel.next_button.is_visible());
    show_detail(IDetaiIn::scope_item);
    struct Case {
        const char* what;
        bool shown;
        int8_t page;
        int x, y;
        int swallowed;
    };
    const Case cases[] = {
        {"inside a light's details", true, IDetaiIn::page_light, 130, 200, 0},
        {"at their edge", true, IDetaiIn::page_light, IDetaiIn::panel_x2, IDetaiIn::panel_y2, 0},
        {"beside them", true, IDetaiIn::page_light, IDetaiIn::panel_x2 + 1, 200, 1},
        {"inside a table's details", true, IDetaiIn::page_table, 130, 200, 1},
        {"where the hidden panel stood", false, IDetaiIn::page_light, 130, 200, 1},
        {"a single click in the view", false, 0, 400, 300, 1},
    };
    for (const Case& c : cases) {
        if (c.shown)
            item_detail_panel.Panel::show();
        else
            item_detail_panel.Panel::hide();
        item_detail_panel.mode = c.page;
        EXPECT_EQ(left_at(c.x, c.y, true), c.swallowed) << c.what;
        left_at(c.x, c.y, false);
        EXPECT_EQ(tutorial.get_step_no(), 16) << c.what;
    }
    key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(tutorial.get_step_no(), 17);
}

TEST_F(TutorLessonSixTest, StepThirteenWaitsForAVaseChosenWithTheListClosed) {
    enter_restaurant();
    start_at(13);
    show_detail(IDetaiIn::scope_item);
    IDetaiIn& d = item_detail_panel;
    d.item_entries.emplace_back().value = -1;
    d.item_entries.emplace_back().value = 1;
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 13) << "no decoration chosen";
    EXPECT_TRUE(marked(68, 307)) << "the amenity arrows";
    EXPECT_EQ(left_at(210, 315, true), 0);
    left_at(210, 315, false);
    EXPECT_EQ(left_at(150, 200, true), 1) << "the rest of the panel";
    left_at(150, 200, false);
}

TEST_F(TutorLessonSixTest, StepTwentyFiveHoldsSpeedZeroAndBlocksTheSpeedButtonsWhileAGuestPauses) {
    enter_restaurant();
    make_button(bot_menu_bar.button(BotBar::bt_speed2), 640, 570, 660, 590);
    make_button(bot_menu_bar.button(BotBar::bt_play), 600, 570, 620, 590);
    start_at(25);
    sys.running = 1, sys.speed = 2;
    add_guest(false);
    frame();
    EXPECT_EQ(sys.running, 1) << "a seated guest pauses nothing";
    EXPECT_FALSE(tutorial_panel.next_button.is_visible());
    EXPECT_EQ(left_at(650, 580, true), 0) << "the speed buttons go through";
    left_at(650, 580, false);
    EXPECT_EQ(left_at(400, 10, true), 1) << "the top bar never";
    left_at(400, 10, false);
    tutorial_panel.minimise();
    tutorial_panel.values.restore_pending = 1;
    add_guest(true);
    for (int n = 0; n < 3; ++n) {
        sys.resume();
        frame();
        EXPECT_EQ(tutor_lessons::game_speed(), 0) << "frame " << n;
    }
    EXPECT_FALSE(tutorial_panel.is_minimised()) << "the pending restore done";
    EXPECT_TRUE(tutorial_panel.next_button.is_visible());
    EXPECT_EQ(left_at(650, 580, true), 1) << "a speed button";
    left_at(650, 580, false);
    EXPECT_EQ(left_at(610, 580, true), 1) << "play";
    left_at(610, 580, false);
    key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(tutorial.get_step_no(), 26);
    EXPECT_EQ(sys.running, 0) << "Next pauses";
}

TEST_F(TutorLessonSixTest, ArrowsPointAtTheControlsOfTheRoomAndCustomerSteps) {
    enter_restaurant();
    make_button(bot_menu_bar.button(BotBar::bt_interior), 300, 570, 320, 590);
    make_button(bot_menu_bar.button(BotBar::bt_customer), 340, 570, 360, 590);
    make_button(interior_panel.add_room_button, 200, 330, 220, 350);
    make_button(interior_panel.delete_room_button, 230, 330, 250, 350);
    make_button(customer_panel.profile_button, 60, 200, 90, 215);
    make_button(customer_panel.complaint_button, 150, 200, 180, 215);
    struct Mark {
        const char* what;
        int step;
        bool interior, customer_view;
        int x1, y1;
    };
    const Mark marks[] = {
        {"step 0: the interior button", 0, false, false, 300, 570},
        {"step 5: the add-room button", 5, true, false, 200, 330},
        {"step 8: the delete-room button", 8, true, false, 230, 330},
        {"step 8: the interior button", 8, false, false, 300, 570},
        {"step 26: the customer button", 26, false, false, 340, 570},
        {"step 28: the profile tab", 28, false, true, 60, 200},
        {"step 30: the complaint tab", 30, false, true, 150, 200},
    };
    for (const Mark& m : marks) {
        start_at(m.step);
        if (m.interior) interior_panel.Panel::show();
        if (m.customer_view) {
            customer_panel.Panel::show();
            customer_panel.view = CustomIn::view_customer;
        }
        EXPECT_TRUE(marked(m.x1, m.y1)) << m.what;
        interior_panel.Panel::hide();
        customer_panel.Panel::hide();
    }
}

TEST_F(TutorLessonSixTest, DoesNothingWithoutARestaurantFloor) {
    make_button(bot_menu_bar.button(BotBar::bt_interior), 300, 570, 320, 590);
    for (const int step : {0, 9, 17, 25, 33}) {
        start_at(step);
        quads();
        interior_panel.Panel::show();
        customer_panel.Panel::show();
        EXPECT_EQ(left_at(400, 300, true), 1) << step;
        left_at(400, 300, false);
        EXPECT_EQ(tutorial.get_step_no(), step);
        EXPECT_EQ(arrows_drawn(quads()), 0) << step;
        interior_panel.Panel::hide();
        customer_panel.Panel::hide();
    }
    Firm* f = restaurant(player);
    city_view.firm_under_selection = f;
    city_view.city_mode = 1;
    start_at(26);
    customer_panel.Panel::show();
    frame();
    EXPECT_EQ(tutorial.get_step_no(), 26) << "a restaurant but no floor";
    customer_panel.Panel::hide();
}

}  // namespace
