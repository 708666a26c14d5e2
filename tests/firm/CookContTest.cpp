// The cooking contest record: its script's folder, setting it up again, its
// saved bytes, the score table, and the definition read from the kit's
// contest script with the kit's tables.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/data/GameSet.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/FirmTables.h"
#include "game/characters/CookContCompNameRes.h"
#include "game/characters/CookContNameRes.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"

namespace {

// A name is kept as given (the folder goes on when the script is opened);
// one that would leave the folder is refused with a warning.
TEST(CookCont, ScriptNamesStayInTheRpgFolder) {
    const struct {
        const char* name;
        const char* kept;
        uint8_t state;
    } cases[] = {
        {"CONTEST1", "CONTEST1", 1},
        {"SCRIPT\\RPG\\CONTEST1.TXT", "SCRIPT\\RPG\\CONTEST1.TXT", 1},
        {"script\\rpg\\c.txt", "script\\rpg\\c.txt", 1},
        {"PLACE\\CONTEST1", "PLACE\\CONTEST1", 1},
        {"PLACE/CONTEST1", "PLACE/CONTEST1", 1},
        {"", "", 0},
        {"..\\SAVE\\X", "", 0},
        {"SCRIPT\\RPG\\..\\..\\X", "", 0},
        {"C:\\X", "", 0},
        {"\\ROOT", "", 0},
        {"SCRIPT\\RPG\\", "", 0},
    };
    for (const auto& c : cases) {
        CookCont cc;
        testing::internal::CaptureStderr();
        cc.set_script_name(c.name);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_STREQ(cc.get_script_name(), c.kept) << c.name;
        EXPECT_EQ(cc.get_state(), c.state) << c.name;
        EXPECT_EQ(said.empty(), c.kept[0] != 0 || c.name[0] == 0) << c.name << ": " << said;
    }
}

TEST(CookCont, ANewNameSetsTheContestUpAgainKeepingThePlace) {
    CookCont cc;
    cc.set_place_id(7);
    cc.set_script_name("A");
    cc.add_competitor(3);
    cc.add_competitor(4);
    cc.add_entrant(-1, 2);
    cc.set_points(1, 2, 40);
    cc.score = 10;
    cc.step = 14;
    cc.round = 2;
    cc.round_recipes[1] = 5;
    cc.set_script_name("B");
    EXPECT_EQ(cc.get_place_id(), 7);
    EXPECT_EQ(cc.get_competitor_count(), 0);
    EXPECT_TRUE(cc.get_entrants().empty());
    EXPECT_EQ(cc.score, 0);
    EXPECT_EQ(cc.step, 0);
    EXPECT_EQ(cc.round, 0);
    EXPECT_EQ(cc.round_recipes[1], 0);
    EXPECT_EQ(cc.get_state(), CookCont::state_set_up);
    EXPECT_FALSE(cc.is_playing());
    cc.set_script_name(nullptr);
    EXPECT_EQ(cc.get_state(), CookCont::state_none);
}

TEST(CookCont, CompetitorsAndScores) {
    CookCont cc;
    cc.add_competitor(3);
    cc.add_competitor(4);
    cc.add_competitor(5);
    cc.remove_competitor(2);
    ASSERT_EQ(cc.get_competitor_count(), 2);
    EXPECT_EQ(cc.get_competitor(1), 3);
    EXPECT_EQ(cc.get_competitor(2), 5);
    cc.add_entrant(-1, 2);
    cc.add_entrant(0, 2);
    cc.set_points(1, 1, 30);
    cc.set_points(1, 2, 45);
    cc.set_points(2, 3, 99);  // no third round
    cc.set_points(3, 1, 99);  // no third row
    ASSERT_EQ(cc.get_entrants().size(), 2u);
    EXPECT_EQ(cc.get_entrants()[0].total(), 75);
    EXPECT_EQ(cc.get_entrants()[1].total(), 0);
    EXPECT_EQ(cc.get_entrants()[1].team, 0);
}

TEST(CookCont, TheSavedBytes) {
    CookCont cc;
    cc.set_place_id(0x0102);
    cc.set_script_name("CONTEST1");
    cc.chosen_recipe = 3;
    cc.selected_entrant = 1;
    cc.followed_unit = 9;
    cc.step = 14;
    cc.round = 2;
    cc.score = -20;
    cc.round_recipes[4] = 11;
    cc.step_time = 123456;
    cc.waiting = 1;
    cc.current_contestant = 8;
    cc.closing_step = 3;
    uint8_t bytes[CookCont::block_size];
    cc.pack(bytes);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes), "CONTEST1");
    EXPECT_EQ(bytes[261] | bytes[262] | bytes[263] | bytes[264], 0) << "no definition link";
    EXPECT_EQ(bytes[265], 2);
    EXPECT_EQ(bytes[266], 1);
    EXPECT_EQ(bytes[267], 1) << "set up";
    EXPECT_EQ(bytes[274], 14);
    EXPECT_EQ(bytes[276], 2);
    EXPECT_EQ(int16_t(bytes[277] | bytes[278] << 8), -20);
    EXPECT_EQ(bytes[287], 11);
    EXPECT_EQ(bytes[289] | bytes[290] << 8 | bytes[291] << 16, 123456);
    EXPECT_EQ(bytes[293], 1);
    EXPECT_EQ(bytes[295], 8);
    EXPECT_EQ(bytes[297], 3);
    for (int i = 302; i < 310; ++i) EXPECT_EQ(bytes[i], 0) << i;
    CookCont back;
    back.unpack(bytes);
    uint8_t again[CookCont::block_size];
    back.pack(again);
    EXPECT_EQ(std::memcmp(bytes, again, sizeof bytes), 0);
    EXPECT_EQ(back.get_place_id(), 0x0102);
}

