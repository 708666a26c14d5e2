// The game-state built-ins run from the game's script: number texts, the
// calendar match, the speed saved and restored, goal conditions added and
// given their parameter, tutorials and the script message box.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "core/values/Misc.h"
#include "game/Game.h"
#include "game/GoalTables.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "platform/system/ByteOrder.h"
#include "screens/ingame/InGame.h"
#include "script/ScriptCalls.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"

namespace {

class GameStateBuiltins : public game_test::GoalTables {
  protected:
    void SetUp() override {
        GoalTables::SetUp();
        builtin_index::register_standard();
        set_script_hooks(&game_script_hooks);
        sys.running = 1;
        sys.speed = 1;
        sys.ff_stamp = 0;
        sys.now = 5000;  // a fast-forward is stamped with it
    }
    void TearDown() override {
        set_script_hooks(nullptr);
        sys.set_speed(1, false);
        sys.now = 0;
        tutorial.clear();
        tutorial_panel.hide();
        bot_menu_bar.saved_speed_index = 1;
        game.script_value = 0;
        game.stage = 0;
        GoalTables::TearDown();
    }
    // Runs the statements once as the game's script.
    ScriptStatementCompile& run(const std::string& body) {
        script = std::make_unique<ScriptStatementCompile>();
        EXPECT_TRUE(script->compile(("\"t\" {\n" + body + "\n}").c_str())) << script->get_result_message();
        script->run(Game::script_owner_kind, &game);
        return *script;
    }
    const ScriptData& value(const char* name) { return script->find_variable(name)->get_value(); }
    int32_t integer(const char* name) { return value(name).integer; }

    std::unique_ptr<ScriptStatementCompile> script;
};

TEST_F(GameStateBuiltins, ConvertToStringWritesNumbersAsTheGameShowsThem) {
    const struct {
        const char* argument;
        const char* text;
    } rows[] = {
        {"1234567", "1,234,567"}, {"-1234", "(1,234)"}, {"0", "0"},          {"2.5", "2.50"},
        {"1234.5", "1,234"},      {"-0.25", "(0.25)"},  {"999.5", "999.50"}, {"-1000.0", "(1,000)"},
        {"\"a, b\"", "a, b"},     {"XYZ(1, 2, 3)", ""},
    };
    for (const auto& r : rows) {
        run(std::string("STRING s s = \"old\" s = FUNC(\"convert_to_string\", ") + r.argument + ")");
        EXPECT_EQ(value("s").text, r.text) << r.argument;
    }
}

TEST_F(GameStateBuiltins, HelloShowsTheBoxAndGivesFifty) {
    testing::internal::CaptureStderr();
    run("INT a a = FUNC(\"hello\", 1234567) INT b b = 7 b = FUNC(\"hello\", \"x\")");
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(integer("a"), 50);
    EXPECT_EQ(integer("b"), 50);
    EXPECT_NE(shown.find("Zelmora"), std::string::npos) << shown;
    EXPECT_NE(shown.find("1,234,567"), std::string::npos) << shown;
}

TEST_F(GameStateBuiltins, RandomCoversBothEndsInEitherOrder) {
    run("INT v v = 0");
    bool seen[11] = {};
    for (int i = 0; i < 400; ++i) {
        run(i % 2 ? "INT v v = FUNC(\"random\", 10, 1)" : "INT v v = FUNC(\"random\", 1, 10)");
        const int32_t v = integer("v");
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10);
        seen[v] = true;
    }
    EXPECT_TRUE(seen[1] && seen[10]);
    run("INT v v = FUNC(\"random\", 4, 4)");
    EXPECT_EQ(integer("v"), 4);
}

