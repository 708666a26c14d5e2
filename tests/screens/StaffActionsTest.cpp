// The staff screen's actions on real units in a small restaurant: the
// salary steps and bounds, hiring with and without room, browsing the
// candidates, firing, transfers to a full and a free restaurant and the
// duty radios.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "firm/money/Group.h"
#include "game/GameInterface.h"
#include "game/GameWorld.h"
#include "game/characters/StaffRes.h"
#include "interior/ByteGrid.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "screens/staff/Staff.h"
#include "shell/window/DisplayMode.h"
#include "support/FakeClock.h"
#include "support/ScratchFolder.h"
#include "support/ScreenInput.h"
#include "ui/ImageSet.h"
#include "ui/PopUpWin.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitRes.h"
#include "unit/people/UnitCaptain.h"
#include "unit/people/UnitKitchenPorter.h"
#include "unit/people/UnitServer.h"
#include "unit/people/UnitStaff.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/StaffScreenImages.h"
#include "writers/TxrWriter.h"

namespace {

// Staff limits of a small restaurant (grade 1) per unit type 1 to 11.
const char* const unit_rows[11][2] = {
    {"CUSTOMER", "0"}, {"CHEF", "2"}, {"ASSIST", "1"}, {"HOST", "1"},    {"CAPTAIN", "1"}, {"BUSBOY", "1"},
    {"WAITER", "2"},   {"SOMM", "1"}, {"PORTER", "1"}, {"CLEANER", "1"}, {"RECEPT", "1"},
};

// The notices' OK and cancel pictures.
std::vector<writers::ImageRow> popup_rows() {
    std::vector<writers::ImageRow> rows;
    for (const char* name : {"OKU", "okD", "OKH", "cancelU", "cancelD", "cancelH"})
        rows.push_back({name, "POPUPWIN", 0, 0, 27, 27, 0, 28, 28});
    return rows;
}

class StaffActionsTest : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        screen_input::reset_input();
        sys.now = 100000;
        set_display_mode(1);
        writers::DbfWriter w;
        w.field("CODE", 'C', 8).field("NAME", 'C', 20).field("NOTE", 'C', 40);
        w.field("LIMIT1", 'N', 3).field("LIMIT2", 'N', 3).field("LIMIT3", 'N', 3);
        for (const auto& r : unit_rows) w.row({r[0], r[0], "", r[1], r[1], r[1]});
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "Test", {{"UNIT", w.bytes()}}));
        // The screen's picture tables, without their texture: the buttons
        // take their sizes from them.
        dir.write("RESOURCE/INTERFAC.SET",
                  writers::make_data_set("INTERFAC", "Interface",
                                         {{"CHEF", writers::make_image_table(writers::staff_screen_rows(0))},
                                          {"POPUPWIN", writers::make_image_table(popup_rows())}}));
        for (int i = 0; i < 25; ++i)
            if (std::strcmp(txt_list[i].name, "T_CHEFIN") == 0)
                dir.write_text("RESOURCE/T_CHEFIN.TXR",
                               make_txr_text("texts", txt_list[i].lines, txt_list[i].count));
        txt_chefin.load_chefin();
        game_set.init();
        game_set.open_set(game_set.find_set(ImageSet::set_name));
        chef_panel_res.load("CHEF");
        popup_win_res.load("POPUPWIN");
        ASSERT_TRUE(chef_panel_res.is_loaded() && popup_win_res.is_loaded());
        game_set.open_set(game_set.find_set("STD"));
        unit_res.init();
        ASSERT_EQ(unit_res.count(), 11);
        shown_id = add_firm(1, player, 0);
        shown = firm(shown_id);
        floor = give_floor(shown);
        city_view.firm_under_selection = shown;
        city_view.city_id = 1;
        staff_res.set_record_count(0);
        group_array.get(player)->as_player_group()->restore_tables({}, {1});
        chef_panel.open(0, 0, 0, 0, 0, 1, 0);
        chef_panel.load_images();
        chef_panel.show();
    }
    void TearDown() override {
        chef_panel.hide();
        chef_panel.close();
        city_view.firm_under_selection = nullptr;
        city_view.city_id = 0;
        city_view.city_mode = 0;
        city_view.occupier_id = 0;
        city_view.floor_id = 0;
        city_view.followed_unit_id = 0;
        city_view.selected_building = nullptr;
        city_view.selected_firm = city_view.previous_firm = nullptr;
        staff_res.set_record_count(0);
        floor_array.delete_all();
        unit_array.clear();
        unit_res.deinit();
        chef_panel_res.free();
        popup_win_res.free();
        txt_chefin.deinit();
        game_set.deinit();
        set_display_mode(1);
        screen_input::reset_input();
        sys.now = 0;
        GameWorld::TearDown();
    }
    // The restaurant's first storey as a 20 x 20 open floor.
    static Floor* give_floor(Firm* f) {
        Floor* fl = f->get_floor(1);
        fl->create_grid(20, 20);
        fl->set_cell_kind(0, 0, 19, 19, cell::OPEN);
        return fl;
    }
    // Staff records offered to the player, of these kinds; the first's number.
    int add_records(const std::vector<int16_t>& kinds, int32_t salary = 1000) {
        const int first = staff_res.get_record_count() + 1;
        staff_res.set_record_count(first - 1 + int(kinds.size()));
        for (size_t i = 0; i < kinds.size(); ++i) {
            StaffRecord* r = staff_res.get_staff_info(first + int(i));
            r->number = int16_t(first + int(i));
            r->kind = kinds[i];
            r->offered = 1;
            r->salary = salary;
            r->gender = 'M';
            std::snprintf(r->name, sizeof r->name, "Person %d", first + int(i));
        }
        return first;
    }
    // A member hired from a new record of the kind onto the floor; its id.
    int16_t add_member(Floor* fl, int16_t type, int32_t salary = 1000) {
        const int rec = add_records({type}, salary);
        staff_res.get_staff_info(rec)->offered = 0;
        static int16_t x = 0;
        x = int16_t((x + 2) % 18);
        return fl->add_unit(type, x, 2, {}, rec, 0);
    }
    // The view of the kind with the member shown, on the page.
    void show_member(int16_t unit, int16_t page) {
        Unit* u = unit_array.get(unit);
        chef_panel.open_on_member(unit, 1);
        for (int n = 1; n <= u->get_firm()->get_staff_count(); ++n)
            if (u->get_firm()->get_staff(n) == u) {
                (u->as_chef() ? chef_panel.selected_chef_pos : chef_panel.selected_staff_pos) = int16_t(n);
            }
        chef_panel.page = page;
        chef_panel.salary_edit = u->as_staff()->salary;
    }
    // The hire page of the view (0 chefs, 2 other staff), first candidate.
    void open_hire_page(int16_t kind) {
        chef_panel.person_kind = kind;
        chef_panel.page = ChefIn::page_hire;
        chef_panel.find_chef_candidate = chef_panel.find_staff_candidate = 1;
        chef_panel.select_first_candidates();
    }
    static std::string notice() {
        return chef_panel.popup_notice.is_open() ? chef_panel.popup_notice.get_message() : "";
    }
    static void close_notices() {
        chef_panel.popup_notice.close();
        chef_panel.popup_fired.close();
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    Firm* shown = nullptr;
    int shown_id = 0;
    Floor* floor = nullptr;
};

