// The contest's entry tests on the kit's tables and small definitions of
// their own: the chef test by recorded experience and category skill with
// the team size held to 3, the company test (master awards, cash and the
// lesson, recipes and known ingredients, the chefs), codes outside the
// tables left out, and the hall's states before the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/KitGameSuite.h"
#include "game/Tutorial.h"
#include "game/calendar/AwardArray.h"
#include "game/calendar/AwardRes.h"
#include "game/characters/CookContCompNameRes.h"
#include "game/characters/CookContNameRes.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"

namespace {

// The kit's copy is the current folder, where the definitions are written.
class CookContSetup : public game_test::KitGameSuite {
  protected:
    void SetUp() override {
        if (!folder) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        recipe_res.init();
        ingred_res.init();
        cook_cont_name_res.init();
        cook_cont_comp_name_res.init();
        award_res.init();
        group_array.add_group(1, "Player");
        company().set_cash(10000);
    }
    void TearDown() override {
        if (!folder) return;
        for (int16_t id : floors) floor_array.delete_floor(id);
        unit_array.clear();
        recipe_array.delete_all();
        award_array.deinit();
        group_array.delete_all();
        award_res.deinit();
        cook_cont_comp_name_res.deinit();
        cook_cont_name_res.deinit();
        ingred_res.deinit();
        recipe_res.deinit();
    }
    static Group& company() { return *group_array.get(1); }
    static int16_t recipe(const char* code) { return int16_t(recipe_res.find_recipe(code)); }
    // A contest of its own definition in the scratch folder.
    CookCont& contest(const std::string& text) {
        folder->write_text("SCRIPT/RPG/T" + std::to_string(floors.size()) + ".TXT", text);
        const int16_t id = floor_array.create_place(0, 50, 50);
        floors.push_back(id);
        CookCont& cc = floor_array.get(id)->as_place()->cook_cont;
        cc.set_script_name(("T" + std::to_string(floors.size() - 1) + ".TXT").c_str());
        return cc;
    }
    // A chef with experience of the recipes.
    static int16_t chef(const std::vector<std::pair<const char*, float>>& experience, bool main = false) {
        Unit* u = unit_array.add(Unit::kind_chef, false);
        UnitChef* c = u->as_chef();
        for (const auto& e : experience) c->add_recipe_experience(recipe(e.first), e.second);
        c->set_main_character(main ? 1 : 0);
        return int16_t(u->unit_number);
    }

    std::vector<int16_t> floors;
};

TEST_F(CookContSetup, TheChefTestUsesRecordedExperienceAndCategorySkill) {
    CookCont& cc = contest(
        "[TEAMSIZE]2\r\n[SKILL]20, FRENCH, SOUP, F3_1\r\n[SKILL]5, FRENCH, SOUP\r\n"
        "[SKILL]99, NOSUCH, NOSUCH, NOSUCH\r\n");
    ASSERT_NE(cc.get_def(), nullptr);
    const struct {
        std::vector<std::pair<const char*, float>> experience;
        int expected;
        const char* what;
    } cases[] = {
        {{{"F3_1", 90}}, CookCont::chef_fits, "experience and skill enough"},
        {{{"F3_1", 20}}, CookCont::chef_fits, "the required value is enough"},
        {{{"F3_1", 19.5f}}, CookCont::chef_unfit, "below the value"},
        {{{"F4_1", 90}}, CookCont::chef_unfit, "no experience of the recipe"},
        {{}, CookCont::chef_unfit, "no experience at all"},
    };
    for (const auto& c : cases) EXPECT_EQ(cc.check_chef(chef(c.experience)), c.expected) << c.what;
    cc.add_competitor(chef({{"F3_1", 90}}));
    cc.add_competitor(chef({{"F3_1", 90}}));
    EXPECT_EQ(cc.check_chef(chef({{"F3_1", 90}})), CookCont::chef_team_full);
    EXPECT_EQ(cc.check_chef(0), CookCont::chef_team_full) << "a full team answers first";
}

TEST_F(CookContSetup, ATeamSizeAboveThreeIsHeldToThree) {
    CookCont& cc = contest("[TEAMSIZE]9\r\n");
    EXPECT_EQ(cc.get_team_size(), 3);
    for (int i = 0; i < 3; ++i) cc.add_competitor(chef({}));
    EXPECT_EQ(cc.check_chef(chef({})), CookCont::chef_team_full);
}

TEST_F(CookContSetup, TheCompanyTest) {
    const std::string rounds =
        "[FEE]500\r\n[TEAMSIZE]1\r\n[ROUND]FRENCH, SOUP, F3_1, 2, TOMATO, HERBS, NOSUCH\r\n"
        "[ROUND]NOSUCH, NOSUCH, NOSUCH, 9, NOSUCH\r\n";
    const int16_t fit = chef({{"F3_1", 50}});
    recipe_array.add_recipe(recipe("F3_1"), 0, 0);
    const struct {
        std::string definition;
        float cash;
        int lesson;
        std::vector<int16_t> entrants;
        bool expected;
        const char* what;
    } cases[] = {
        {rounds, 10000, 0, {fit}, true, "everything met; a round outside the tables is left out"},
        {rounds, 400, 0, {fit}, false, "the cash below the fee"},
        {rounds, 400, 5, {fit}, true, "no cash test while a lesson runs"},
        {rounds, 10000, 0, {}, false, "no chef"},
        {rounds + "[SKILL]90, FRENCH, SOUP, F3_1\r\n", 10000, 0, {fit}, true, "an unfit chef still counts"},
        {"[GRADE]2\r\n" + rounds, 10000, 0, {fit}, false, "a master contest without the national wins"},
        {"[ROUND]FRENCH, SOUP, F4_1, 1, TOMATO\r\n[TEAMSIZE]1\r\n",
         10000,
         0,
         {fit},
         false,
         "a round's recipe the company lacks"},
        {"[ROUND]FRENCH, SOUP, F3_1, 3, TOMATO, HERBS\r\n[TEAMSIZE]1\r\n",
         10000,
         0,
         {fit},
         false,
         "fewer known ingredients than the round asks"},
    };
    for (const auto& c : cases) {
        CookCont& cc = contest(c.definition);
        company().set_cash(c.cash);
        if (c.lesson) tutorial.start(c.lesson);
        EXPECT_EQ(cc.can_register(c.entrants), c.expected) << c.what;
        tutorial.stop();
    }
    for (const char* a : {"Italian National Cooking Contest 11", "French National Cooking Contest 11",
                          "American National Cooking Contest 11"})
        award_array.add_award_by_name(a);
    company().set_cash(10000);
    EXPECT_TRUE(contest("[GRADE]2\r\n" + rounds).can_register({fit})) << "with the three national wins";
}

TEST_F(CookContSetup, TheHallIsReadyOnceItsIntroductionEnds) {
    CookCont& cc = contest("[TEAMSIZE]1\r\n");
    EXPECT_EQ(cc.get_state(), CookCont::state_set_up);
    cc.process();
    EXPECT_EQ(cc.get_state(), CookCont::state_intro);
    EXPECT_TRUE(place_view.camera.is_moving()) << "the camera's introduction";
    cc.process();
    EXPECT_EQ(cc.get_state(), CookCont::state_intro_over);
    cc.process();
    EXPECT_EQ(cc.get_state(), CookCont::state_intro_over) << "while the camera moves";
    place_view.camera.end_transition();
    cc.process();
    EXPECT_EQ(cc.get_state(), CookCont::state_ready);
    cc.process();
    EXPECT_EQ(cc.get_state(), CookCont::state_ready);
}

}  // namespace
