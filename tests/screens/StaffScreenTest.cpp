// The staff screen on a small world: the staff list's divisions and rows
// from the restaurant's list, the first members and candidates, the hire
// list's rows and scroll range, the opening and closing machine and the
// release of its textures.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "firm/money/Group.h"
#include "game/GameWorld.h"
#include "game/characters/StaffRes.h"
#include "screens/staff/Staff.h"
#include "shell/window/DisplayMode.h"
#include "support/ScreenInput.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitStaff.h"
#include "view/city/CityView.h"

namespace {

class StaffScreenTest : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        screen_input::reset_input();
        sys.now = 100000;
        set_display_mode(1);
        const int id = add_firm(1, player, 0);
        shown = firm(id);
        firm_id = id;
        city_view.firm_under_selection = shown;
        staff_res.set_record_count(0);
        chef_panel.open(0, 0, 0, 0, 0, 1, 0);
    }
    void TearDown() override {
        chef_panel.hide();
        chef_panel.close();
        city_view.firm_under_selection = nullptr;
        staff_res.set_record_count(0);
        set_display_mode(1);
        screen_input::reset_input();
        sys.now = 0;
        GameWorld::TearDown();
    }
    // A unit of the type in the shown restaurant's list; its id.
    int16_t add_member(int16_t type, bool hidden = false) {
        Firm* f = shown;
        const int16_t id = unit_array.add_unit(type);
        Unit* u = unit_array.get(id);
        if (hidden) u->control_flags |= Unit::flag_hidden_staff;
        f->add_staff_id(id);
        return id;
    }
    // Candidates offered to the player: generated records of the kinds.
    void add_candidates(const std::vector<int16_t>& kinds) {
        // A company offers generated candidates once it has a staff table.
        group_array.get(player)->as_player_group()->restore_tables({}, {1});
        const int first = staff_res.get_record_count();
        staff_res.set_record_count(first + int(kinds.size()));
        for (size_t i = 0; i < kinds.size(); ++i) {
            StaffRecord* r = staff_res.get_staff_info(first + int(i) + 1);
            r->number = int16_t(first + int(i) + 1);
            r->kind = kinds[i];
            r->offered = 1;
            r->salary = 1000;
            std::strcpy(r->name, "Candidate");
        }
    }
    static int16_t first_row(int division) { return chef_panel.divisions[division - 1].first_row; }

    Firm* shown = nullptr;
    int firm_id = 0;
};

TEST_F(StaffScreenTest, DivisionsTakeTheirRowsFromTheRestaurantsList) {
    const struct {
        const char* what;
        std::vector<int16_t> types;
        std::vector<int16_t> first_rows;  // divisions 1, 4, 6, 8, 10
        int total;
    } cases[] = {
        {"chefs and waiters", {2, 2, 2, 7, 7}, {0, 3, 4, 6, 6}, 7},
        {"no chef", {7, 5, 9}, {-1, 0, 2, 4, 5}, 6},
        {"every kind", {11, 9, 7, 5, 2}, {0, 2, 4, 6, 8}, 10},
        {"customers and avatars", {2, 1, 12}, {0, 1, 1, 1, 1}, 2},
    };
    for (const auto& c : cases) {
        shown = firm(add_firm(1, player, 0));
        city_view.firm_under_selection = shown;
        for (int16_t t : c.types) add_member(t);
        chef_panel.build_staff_list();
        int i = 0;
        for (int d : {1, 4, 6, 8, 10})
            EXPECT_EQ(first_row(d), c.first_rows[size_t(i++)]) << c.what << " " << d;
        EXPECT_EQ(chef_panel.divisions.total_rows(), c.total) << c.what;
        EXPECT_EQ(chef_panel.staff_scroll.get_max(), 0) << c.what << ": fewer rows than the window";
    }
}