TEST_F(StaffActionsTest, SalaryStaysBetweenHalfTheRecordsSalaryAndTenThousand) {
    const int16_t chef = add_member(floor, Unit::type_chef, 1000);
    const struct {
        const char* what;
        int32_t start;
        bool up;
        int presses;
        int32_t end;
    } cases[] = {
        {"at half the record's salary", 500, false, 1, 500},
        {"lowering from above stops there", 505, false, 3, 500},
        {"lowering by tens", 560, false, 2, 540},
        {"raising stops at 10000", 9995, true, 3, 10000},
        {"at 10000", 10000, true, 1, 10000},
    };
    for (const auto& c : cases) {
        show_member(chef, ChefIn::page_salary);
        chef_panel.salary_edit = c.start;
        chef_panel.release_salary_steps();
        for (int i = 0; i < c.presses; ++i) chef_panel.step_salary(c.up);
        EXPECT_EQ(chef_panel.salary_edit, c.end) << c.what;
    }
    // Off the salary page, or without a wage, nothing moves.
    chef_panel.page = ChefIn::page_status;
    chef_panel.salary_edit = 700;
    chef_panel.step_salary(true);
    EXPECT_EQ(chef_panel.salary_edit, 700);
    chef_panel.page = ChefIn::page_salary;
    chef_panel.salary_edit = -1;
    chef_panel.step_salary(true);
    EXPECT_EQ(chef_panel.salary_edit, -1);
}

