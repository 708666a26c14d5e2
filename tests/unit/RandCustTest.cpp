// The special customers' file and pool: the numbers, shares and entries
// read, a bad line keeping what came before, the pool's size by the
// scenario's share, and entries taken, returned and left out; visitors
// playing them: none in a tutorial lesson, a scenario's own chance, and
// the name and look of the staff record an entry names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "city/BuildingFixture.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/values/Misc.h"
#include "game/CharacterTables.h"
#include "game/Game.h"
#include "game/ScenarioRes.h"
#include "game/Tutorial.h"
#include "game/characters/StaffRes.h"
#include "game/characters/UnitNameRes.h"
#include "support/ScratchFolder.h"
#include "writers/StaffTables.h"
#include "unit/streets/RandCust.h"
#include "unit/streets/VisitorArray.h"

namespace {

const std::string sample =
    "/ special customers\r\n"
    "TELL_RECIPE = 3\r\n"
    "chef_join = 2\r\n"
    "Scenario = 0.5\r\n"
    "Scenario = 1.0\r\n"
    "Unknown = 9\r\n"
    "[TELL_RECIPE]\r\n"
    "Script = 2\r\n"
    "SignificanceValue = 7\r\n"
    "RecipeCode = NO_SUCH_RECIPE\r\n"
    "Price = 12.5\r\n"
    "Colour = blue\r\n"
    "[sell_ingred]\n"
    "IngredRecord = NONE, 3, 10, 2.25\n"
    "Ingred = NONE\n"
    "Ingred = NONE\n"
    "Salary = 1200\n"
    "[CHEF_JOIN]\n"
    "Skill=40\n"
    "[TELL_INGRED]\n"
    "[TELL_SUPPLIER]\n"
    "[BUY_RECIPE]\n"
    "[INCREASE_SKILL]\n"
    "IngredCount = 2\n";

class RandCustTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rand_cust.reset();
        misc.set_seed(4);
    }
    void TearDown() override { rand_cust.reset(); }
    static void parse(const std::string& text) { ASSERT_TRUE(rand_cust.parse(text.data(), text.size())); }
};

TEST_F(RandCustTest, TheFileGivesNumbersSharesAndEntriesWithTheirKeys) {
    parse(sample);
    EXPECT_EQ(rand_cust.get_type_script_count(1), 3);
    EXPECT_EQ(rand_cust.get_type_script_count(6), 2) << "names without case";
    EXPECT_EQ(rand_cust.get_type_script_count(2), 0);
    EXPECT_EQ(rand_cust.get_type_script_count(8), 0);
    EXPECT_EQ(rand_cust.get_shares(), (std::vector<float>{0.5f, 1.0f}));
    ASSERT_EQ(rand_cust.get_entry_count(), 7);
    const uint8_t types[] = {1, 3, 6, 2, 4, 5, 7};
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(rand_cust.get_entry(n)->number, n);
        EXPECT_EQ(rand_cust.get_entry(n)->type, types[n - 1]);
    }
    const RandCustEntry* a = rand_cust.get_entry(1);
    EXPECT_EQ(a->script, 2);
    EXPECT_EQ(a->significance, 7);
    EXPECT_EQ(a->recipe, 0) << "a code that finds nothing gives 0";
    EXPECT_FLOAT_EQ(a->price, 12.5f);
    const RandCustEntry* b = rand_cust.get_entry(2);
    ASSERT_EQ(b->offers.size(), 1u);
    EXPECT_EQ(b->offers[0].quality, 3);
    EXPECT_EQ(b->offers[0].amount, 10);
    EXPECT_FLOAT_EQ(b->offers[0].price, 2.25f);
    EXPECT_EQ(b->ingredients.size(), 2u);
    EXPECT_EQ(b->salary, 1200);
    EXPECT_EQ(rand_cust.get_entry(3)->skill, 40);
    EXPECT_EQ(rand_cust.get_entry(7)->ingred_count, 2);
    EXPECT_EQ(rand_cust.get_entry(0), nullptr);
    EXPECT_EQ(rand_cust.get_entry(8), nullptr);
    EXPECT_STREQ(RandCust::get_type_name(5), "BUY_RECIPE");
    EXPECT_STREQ(RandCust::get_type_name(0), "");
}