TEST_F(StaffScreenTest, ChefsAndWaitersOnly) {
    for (int i = 0; i < 3; ++i) add_member(2);
    add_member(7);
    add_member(7);
    chef_panel.build_staff_list();
    EXPECT_EQ(first_row(1), 0) << "the chefs' header";
    EXPECT_EQ(chef_panel.divisions.member_row(0, 0, 0), 1);
    EXPECT_EQ(chef_panel.divisions.member_row(0, 2, 0), 3);
    EXPECT_EQ(first_row(6), 4) << "the waiters' header at n + 1";
    EXPECT_EQ(first_row(4), 3) << "an empty division keeps the last row before it";
    EXPECT_EQ(chef_panel.staff_scroll.get_max(), 0);
}

TEST_F(StaffScreenTest, NoChefStartsTheFirstDivisionAtRowZero) {
    add_member(5);
    add_member(9);
    chef_panel.build_staff_list();
    EXPECT_EQ(first_row(1), -1);
    EXPECT_EQ(first_row(4), 0);
    EXPECT_EQ(first_row(8), 2);
}

TEST_F(StaffScreenTest, LongListsScrollAndDivisionsStopAtTheirCapacity) {
    const int visible = chef_panel.staff_rows_visible;
    for (int i = 0; i < visible + 4; ++i) add_member(7);
    chef_panel.build_staff_list();
    EXPECT_EQ(chef_panel.staff_scroll.get_max(), visible + 5 - visible + 1);
    shown = firm(add_firm(1, player, 0));
    city_view.firm_under_selection = shown;
    for (int i = 0; i < ChefIn::division_capacity + 5; ++i) add_member(7);
    chef_panel.build_staff_list();
    EXPECT_EQ(chef_panel.divisions[6 - 1].count, ChefIn::division_capacity) << "nothing beyond 200 rows";
}

TEST_F(StaffScreenTest, RowsPairEachUnitWithItsOwnPositionAndLeaveCustomersOut) {
    // Units made in one order and listed in another, with customers, a
    // hidden chef and a unit of a type without a division among them.
    const int16_t waiter = add_member(7);
    const int16_t chef_b = unit_array.add_unit(2);
    const int16_t customer = add_member(1);
    const int16_t chef_a = add_member(2);
    const int16_t hidden = add_member(2, true);
    shown->add_staff_id(chef_b);
    add_member(1);
    chef_panel.build_staff_list();
    ASSERT_EQ(chef_panel.divisions[0].count, 2) << "the hidden chef is not listed";
    EXPECT_EQ(chef_panel.divisions[0].count + chef_panel.divisions[5].count, 3);
    for (int d = 0; d < ChefIn::division_count; ++d)
        for (int k = 0; k < chef_panel.divisions[d].count; ++k) {
            const ChefIn::StaffRow& r = chef_panel.staff_rows[d][k];
            EXPECT_EQ(shown->get_staff(r.position)->unit_number, r.unit)
                << "division " << d + 1 << " row " << k;
            EXPECT_NE(r.unit, customer);
            EXPECT_NE(r.unit, hidden);
        }
    EXPECT_EQ(chef_panel.staff_rows[0][0].unit, chef_a) << "in the restaurant's order";
    EXPECT_EQ(chef_panel.staff_rows[0][1].unit, chef_b);
    EXPECT_EQ(chef_panel.staff_rows[5][0].unit, waiter);
}

TEST_F(StaffScreenTest, HiddenMembersAreNeverPickedFirst) {
    add_member(2, true);
    const int16_t chef = add_member(2);
    add_member(7, true);
    const int16_t waiter = add_member(7);
    chef_panel.select_first_staff();
    EXPECT_EQ(chef_panel.selected_chef, chef);
    EXPECT_EQ(chef_panel.selected_chef_pos, 2);
    EXPECT_EQ(chef_panel.selected_staff, waiter);
    EXPECT_EQ(chef_panel.selected_staff_pos, 4);

    // The draw's upkeep picks the same way after a reset.
    chef_panel.show();
    chef_panel.on_draw(2);
    EXPECT_EQ(chef_panel.selected_chef, chef);
    EXPECT_EQ(chef_panel.selected_staff, waiter);
}