TEST_F(StaffActionsTest, HeldSalaryButtonsStepByTensHundredsThousandsAndStartAgainWhenLetGo) {
    const int16_t chef = add_member(floor, Unit::type_chef, 0);
    show_member(chef, ChefIn::page_salary);
    chef_panel.salary_edit = 0;
    chef_panel.release_salary_steps();
    std::vector<int32_t> steps;
    for (int i = 0; i < 30; ++i) {
        const int32_t before = chef_panel.salary_edit;
        chef_panel.step_salary(true);
        steps.push_back(chef_panel.salary_edit - before);
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(steps[size_t(i)], 10) << i;
    for (int i = 10; i < 20; ++i) EXPECT_EQ(steps[size_t(i)], 100) << i;
    EXPECT_EQ(steps[20], 1000);
    EXPECT_EQ(chef_panel.salary_edit, 10000) << "stopped at the cap";

    // Let go after a few repeats: the next hold starts at tens for ten
    // repeats again, whatever the repeats before.
    chef_panel.salary_edit = 0;
    chef_panel.release_salary_steps();
    for (int i = 0; i < 7; ++i) chef_panel.step_salary(true);
    chef_panel.release_salary_steps();
    for (int i = 0; i < 10; ++i) {
        const int32_t before = chef_panel.salary_edit;
        chef_panel.step_salary(true);
        EXPECT_EQ(chef_panel.salary_edit - before, 10) << "repeat " << i << " of the second hold";
    }

    // A long hold down never raises the wage and never steps past 1000.
    chef_panel.salary_edit = 10000;
    chef_panel.release_salary_steps();
    for (int i = 0; i < 200; ++i) {
        const int32_t before = chef_panel.salary_edit;
        chef_panel.step_salary(false);
        ASSERT_LE(chef_panel.salary_edit, before) << i;
        ASSERT_LE(before - chef_panel.salary_edit, 1000) << i;
    }
    EXPECT_EQ(chef_panel.salary_edit, 0);
}

TEST_F(StaffActionsTest, RaiseYesPaysTheEditedSalary) {
    const int16_t waiter = add_member(floor, Unit::type_server, 1000);
    show_member(waiter, ChefIn::page_salary);
    chef_panel.salary_edit = 1500;
    chef_panel.raise_yes_pressed();
    EXPECT_EQ(unit_array.get(waiter)->as_staff()->salary, 1500);
    EXPECT_EQ(chef_panel.page, ChefIn::page_salary) << "the page stays";
}

TEST_F(StaffActionsTest, HiringPutsTheCandidateOnTheFloorAndMovesToTheNext) {
    const int first = add_records({2, 7, 2});
    open_hire_page(ChefIn::kind_chef);
    ASSERT_EQ(chef_panel.selected_chef_candidate, first);
    chef_panel.hire_yes_pressed();
    const int16_t id = chef_panel.selected_chef;
    Unit* u = unit_array.get(id);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->type, Unit::type_chef);
    EXPECT_EQ(u->floor_id, floor->id);
    EXPECT_EQ(floor->find_unit(id), floor->get_unit_count());
    EXPECT_EQ(shown->get_staff(shown->get_staff_count()), u);
    EXPECT_EQ(u->as_staff()->salary, 1000);
    EXPECT_EQ(staff_res.get_staff_info(first)->get_unit_id(), id);
    EXPECT_EQ(notice(), "Person 1 has joined your kitchen.");
    EXPECT_EQ(chef_panel.selected_chef_candidate, first + 2) << "the next chef candidate";
    EXPECT_EQ(chef_panel.no_chef_candidate, 0);
    close_notices();

    // The last chef candidate: none left, and the yes and no buttons go
    // disabled at the next draw.
    chef_panel.hire_yes_pressed();
    EXPECT_EQ(chef_panel.no_chef_candidate, 1);
    chef_panel.on_draw(7);
    EXPECT_FALSE(chef_panel.hire_yes.is_active());
    EXPECT_FALSE(chef_panel.hire_no.is_active());
    const int staff = shown->get_staff_count();
    close_notices();
    chef_panel.hire_yes_pressed();
    EXPECT_EQ(shown->get_staff_count(), staff) << "nothing without a candidate";
    EXPECT_EQ(notice(), "");
}