TEST_F(RandCustTest, ABadLineEndsTheReadKeepingTheEntriesBefore) {
    const struct {
        std::string bad;
        const char* why;
    } cases[] = {{"[NO_SUCH_TYPE]", "unknown section"},
                 {"[TELL_RECIPE", "unclosed section"},
                 {"just words", "no key"},
                 {"Price = " + std::string(995, '1'), "over 1000 characters"}};
    for (const auto& c : cases) {
        rand_cust.reset();
        const std::string text = "[TELL_RECIPE]\nScript = 1\n[CHEF_JOIN]\n" + c.bad + "\n[BUY_RECIPE]\n";
        EXPECT_FALSE(rand_cust.parse(text.data(), text.size())) << c.why;
        EXPECT_EQ(rand_cust.bad_line, 4) << c.why;
        EXPECT_EQ(rand_cust.get_entry_count(), 2) << c.why;
    }
    rand_cust.reset();
    const std::string longest = "Price = " + std::string(992, '1');
    ASSERT_EQ(longest.size(), 1000u);
    parse("[TELL_RECIPE]\n" + longest + "\n");
}

TEST_F(RandCustTest, ThePoolHoldsTheScenariosShareAndTheRestIsLeftOut) {
    std::string ten = "Scenario = 0.5\nScenario = 1.0\nScenario = 0.01\n";
    for (int n = 0; n < 10; ++n) ten += "[TELL_RECIPE]\n";
    parse(ten);
    const struct { int scenario, pool; } cases[] = {{1, 5}, {2, 10}, {3, 1}, {4, 10}, {0, 10}};
    for (const auto& c : cases) {
        for (int n = 1; n <= 10; ++n) rand_cust.get_entry(n)->state = RandCustEntry::available;
        rand_cust.prepare(c.scenario);
        EXPECT_EQ(rand_cust.get_pool_size(), c.pool) << c.scenario;
        int left_out = 0;
        for (int n = 1; n <= 10; ++n) left_out += rand_cust.get_entry(n)->state == RandCustEntry::left_out;
        EXPECT_EQ(left_out, 10 - c.pool) << c.scenario;
    }
    // Free play brings the left-out entries back.
    rand_cust.prepare(1);
    rand_cust.prepare(0);
    EXPECT_EQ(rand_cust.get_pool_size(), 10);
}

TEST_F(RandCustTest, TakenEntriesComeBackAndLeftOutOnesStayOut) {
    parse("[TELL_RECIPE]\n[CHEF_JOIN]\n[BUY_RECIPE]\n");
    rand_cust.prepare(0);
    std::set<int16_t> taken;
    for (int n = 0; n < 3; ++n) taken.insert(rand_cust.take_entry());
    EXPECT_EQ(taken, (std::set<int16_t>{1, 2, 3}));
    EXPECT_EQ(rand_cust.take_entry(), 0) << "the pool is empty";
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(rand_cust.get_entry(n)->state, RandCustEntry::taken);

    rand_cust.return_entry(2);
    EXPECT_EQ(rand_cust.get_entry(2)->state, RandCustEntry::available);
    rand_cust.return_entry(2);  // twice: once in the pool
    EXPECT_EQ(rand_cust.get_pool_size(), 1);
    rand_cust.get_entry(3)->state = RandCustEntry::left_out;  // its script was used
    rand_cust.return_entry(3);
    EXPECT_EQ(rand_cust.get_entry(3)->state, RandCustEntry::left_out);
    rand_cust.return_entry(99);
    EXPECT_EQ(rand_cust.get_pool_size(), 1);
    EXPECT_EQ(rand_cust.take_entry(), 2);

    rand_cust.reset();
    EXPECT_EQ(rand_cust.get_entry_count(), 0);
    EXPECT_EQ(rand_cust.get_pool_size(), 0);
    EXPECT_TRUE(rand_cust.get_shares().empty());
    EXPECT_EQ(rand_cust.take_entry(), 0);
}

TEST_F(RandCustTest, TheFileLoadsAndAMissingFileLeavesThePoolEmpty) {
    test_support::ScratchFolder folder(test_support::ScratchFolder::entered);
    rand_cust.init(1, 0);
    EXPECT_EQ(rand_cust.get_entry_count(), 0);
    EXPECT_EQ(rand_cust.take_entry(), 0);

    std::string text = "Scenario = 0.5\r\n";
    for (int t = 1; t <= RandCust::type_count; ++t)
        text += "[" + std::string(RandCust::get_type_name(t)) + "]\r\n";
    folder.write_text("SCRIPT/RPG/RandCust.txt", text);
    rand_cust.init(1, 1);
    ASSERT_EQ(rand_cust.get_entry_count(), RandCust::type_count);
    for (int t = 1; t <= RandCust::type_count; ++t) EXPECT_EQ(rand_cust.get_entry(t)->type, t);
    EXPECT_EQ(rand_cust.get_pool_size(), 4) << "scenario 1's share 0.5 of seven, rounded";
    rand_cust.init(0, 0);
    EXPECT_EQ(rand_cust.get_pool_size(), 7) << "prepared again for free play, not reloaded";
}