TEST_F(StaffScreenTest, HireListRowsAndScrollRange) {
    const struct {
        const char* what;
        std::vector<int16_t> kinds;
        int rows, scroll_max;
    } cases[] = {
        {"12 rows", {2, 2, 2, 2, 2, 7, 7, 7, 7, 7}, 12, 0},
        {"13 rows", {2, 2, 2, 2, 2, 7, 7, 7, 7, 7, 7}, 13, 2},
        {"no candidate", {}, 0, 0},
        {"kinds outside 2 to 11 left out", {1, 12, 3}, 2, 0},
    };
    for (const auto& c : cases) {
        staff_res.set_record_count(0);
        add_candidates(c.kinds);
        chef_panel.load_images();
        chef_panel.build_hire_list();
        EXPECT_EQ(chef_panel.hire_rows, c.rows) << c.what;
        EXPECT_EQ(chef_panel.hire_scroll.get_max(), c.scroll_max) << c.what;
    }
    // Employed candidates are left out.
    staff_res.set_record_count(0);
    add_candidates({2, 2, 5});
    staff_res.get_staff_info(1)->unit_id = 9;
    chef_panel.build_hire_list();
    EXPECT_EQ(chef_panel.hire_groups[0].count, 1);
    EXPECT_EQ(chef_panel.hire_list[0][0].record, 2);
    EXPECT_EQ(chef_panel.hire_groups[5 - 2].first_row, 2) << "the captains after the chef group";
}

TEST_F(StaffScreenTest, HireGroupsCollapseAndExpandShiftingTheLaterGroups) {
    add_candidates({2, 2, 2, 2, 2, 2, 2, 2, 5, 5, 5, 5, 5, 5, 7, 7, 7, 7});
    chef_panel.load_images();
    chef_panel.build_hire_list();
    ASSERT_EQ(chef_panel.hire_rows, 21);
    RowGroups<ChefIn::hire_type_count>& g = chef_panel.hire_groups;
    EXPECT_EQ(g[5 - 2].first_row, 9);
    EXPECT_EQ(g[7 - 2].first_row, 16);
    g.set_expanded(5 - 2, false);
    EXPECT_EQ(g[7 - 2].first_row, 10);
    EXPECT_EQ(g.total_rows(), 15);
    g.set_expanded(5 - 2, true);
    EXPECT_EQ(g[7 - 2].first_row, 16);
}

TEST_F(StaffScreenTest, FirstCandidatesAndNoCandidateLeft) {
    add_candidates({5, 2, 2, 9});
    chef_panel.load_images();
    chef_panel.show();
    chef_panel.select_first_candidates();
    EXPECT_EQ(chef_panel.selected_chef_candidate, 2);
    EXPECT_EQ(chef_panel.selected_staff_candidate, 1);
    EXPECT_EQ(chef_panel.no_chef_candidate, 0);

    // Every chef hired: none left, and the flag stays.
    staff_res.get_staff_info(2)->unit_id = 7;
    staff_res.get_staff_info(3)->unit_id = 8;
    chef_panel.find_chef_candidate = 1;
    chef_panel.select_first_candidates();
    EXPECT_EQ(chef_panel.no_chef_candidate, 1);
    chef_panel.process();
    EXPECT_EQ(chef_panel.no_chef_candidate, 1);

    // Without a restaurant the first record stands in and the search waits.
    city_view.firm_under_selection = nullptr;
    chef_panel.find_staff_candidate = 1;
    chef_panel.select_first_candidates();
    EXPECT_EQ(chef_panel.selected_staff_candidate, 1);
    EXPECT_EQ(chef_panel.find_staff_candidate, 1);
}

TEST_F(StaffScreenTest, OpeningAlwaysShowsTheStaffListAndTheChefViewKeepsItsPage) {
    const int16_t chef = add_member(2);
    add_member(7);
    const struct {
        int16_t kind, page;
        int16_t page_after;
    } cases[] = {
        {ChefIn::kind_chef, ChefIn::page_inventory, ChefIn::page_inventory},
        {ChefIn::kind_chef, ChefIn::page_dishes, ChefIn::page_dishes},
        {ChefIn::kind_chef, ChefIn::page_fire, ChefIn::page_status},
        {ChefIn::kind_staff, ChefIn::page_salary, ChefIn::page_status},
    };
    for (const auto& c : cases) {
        chef_panel.load_images();
        chef_panel.show();
        chef_panel.person_kind = c.kind;
        chef_panel.page = c.page;
        chef_panel.hide();
        chef_panel.load_images();
        chef_panel.show();
        EXPECT_EQ(chef_panel.person_kind, ChefIn::kind_list) << c.page;
        // The view's opening on a clicked chef brings the kept page back.
        chef_panel.open_on_member(chef, 1);
        EXPECT_EQ(chef_panel.person_kind, ChefIn::kind_chef);
        EXPECT_EQ(chef_panel.page, c.page_after) << c.kind << " " << c.page;
        chef_panel.hide();
        chef_panel.saved_page = 0;
        chef_panel.page = 0;
    }
}