TEST_F(StaffActionsTest, HiringWithoutRoomOnlyTellsSo) {
    const struct {
        const char* what;
        int16_t kind, type;
        int present;
        const char* text;
    } cases[] = {
        {"a third chef", ChefIn::kind_chef, 2, 2, "This restaurant has no room for another chef."},
        {"a second porter", ChefIn::kind_staff, 9, 1, "This restaurant has no room for another PORTER."},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < c.present; ++i) add_member(floor, c.type);
        add_records({c.type});
        open_hire_page(c.kind);
        ASSERT_EQ(c.kind == ChefIn::kind_chef ? chef_panel.no_chef_candidate : chef_panel.no_staff_candidate,
                  0)
            << c.what;
        const int staff = shown->get_staff_count();
        chef_panel.hire_yes_pressed();
        EXPECT_EQ(shown->get_staff_count(), staff) << c.what;
        EXPECT_EQ(notice(), c.text) << c.what;
        close_notices();
    }
}

TEST_F(StaffActionsTest, AStaffCandidateIsNamedWithItsKind) {
    add_records({7});
    open_hire_page(ChefIn::kind_staff);
    chef_panel.hire_yes_pressed();
    Unit* u = unit_array.get(chef_panel.selected_staff);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->type, Unit::type_server);
    EXPECT_EQ(u->look.body_type, 5) << "a man";
    EXPECT_EQ(notice(), "Person 1 has joined your staff as WAITER.");
}

TEST_F(StaffActionsTest, CandidatesWrapAndTheHireButtonLeavesTheHirePage) {
    // Records 1 and 3 are chef candidates, 2 a waiter's, 4 a hired chef.
    add_records({2, 7, 2, 2});
    staff_res.get_staff_info(4)->unit_id = 99;
    open_hire_page(ChefIn::kind_chef);
    chef_panel.selected_chef_candidate = 3;
    chef_panel.step_person(1);
    EXPECT_EQ(chef_panel.selected_chef_candidate, 1) << "next wraps from the last record to record 1";
    chef_panel.step_person(-1);
    EXPECT_EQ(chef_panel.selected_chef_candidate, 3) << "previous wraps back";
    chef_panel.step_person(1);
    chef_panel.step_person(1);
    EXPECT_EQ(chef_panel.selected_chef_candidate, 3);
    EXPECT_EQ(chef_panel.no_chef_candidate, 0);

    // On the hire page the hire button goes back to page 0 and keeps the
    // candidate.
    chef_panel.press_hire_button();
    EXPECT_EQ(chef_panel.page, ChefIn::page_status);
    EXPECT_EQ(chef_panel.selected_chef_candidate, 3);
    EXPECT_EQ(staff_res.get_record_count(), 4) << "no records renewed";
}

TEST_F(StaffActionsTest, BrowsingMembersSkipsHiddenOnesAndWraps) {
    const int16_t a = add_member(floor, Unit::type_chef);
    const int16_t hidden = add_member(floor, Unit::type_chef);
    add_member(floor, Unit::type_server);
    unit_array.get(hidden)->control_flags |= Unit::flag_hidden_staff;
    const int16_t b = add_member(floor, Unit::type_chef, 2000);
    show_member(a, ChefIn::page_salary);
    chef_panel.step_person(1);
    EXPECT_EQ(chef_panel.selected_chef, b);
    EXPECT_EQ(chef_panel.selected_chef_pos, 4);
    EXPECT_EQ(chef_panel.salary_edit, 2000) << "the member's salary taken";
    chef_panel.step_person(1);
    EXPECT_EQ(chef_panel.selected_chef, a) << "wrapped";
    chef_panel.step_person(-1);
    EXPECT_EQ(chef_panel.selected_chef, b);
}

