// The chef and recipe rankings, and the goal condition on the rival chef's
// rank.
#include "game/PopRank.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "GoalTables.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "game/characters/StaffRes.h"
#include "unit/people/UnitChef.h"
#include "writers/FoodTables.h"
#include "writers/StaffTables.h"

namespace {

using game_test::GoalTables;

// Name records by key; a person's shown name is "First Last".
const std::vector<std::string> names = {"",     "Armand", "LeBoeuf", "bruno", "Alba",
                                        "Cora", "Dale",   "Unique",  "Pat"};

class Cast : public StaffPeople {
  public:
    int find_head(const char* name) override { return std::strcmp(name, "HEAD") == 0 ? 3 : 0; }
    int find_body(const char* name) override { return std::strcmp(name, "BODY") == 0 ? 4 : 0; }
    int find_unique_model(const char* name) override { return std::strcmp(name, "UNIQUE") == 0 ? 5 : 0; }
    int find_name(const char* key) override {
        for (size_t i = 1; i < names.size(); ++i)
            if (names[i] == key) return int(i);
        return 0;
    }
    const char* get_name_text(int n) override {
        return n >= 1 && n < int(names.size()) ? names[size_t(n)].c_str() : "";
    }
};

writers::StaffRow chef(const char* first, const char* last, int reputation, const char* head = "HEAD") {
    writers::StaffRow r{"CHEF", head, head[0] ? "BODY" : "UNIQUE", first, last};
    r.reputation = reputation;
    return r;
}

class PopRankTest : public GoalTables {
  protected:
    void SetUp() override {
        GoalTables::SetUp();
        staff_res.set_people(&cast);
    }
    void TearDown() override {
        pop_rank.deinit();
        unit_array.clear();
        recipe_array.delete_all();
        recipe_res.deinit();
        staff_res.deinit();
        staff_res.set_people(nullptr);
        GoalTables::TearDown();
    }
    // Records 1 to 6: Armand LeBoeuf 40, bruno 60, Alba 60, a unique chef 90,
    // a waiter 99, Cora 20.
    void load() {
        writers::StaffRow waiter{"WAITER", "HEAD", "BODY", "Pat", "Dale"};
        waiter.reputation = 99;
        const std::vector<writers::StaffRow> rows = {chef("Armand", "LeBoeuf", 40),
                                                     chef("bruno", "Dale", 60),
                                                     chef("Alba", "Dale", 60),
                                                     chef("Unique", "Dale", 90, ""),
                                                     waiter,
                                                     chef("Cora", "Dale", 20)};
        // Recipe record 1 gives four step slots: the second one blank, the
        // third a step the kitchen does not know; record 2 gives none.
        writers::RecipeRow stew{"STEW", "Stew", "MAIN"}, salad{"SALAD", "Salad", "MAIN"};
        stew.steps = {{"CHOP", "7"}, {"", ""}, {"STARE", "3"}, {"BOIL", "20"}};
        write_set({{"UNIT", game_test::unit_table({"CUSTOMER", "CHEF", "X3", "X4", "X5", "X6", "WAITER"})},
                   {"STAFF", writers::staff_table(rows).bytes()},
                   {"RECIPTYP", writers::code_name_table({{"MAIN", "Main"}}).bytes()},
                   {"RECIPCLS", writers::code_name_table({}).bytes()},
                   {"RECIPE", writers::recipe_table({stew, salad}).bytes()},
                   {"RECIPING", writers::recipe_ingredient_table().bytes()},
                   {"SETREQIR", writers::set_quota_table({}).bytes()}});
        unit_res.init();
        staff_res.init();
        recipe_res.init();
        pop_rank.init();
    }
    // A unit hired from the staff record; its id.
    static int hire(int record, int16_t type = Unit::type_chef) {
        const int id = unit_array.add_unit(type);
        unit_array.get(id)->setup_from_record(record, 0);
        return id;
    }
    std::vector<int> ranking() {
        std::vector<int> out;
        for (int n = 1; n <= pop_rank.get_chef_count(); ++n) out.push_back(pop_rank.get_chef_entry(n));
        return out;
    }

