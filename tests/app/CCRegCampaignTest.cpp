// The contest registration on the kit's campaign, headless: the first
// scenario opens the contest hall with its contest and hires two chefs
// drawn as characters of their own. The registration lists them, joins the
// contest from the city (the hall opens in the place view and its
// introduction leads to the ready hall), registers both chefs in step 2 and
// enters: the fee is paid and the four contest persons stand at their
// stations. A company short of cash gets the refusal box instead.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "KitCampaign.h"
#include "firm/CookCont.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/KitGameSuite.h"
#include "game/Tutorial.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/frontend/WinLosIn.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TutorIn.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitPlayer.h"
#include "view/city/CityView.h"

namespace {

class CCRegCampaign : public kit_campaign::KitCampaignSuite {
  protected:
    // The scenario hires its two chefs.
    void SetUp() override {
        KitCampaignSuite::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (int frames = 0; frames < 2000 && chefs().size() < 2; ++frames) frame();
        ASSERT_EQ(chefs().size(), 2u) << "Armand and Giulia";
        hall = Place::find_by_name_record(int16_t(place_name_res.find_name("ContestHall")));
        ASSERT_NE(hall, nullptr);
    }
    void TearDown() override {
        if (folder) {
            cook_cont_reg_panel.hide();
            tutorial.stop();
            if (sys.view_mode == view_modes::place) place_view.close_place();
        }
        KitCampaignSuite::TearDown();
    }
    // The company's chefs with models of their own: (name, unit id).
    std::set<std::pair<std::string, int16_t>> chefs() const {
        std::set<std::pair<std::string, int16_t>> out;
        for (int n = 1; n <= mine->get_staff_count(); ++n)
            if (Unit* u = mine->get_staff(n); u && u->is_chef_with_own_model())
                out.insert({u->as_chef()->get_staff_name(), int16_t(u->unit_number)});
        return out;
    }
    static CCRegIn& panel() { return cook_cont_reg_panel; }
    static void draw() {
        for (uint8_t layer : {1, 2, 4}) panel().on_draw(layer);
    }
    // A press and release on the button as the screen last placed it.
    static int click(Button& b) {
        b.mark_drawn();
        const int16_t x = int16_t(b.x1 + 2), y = int16_t(b.y1 + 2);
        screen_input::left_press(x, y);
        int taken = panel().on_detect(0);
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.held[0] = 0;
        taken |= panel().on_detect(0);
        screen_input::reset_input();
        return taken;
    }
    // Frames of the place view until its contest hall is ready: the hall's
    // script furnishes it, its introduction runs.
    void ready_hall() {
        for (int i = 0; i < 100 && hall->cook_cont.get_state() != CookCont::state_ready; ++i) {
            frame();
            // The place view's input step moves its camera; here it ends at once.
            place_view.camera.end_transition();
        }
    }
    // The contest persons on the hall floor: the avatars but the player's own.
    std::vector<UnitPlayer*> persons() const {
        std::vector<UnitPlayer*> out;
        for (int n = 1; n <= hall->get_unit_count(); ++n)
            if (Unit* u = unit_array.get(hall->get_unit_id(n));
                u && u->as_player() && int16_t(u->unit_number) != hall->player_unit)
                out.push_back(u->as_player());
        return out;
    }

