// The contest's end on the kit game: what each place earns (award, prize
// money on account 10, ingredients, recipes, fame and capped skill, the
// winner's dish ranking and titles), prize numbers outside their tables,
// the next round clearing the round and taking the plates away, the steps
// 20 to 22 with the wait for the team's poses, and the cut of rival teams.
#include <gtest/gtest.h>

#include <string>

#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/PopRank.h"
#include "game/calendar/AwardArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "screens/ContestResultWorld.h"
#include "screens/contest/Contest.h"
#include "screens/contest/ContestScreens.h"
#include "support/ScratchFolder.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitPlayer.h"

namespace {

using contest_test::ContestResultWorld;

class ContestClosing : public ContestResultWorld {};

TEST_F(ContestClosing, EachPlaceGetsItsAwardAndPrize) {
    const int16_t prize_recipe = int16_t(recipe_res.find_recipe("I3_2"));
    const int16_t caper = ingred_res.find_ingredient("CAPER");
    const int16_t skill_recipe = int16_t(recipe_res.find_recipe("F3_1"));
    ASSERT_GT(prize_recipe, 0);
    ASSERT_GT(caper, 0);
    const struct {
        int row;
        float money;
        bool recipe_and_ingredient;
        int fame;
        bool winner;
    } cases[] = {
        {0, 12500.0f, true, 10, true},
        {1, 500.0f, false, 5, false},
        {2, 0.0f, false, 0, false},  // no prize record for the third
        {3, 0.0f, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        TearDown();
        SetUp();
        place_player(c.row);
        ASSERT_EQ(cc->get_player_row(), c.row);
        Group* company = group_array.get(1);
        const float other_before = company->get_month_sum(10);
        const bool caper_before = company->knows_ingredient(caper);
        const bool recipe_before = recipe_array.find_recipe(prize_recipe) != 0;
        const int fame_before = chefs[0]->get_reputation();
        const int awards_before = award_array.size();
        // A recipe the players' team cooked, for the winner's dish ranking.
        const int16_t cooked = recipe_array.add_recipe(skill_recipe, 1, 0);
        cc->round_recipes[0] = cooked;
        recipe_array.get(cooked)->set_popularity(3);
        chefs[1]->add_recipe_experience(skill_recipe, 95);
        for (int t = 0; t < 10; ++t) chefs[1]->add_title("old");
        auto experience = [&](UnitChef* chef) {
            const int16_t e = chef->find_recipe_experience(skill_recipe);
            return e ? chef->get_recipe_experience(e)->experience : 0.0f;
        };
        const float first_before = experience(chefs[0]), second_before = experience(chefs[1]);

        cc->apply_result();

        // Places 1 to 3 win the award the kit holds a record of.
        const bool known = c.row < 3 && award_array.find_award(cc->get_award_name(c.row + 1).c_str());
        EXPECT_EQ(award_array.size() - awards_before, known ? 1 : 0);
        if (c.row == 0) {
            EXPECT_TRUE(award_array.find_award("American Local Cooking Contest 11"));
        }
        EXPECT_FLOAT_EQ(company->get_month_sum(10) - other_before, c.money);
        if (c.recipe_and_ingredient) {
            EXPECT_TRUE(company->knows_ingredient(caper));
            EXPECT_NE(recipe_array.find_recipe(prize_recipe), 0);
        } else {
            EXPECT_EQ(company->knows_ingredient(caper), caper_before);
            EXPECT_EQ(recipe_array.find_recipe(prize_recipe) != 0, recipe_before);
        }
        EXPECT_EQ(chefs[0]->get_reputation() - fame_before, c.fame);
        EXPECT_FLOAT_EQ(experience(chefs[0]), c.winner ? std::min(100.0f, first_before + 10) : first_before);
        EXPECT_FLOAT_EQ(experience(chefs[1]), c.winner ? 100.0f : second_before) << "held to 100";
        EXPECT_EQ(pop_rank.find_recipe_rank(cooked) != 0, c.winner);
        EXPECT_FLOAT_EQ(recipe_array.get(cooked)->get_popularity(), c.winner ? 10.0f : 3.0f);
        EXPECT_EQ(chefs[1]->get_title_count(), 10) << "ten titles kept";
        EXPECT_STREQ(chefs[1]->get_title(1), c.winner ? "American Local Cooking Contest 1" : "old");
    }
}

TEST_F(ContestClosing, PrizeNumbersOutsideTheirTablesAreNeitherAddedNorKnown) {
    place_player(0);
    CookContDef::Prize& prize = def().prizes[0];
    prize.recipes = {9999, -3};
    prize.ingredients = {9999, 0};
    prize.skill_recipe = 9999;
    const int recipes_before = recipe_array.size();
    cc->apply_result();
    EXPECT_EQ(recipe_array.size(), recipes_before);
    EXPECT_FALSE(group_array.get(1)->knows_ingredient(9999));
    EXPECT_EQ(chefs[0]->find_recipe_experience(9999), 0);
}

TEST_F(ContestClosing, NextRoundClearsTheRoundTakesThePlatesAwayAndFreesThePresenter) {
    const int16_t plate_type = int16_t(item_res.find_item_type("Food Plate"));
    ASSERT_GT(plate_type, 0);
    ASSERT_NE(place_view.script_add_item("plate01", "N", 12, 12), 0);
    ASSERT_NE(place_view.script_add_item("plate01", "N", 14, 12), 0);
    auto plates = [&] {
        int n = 0;
        for (int k = 1; k <= hall->get_item_count(); ++k)
            if (const Item* i = item_array.get(hall->get_item(k)); i && i->item_type == plate_type) ++n;
        return n;
    };
    ASSERT_EQ(plates(), 2);
    const int other_items = hall->get_item_count() - 2;
    // The round's presenter, holding the pose its presentation ends in.
    const int16_t id = hall->add_avatar_for_chef(int16_t(chefs[0]->unit_number), 10, 10, 0);
    ASSERT_NE(id, 0);
    UnitPlayer* presenter = unit_array.get(id)->as_player();
    presenter->contest_entry = -1;
    presenter->task.task_id = unit_task::player_cook_cont;
    presenter->task.task_step = 96;
    presenter->action.id = 209;
    cc->chosen_recipe = 4;
    cc->selected_entrant = 2;
    cc->score = 7;
    cc->get_chosen_ingredient_list().add(11);
    cc->step = CookCont::step_board;
    cc->stage = CookCont::stage_judged;
    cc->next_round();
    EXPECT_EQ(plates(), 0);
    EXPECT_EQ(hall->get_item_count(), other_items) << "only the plates go";
    EXPECT_EQ(cc->chosen_recipe, 0);
    EXPECT_EQ(cc->selected_entrant, 0);
    EXPECT_EQ(cc->score, 0);
    EXPECT_EQ(cc->get_chosen_ingredient_count(), 0);
    EXPECT_EQ(cc->step, 13);
    EXPECT_EQ(cc->round, 2);
    EXPECT_EQ(cc->stage, CookCont::stage_choosing);
    EXPECT_EQ(presenter->task.task_step, CookCont::person_idle_step)
        << "the presenter stands free to take the next round's step";
    EXPECT_EQ(presenter->action.id, 0);
}

// Steps 20 and 21: the cooks present, the others stand by, and the board
// shows once the camera rests; step 22 waits for the team's poses.
TEST_F(ContestClosing, StepsTwentyToTwentyTwoWithThePosesWait) {
    place_player(0);
    // The contest persons: the team's two and one of each rival team.
    std::vector<UnitPlayer*> team, rivals;
    for (size_t k = 0; k < chefs.size(); ++k) {
        const int16_t id =
            hall->add_avatar_for_chef(int16_t(chefs[k]->unit_number), int16_t(10 + 4 * k), 10, 0);
        ASSERT_NE(id, 0);
        UnitPlayer* p = unit_array.get(id)->as_player();
        p->contest_entry = -1;
        p->task.task_id = unit_task::player_cook_cont;
        team.push_back(p);
    }
    for (int8_t t = 0; t < 2; ++t) {
        const int16_t id = hall->add_unit(12, int16_t(20 + 4 * t), 10, UnitLook(), 0, 0);
        ASSERT_NE(id, 0);
        UnitPlayer* p = unit_array.get(id)->as_player();
        p->contest_entry = t;
        p->member_index = 0;
        p->task.task_id = unit_task::player_cook_cont;
        rivals.push_back(p);
    }
    cc->step = CookCont::step_round_end;
    cc->selected_entrant = 2;
    cc->process();
    EXPECT_EQ(cc->step, CookCont::step_board);
    EXPECT_EQ(team[0]->next_contest_step, 94);
    EXPECT_EQ(team[1]->next_contest_step, 96) << "the round's cook presents";
    EXPECT_EQ(rivals[0]->next_contest_step, 96) << "round 1's cook of the first team";
    EXPECT_EQ(rivals[1]->next_contest_step, 96)
        << "a team with no entry for the round: its first member cooked it, so presents";
    EXPECT_TRUE(place_view.is_camera_moving());
    cc->process();
    EXPECT_EQ(hooks.board_shows, 0) << "not while the camera moves";
    place_view.camera.end_transition();
    cc->process();
    cc->process();
    EXPECT_EQ(hooks.board_shows, 1) << "once while shown";

    // The closing: the award camera, then the music and the poses.
    cc->step = CookCont::step_closing;
    cc->closing_step = CookCont::closing_camera;
    cc->process();
    EXPECT_EQ(cc->closing_step, CookCont::closing_poses);
    place_view.camera.end_transition();
    cc->process();
    EXPECT_EQ(cc->closing_step, CookCont::closing_wait);
    EXPECT_EQ(team[0]->next_contest_step, 95) << "the winners cheer";
    EXPECT_EQ(team[1]->next_contest_step, 95);
    // The poses end only on a forced interrupt: their first action played
    // once is enough.
    team[0]->action.id = 206;
    team[1]->action.id = 207;
    cc->process();
    EXPECT_EQ(hooks.result_shows, 0);
    team[0]->action.id = 207;
    cc->process();
    EXPECT_EQ(hooks.result_shows, 1);
    EXPECT_EQ(cc->closing_step, CookCont::closing_shown);
    cc->process();
    EXPECT_EQ(hooks.result_shows, 1) << "shown once";
}

TEST_F(ContestClosing, ALosingTeamSulksWhereItPresented) {
    place_player(1);
    const int16_t id = hall->add_avatar_for_chef(int16_t(chefs[0]->unit_number), 10, 10, 0);
    UnitPlayer* p = unit_array.get(id)->as_player();
    p->contest_entry = -1;
    p->task.task_id = unit_task::player_cook_cont;
    cc->step = CookCont::step_closing;
    cc->closing_step = CookCont::closing_poses;
    place_view.camera.end_transition();
    cc->process();
    EXPECT_EQ(p->next_contest_step, 96);
    p->action.id = 211;
    cc->process();
    EXPECT_EQ(hooks.result_shows, 1);
}

// Without the contest screens the model talks to hooks that do nothing: a
// round's end finishes the round at once with no games' points, and the
// board's step waits. With them, each hook reaches its screen, and a
// screen's deinit leaves hooks someone else installed.
TEST_F(ContestClosing, TheModelRunsOnHooksThatDoNothingWithoutTheScreens) {
    place_player(0);
    contest_hooks::install(nullptr);
    ContestHooks& none = contest_hooks::get();
    EXPECT_FALSE(none.is_cooks_screen_shown());
    EXPECT_FALSE(none.hide_minigames());
    EXPECT_EQ(none.get_minigame_points(), 0);
    EXPECT_FALSE(none.is_score_board_shown());
    place_view.camera.end_transition();
    cc->step = 14;
    cc->process();
    EXPECT_EQ(cc->step, 14) << "the cooks screen's Go moves on";
    cc->step = 18;
    cc->process();
    EXPECT_EQ(cc->step, CookCont::step_round_end) << "no game was open: the round is scored";
    cc->process();
    place_view.camera.end_transition();
    cc->process();
    EXPECT_EQ(cc->step, CookCont::step_board) << "the board's Next moves on";
}

TEST_F(ContestClosing, TheScreensAnswerTheModelOnceInstalled) {
    ASSERT_TRUE(cook_cont_score_broad.is_active()) << "the game's screens are open";
    contest_screens::remove();
    EXPECT_EQ(&contest_hooks::get(), &hooks) << "another's hooks stay";
    contest_screens::install();
    ContestHooks& screens = contest_hooks::get();
    EXPECT_NE(&screens, &hooks);
    cook_cont_cs_panel.minigame_points = 7;
    EXPECT_EQ(screens.get_minigame_points(), 7);
    cc_mini_game3_panel.play_count = 2;
    cc_mini_game5_panel.play_count = 2;
    screens.reset_play_counts(4);
    EXPECT_EQ(cc_mini_game3_panel.play_count, 0);
    EXPECT_EQ(cc_mini_game5_panel.play_count, 2) << "the fifth is not offered";
    place_player(0);
    cc->step = CookCont::step_board;
    place_view.camera.end_transition();
    cc->process();
    EXPECT_TRUE(cook_cont_score_broad.is_shown());
    EXPECT_TRUE(screens.is_score_board_shown());
    cook_cont_score_broad.hide();
    contest_screens::remove();
    EXPECT_FALSE(contest_hooks::get().is_score_board_shown()) << "removed: the hooks that do nothing";
    cook_cont_cs_panel.minigame_points = 0;
}

TEST(ContestRivals, MoreThanFourRivalTeamsAreCutToFourWithAWarning) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    std::string text = "[ROUND]FRENCH, SOUP, F3_1, 1\r\n";
    for (int i = 0; i < 5; ++i)
        text += "[RIVAL]R" + std::to_string(i) + "\r\n[MEMBER]M, " + std::to_string(i) + ", 9, 0\r\n";
    dir.write_text("SCRIPT/RPG/FIVE.TXT", text);
    CookCont cc;
    cc.set_script_name("FIVE.TXT");
    testing::internal::CaptureStderr();
    const CookContDef* d = cc.get_def();
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->rivals.size(), 4u);
    EXPECT_EQ(d->rivals[3].members.size(), 1u);
    EXPECT_EQ(d->rivals[3].members[0].points_low, 3) << "the dropped team's member joins no kept team";
    EXPECT_NE(said.find("has 5 rival teams; the first 4 take part"), std::string::npos) << said;
}

}  // namespace