TEST_F(StaffScreenTest, TexturesStayLoadedForTenSecondsAfterClosing) {
    chef_panel.load_images();
    chef_panel.show();
    sys.now = 200000;
    chef_panel.hide();
    EXPECT_EQ(chef_panel.hide_time, 200000u);
    sys.now = 200000 + 9999;
    chef_panel.process();
    EXPECT_EQ(chef_panel.images_loaded, 1) << "kept within 10 s";
    EXPECT_EQ(chef_panel.hide_time, 200000u);
    sys.now = 200000 + 10000;
    chef_panel.process();
    EXPECT_EQ(chef_panel.images_loaded, 0);
    EXPECT_EQ(chef_panel.hide_time, 0u);
}

TEST_F(StaffScreenTest, SwitchingRestaurantsDeselectsBothMembers) {
    add_member(2);
    add_member(7);
    const int other_id = add_firm(1, player, 0);
    Firm* other = firm(other_id);
    chef_panel.load_images();
    chef_panel.show();
    chef_panel.on_draw(2);
    chef_panel.process();
    ASSERT_NE(chef_panel.selected_chef, 0);
    ASSERT_NE(chef_panel.selected_staff, 0);
    chef_panel.dest_city = 3;
    city_view.firm_under_selection = other;
    chef_panel.process();
    EXPECT_EQ(chef_panel.selected_chef, 0);
    EXPECT_EQ(chef_panel.selected_staff, 0);
    EXPECT_EQ(chef_panel.chef_picked, 0);
    EXPECT_EQ(chef_panel.dest_city, 0);
    EXPECT_EQ(chef_panel.staff_row_count(), 0) << "the list rebuilt for the other restaurant";
    EXPECT_EQ(chef_panel.last_firm, other);
}

TEST_F(StaffScreenTest, VisibleRowsByScreenMode) {
    const struct {
        int mode;
        int16_t staff, course, order;
    } cases[] = {{0, 19, 5, 0}, {1, 26, 11, 5}, {2, 33, 22, 13}};
    for (const auto& c : cases) {
        set_display_mode(c.mode);
        chef_panel.close();
        chef_panel.open(0, 0, 0, 0, 0, 1, 0);
        EXPECT_EQ(chef_panel.staff_rows_visible, c.staff) << c.mode;
        EXPECT_EQ(chef_panel.course_rows_visible, c.course) << c.mode;
        EXPECT_EQ(chef_panel.order_rows_visible, c.order) << c.mode;
        EXPECT_EQ(chef_panel.list_bottom, display_mode.height - 1 - 63) << c.mode;
    }
}

TEST_F(StaffScreenTest, ARecipeBeyondTheTableIsSkipped) {
    EXPECT_EQ(ChefIn::recipe_course(0), 0);
    EXPECT_EQ(ChefIn::recipe_course(-3), 0);
    EXPECT_EQ(ChefIn::recipe_course(30000), 0);
}

}  // namespace

namespace {

// The key 'i' as the frame's event: it toggles the course captions when
// nothing else takes it.
void press_i() {
    screen_input::reset_input();
    mouse.event_type = int32_t(InputEventType::KeyPress);
    mouse.key_code = 'i';
    mouse.key_char = 'i';
}

}  // namespace