TEST_F(StaffActionsTest, FiringRemovesTheMemberAndShowsTheNext) {
    const int16_t a = add_member(floor, Unit::type_chef);
    const int16_t b = add_member(floor, Unit::type_chef);
    show_member(a, ChefIn::page_fire);
    chef_panel.fire_yes_pressed();
    EXPECT_TRUE(unit_array.is_deleted(a));
    EXPECT_EQ(floor->find_unit(a), 0);
    EXPECT_EQ(shown->get_staff_count(), 1);
    EXPECT_EQ(chef_panel.selected_chef, b);
    EXPECT_TRUE(chef_panel.popup_fired.is_open());
    EXPECT_STREQ(chef_panel.popup_fired.get_message(), "Person 1 has been dismissed.");
    EXPECT_EQ(staff_res.get_staff_info(1)->get_unit_id(), 0) << "the person is free again";
    close_notices();

    // The last member: no member shown.
    chef_panel.fire_yes_pressed();
    EXPECT_TRUE(unit_array.is_deleted(b));
    EXPECT_EQ(shown->get_staff_count(), 0);
    EXPECT_EQ(chef_panel.selected_chef, 0);
}

TEST_F(StaffActionsTest, SomeMembersAreNotFired) {
    const int16_t special = add_member(floor, Unit::type_chef);
    staff_res.get_staff_info(unit_array.get(special)->staff_record)->special = 1;
    show_member(special, ChefIn::page_fire);
    chef_panel.fire_yes_pressed();
    EXPECT_FALSE(unit_array.is_deleted(special)) << "a special chef stays";

    // A member its floor does not list keeps its place: there is no index
    // on the floor to remove.
    const int16_t stray = add_member(floor, Unit::type_server);
    floor->detach_unit(floor->find_unit(stray), false);
    show_member(stray, ChefIn::page_fire);
    const int units = floor->get_unit_count();
    chef_panel.fire_yes_pressed();
    EXPECT_FALSE(unit_array.is_deleted(stray));
    EXPECT_EQ(floor->get_unit_count(), units);
    EXPECT_FALSE(chef_panel.popup_fired.is_open());
}

TEST_F(StaffActionsTest, TransfersToAFreeAndAFullRestaurant) {
    const int16_t chef = add_member(floor, Unit::type_chef);
    const int16_t porter = add_member(floor, Unit::type_kitchen_porter);
    Firm* other = firm(add_firm(2, player, 0));
    Floor* other_floor = give_floor(other);
    chef_panel.on_draw(7);  // the shown restaurant's company position
    const int16_t dest = chef_panel.current_firm_pos == 1 ? 2 : 1;

    // No destination chosen.
    show_member(chef, ChefIn::page_transfer);
    chef_panel.transfer_yes_pressed();
    EXPECT_EQ(notice(), "Choose a restaurant to transfer to first.");
    close_notices();

    // To the free restaurant: the chef moves there.
    chef_panel.dest_firm_pos = dest;
    chef_panel.dest_city = 2;
    chef_panel.transfer_yes_pressed();
    Unit* u = unit_array.get(chef);
    EXPECT_EQ(u->floor_id, other_floor->id);
    EXPECT_EQ(u->get_firm(), other);
    EXPECT_EQ(shown->get_staff_count(), 1);
    EXPECT_EQ(chef_panel.dest_firm_pos, 0) << "the destination cleared";
    EXPECT_EQ(chef_panel.dest_city, 0);
    EXPECT_EQ(notice(), "");

    // To a restaurant that has its porter: refused with a notice.
    add_member(other_floor, Unit::type_kitchen_porter);
    show_member(porter, ChefIn::page_transfer);
    chef_panel.dest_firm_pos = dest;
    chef_panel.dest_city = 2;
    chef_panel.transfer_yes_pressed();
    EXPECT_EQ(unit_array.get(porter)->get_firm(), shown);
    EXPECT_EQ(notice(), "That restaurant has no room for another member of this kind.");
}

