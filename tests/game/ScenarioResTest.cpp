// The scenarios of RESOURCE\SCENARIO.RES: the header lines, the description,
// the five lists and the two goal lists, and entries that break the format.
#include "game/ScenarioRes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GoalTables.h"
#include "game/characters/RestaurantNameRes.h"

namespace {

using game_test::GoalTables;

std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// A whole entry with these goal lines in the winning conditions.
std::string entry(const std::vector<std::string>& goals, const std::string& date = "2002, 3, 4, 9, 30",
                  const std::string& script = "SCENE1.TXT") {
    std::vector<std::string> lines = {"Name :  First  steps ",
                                      "Start: " + date,
                                      "Duration:24",
                                      "Script: " + script,
                                      "Visitors: 15",
                                      "",
                                      "Description",
                                      "Open   a restaurant",
                                      "in  Paris.",
                                      "<END>",
                                      "",
                                      "Cities",
                                      "PARIS = PARIS.MAP",
                                      "<end>",
                                      "",
                                      "Places",
                                      "Arena=ARENA.TXT,CONTEST.TXT",
                                      "Hall",
                                      "<end>",
                                      "",
                                      "Restaurants",
                                      "Chez Armand=ARMAND.FRM",
                                      "La Cosa Nostra",
                                      "<end>",
                                      "",
                                      "Recipes",
                                      "F4_1=TOMATO,2,BEEF,1",
                                      "<end>",
                                      "",
                                      "Views",
                                      "Restaurant=Chez Armand",
                                      "<end>",
                                      "",
                                      "Winning conditions"};
    lines.insert(lines.end(), goals.begin(), goals.end());
    for (const char* l : {"<end>", "", "Other goals", "Type 9=1", "<end>"}) lines.push_back(l);
    return crlf(lines);
}

class ScenarioResTest : public GoalTables {
  protected:
    void SetUp() override {
        GoalTables::SetUp();
        writers::DbfWriter names;
        names.field("NAME", 'C', 32).field("TEXT", 'C', 64);
        names.row({"Chez Armand", ""}).row({"La Cosa Nostra", ""});
        folder->write("RESOURCE/RESTNAME.DBF", names.bytes());
        restaurant_name_res.init();
    }
    void TearDown() override {
        scenario_res.deinit();
        restaurant_name_res.deinit();
        GoalTables::TearDown();
    }
    static Scenario parse(const std::string& text) {
        Scenario s;
        ScenarioRes::parse(text.data(), text.size(), s, "SCENARIO1");
        return s;
    }
};

TEST_F(ScenarioResTest, HeaderDescriptionAndLists) {
    const Scenario s = parse(entry({"Type 3=2"}));
    EXPECT_STREQ(s.name, "First  steps") << "trimmed at both ends";
    EXPECT_EQ(std::vector<int32_t>({s.year, s.month, s.day, s.hour, s.minute}),
              std::vector<int32_t>({2002, 3, 4, 9, 30}));
    EXPECT_EQ(s.duration, 24);
    EXPECT_STREQ(s.script, "SCENE1.TXT");
    EXPECT_EQ(s.visitor_script_chance, 15);
    EXPECT_EQ(s.description, "Open a restaurant\nin Paris.\n");
    ASSERT_EQ(s.cities.size(), 1u);
    EXPECT_EQ(s.cities[0].city, 0) << "no city table here";
    EXPECT_EQ(s.cities[0].map, "PARIS.MAP");
    ASSERT_EQ(s.places.size(), 2u);
    EXPECT_EQ(s.places[0].name, "Arena");
    EXPECT_EQ(s.places[0].value, "ARENA.TXT,CONTEST.TXT");
    EXPECT_FALSE(s.places[1].has_value);
    ASSERT_EQ(s.restaurants.size(), 2u);
    EXPECT_TRUE(s.restaurants[0].has_value);
    EXPECT_EQ(s.restaurants[0].value, "ARMAND.FRM");
    EXPECT_EQ(s.restaurants[1].name, "La Cosa Nostra");
    EXPECT_FALSE(s.restaurants[1].has_value) << "a restaurant without \"=\" has no template";
    ASSERT_EQ(s.recipes.size(), 1u);
    EXPECT_EQ(s.recipes[0].value, "TOMATO,2,BEEF,1");
    ASSERT_EQ(s.views.size(), 1u);
    EXPECT_EQ(s.views[0].name, "Restaurant");
    EXPECT_EQ(s.views[0].value, "Chez Armand");
    ASSERT_EQ(s.goals.size(), 1u);
    ASSERT_EQ(s.goals2.size(), 1u);
    EXPECT_EQ(s.goals2[0].type, 9);
    EXPECT_FLOAT_EQ(s.goals2[0].threshold, 1);
}

TEST_F(ScenarioResTest, YearMinusOneKeepsTheClock) {
    const Scenario s = parse(entry({}, "-1, 0, 0, 0, 0", ""));
    EXPECT_EQ(s.year, -1);
    EXPECT_STREQ(s.script, "");
    EXPECT_TRUE(s.goals.empty());
}

TEST_F(ScenarioResTest, GoalLinesAndTheirOperators) {
    struct Case {
        const char* line;
        int type, op;
        float threshold, bonus;
        int restaurant;
        float factor;
    };
    const Case cases[] = {
        {"Type 3=2", 3, 0, 2, 0, 0, 0},
        {"Type 8+1.5,100,,0.2", 8, 1, 1.5f, 100, 0, 0.2f},
        {"Type 21 - 5 , 20 , Chez Armand", 21, -1, 5, 20, 1, 0},
        {"Type 9=3,,La Cosa Nostra,2", 9, 0, 3, 0, 2, 2},
        {"Type 9=3,1,Nowhere", 9, 0, 3, 1, 0, 0},
        {"Unknown=4", 0, 0, 4, 0, 0, 0},
        {"Type 8=-300", 0, -1, 300, 0, 0, 0},  // "-" comes before "="
        {"Type 16", 16, 0, 0, 0, 0, 0},        // no operator: the whole line names the type
    };
    for (const Case& c : cases) {
        const Scenario s = parse(entry({c.line}));
        ASSERT_EQ(s.goals.size(), 1u) << c.line;
        const ScenarioGoal& g = s.goals[0];
        EXPECT_EQ(g.type, c.type) << c.line;
        EXPECT_EQ(g.op, c.op) << c.line;
        EXPECT_FLOAT_EQ(g.threshold, c.threshold) << c.line;
        EXPECT_FLOAT_EQ(g.bonus, c.bonus) << c.line;
        EXPECT_EQ(g.restaurant, c.restaurant) << c.line;
        EXPECT_FLOAT_EQ(g.factor, c.factor) << c.line;
    }
}

TEST_F(ScenarioResTest, ALineKeepsItsLastCharacterWithoutACarriageReturn) {
    std::string text = entry({"Type 9=1"});
    std::string bare;
    for (char c : text)
        if (c != '\r') bare += c;
    bare += "<end>\n\nMore\nType 9=12";  // a third list is never read
    const Scenario s = parse(bare);
    EXPECT_STREQ(s.name, "First  steps");
    EXPECT_EQ(s.duration, 24);
    ASSERT_EQ(s.views.size(), 1u);
    EXPECT_EQ(s.views[0].value, "Chez Armand");
    ASSERT_EQ(s.goals2.size(), 1u);
    EXPECT_FLOAT_EQ(s.goals2[0].threshold, 1);

    const std::string last_line = "N: a\r\n:\r\n:\r\n:\r\n:\r\n\r\n\r\n<end>\r\n\r\nC\r\nX=LAST";
    EXPECT_EQ(parse(last_line).cities.at(0).map, "LAST") << "the entry's last line has no line end";
}

TEST_F(ScenarioResTest, ListsWithoutEndStopAtTheEntryEnd) {
    const std::string text = crlf({"N: Cut", ":1,2,3", ":5", ":", ":", "", "", "Never ends", "still"});
    const Scenario s = parse(text);
    EXPECT_STREQ(s.name, "Cut");
    EXPECT_EQ(s.description, "Never ends\nstill\n");
    EXPECT_EQ(s.year, 1);
    EXPECT_EQ(s.day, 3);
    EXPECT_EQ(s.hour, 0) << "a missing number reads 0";
    EXPECT_TRUE(s.cities.empty());
    EXPECT_TRUE(s.goals2.empty());
    EXPECT_STREQ(parse("").name, "");
    EXPECT_STREQ(parse("no colon").name, "");
    const std::string long_name = "Name:" + std::string(300, 'x');
    EXPECT_EQ(std::string(parse(long_name).name), std::string(64, 'x'));
}

TEST_F(ScenarioResTest, ScriptNameStaysUnderTheScriptFolder) {
    struct Case {
        const char* script;
        const char* kept;
    };
    const Case cases[] = {
        {"SCENE1.TXT", "SCENE1.TXT"},
        {"CHAPTER\\ONE.TXT", "CHAPTER\\ONE.TXT"},
        {"..\\..\\SAVE\\X.TXT", ""},
        {"C:\\X.TXT", ""},
        {"\\ETC\\X", ""},
    };
    // A zero byte ends the line: ".." stays refused.
    const std::string hidden = std::string("N: a\r\n:\r\n:\r\nScript: ..\0X\r\n", 26);
    testing::internal::CaptureStderr();
    EXPECT_STREQ(parse(hidden).script, "");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("SCENARIO1"), std::string::npos);
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        const Scenario s = parse(entry({}, "2002,1,1,8,0", c.script));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_STREQ(s.script, c.kept) << c.script;
        EXPECT_EQ(said.find("SCENARIO1") != std::string::npos, c.kept[0] == 0) << c.script << ": " << said;
    }
}