TEST_F(GameStateBuiltins, GameTimeMatchesEveryGivenField) {
    const struct {
        int year, month, day;
        float minute;  // of the day
        const char* arguments;
        int32_t match;
    } rows[] = {
        {2002, 1, 1, 540.0f, "-1, -1, -1, 9, 0", 1},      {2003, 7, 15, 540.9f, "-1, -1, -1, 9, 0", 1},
        {2002, 1, 1, 541.0f, "-1, -1, -1, 9, 0", 0},      {2002, 1, 1, 539.9f, "-1, -1, -1, 9, 0", 0},
        {2002, 1, 1, 1260.0f, "-1, -1, -1, 9, 0", 0},     {2002, 1, 1, 0.0f, "-1, -1, -1, -1, -1", 1},
        {2009, 12, 30, 1439.5f, "-1, -1, -1, -1, -1", 1}, {2004, 3, 2, 615.0f, "2004, 3, 2, 10, 15", 1},
        {2004, 3, 2, 615.0f, "2004, 4, 2, 10, 15", 0},    {2004, 3, 2, 615.0f, "2004, -1, -1, -1, -1", 1},
        {2004, 3, 2, 615.0f, "2005, -1, -1, -1, -1", 0},
    };
    for (const auto& r : rows) {
        game_clock.init(r.year, r.month, r.day);
        game_clock.minute = r.minute;
        run(std::string("INT v v = FUNC(\"is_game_time\", ") + r.arguments + ")");
        EXPECT_EQ(integer("v"), r.match)
            << r.year << "-" << r.month << "-" << r.day << " " << r.minute << " (" << r.arguments << ")";
    }
}

TEST_F(GameStateBuiltins, StoryValueAwardsScenarioAndScreen) {
    game.scenario = 3;
    settings.screen_width = 1024;
    settings.screen_height = 768;
    run("FUNC(\"set_game_event_id\", 65537) INT same same = FUNC(\"is_game_event_id\", 1)\n"
        "INT other other = FUNC(\"is_game_event_id\", 65537)\n"
        "INT award award = FUNC(\"has_award\", \"Golden Ladle1\")\n"
        "INT scen scen = FUNC(\"get_scenario_id\")\n"
        "INT w w = FUNC(\"get_screen_width\") INT h h = FUNC(\"get_screen_height\")");
    EXPECT_EQ(game.script_value, 1) << "16 bits kept";
    EXPECT_EQ(integer("same"), 1);
    EXPECT_EQ(integer("other"), 0);
    EXPECT_EQ(integer("award"), 0) << "never won";
    EXPECT_EQ(integer("scen"), 3);
    EXPECT_EQ(integer("w"), 1024);
    EXPECT_EQ(integer("h"), 768);
}

TEST_F(GameStateBuiltins, SpeedIsRestoredOnlyWhenOneRanBefore) {
    const struct {
        int16_t speed;  // 0: paused
        bool fast_forward;
        int32_t saved;
    } rows[] = {{1, false, 1}, {2, false, 2}, {4, false, 3}, {4, true, 4}, {0, false, 0}};
    for (const auto& r : rows) {
        if (r.speed)
            sys.set_speed(r.speed, r.fast_forward);
        else
            sys.pause();
        run("FUNC(\"set_game_speed\", 0)");
        EXPECT_EQ(bot_menu_bar.saved_speed_index, r.saved) << r.speed;
        if (r.speed) {
            EXPECT_EQ(sys.running, 0) << r.speed;
            EXPECT_EQ(sys.speed, 0) << r.speed;
        }
        const uint8_t running = sys.running;
        const int16_t speed = sys.speed;
        run("FUNC(\"restore_game_speed\")");
        if (r.speed) {
            EXPECT_EQ(sys.running, 1) << r.speed;
            EXPECT_EQ(sys.speed, r.speed);
            EXPECT_EQ(sys.ff_stamp != 0, r.fast_forward) << r.speed;
        } else {
            EXPECT_EQ(sys.running, running) << "nothing saved: nothing restored";
            EXPECT_EQ(sys.speed, speed);
        }
    }
    sys.set_speed(1, false);
    run("FUNC(\"set_game_speed\", 3)");
    EXPECT_EQ(sys.speed, 4);
    EXPECT_EQ(bot_menu_bar.saved_speed_index, 1);
}