TEST_F(StaffActionsTest, APorterWithoutAPlaceInTheDestinationStays) {
    const int16_t porter = add_member(floor, Unit::type_kitchen_porter);
    Firm* other = firm(add_firm(2, player, 0));
    Floor* blocked = give_floor(other);
    blocked->set_cell_kind(0, 0, 19, 19, cell::WALL_CAN_SHARE);
    chef_panel.on_draw(7);
    show_member(porter, ChefIn::page_transfer);
    chef_panel.dest_firm_pos = chef_panel.current_firm_pos == 1 ? 2 : 1;
    chef_panel.dest_city = 2;
    chef_panel.transfer_yes_pressed();
    EXPECT_EQ(unit_array.get(porter)->get_firm(), shown);
    EXPECT_EQ(notice(), "There is no place for this kitchen porter in that restaurant.");
}

TEST_F(StaffActionsTest, TheTransferTreeListsTheOtherRestaurantsByCity) {
    const int16_t chef = add_member(floor, Unit::type_chef);
    show_member(chef, ChefIn::page_transfer);
    chef_panel.on_draw(7);
    EXPECT_FALSE(chef_panel.transfer_yes.is_active()) << "one restaurant: no tree, no yes and no";
    EXPECT_EQ(chef_panel.tree_rows, 0);

    add_firm(2, player, 0);
    add_firm(2, player, 0);
    add_firm(1, player, 0);
    add_firm(1, rival, 0);
    chef_panel.process();
    chef_panel.on_draw(7);
    EXPECT_TRUE(chef_panel.transfer_yes.is_active());
    EXPECT_EQ(chef_panel.tree_groups[0].count, 1) << "the shown restaurant is not offered";
    EXPECT_EQ(chef_panel.tree_groups[1].count, 2);
    EXPECT_EQ(chef_panel.tree_groups[1].first_row, 2);
    EXPECT_EQ(chef_panel.tree_rows, 5);
    chef_panel.tree_groups.set_expanded(0, false);
    EXPECT_EQ(chef_panel.tree_groups[1].first_row, 1);
}

TEST_F(StaffActionsTest, DutyRadiosSetTheMembersDuty) {
    const int16_t porter = add_member(floor, Unit::type_kitchen_porter);
    const int16_t captain = add_member(floor, Unit::type_captain);
    const int16_t waiter = add_member(floor, Unit::type_server);
    for (int16_t id : {porter, captain, waiter}) {
        show_member(id, ChefIn::page_status);
        for (int v : {1, 2, 0}) {
            chef_panel.set_duty(v);
            EXPECT_EQ(ChefIn::get_duty(unit_array.get(id)), v) << id;
            for (int i = 0; i < 3; ++i) EXPECT_EQ(chef_panel.radios[i].is_down(), i == v);
        }
    }
    show_member(porter, ChefIn::page_status);
    chef_panel.set_duty(UnitKitchenPorter::mode_deliver);
    EXPECT_EQ(unit_array.get(porter)->as_kitchen_porter()->get_work_mode(), UnitKitchenPorter::mode_deliver);
    show_member(captain, ChefIn::page_status);
    chef_panel.set_duty(2);
    EXPECT_EQ(unit_array.get(captain)->as_captain()->get_assigned_storey(), 2);
}

}  // namespace

namespace {

TEST_F(StaffActionsTest, APortraitDoubleClickFollowsTheMemberAndTheNextReleasesIt) {
    const int16_t chef = add_member(floor, Unit::type_chef);
    show_member(chef, ChefIn::page_status);
    chef_panel.toggle_camera_follow();
    EXPECT_EQ(chef_panel.camera_follows, 1);
    EXPECT_EQ(city_view.followed_unit_id, chef);
    EXPECT_FLOAT_EQ(city_view.follow_distance, 200.0f);
    chef_panel.toggle_camera_follow();
    EXPECT_EQ(chef_panel.camera_follows, 0);
    EXPECT_EQ(city_view.followed_unit_id, 0);

    // Showing another member stops the follow too.
    chef_panel.toggle_camera_follow();
    chef_panel.step_person(1);
    EXPECT_EQ(chef_panel.camera_follows, 0);
    EXPECT_EQ(city_view.followed_unit_id, 0);
}

}  // namespace