    Place* hall = nullptr;
};

TEST_F(CCRegCampaign, JoinFromTheCityEnterBothChefsAndStart) {
    EXPECT_EQ(hall->open_flag, 1) << "the scenario opens the hall";
    ASSERT_NE(hall->cook_cont.get_def(), nullptr);
    const auto team = chefs();
    const int16_t armand = team.begin()->second, giulia = std::next(team.begin())->second;
    panel().chef = giulia;
    panel().show(hall->id);
    ASSERT_TRUE(panel().is_shown());
    ASSERT_EQ(panel().get_entrant_count(), 2);
    EXPECT_EQ(panel().get_entrant(1)->unit_id, armand) << "sorted by staff name, the preferred chef too";
    EXPECT_EQ(panel().get_entrant(2)->unit_id, giulia);
    EXPECT_EQ(panel().current_entrant, 1);
    EXPECT_EQ(panel().chef, giulia) << "the preferred chef is kept";
    EXPECT_GE(game.stage, 5) << "lesson 5 offered";
    draw();

    const Group& company = *group_array.get(1);
    const float cash = company.get_cash();
    EXPECT_EQ(click(panel().join_button), 1);
    EXPECT_EQ(panel().step, 2);
    EXPECT_EQ(sys.view_mode, view_modes::place) << "the hall opens in the place view";
    EXPECT_EQ(place_view.get_place(), hall);
    EXPECT_EQ(hall->cook_cont.get_competitor_count(), 0) << "two candidates: none registered at once";
    EXPECT_EQ(panel().on_detect(0), 0) << "step 2 waits for the ready hall";
    ready_hall();
    ASSERT_EQ(hall->cook_cont.get_state(), CookCont::state_ready);

    draw();
    EXPECT_EQ(click(panel().join_button), 1);
    EXPECT_EQ(hall->cook_cont.get_competitor_count(), 1);
    EXPECT_TRUE(panel().is_entrant_registered(1));
    EXPECT_EQ(click(panel().left_button), 1);
    EXPECT_EQ(panel().current_entrant, 2);
    EXPECT_TRUE(panel().chef_camera.is_moving()) << "the camera turns to Giulia";
    draw();
    EXPECT_EQ(click(panel().join_button), 1) << "taken, but ignored during the flight";
    EXPECT_EQ(hall->cook_cont.get_competitor_count(), 1);
    sys.now += CCRegIn::flight_ms + 100;
    panel().on_detect(0);
    EXPECT_FALSE(panel().chef_camera.is_moving());
    draw();
    EXPECT_EQ(click(panel().join_button), 1);
    EXPECT_EQ(hall->cook_cont.get_competitor_count(), 2);
    EXPECT_EQ(hall->cook_cont.check_chef(armand), CookCont::chef_team_full);

    draw();
    panel().draw_step2_skills(1);
    EXPECT_TRUE(panel().enter_button.is_visible());
    EXPECT_EQ(click(panel().enter_button), 1);
    EXPECT_FALSE(panel().is_shown());
    const CookCont& cc = hall->cook_cont;
    EXPECT_EQ(cc.get_state(), CookCont::state_started);
    EXPECT_FLOAT_EQ(company.get_cash(), cash - 500) << "the fee";
    EXPECT_EQ(cc.round, 1);
    EXPECT_EQ(cc.get_stage(), CookCont::stage_choosing);
    EXPECT_EQ(cc.step, 13);
    ASSERT_EQ(cc.get_entrants().size(), 3u);
    EXPECT_EQ(cc.get_entrants()[0].team, -1) << "the player's row first";
    EXPECT_EQ(cc.get_entrants()[2].team, 1);
    const auto people = persons();
    ASSERT_EQ(people.size(), 4u) << "two chefs and two rivals";
    std::set<std::pair<int, int>> cells;
    for (UnitPlayer* p : people) {
        int16_t x = 0, y = 0;
        int direction = 0;
        cc.get_station_point(int16_t(p->unit_number), x, y, direction);
        EXPECT_EQ(p->get_loc_x(), x);
        EXPECT_EQ(p->get_loc_y(), y);
        EXPECT_EQ(p->task.task_id, 22);
        EXPECT_EQ(p->task.task_step, CookCont::person_idle_step);
        cells.insert({x, y});
    }
    EXPECT_EQ(cells.size(), 4u) << "each at a station of its own";
    EXPECT_EQ(people[0]->contest_entry, -1);
    EXPECT_EQ(people[0]->partner_chef_id, armand);
    EXPECT_EQ(people[2]->contest_entry, 0);
    EXPECT_EQ(people[3]->contest_entry, 1);
}

// The contest lesson the registration starts waits for the mixed casserole
// in the first round: the kit's round and the scenario's recipes offer it.
TEST_F(CCRegCampaign, TheContestLessonFindsItsCasseroleAmongTheFirstRoundsRecipes) {
    panel().show(hall->id);
    ASSERT_EQ(tutorial.get_lesson(), 5);
    draw();
    ASSERT_EQ(click(panel().join_button), 1);
    ready_hall();
    draw();
    ASSERT_EQ(click(panel().join_button), 1);
    draw();
    panel().draw_step2_skills(1);
    ASSERT_EQ(click(panel().enter_button), 1);
    CCcksIn& cooks = cook_cont_cs_panel;
    for (int i = 0; i < 200 && !cooks.is_visible(); ++i) {
        frame();
        place_view.camera.end_transition();
    }
    ASSERT_TRUE(cooks.is_visible());
    const int casserole = recipe_res.find_recipe("MIXEDCAS");
    int16_t entry = 0;
    for (int n = 1; n <= cooks.get_recipe_count(); ++n)
        if (const int16_t id = cooks.get_recipe_entry(n); recipe_array.get(id)->record == casserole)
            entry = id;
    ASSERT_NE(entry, 0) << "the round offers the casserole";
    tutorial.current_step = 7;
    tutorial_panel.process();
    EXPECT_EQ(tutorial.get_step_no(), 7);
    hall->cook_cont.chosen_recipe = entry;
    tutorial_panel.process();
    EXPECT_EQ(tutorial.get_step_no(), 8) << "the casserole chosen";
    cooks.hide();
}

TEST_F(CCRegCampaign, TheRefusalBoxHoldsTheScreenUntilItsOkClosesTheContest) {
    Group& company = *group_array.get(1);
    company.set_cash(100);
    game.stage = 5;  // no lesson, which would let the cash pass
    panel().show(hall->id);
    ASSERT_EQ(tutorial.get_lesson(), 0);
    draw();
    EXPECT_EQ(click(panel().join_button), 1);
    EXPECT_EQ(panel().refusal_shown, 1);
    EXPECT_EQ(sys.view_mode, view_modes::city) << "a refused Join changes nothing";
    const auto parts = panel().refusal_parts();
    ASSERT_EQ(parts.size(), 2u) << "the heading and the cash";
    for (uint8_t layer : {1, 2, 4}) panel().draw_refusal_box(layer);
    EXPECT_TRUE(panel().ok_button.is_visible());
    EXPECT_EQ(click(panel().close_button), 1);
    EXPECT_EQ(click(panel().forget_button), 1);
    EXPECT_EQ(click(panel().join_button), 1);
    EXPECT_TRUE(panel().is_shown()) << "only OK acts";
    EXPECT_EQ(panel().refusal_shown, 1);
    EXPECT_EQ(click(panel().ok_button), 1);
    EXPECT_FALSE(panel().is_shown());
    EXPECT_EQ(hall->cook_cont.get_state(), CookCont::state_set_up);
}

TEST_F(CCRegCampaign, CloseInterfacesHidesTheScreen) {
    panel().show(hall->id);
    city_view.close_interfaces(true, true, false);
    EXPECT_FALSE(panel().is_shown());
    EXPECT_EQ(panel().chef, 0);
}

}  // namespace