// Visitors bound for a restaurant taking entries of the pool and giving
// them back; the chance and the most seated come from "GVISITOR".
class SpecialVisitorTest : public building_test::BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        set_parameters(std::string(building_test::price_parameters) +
                       "{GVISITOR}\r\n[script]100\r\n[script/f]5\r\n");
        firm = add_firm(2, 2, 0, building_test::rest_3x2, 1, 1, 0);
        rand_cust.reset();
        const std::string text = "CHEF_JOIN = 3\n[CHEF_JOIN]\n[TELL_RECIPE]\nScript = 4\n";
        ASSERT_TRUE(rand_cust.parse(text.data(), text.size()));
        rand_cust.prepare(0);
        misc.set_seed(2);
    }
    void TearDown() override {
        rand_cust.reset();
        visitor_array.clear();
        BuildingFixture::TearDown();
    }
    Visitor* bound_visitor() {
        Visitor* v = visitor_array.get(visitor_array.add_visitor(city_id));
        v->restaurant = firm->id;
        return v;
    }
    Firm* firm = nullptr;
};

TEST_F(SpecialVisitorTest, AVisitorTakesAnEntryWithItsScriptAndGivesItBack) {
    Visitor* a = bound_visitor();
    Visitor* b = bound_visitor();
    a->choose_special();
    b->choose_special();
    ASSERT_NE(a->special_id, 0);
    ASSERT_NE(b->special_id, 0);
    EXPECT_EQ(rand_cust.get_pool_size(), 0);
    Visitor* chef = a->special_id == 1 ? a : b;
    Visitor* teller = a->special_id == 1 ? b : a;
    EXPECT_TRUE(chef->script == "CHEF_JOIN_1.TXT" || chef->script == "CHEF_JOIN_2.TXT" ||
                chef->script == "CHEF_JOIN_3.TXT")
        << chef->script;
    EXPECT_EQ(teller->script, "TELL_RECIPE_4.TXT") << "the entry's fixed script";

    chef->drop_special(true);
    EXPECT_EQ(chef->special_id, 1) << "a joining chef stays when asked";
    chef->drop_special();
    teller->drop_special();
    EXPECT_EQ(chef->special_id, 0);
    EXPECT_FALSE(teller->has_script());
    EXPECT_EQ(rand_cust.get_pool_size(), 2);

    Visitor* c = bound_visitor();
    c->script_visitor = 1;
    c->choose_special();
    EXPECT_EQ(c->special_id, 0) << "a script's visitor never";
    Visitor* d = visitor_array.get(visitor_array.add_visitor(city_id));
    d->choose_special();
    EXPECT_EQ(d->special_id, 0) << "no target restaurant";
}

TEST_F(SpecialVisitorTest, APartyGetsNoJoiningChef) {
    rand_cust.reset();
    const std::string text = "[CHEF_JOIN]\n";
    ASSERT_TRUE(rand_cust.parse(text.data(), text.size()));
    rand_cust.prepare(0);
    Visitor* v = bound_visitor();
    v->in_party = 1;
    v->choose_special();
    EXPECT_EQ(v->special_id, 0);
    EXPECT_EQ(rand_cust.get_pool_size(), 1) << "back in the pool";
}

TEST_F(SpecialVisitorTest, NoneInATutorialLessonAndAScenarioBringsItsOwnChance) {
    tutorial.lesson = 2;
    Visitor* v = bound_visitor();
    v->choose_special();
    EXPECT_EQ(v->special_id, 0) << "a lesson is running";
    tutorial.lesson = 0;

    set_parameters(std::string(building_test::price_parameters) + "{GVISITOR}\r\n[script]0\r\n[script/f]5\r\n");
    v->choose_special();
    EXPECT_EQ(v->special_id, 0) << "a chance of 0";
    const std::string entry = "Name: S\r\nStart: 2002,1,1,8,0\r\nDuration: 1\r\nScript:\r\nVisitors: 100\r\n";
    folder->write("RESOURCE/SCENARIO.RES", writers::make_reslx({{"SCENARIO1", {entry.begin(), entry.end()}}}));
    scenario_res.init();
    ASSERT_EQ(scenario_res.get_count(), 1);
    game.scenario = 1;
    v->choose_special();
    game.scenario = 0;
    scenario_res.deinit();
    EXPECT_NE(v->special_id, 0) << "the scenario's 100 %";
}