namespace {

// Clicks as the player gives them: a frame drawn, then the press and the
// release, each an event of its own that the screen is offered.
class StaffClicksTest : public StaffActionsTest {
  protected:
    static void frame() {
        chef_panel.on_draw(7);
        chef_panel.draw_popups(7);
    }
    static void press(const Button& b) {
        frame();
        screen_input::left_press(int16_t(b.x1 + 2), int16_t(b.y1 + 2));
        mouse.held[0] = 1;
        chef_panel.on_detect(0);
    }
    // The button still held, a frame later.
    static int hold(const Button& b) {
        frame();
        mouse.x = int16_t(b.x1 + 2);
        mouse.y = int16_t(b.y1 + 2);
        mouse.event_type = int32_t(InputEventType::KeyRelease);
        mouse.is_mouse_event = 0;
        return chef_panel.on_detect(0);
    }
    static void release(const Button& b) {
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.is_mouse_event = 1;
        mouse.tracks[0].release_x = int16_t(b.x1 + 2);
        mouse.tracks[0].release_y = int16_t(b.y1 + 2);
        mouse.held[0] = 0;
        chef_panel.on_detect(0);
        screen_input::reset_input();
    }
    static void click(const Button& b) {
        press(b);
        release(b);
    }
    test_support::FakeClock clock{500000};
};

TEST_F(StaffClicksTest, TheHireButtonAndHireYesHireTheCandidate) {
    add_records({2, 2});
    frame();
    click(chef_panel.hire_button);
    ASSERT_EQ(chef_panel.person_kind, ChefIn::kind_chef);
    ASSERT_EQ(chef_panel.page, ChefIn::page_hire);
    click(chef_panel.hire_yes);
    EXPECT_EQ(shown->get_staff_count(), 1);
    EXPECT_TRUE(chef_panel.popup_notice.is_open());
    // The notice takes the next click wherever it falls; its OK closes it.
    click(chef_panel.hire_yes);
    EXPECT_EQ(shown->get_staff_count(), 1);
    click(chef_panel.popup_notice.get_ok_button());
    EXPECT_FALSE(chef_panel.popup_notice.is_open());
    click(chef_panel.hire_yes);
    EXPECT_EQ(shown->get_staff_count(), 2);
}

TEST_F(StaffClicksTest, AHeldSalaryButtonRepeatsAndItsStepsStartAgainOnRelease) {
    const int16_t chef = add_member(floor, Unit::type_chef, 0);
    show_member(chef, ChefIn::page_salary);
    chef_panel.salary_edit = 0;
    press(chef_panel.salary_up);
    int repeats = 0;
    for (int f = 0; f < 60 && repeats < 12; ++f) {
        test_support::FakeClock::now += 100;
        if (hold(chef_panel.salary_up)) ++repeats;
    }
    ASSERT_EQ(repeats, 12);
    EXPECT_EQ(chef_panel.salary_edit, 10 * 10 + 2 * 100) << "ten steps of 10, then of 100";
    release(chef_panel.salary_up);
    EXPECT_EQ(chef_panel.salary_edit, 10 * 10 + 3 * 100) << "the release is a step too";
    frame();  // the draw sees the button let go
    click(chef_panel.salary_up);
    EXPECT_EQ(chef_panel.salary_edit, 10 * 10 + 3 * 100 + 10) << "back to 10";
    click(chef_panel.raise_yes);
    EXPECT_EQ(unit_array.get(chef)->as_staff()->salary, 410);
}

}  // namespace

namespace {

TEST_F(StaffActionsTest, TheRestaurantArrowsStepToTheNextRestaurantWithNoMemberShown) {
    const int16_t chef = add_member(floor, Unit::type_chef);
    Firm* other = firm(add_firm(1, player, 0));
    give_floor(other);
    city_view.enter_firm_floor(int16_t(shown_id), 1);
    show_member(chef, ChefIn::page_status);
    chef_panel.camera_follows = 1;
    chef_panel.step_restaurant(1);
    ASSERT_EQ(city_view.get_firm(), other);
    EXPECT_EQ(chef_panel.selected_chef, 0) << "the other restaurant has no chef";
    EXPECT_EQ(chef_panel.camera_follows, 0);
    chef_panel.step_restaurant(-1);
    EXPECT_EQ(city_view.get_firm(), shown);
    EXPECT_EQ(chef_panel.selected_chef, chef);
}

}  // namespace