TEST_F(StaffScreenTest, AnOpenNoticeTakesEveryEventAndClosingTheScreenClosesBoth) {
    add_member(2);
    chef_panel.load_images();
    chef_panel.show();
    chef_panel.person_kind = ChefIn::kind_chef;
    EXPECT_EQ(chef_panel.popup_notice.x1, (800 - 311) / 2);
    EXPECT_EQ(chef_panel.popup_notice.y1, (600 - 150) / 2 - 25);
    EXPECT_EQ(chef_panel.popup_fired.y1, (600 - 150) / 2);
    EXPECT_FALSE(chef_panel.popup_notice.is_open()) << "created closed";
    EXPECT_FALSE(chef_panel.popup_fired.is_open());

    press_i();
    EXPECT_EQ(chef_panel.detect_input(), 1);
    EXPECT_EQ(chef_panel.caption_toggle, 1) << "no notice: the key reaches the screen";
    for (PopUpWin* p : {&chef_panel.popup_notice, &chef_panel.popup_fired}) {
        p->set_message("Notice");
        p->open();
        press_i();
        EXPECT_EQ(chef_panel.detect_input(), 1);
        EXPECT_EQ(chef_panel.caption_toggle, 1) << "the open notice took the key";
        EXPECT_TRUE(p->is_open());
        p->close();
    }
    chef_panel.popup_notice.open();
    chef_panel.popup_fired.open();
    chef_panel.hide();
    EXPECT_FALSE(chef_panel.popup_notice.is_open());
    EXPECT_FALSE(chef_panel.popup_fired.is_open());
}

namespace {

bool disabled(const Button& b) {
    return b.get_state() == Button::state_disabled;
}

}  // namespace

TEST_F(StaffScreenTest, DetailViewsEnableTheirControlsByMemberAndPage) {
    const struct {
        const char* what;
        bool chef, special;
        int16_t page;
        bool actions, fire_answers;
    } cases[] = {
        {"no chef", false, false, ChefIn::page_status, false, false},
        {"a chef", true, false, ChefIn::page_status, true, false},
        {"a chef on the fire page", true, false, ChefIn::page_fire, true, true},
        {"a special chef on the fire page", true, true, ChefIn::page_fire, true, false},
        {"the hire page", true, false, ChefIn::page_hire, false, false},
    };
    for (const auto& c : cases) {
        shown = firm(add_firm(1, player, 0));
        city_view.firm_under_selection = shown;
        add_member(7);
        if (c.chef) {
            const int16_t id = add_member(2);
            if (c.special) unit_array.get(id)->as_chef()->set_special_flag(1);
        }
        chef_panel.load_images();
        chef_panel.show();
        chef_panel.process();
        chef_panel.on_draw(1);
        chef_panel.person_kind = ChefIn::kind_chef;
        chef_panel.page = c.page;
        chef_panel.on_draw(1);
        EXPECT_EQ(chef_panel.selected_chef != 0, c.chef) << c.what;
        for (const Button* b :
             {&chef_panel.fire_button, &chef_panel.raise_button, &chef_panel.transfer_button})
            EXPECT_EQ(disabled(*b), !c.actions) << c.what;
        EXPECT_TRUE(disabled(chef_panel.prev_chef)) << c.what << ": one member or none, nothing to browse";
        EXPECT_EQ(disabled(chef_panel.fire_yes), !c.fire_answers) << c.what;
        EXPECT_EQ(disabled(chef_panel.fire_no), !c.fire_answers) << c.what;
        chef_panel.hide();
    }
}

TEST_F(StaffScreenTest, TheGradeBarShowsTheMembersGradeOrTheCandidates) {
    add_candidates({5});
    staff_res.get_staff_info(1)->skill = 40;
    const int16_t waiter = add_member(7);
    UnitStaff* s = unit_array.get(waiter)->as_staff();
    s->set_skill(75);
    s->set_current_morale(20);
    chef_panel.load_images();
    chef_panel.show();
    chef_panel.on_draw(1);
    chef_panel.person_kind = ChefIn::kind_staff;
    EXPECT_FLOAT_EQ(chef_panel.grade_shown(), 75) << "the member's grade, not its morale";
    chef_panel.page = ChefIn::page_hire;
    EXPECT_FLOAT_EQ(chef_panel.grade_shown(), 40) << "the candidate's";
    chef_panel.no_staff_candidate = 1;
    EXPECT_FLOAT_EQ(chef_panel.grade_shown(), 0) << "no candidate";
}
