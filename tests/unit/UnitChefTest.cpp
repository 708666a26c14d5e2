// The chef's own data: the 133-byte block and the lists after it, recipe
// experience from the staff record, capped and removed, the category and
// recipe skills and the cooking quality, titles, the special and player
// flags, a contest's reward and the chef's part of a dish's rating.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "firm/BusinessFixture.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "game/GameTables.h"
#include "game/characters/StaffRes.h"
#include "game/tables/StaffConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/goods/InventoryItem.h"
#include "platform/system/ByteOrder.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "writers/FoodTables.h"
#include "writers/StaffTables.h"

namespace {

constexpr int at(int unit_offset) {
    return unit_offset - UnitChef::block_at;
}

// Recipes 1 SOUP (course 1; classes 1 and 2), 2 STEAK (course 2; class 2),
// 3 PIE (course 2; class 2), 4 TART (course 2; class 1). Armand's
// specialities: SOUP 90, STEAK 40; he is a special chef by his record.
class UnitChefTest : public game_test::GameTables {
  protected:
    void SetUp() override {
        GameTables::SetUp();
        writers::RecipeRow soup{"SOUP", "Soup", "SOUP", {"AM", "FR"}},
            steak{"STEAK", "Steak", "MAIN", {"FR"}}, pie{"PIE", "Pie", "MAIN", {"FR"}},
            tart{"TART", "Tart", "MAIN", {"AM"}};
        soup.base_quality = "60";
        writers::StaffRow armand{"CHEF", "", "", "Armand", "LeBoeuf"};
        armand.special = 1;
        armand.specialities = {{"SOUP", 90}, {"NONE", 30}, {"STEAK", 40}};
        writers::StaffRow mario{"CHEF", "", "", "Mario", "Rossi"};
        write_set({{"UNIT", game_test::unit_table({"CUSTOMER", "CHEF"})},
                   {"RECIPTYP", writers::code_name_table({{"SOUP", "Soup"}, {"MAIN", "Main"}}).bytes()},
                   {"RECIPCLS", writers::code_name_table({{"AM", "American"}, {"FR", "French"}}).bytes()},
                   {"RECIPE", writers::recipe_table({soup, steak, pie, tart}).bytes()},
                   {"RECIPING", writers::recipe_ingredient_table().bytes()},
                   {"SETREQIR", writers::set_quota_table({1, 1}).bytes()},
                   {"STAFF", writers::staff_table({armand, mario}).bytes()}});
        unit_res.init();
        recipe_res.init();
        staff_res.init();
        ASSERT_EQ(recipe_res.get_recipe_count(), 4);
        chef_skill_count_weight = 10;
        chef_skill_level_weight = 0.5f;
        staff_staff_s1 = 50, staff_staff_s2 = 2;
        firm_id = add_firm(1, player, Firm::state_open, 600, 1320);
        floor = floor_array.get(floor_array.create_floor(int16_t(firm_id), 1, 48, 32));
    }
    void TearDown() override {
        unit_array.clear();
        floor_array.delete_all();
        recipe_array.delete_all();
        staff_res.deinit();
        recipe_res.deinit();
        GameTables::TearDown();
    }
    UnitChef* hire(int32_t record) {
        Unit* u = unit_array.get(floor->add_unit(Unit::type_chef, 4, 4, {}, record, 0));
        return u ? u->as_chef() : nullptr;
    }