TEST_F(ScenarioResTest, LoadReadsEachNumberedEntryAndWarnsOfAMissingOne) {
    const auto bytes = [](const std::string& s) { return writers::Bytes(s.begin(), s.end()); };
    folder->write("RESOURCE/SCENARIO.RES", writers::make_reslx({{"SCENARIO3", bytes(entry({"Type 9=3"}))},
                                                                {"SCENARIO1", bytes(entry({"Type 3=2"}))}}));
    testing::internal::CaptureStderr();
    scenario_res.init();
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(scenario_res.get_count(), 2);
    EXPECT_NE(said.find("SCENARIO2"), std::string::npos) << said;
    EXPECT_EQ(scenario_res.get_scenario(1)->number, 1);
    EXPECT_EQ(scenario_res.get_scenario(1)->goals.at(0).type, 3);
    EXPECT_EQ(scenario_res.get_scenario(2)->number, 2);
    EXPECT_STREQ(scenario_res.get_scenario(2)->name, "") << "left empty";
    EXPECT_TRUE(scenario_res.get_scenario(2)->goals.empty());
    EXPECT_EQ(scenario_res.get_scenario(3), nullptr);
    EXPECT_EQ(scenario_res.get_scenario(0), nullptr);
    scenario_res.deinit();
    EXPECT_EQ(scenario_res.get_count(), 0);
}

}  // namespace