// Entries naming people of the staff table: one with a head and a body, one
// drawn as a unique model, and a name the table lacks.
TEST_F(SpecialVisitorTest, AnEntryNamingAStaffRecordGivesItsNameAndLook) {
    using game_test::text_table;
    writers::StaffRow mario{"CHEF", "HEAD_A", "BODY_A", "Mario", "Rossi"};
    writers::StaffRow luigi{"CHEF", "", "UNIQ_A", "Luigi", "Verdi"};
    folder->write("RESOURCE/STD.SET",
                  writers::make_data_set(
                      "STD", "Test data",
                      {{"UNIT", game_test::unit_kinds(game_test::kit_unit_codes)},
                       {"ANIMATE", game_test::animate_table({})},
                       {"M_CLASS", text_table({20, 1, 1, 1, 20, 20}, {{"CHEF", "M", "", "", "", ""}})},
                       {"M_TEX", text_table({20, 8, 20, 3}, {})},
                       {"M_UNIQ", text_table({20, 8, 20, 1, 1, 20, 20, 4, 20}, {{"CHEF", "CHEF", "UNIQ_A", "A"}})},
                       {"M_BODY", text_table({20, 8, 20, 8, 1, 20, 20, 20}, {{"CHEF", "CHEF", "BODY_A", "HIGH", "N"}})},
                       {"M_HEAD", text_table({20, 8, 20, 20, 1, 20}, {{"CHEF", "CHEF", "HEAD_A", "HIGH", "N"}})},
                       {"NAME", text_table({15, 15, 1, 7, 1, 1, 1}, {{"Mario", "Mario", "Y", "", "M", "S", "N"},
                                                                    {"Rossi", "Rossi", "N", "", "M", "S", "N"},
                                                                    {"Luigi", "Luigi", "Y", "", "M", "S", "N"},
                                                                    {"Verdi", "Verdi", "N", "", "M", "S", "N"}})},
                       {"STAFF", writers::staff_table({mario, luigi}).bytes()}}));
    for (const char* f : {"BODY_A.AM1", "UNIQ_A.AM1", "HEAD_A.SMO"}) folder->write_text(std::string("MODEL/INTERIOR/UNIT/") + f, f);
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    unit_res.init();
    animation_res.init();
    model_head_body_res.init();
    model_res.init();
    unit_name_res.init();
    staff_res.init();
    ASSERT_EQ(staff_res.get_record_count(), 2);

    rand_cust.reset();
    const std::string text =
        "[TELL_RECIPE]\nChefName = Mario, Rossi\n[TELL_INGRED]\nChefName = Luigi, Verdi\n"
        "[BUY_RECIPE]\nChefName = Nobody, Rossi\n";
    ASSERT_TRUE(rand_cust.parse(text.data(), text.size()));
    rand_cust.prepare(0);
    struct Expect {
        const char* name;
        int16_t body_type, unique_model, head, body;
    };
    const Expect expected[] = {
        {"Mario Rossi", 1, 0, int16_t(model_res.find_head("HEAD_A", 0)), int16_t(model_res.find_body("BODY_A", 0))},
        {"Luigi Verdi", 1, int16_t(model_res.find_unique_model("UNIQ_A", 0)), 0, 0},
        {"", 6, 0, 4, 5},
    };
    for (int n = 0; n < 3; ++n) {
        Visitor* v = bound_visitor();
        v->look.body_type = 6;
        v->look.head = 4;
        v->look.body = 5;
        v->choose_special();
        ASSERT_GE(v->special_id, 1);
        const Expect& e = expected[v->special_id - 1];
        SCOPED_TRACE(v->special_id);
        EXPECT_EQ(v->name, e.name);
        EXPECT_EQ(v->look.body_type, e.body_type);
        EXPECT_EQ(v->look.unique_model, e.unique_model);
        EXPECT_EQ(v->look.head, e.head);
        EXPECT_EQ(v->look.body, e.body);
    }
    staff_res.deinit();
    unit_name_res.deinit();
    model_res.deinit();
    model_head_body_res.deinit();
    animation_res.deinit();
    unit_res.deinit();
    game_set.deinit();
}

}  // namespace