class CookContDefinition : public test_support::SampleDataTest {
  protected:
    void SetUp() override {
        SampleDataTest::SetUp();
        if (IsSkipped()) return;
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        recipe_res.init();
        ingred_res.init();
        cook_cont_name_res.init();
        cook_cont_comp_name_res.init();
    }
    void TearDown() override {
        cook_cont_comp_name_res.deinit();
        cook_cont_name_res.deinit();
        ingred_res.deinit();
        recipe_res.deinit();
        game_set.deinit();
        SampleDataTest::TearDown();
    }
    static std::unique_ptr<CookContDef> parsed(const std::string& text) {
        auto d = std::make_unique<CookContDef>();
        d->parse_text(text.data(), int(text.size()));
        return d;
    }
};

TEST_F(CookContDefinition, TheKitsContestThroughItsPlacesContest) {
    Place place;
    place.cook_cont.set_script_name("PLACE\\CONTEST1");
    // The file is CONTEST1.TXT: the name without extension is tried with it.
    const CookContDef* d = place.cook_cont.get_def();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(place.cook_cont.get_def(), d) << "read once";
    EXPECT_EQ(d->contest_name, cook_cont_name_res.find_code("CC_LOCAL"));
    EXPECT_STREQ(d->award, "American Local Cooking Contest 1");
    EXPECT_EQ(d->grade, 5);
    EXPECT_EQ(d->fee, 500.0f);
    EXPECT_EQ(d->team_size, 2);
    ASSERT_EQ(d->rounds.size(), 2u);
    EXPECT_EQ(d->rounds[0].recipe, 0) << "any main dish";
    EXPECT_EQ(d->rounds[0].recipe_class, recipe_res.find_recipe_class("ITALIAN"));
    EXPECT_EQ(d->rounds[0].recipe_type, recipe_res.find_recipe_type("MAIN"));
    EXPECT_EQ(d->rounds[0].min_ingredients, 2);
    ASSERT_EQ(d->rounds[0].ingredients.size(), 3u);
    EXPECT_EQ(d->rounds[0].ingredients[0], ingred_res.find_ingredient("BEEF"));
    EXPECT_EQ(d->rounds[1].recipe_class, recipe_res.find_recipe_class("FRENCH"));
    EXPECT_EQ(d->rounds[1].recipe_type, recipe_res.find_recipe_type("SOUP"));
    EXPECT_EQ(d->rounds[1].recipe, recipe_res.find_recipe("F3_1"));
    ASSERT_EQ(d->rivals.size(), 2u);
    EXPECT_EQ(d->rivals[1].name, cook_cont_comp_name_res.find_name("CHEF003"));
    ASSERT_EQ(d->rivals[0].members.size(), 1u);
    const CookContDef::Member& guido = d->rivals[0].members[0];
    EXPECT_EQ(guido.points_low, 50);
    EXPECT_EQ(guido.points_high, 80);
    ASSERT_EQ(guido.entries.size(), 2u);
    EXPECT_EQ(guido.entries[0].round, 1);
    EXPECT_EQ(guido.entries[0].recipe, recipe_res.find_recipe("I4_1"));
    ASSERT_EQ(d->prizes.size(), 3u);
    EXPECT_EQ(d->prizes[0].money, 2000.0f);
    EXPECT_EQ(d->prizes[2].money, 300.0f);
    EXPECT_EQ(d->prizes[0].recipes.size(), 1u);
    EXPECT_EQ(d->prizes[0].skill_recipe, recipe_res.find_recipe("F3_1"));
    EXPECT_EQ(d->prizes[1].course, 3);
    EXPECT_STREQ(d->win_script, "SCRIPT\\RPG\\PLACE\\CONTEST2");
    EXPECT_STREQ(d->lose_script, "SCRIPT\\RPG\\PLACE\\CONTEST1");
    EXPECT_FALSE(place.cook_cont.is_final()) << "the kit names no final";
}