    int firm_id = 0;
    Floor* floor = nullptr;
};

TEST_F(UnitChefTest, TheBlockAndTheListsAtTheirOffsets) {
    UnitChef* c = hire(2);
    ASSERT_NE(c, nullptr);
    std::array<uint8_t, UnitChef::block_size> in{};
    le::put_u16(in.data() + at(686), 0x0123);
    le::put_f32(in.data() + at(688), 4567.25f);
    in[size_t(at(694))] = 1;
    in[size_t(at(696))] = 1;
    le::put_u16(in.data() + at(697), 2);
    c->unpack_chef(in.data());
    EXPECT_EQ(c->get_cooking_order_id(), 0x0123);
    EXPECT_EQ(c->get_main_character(), 1);
    EXPECT_EQ(c->get_special_flag(), 1);
    EXPECT_EQ(c->get_title_count(), 2) << "the titles follow with the lists";

    // count, two entries, then the two titles newest first.
    std::vector<uint8_t> lists = {2,    0, 1, 0,   0,   0,   0xC8, 0x42, 3,   0,   0,   0,   0x20,
                                  0x41, 3, 0, 'N', 'e', 'w', 3,    0,    'O', 'l', 'd', 0xEE};
    size_t pos = 0;
    ASSERT_TRUE(c->unpack_lists(lists.data(), lists.size(), pos));
    EXPECT_EQ(pos, lists.size() - 1) << "stops after what it read";
    ASSERT_EQ(c->get_experience_count(), 2);
    EXPECT_EQ(c->get_recipe_experience(1)->recipe, 1);
    EXPECT_FLOAT_EQ(c->get_recipe_experience(1)->experience, 100);
    EXPECT_FLOAT_EQ(c->get_recipe_experience(2)->experience, 10);
    EXPECT_STREQ(c->get_title(1), "New");
    EXPECT_STREQ(c->get_title(2), "Old");

    std::array<uint8_t, UnitChef::block_size> out{};
    out.fill(0xAA);
    c->pack_chef(out.data());
    std::array<uint8_t, UnitChef::block_size> expected = in;
    le::put_u32(expected.data() + at(699), 1);
    le::put_u32(expected.data() + at(703), 1);
    EXPECT_EQ(out, expected) << "title slots written 1, every other byte 0";
    std::vector<uint8_t> again;
    c->pack_lists(again);
    EXPECT_EQ(again, std::vector<uint8_t>(lists.begin(), lists.end() - 1));
}

TEST_F(UnitChefTest, ListsThatRunShortOrCountWrongAreRefused) {
    UnitChef* c = hire(1);
    ASSERT_EQ(c->get_experience_count(), 2);
    std::array<uint8_t, UnitChef::block_size> in{};
    le::put_u16(in.data() + at(697), 1);
    c->unpack_chef(in.data());
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {1},
        {1, 0, 1, 0, 0, 0, 0},   // an entry cut short
        {0xFF, 0xFF},            // a negative count
        {0, 0x40},               // a count beyond the bytes
        {0, 0, 5, 0, 'a', 'b'},  // a title cut short
        {0, 0},                  // the title missing
    };
    for (const std::vector<uint8_t>& b : bad) {
        size_t pos = 0;
        EXPECT_FALSE(c->unpack_lists(b.data(), b.size(), pos)) << b.size();
        EXPECT_EQ(pos, 0u);
        EXPECT_EQ(c->get_experience_count(), 2) << "nothing changed";
    }
    size_t pos = 2;
    const std::vector<uint8_t> one_byte = {0, 0, 0};
    EXPECT_FALSE(c->unpack_lists(one_byte.data(), one_byte.size(), pos));
}

TEST_F(UnitChefTest, SpecialitiesBecomeExperienceCappedAndRemovable) {
    UnitChef* c = hire(1);
    ASSERT_EQ(c->get_experience_count(), 2) << "the unknown recipe left out";
    EXPECT_EQ(c->find_recipe_experience(1), 1);
    EXPECT_EQ(c->find_recipe_experience(2), 2);
    EXPECT_EQ(c->find_recipe_experience(3), 0);
    const struct {
        int16_t recipe;
        float amount, expected;
    } cases[] = {{1, 25, 100}, {2, -70, 0}, {3, 12.5f, 12.5f}, {3, 200, 100}, {4, -5, 0}};
    for (const auto& t : cases) {
        c->add_recipe_experience(t.recipe, t.amount);
        EXPECT_FLOAT_EQ(c->get_recipe_experience(c->find_recipe_experience(t.recipe))->experience, t.expected)
            << t.recipe << " " << t.amount;
    }
    EXPECT_EQ(c->get_experience_count(), 4);
    c->remove_recipe_experience(2);
    EXPECT_EQ(c->get_experience_count(), 3);
    EXPECT_EQ(c->find_recipe_experience(2), 0);
    EXPECT_EQ(c->find_recipe_experience(3), 2) << "the later entries move up";
    for (int n : {0, 4, -1}) {
        c->remove_recipe_experience(n);
        EXPECT_EQ(c->get_recipe_experience(n), nullptr);
    }
    EXPECT_EQ(c->get_experience_count(), 3);
}

