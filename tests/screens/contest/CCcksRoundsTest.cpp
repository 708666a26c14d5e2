// The contest's rounds up to their scoring on the kit's game: the round's
// ingredient rule, the rivals' cooks, the start of the cooking, the points
// of a round with their caps and tie orders, the steps 13 to 19 and the
// end of the contest.
#include <gtest/gtest.h>

#include "CCcksWorld.h"

#include "core/values/Misc.h"
#include "engine/view/CameraSetting.h"
#include "game/Tutorial.h"
#include "game/tables/StaffConstants.h"
#include "game/world/SupplRes.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "view/Camera.h"

namespace cooks_test {
namespace {

class CooksRounds : public CooksHall {
  protected:
    // The soup's listed ingredients as choices, none chosen, quality 100.
    void dress_soup() {
        Recipe& r = *recipe_array.get(soup);
        for (const char* code : {"TOMATO", "HERBS"})
            r.add_ingredients(int16_t(ingred_res.find_ingredient(code)), 100, 1.0f, 0, 0);
    }
    int plates_on_floor() const {
        const int type = item_res.find_item_type("Food Plate");
        int n = 0;
        for (int i = 1; i <= hall->get_item_count(); ++i)
            if (const Item* item = item_array.get(hall->get_item(i)); item && item->item_type == type) ++n;
        return n;
    }
    std::vector<int> team_order() const {
        std::vector<int> out;
        for (const auto& e : cc().get_entrants()) out.push_back(e.team);
        return out;
    }
};

TEST_F(CooksRounds, GoNeedsTheRoundsMinimumOfItsListedIngredientsChosen) {
    start();
    dress_soup();
    const struct {
        const char* what;
        int16_t recipe;
        std::vector<const char*> chosen;
        bool enough;
    } cases[] = {
        {"none chosen", soup, {}, false},
        {"tomato", soup, {"TOMATO"}, true},
        {"both", soup, {"TOMATO", "HERBS"}, true},
        {"no recipe", 0, {}, false},
        {"a number past the array", 999, {}, false},
    };
    for (const auto& c : cases) {
        if (c.recipe == soup) {
            Recipe& r = *recipe_array.get(soup);
            for (int n = 1; n <= r.get_ingredient_count(); ++n) r.get_ingredient(n)->chosen = 0;
            for (const char* code : c.chosen)
                r.get_ingredient(r.find_ingredient(ingred_res.find_ingredient(code)))->chosen = 1;
        }
        cc().chosen_recipe = c.recipe;
        EXPECT_EQ(cc().has_required_ingredients(), c.enough) << c.what;
    }
    cc().round = 2;  // two of beef, tomato and herbs
    choose(soup, {"TOMATO"});
    EXPECT_FALSE(cc().has_required_ingredients()) << "one of two";
}

TEST_F(CooksRounds, TheRivalsCookIsTheFirstMemberWithAnEntryForTheRound) {
    write_contest(
        "[NAME]CC_LOCAL\r\n[ROUND]FRENCH\r\n[ROUND]FRENCH\r\n[RIVAL]GUIDO\r\n"
        "[MEMBER]A, 1, 2, 0, 2:F3_1\r\n[MEMBER]B, 1, 2, 0, 1:F3_1\r\n");
    cc().round = 1;
    EXPECT_EQ(cc().get_team_cook(0), 1);
    cc().round = 2;
    EXPECT_EQ(cc().get_team_cook(0), 0);
    EXPECT_EQ(cc().get_team_cook(5), 0) << "no such team";
    write_contest(
        "[NAME]CC_FINAL\r\n[ROUND]FRENCH\r\n[RIVAL]GUIDO\r\n"
        "[MEMBER]A, 1, 2, 0, 2:F3_1\r\n[MEMBER]B, 1, 2, 0, 1:F3_1\r\n");
    ASSERT_TRUE(cc().is_final());
    cc().round = 1;
    EXPECT_EQ(cc().get_team_cook(0), 0) << "the final's cook is the first member";
}

TEST_F(CooksRounds, StartCookingSendsTheEntrantAndEachRivalCookToCookAndTheOthersToStandBy) {
    start();
    cc().selected_entrant = 2;
    cc().score = 7;
    cc_mini_game2_panel.play_count = 3;
    cc_mini_game5_panel.play_count = 3;
    cc().start_cooking();
    EXPECT_EQ(team[0]->next_contest_step, CookCont::person_standing_by);
    EXPECT_EQ(team[1]->next_contest_step, CookCont::person_cooking);
    for (UnitPlayer* r : rivals) EXPECT_EQ(r->next_contest_step, CookCont::person_cooking);
    EXPECT_EQ(cc().stage, CookCont::stage_cooking);
    EXPECT_EQ(cc().score, 0);
    EXPECT_EQ(cc_mini_game2_panel.play_count, 0);
    EXPECT_EQ(cc_mini_game5_panel.play_count, 3) << "the fifth game is never offered";
    EXPECT_EQ(place_view.followed_unit_id, int16_t(team[1]->unit_number));
    EXPECT_EQ(cc().get_current_contestant(), int16_t(chefs[1]->unit_number));
    team[0]->next_contest_step = 0;
    cc().start_cooking();
    EXPECT_EQ(team[0]->next_contest_step, 0) << "only while choosing";
    cc_mini_game5_panel.play_count = 0;
}

TEST_F(CooksRounds, ThePlayersPointsCapsBonusAndGamePoints) {
    start();
    dress_soup();
    choose(soup, {"TOMATO", "HERBS"});
    // A master in high spirits cooking the best goods of a fine recipe.
    chefs[0]->add_recipe_experience(recipe_array.get(soup)->record, 100);
    const int8_t saved_s1 = staff_staff_s1;
    staff_staff_s1 = 100;
    recipe_res.get_recipe(recipe_array.get(soup)->record)->base_quality = 100;
    Recipe& recipe = *recipe_array.get(soup);
    for (int n = 1; n <= recipe.get_ingredient_count(); ++n) {
        recipe.get_ingredient(n)->quality = 100;
        recipe.get_ingredient(n)->chosen = 1;
        recipe.get_ingredient(n)->supplier = 0;
    }
    const int16_t chef = int16_t(chefs[0]->unit_number);
    const int32_t rating = recipe_array.get(soup)->get_food_rating(chef, 1, 1);
    ASSERT_GT(rating, 92) << "the soup rates high";
    const float effect = CCcksIn::get_effect();
    const struct {
        const char* what;
        int16_t bonus;
        int32_t games;
        int32_t points;
    } cases[] = {
        {"the rating", 0, 0, rating},
        {"with the bonus, held to 100", 50, 0, 100},
        {"less a negative bonus", -30, 0, rating - 30},
        {"the games' points by their effect", -40, 3,
         std::clamp(int32_t(float(rating - 40) + 3 * effect), 0, 100)},
        {"never below 0", -200, 0, 0},
    };
    for (const auto& c : cases) {
        cc().score = c.bonus;
        EXPECT_EQ(cc().rate_player_dish(c.games), c.points) << c.what;
    }
    cc().score = 0;
    write_contest("[NAME]CC_FINAL\r\n[ROUND]FRENCH, SOUP, F3_1, 1, TOMATO, HERBS\r\n");
    start();
    cc().chosen_recipe = soup;
    ASSERT_TRUE(cc().is_final());
    const int32_t final_rating = recipe_array.get(soup)->get_food_rating(chef, 1, 0);
    ASSERT_GT(final_rating, 92);
    EXPECT_EQ(cc().rate_player_dish(0), 92) << "the final without a supermarket ingredient";
    cc().score = 5;
    EXPECT_EQ(cc().rate_player_dish(0), 97) << "the bonus comes after the cap";
    cc().score = 0;
    const int16_t tomato = int16_t(ingred_res.find_ingredient("TOMATO"));
    const int16_t bought = chefs[0]->add_inventory_item(InventoryItem::kind_ingredient, tomato, 1, 100, 1.0f);
    cc().get_chosen_ingredient_list().add(bought);
    const bool supermarket = supplier_res.get_supermarket_item(tomato, 100.0f) != nullptr;
    EXPECT_EQ(cc().rate_player_dish(0), supermarket ? final_rating : 92)
        << "a supermarket item of its quality lifts the cap";
    staff_staff_s1 = saved_s1;
}

TEST_F(CooksRounds, RivalsScoreByOffsetOrTheirRangeAndTiesKeepTheirOrders) {
    write_contest(
        "[NAME]CC_LOCAL\r\n[ROUND]FRENCH, SOUP, F3_1, 0\r\n[RIVAL]A\r\n[MEMBER]A, 10, 20, 5, 1:F3_1\r\n"
        "[RIVAL]B\r\n[MEMBER]B, 30, 60, 0, 1:F3_1\r\n");
    start();
    choose(soup, {});
    const int32_t player = cc().rate_player_dish(0);
    misc.set_seed(1234);
    Misc copy;
    copy.set_seed(1234);
    const int32_t drawn = copy.random_range(30, 60);
    cc().finish_round();
    int32_t points[3] = {};
    for (const auto& e : cc().get_entrants()) points[e.team + 1] = e.total();
    EXPECT_EQ(points[0], player);
    EXPECT_EQ(points[1], player + 5) << "the offset";
    EXPECT_EQ(points[2], drawn) << "the seeded range";

    // Everybody at 100: the tie orders.
    const struct {
        const char* name;
        std::vector<int> order;
    } ties[] = {{"CC_LOCAL", {-1, 0, 1}}, {"CC_FINAL", {1, 0, -1}}};
    for (const auto& t : ties) {
        write_contest(std::string("[NAME]") + t.name +
                      "\r\n[ROUND]FRENCH, SOUP, F3_1, 0\r\n[RIVAL]A\r\n[MEMBER]A, 100, 100, 0, 1:F3_1\r\n"
                      "[RIVAL]B\r\n[MEMBER]B, 100, 100, 0, 1:F3_1\r\n");
        start();
        choose(soup, {});
        cc().score = 200;
        cc().finish_round();
        EXPECT_EQ(team_order(), t.order) << t.name;
    }
}

TEST_F(CooksRounds, AFinishedRoundIsJudgedWithPlatesOnThePresentationPoints) {
    start();
    choose(soup, {});
    cook_cont_cs_panel.show();
    recipe_menu_interface.show(0, 0, 0, 0, 0, 0, nullptr);
    recipe_menu_interface.set_flag(1);
    const float before =
        chefs[0]->get_recipe_experience(1) ? chefs[0]->get_recipe_experience(1)->experience : 0;
    cc().finish_round();
    EXPECT_EQ(cc().stage, CookCont::stage_judged);
    EXPECT_EQ(cc().step, 20);
    EXPECT_EQ(cc().round_recipes[0], soup);
    EXPECT_FALSE(cook_cont_cs_panel.is_shown());
    EXPECT_EQ(recipe_menu_interface.get_flag(), 0);
    EXPECT_EQ(plates_on_floor(), 3) << "the player's cook and each rival team's";
    const int k = chefs[0]->find_recipe_experience(recipe_array.get(soup)->record);
    ASSERT_GT(k, 0);
    EXPECT_GE(chefs[0]->get_recipe_experience(k)->experience, before);
}

TEST_F(CooksRounds, StepsThirteenToNineteen) {
    start();
    dress_soup();
    choose(soup, {"TOMATO"});
    cc().step = 13;
    cc().process();
    EXPECT_EQ(cc().step, 14);
    EXPECT_TRUE(place_view.is_camera_moving()) << "on its way to the overview";
    cc().process();
    EXPECT_FALSE(cook_cont_cs_panel.is_shown()) << "not while the camera moves";
    place_view.camera.end_transition();
    cc().process();
    ASSERT_TRUE(cook_cont_cs_panel.is_shown());
    EXPECT_EQ(cc().selected_entrant, 1);

    EXPECT_EQ(click(cook_cont_cs_panel.go_button), 1) << "Go";
    EXPECT_EQ(cc().step, 15);
    EXPECT_EQ(cc().stage, CookCont::stage_cooking);
    EXPECT_EQ(cook_cont_cs_panel.cook_time, 0.0f);
    cc().process();
    EXPECT_EQ(cc().step, 15) << "waits 2000 ms";
    sys.now += 2001;
    cc().process();
    EXPECT_EQ(cc().step, 18);
    cc().process();
    EXPECT_EQ(cc().step, 18) << "the persons still have their steps to take";
    persons_idle();
    cc_mini_game2_panel.show();
    cc().process();
    EXPECT_EQ(cc().step, 19);
    EXPECT_FALSE(cc_mini_game2_panel.is_shown());
    EXPECT_EQ(cook_cont_cs_panel.box_kind, CCcksIn::box_time_up);
    cc().process();
    EXPECT_EQ(cc().step, 19) << "the box's OK finishes the round";
    EXPECT_EQ(click(cook_cont_cs_panel.ok_button), 1);
    EXPECT_EQ(cc().step, 20);
    EXPECT_EQ(cc().stage, CookCont::stage_judged);
    EXPECT_FALSE(cook_cont_cs_panel.is_shown());

    // Without a game shown the round is scored at once.
    start();
    choose(soup, {"TOMATO"});
    cc().stage = CookCont::stage_cooking;
    cc().step = 18;
    persons_idle();
    cc().process();
    EXPECT_EQ(cc().step, 20);
}

}  // namespace
}  // namespace cooks_test