TEST_F(CookContDefinition, UnknownCodesAndBadNumbersGiveZero) {
    const auto d = parsed(
        "[NAME]NOSUCH\r\n[GRADE]high\r\n[FEE]lots\r\n[DATE]31/02/2002\r\n"
        "[ROUND]NOSUCH, SOUP, NOSUCH, x, NOSUCH, TOMATO\r\n"
        "[MEMBER]GUIDO, 1, 2, 0\r\n"  // before any rival team: nobody's
        "[RIVAL]NOSUCH\r\n[MEMBER]NOSUCH, a, 5, 0, 1:NOSUCH, junk\r\n"
        "[PRIZESKILL]1, 2, 3, 9, 9, F3_1\r\n"  // before any prize: dropped
        "[WINSCRIPT]..\\..\\X\r\n[LOSESCRIPT]NEXT\r\n[UNKNOWN]1\r\n");
    EXPECT_EQ(d->contest_name, 0);
    EXPECT_EQ(d->grade, 0);
    EXPECT_EQ(d->fee, 0.0f);
    EXPECT_EQ(d->date, 0);
    ASSERT_EQ(d->rounds.size(), 1u);
    EXPECT_EQ(d->rounds[0].recipe_class, 0);
    EXPECT_NE(d->rounds[0].recipe_type, 0);
    EXPECT_EQ(d->rounds[0].recipe, 0);
    EXPECT_EQ(d->rounds[0].min_ingredients, 0);
    ASSERT_EQ(d->rounds[0].ingredients.size(), 2u);
    EXPECT_EQ(d->rounds[0].ingredients[0], 0);
    ASSERT_EQ(d->rivals.size(), 1u);
    EXPECT_EQ(d->rivals[0].name, 0);
    ASSERT_EQ(d->rivals[0].members.size(), 1u);
    EXPECT_EQ(d->rivals[0].members[0].points_low, 0);
    EXPECT_EQ(d->rivals[0].members[0].points_high, 5);
    ASSERT_EQ(d->rivals[0].members[0].entries.size(), 1u) << "a pair without colon is no entry";
    EXPECT_EQ(d->rivals[0].members[0].entries[0].recipe, 0);
    EXPECT_TRUE(d->prizes.empty());
    EXPECT_STREQ(d->win_script, "") << "a script outside SCRIPT\\RPG\\ is refused";
    EXPECT_STREQ(d->lose_script, "SCRIPT\\RPG\\NEXT");
    EXPECT_EQ(parsed("[DATE]29/02/2004")->date, 2453065);
    EXPECT_EQ(parsed("[DATE]2453065")->date, 2453065);
}

TEST(CookContRounds, MoreThanFiveRoundsAreCutToFiveWithAWarning) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    std::string text;
    for (int i = 0; i < 7; ++i) text += "[ROUND]FRENCH, SOUP, F3_" + std::to_string(i % 2 + 1) + ", 1\r\n";
    dir.write_text("SCRIPT/RPG/SEVEN.TXT", text);
    CookCont cc;
    cc.set_script_name("SEVEN.TXT");
    testing::internal::CaptureStderr();
    const CookContDef* d = cc.get_def();
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->rounds.size(), 5u);
    EXPECT_NE(said.find("has 7 rounds; the first 5 are played"), std::string::npos) << said;
}

TEST_F(CookContDefinition, AMissingFileGivesNoDefinition) {
    CookCont cc;
    EXPECT_EQ(cc.get_def(), nullptr) << "no name";
    cc.set_script_name("NOSUCH");
    EXPECT_EQ(cc.get_def(), nullptr);
    cc.set_script_name("NOSUCH.TXT");
    EXPECT_EQ(cc.get_def(), nullptr);
    EXPECT_FALSE(cc.is_final());
}

TEST(CookContPlace, TheContestFindsItsPlace) {
    const int16_t id = floor_array.create_place(0, 4, 4);
    Place* p = floor_array.get(id)->as_place();
    EXPECT_EQ(p->cook_cont.get_place(), p);
    CookCont loose;
    EXPECT_EQ(loose.get_place(), nullptr);
    loose.set_place_id(id);
    EXPECT_EQ(loose.get_place(), p);
    floor_array.delete_floor(id);
    EXPECT_EQ(loose.get_place(), nullptr);
}

}  // namespace