TEST_F(UnitChefTest, CategoryAndRecipeSkills) {
    UnitChef* c = hire(2);
    ASSERT_EQ(c->get_experience_count(), 0);
    c->add_recipe_experience(2, 40);   // French main
    c->add_recipe_experience(3, 80);   // French main
    c->add_recipe_experience(1, 100);  // American and French soup
    const struct {
        int16_t cuisine, course;
        float skill;
    } cases[] = {
        {2, 2, 2 * 10 + 60 * 0.5f},  // two recipes, mean 60
        {1, 1, 10 + 50},
        {2, 1, 10 + 50},
        {1, 2, 0},  // no American main
        {3, 2, 0},
        {0, 0, 0},
    };
    for (const auto& t : cases)
        EXPECT_FLOAT_EQ(c->get_category_skill(t.cuisine, t.course), t.skill) << t.cuisine << "/" << t.course;
    chef_skill_count_weight = 60;
    EXPECT_FLOAT_EQ(c->get_category_skill(2, 2), 100) << "at most 100";
    chef_skill_count_weight = 10;

    EXPECT_FLOAT_EQ(c->get_recipe_skill(3), 80) << "its own experience";
    EXPECT_FLOAT_EQ(c->get_recipe_skill(4), 0) << "no American main";
    c->add_recipe_experience(4, 20);
    c->remove_recipe_experience(c->find_recipe_experience(4));
    EXPECT_FLOAT_EQ(c->get_recipe_skill(9), 0);
    c->remove_recipe_experience(c->find_recipe_experience(3));
    EXPECT_FLOAT_EQ(c->get_recipe_skill(3), (10 + 40 * 0.5f) / 2) << "half the French main skill";

    // Quality = efficiency of the rounded skill: morale 60, (60 / 2 + 50) % = 80 %.
    c->set_current_morale(60);
    c->salary = 0;
    EXPECT_EQ(c->get_cooking_quality(1, 0), 80);
    EXPECT_EQ(c->get_cooking_quality(3, 1), int16_t(15 * 0.8f));
}

TEST_F(UnitChefTest, TitlesNewestFirstTheEleventhDropped) {
    UnitChef* c = hire(2);
    EXPECT_EQ(c->get_title(1), nullptr);
    for (int i = 1; i <= 11; ++i) c->add_title(("Title " + std::to_string(i)).c_str());
    ASSERT_EQ(c->get_title_count(), 10);
    EXPECT_STREQ(c->get_title(1), "Title 11");
    EXPECT_STREQ(c->get_title(10), "Title 2");
    EXPECT_EQ(c->get_title(11), nullptr);
    EXPECT_EQ(c->get_title(0), nullptr);
}

TEST_F(UnitChefTest, SpecialAndPlayerFlags) {
    UnitChef* armand = hire(1);
    UnitChef* mario = hire(2);
    EXPECT_TRUE(armand->is_special_chef()) << "by the record's digit";
    EXPECT_FALSE(armand->is_player_chef()) << "the record does not make a player's chef";
    EXPECT_FALSE(mario->is_special_chef());
    mario->set_special_flag(1);
    EXPECT_TRUE(mario->is_special_chef());
    EXPECT_TRUE(mario->is_player_chef());
    mario->set_special_flag(0);
    mario->set_main_character(1);
    EXPECT_TRUE(mario->is_player_chef());
    EXPECT_FALSE(mario->is_special_chef());
    EXPECT_EQ(unit_array.find_special_chef(), 0) << "only the own flag counts there";
    armand->set_special_flag(1);
    EXPECT_EQ(unit_array.find_special_chef(), armand->unit_number);
}

TEST_F(UnitChefTest, AContestRewardsReputationAndALimitedTarget) {
    UnitChef* c = hire(2);
    c->set_reputation(95);
    c->set_target_morale(90);
    c->apply_contest_result(10, 25);
    EXPECT_EQ(c->get_reputation(), 100);
    EXPECT_FLOAT_EQ(c->get_target_morale(), 100);
    c->apply_contest_result(-30, -5);
    EXPECT_EQ(c->get_reputation(), 70);
    EXPECT_FLOAT_EQ(c->get_target_morale(), 95);
}

TEST_F(UnitChefTest, TheChefsPartOfADishsRating) {
    UnitChef* c = hire(2);
    c->add_recipe_experience(1, 100);
    c->set_current_morale(100);
    c->salary = 0;
    ASSERT_EQ(c->get_cooking_quality(1, 0), 100);
    Recipe* soup = recipe_array.get(recipe_array.add_recipe(1, 0, 0));
    ASSERT_NE(soup, nullptr);
    // No ingredients: q = (60 + 0) / 2 = 30.
    EXPECT_EQ(soup->get_food_rating(0, 0, 0), 30);
    EXPECT_EQ(soup->get_food_rating(int16_t(c->unit_number), 0, 0), int16_t(0.6f * 30 + 0.4f * 100));
    c->set_current_morale(0);
    EXPECT_EQ(soup->get_food_rating(int16_t(c->unit_number), 1, 0), int16_t(0.6f * 30 + 0.4f * 50));
    EXPECT_EQ(soup->get_food_rating(999, 0, 0), 30) << "no such chef";
}

}  // namespace