    Cast cast;
};

TEST_F(PopRankTest, ChefsByReputationThenNameWithoutCase) {
    load();
    EXPECT_EQ(ranking(), (std::vector<int>{3, 2, 1, 6})) << "Alba before bruno; no unique chef, no waiter";
    EXPECT_EQ(pop_rank.get_chef_reputation(1), 60);
    EXPECT_EQ(pop_rank.get_chef_entry(0), 0);
    EXPECT_EQ(pop_rank.get_chef_entry(5), 0);
    EXPECT_EQ(pop_rank.get_chef(1), nullptr) << "not hired";
}

TEST_F(PopRankTest, ReputationSetterRanksAgainAtTheNextLookup) {
    load();
    const int cora = hire(6);
    EXPECT_EQ(pop_rank.find_rank(cora), 4);
    EXPECT_EQ(pop_rank.get_chef(4), unit_array.get(cora)->as_chef());
    unit_array.get(cora)->as_staff()->set_reputation(75);
    EXPECT_TRUE(pop_rank.is_chef_unsorted());
    EXPECT_EQ(pop_rank.find_rank(cora), 1) << "sorted again with the hired chef's reputation";
    EXPECT_FALSE(pop_rank.is_chef_unsorted());
    EXPECT_EQ(pop_rank.get_chef_reputation(1), 75);
    EXPECT_EQ(ranking(), (std::vector<int>{6, 3, 2, 1}));
}

TEST_F(PopRankTest, UnitsOutsideTheRankingHaveRankZero) {
    load();
    const int unique = hire(4);
    const int waiter = hire(5, Unit::type_server);
    unit_array.get(unique)->as_staff()->set_reputation(10);
    EXPECT_FALSE(pop_rank.is_chef_unsorted()) << "a unique chef is not in the ranking";
    EXPECT_EQ(pop_rank.find_rank(unique), 0);
    EXPECT_EQ(pop_rank.find_rank(waiter), 0) << "no chef";
    EXPECT_EQ(pop_rank.find_rank(0), 0);
    EXPECT_EQ(pop_rank.find_rank(999), 0);
}

TEST_F(PopRankTest, RecipesByTruncatedRating) {
    load();
    const int16_t a = recipe_array.add_recipe(0, 0, 0), b = recipe_array.add_recipe(0, 0, 0),
                  c = recipe_array.add_recipe(0, 0, 0);
    recipe_array.get(a)->set_popularity(40.9f);
    recipe_array.get(b)->set_popularity(70.2f);
    recipe_array.get(c)->set_popularity(55);
    for (int16_t id : {a, b, c}) pop_rank.add_recipe(id);
    EXPECT_TRUE(pop_rank.is_recipe_unsorted());
    EXPECT_EQ(pop_rank.find_recipe_rank(a), 3);
    EXPECT_EQ(pop_rank.get_recipe_entry(1), b);
    EXPECT_EQ(pop_rank.get_recipe(2), recipe_array.get(c));
    EXPECT_FLOAT_EQ(pop_rank.get_recipe_rating(3), 40.9f);
    EXPECT_EQ(pop_rank.find_recipe_rank(999), 0);
    pop_rank.deinit();
    EXPECT_EQ(pop_rank.get_recipe_count(), 0);
    EXPECT_EQ(pop_rank.get_chef_count(), 0);
}

TEST_F(PopRankTest, AHiredChefsRecipesByNumber) {
    load();
    const int cora = hire(6);
    UnitChef* chef = unit_array.get(cora)->as_chef();
    chef->add_recipe_experience(12, 30);
    chef->add_recipe_experience(4, 55);
    const RecipeExperience* second = pop_rank.get_chef_recipe(4, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->recipe, 4);
    EXPECT_FLOAT_EQ(second->experience, 55);
    EXPECT_EQ(pop_rank.get_chef_recipe(4, 1)->recipe, 12);
    for (int k : {0, 3}) EXPECT_EQ(pop_rank.get_chef_recipe(4, k), nullptr) << k;
    EXPECT_EQ(pop_rank.get_chef_recipe(1, 1), nullptr) << "Alba is not hired";
    EXPECT_EQ(pop_rank.get_chef_recipe(5, 1), nullptr) << "past the ranking";
    const int bruno = hire(2);
    EXPECT_EQ(pop_rank.find_rank(bruno), 2);
    EXPECT_EQ(pop_rank.get_chef_recipe(2, 1), nullptr) << "a hired chef without recipes";
}

TEST_F(PopRankTest, ARankedRecipesCookingSteps) {
    load();
    const int16_t stew = recipe_array.add_recipe(1, 0, 0), salad = recipe_array.add_recipe(2, 0, 0),
                  empty = recipe_array.add_recipe(0, 0, 0);
    recipe_array.get(stew)->set_popularity(80);
    recipe_array.get(salad)->set_popularity(50);
    for (int16_t id : {stew, salad, empty}) pop_rank.add_recipe(id);
    struct Case {
        int entry, step;
        int16_t code, time;  // code 0: no step
    } cases[] = {
        {1, 1, 20, 7},   // CHOP
        {1, 2, 22, 20},  // BOIL: the blank and the unknown slot are skipped
        {1, 3, 0, 0},    // past the last step
        {1, 0, 0, 0},    // steps count from 1
        {2, 1, 0, 0},    // a record without steps
        {3, 1, 0, 0},    // a recipe of no record
        {4, 1, 0, 0},    // past the ranking
    };
    for (const Case& c : cases) {
        const RecipeStep* step = pop_rank.get_recipe_step(c.entry, c.step);
        if (!c.code) {
            EXPECT_EQ(step, nullptr) << c.entry << " " << c.step;
            continue;
        }
        ASSERT_NE(step, nullptr) << c.entry << " " << c.step;
        EXPECT_EQ(step->code, c.code) << c.entry << " " << c.step;
        EXPECT_EQ(step->time, c.time) << c.entry << " " << c.step;
    }
}

TEST_F(PopRankTest, RivalChefRankIsAGoal) {
    load();
    EndCond rival = cond(23, 2);
    EXPECT_FLOAT_EQ(rival.get_value(119), 0) << "not hired";
    const int armand = hire(1);
    EXPECT_FLOAT_EQ(rival.get_value(119), 3);
    EXPECT_FALSE(rival.is_met(119)) << "rank 3 is worse than 2";
    unit_array.get(armand)->as_staff()->set_reputation(100);
    EXPECT_FLOAT_EQ(rival.get_value(118), 1);
    EXPECT_TRUE(rival.is_met(119));
}

TEST_F(PopRankTest, StarChefsOfThePlayersRestaurants) {
    load();
    Firm* f = firm(add_firm(1, player));
    for (int record : {2, 4, 5})
        f->add_staff_id(int16_t(hire(record, record == 5 ? Unit::type_server : Unit::type_chef)));
    hire(3);  // ranked, but in no restaurant of the player
    EXPECT_FLOAT_EQ(game.get_goal_score(2, 0, 0), 1) << "bruno; not the unique chef, not the waiter";
    EXPECT_FLOAT_EQ(game.get_goal_score(2, 1, 0), 1) << "a blank operator";
}

}  // namespace