TEST_F(GameStateBuiltins, GoalsTakeRawBitsAndTheParameterGoesToTheFirstOfItsType) {
    // 1065353216 is 1.0f bit for bit.
    run("FUNC(\"add_end_condition\", \"Type 5\", 1, 1065353216, 40, 2, \"\")\n"
        "FUNC(\"add_end_condition\", \"No such type\", 0, 2.5, 0, 0, \"\")\n"
        "FUNC(\"add_end_condition\", \"Type 5\", 1, 3.0, 0, 0, \"\")\n"
        "FUNC(\"add_end_condition\", \"Type 5\", 2, 3.0, 0, 0, \"\")");
    ASSERT_EQ(game.goal_count, 1);
    ASSERT_EQ(game.goal_count2, 2) << "a list other than 0 and 1 adds nothing";
    EXPECT_EQ(game.goal_list[0].get_type(), 0) << "an unknown type is type 0";
    EXPECT_FLOAT_EQ(game.goal_list[0].get_threshold(), 2.5f);
    EXPECT_EQ(game.goal_list2[0].get_type(), 5);
    EXPECT_FLOAT_EQ(game.goal_list2[0].get_threshold(), 1.0f);
    EXPECT_EQ(game.goal_list2[0].get_second_value(), 40);
    EXPECT_FLOAT_EQ(game.goal_list2[0].get_bonus(), 2.0f);

    // Type 5 is only in the second list: its first condition takes the bits.
    run("FUNC(\"set_end_condition_para\", \"Type 5\", 7.5) FUNC(\"set_end_condition_para\", \"Type 9\", 1)");
    EXPECT_FLOAT_EQ(game.goal_list2[0].get_threshold(), 7.5f);
    EXPECT_FLOAT_EQ(game.goal_list2[1].get_threshold(), 3.0f);
    EXPECT_FLOAT_EQ(game.goal_list[0].get_threshold(), 2.5f) << "no condition of type 9: nothing";

    // Once the goal list has one, the goal list's is set; an integer is its bits.
    run("FUNC(\"add_end_condition\", \"Type 5\", 0, 4.0, 0, 0, \"\")\n"
        "FUNC(\"set_end_condition_para\", \"Type 5\", 12)");
    ASSERT_EQ(game.goal_count, 2);
    EXPECT_EQ(le::get_u32(game.goal_list[1].bytes + EndCond::threshold_at), 12u);
    EXPECT_FLOAT_EQ(game.goal_list2[0].get_threshold(), 7.5f);
}

// The lesson is the argument's low byte, the stage its low 16 bits.
TEST_F(GameStateBuiltins, TutorialStartsTheLessonSetsTheStageAndShowsTheWindow) {
    folder->write_text("TUTORIAL/tut03.res", "[MESSAGE]ONE\r\n[DIMENSION]200,1\r\n[POSITION]10,10\r\n");
    tutorial_panel.hide();
    run("FUNC(\"run_tutorial\", 65539)");
    EXPECT_EQ(tutorial.get_lesson(), 3);
    EXPECT_EQ(game.stage, 3);
    EXPECT_TRUE(tutorial_panel.is_shown());
    tutorial.stop();
}

// A scenario gives its lessons in turn: the WAIT over a lesson holds its
// block until that lesson has ended.
TEST_F(GameStateBuiltins, AWaitOverALessonHoldsUntilTheLessonEnds) {
    folder->write_text("TUTORIAL/tut02.res", "[MESSAGE]ONE\r\n[DIMENSION]200,1\r\n[POSITION]10,10\r\n");
    run("WAIT { FUNC(\"run_tutorial\", 2) } FUNC(\"set_game_event_id\", 7)");
    ASSERT_EQ(tutorial.get_lesson(), 2);
    game.script_value = 0;
    EXPECT_EQ(script->run(Game::script_owner_kind, &game), 0) << "lesson 2 runs";
    EXPECT_EQ(game.script_value, 0);
    tutorial.stop();
    EXPECT_EQ(script->run(Game::script_owner_kind, &game), 1);
    EXPECT_EQ(game.script_value, 7);
}

}  // namespace
