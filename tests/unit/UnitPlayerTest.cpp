// The player's avatar: its name, its 312-byte block, its RPG script with
// the extracted texts (confined to SCRIPT\RPG\, a broken script reported
// and run as nothing), the cooking steps' working times, and its tasks:
// walking around (also with no free spot), the contest task following the
// contest's steps.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "WalkFixture.h"
#include "core/data/GamePlayRes.h"
#include "firm/FirmTables.h"
#include "game/calendar/GameClock.h"
#include "support/RecordingScriptHooks.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitPlayer.h"

namespace {

using namespace walk_test;

TEST(UnitPlayerAlone, NamesOfAtMostThirtyTwoCharacters) {
    UnitPlayer p;
    const std::string longest(32, 'n'), too_long(33, 'x');
    struct Case {
        const char* given;
        std::string kept;
    } cases[] = {{"Ada", "Ada"},
                 {longest.c_str(), longest},
                 {too_long.c_str(), longest},
                 {nullptr, longest},
                 {"", ""}};
    for (const Case& c : cases) {
        p.set_name(c.given);
        EXPECT_EQ(p.get_name(), c.kept) << (c.given ? c.given : "null");
        EXPECT_EQ(p.name, c.kept);
    }
}

TEST(UnitPlayerAlone, TheBlockRoundTripsWithoutItsScript) {
    UnitPlayer p;
    p.set_name("Bea");
    p.partner_chef_id = 7;
    p.contest_entry = -1;
    p.member_index = 2;
    p.next_contest_step = 94;
    std::array<uint8_t, UnitPlayer::block_size> bytes{};
    p.pack_player(bytes.data());
    EXPECT_EQ(bytes[UnitPlayer::player_name_at - UnitPlayer::block_at], 'B');
    EXPECT_EQ(bytes[UnitPlayer::partner_chef_at - UnitPlayer::block_at], 7);
    EXPECT_EQ(bytes[UnitPlayer::contest_entry_at - UnitPlayer::block_at + 1], 0xFF);
    EXPECT_EQ(bytes[UnitPlayer::next_contest_step_at - UnitPlayer::block_at], 94);
    EXPECT_EQ(bytes[UnitPlayer::script_at - UnitPlayer::block_at], 0);

    UnitPlayer back;
    back.unpack_player(bytes.data());
    EXPECT_STREQ(back.get_name(), "Bea");
    EXPECT_EQ(back.name, "Bea");
    EXPECT_EQ(back.partner_chef_id, 7);
    EXPECT_EQ(back.contest_entry, -1);
    EXPECT_EQ(back.member_index, 2);
    EXPECT_EQ(back.next_contest_step, 94);
    EXPECT_FALSE(back.has_script());
}

// A recipe whose filled step slots have the weights, at 4000 ms of MAXANIM
// and 3 game minutes a second.
TEST(UnitPlayerAlone, StepWeightsShareOutMaxAnim) {
    const std::string params = "{COOKMETH}\r\n[MAXANIM]4000\r\n";
    game_play_res.deinit();
    game_play_res.parse_text(params.data(), uint32_t(params.size()));
    UnitPlayer::reset_max_anim();
    const float speed = GameClock::speed;
    GameClock::speed = 3;
    RecipeRecord r{};
    // An empty slot between the steps is no step.
    r.steps[0] = {20, 15, 1};
    r.steps[1] = {21, 15, 1};
    r.steps[3] = {22, 15, 2};
    EXPECT_EQ(UnitPlayer::get_step_count(r), 3);
    const float whole = 4000 * 3 / 1000.0f;
    EXPECT_FLOAT_EQ(UnitPlayer::get_step_minutes(r, 0), whole / 4);
    EXPECT_FLOAT_EQ(UnitPlayer::get_step_minutes(r, 1), whole / 4);
    EXPECT_FLOAT_EQ(UnitPlayer::get_step_minutes(r, 2), whole / 2);
    EXPECT_FLOAT_EQ(UnitPlayer::get_step_minutes(r, 3), 0);
    GameClock::speed = speed;
    UnitPlayer::reset_max_anim();
    game_play_res.deinit();
}

class UnitPlayerScriptTest : public ::testing::Test {
  protected:
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    RecordingScriptHooks hooks;
    UnitPlayer avatar;
};

TEST_F(UnitPlayerScriptTest, ScriptAndItsExtractedTexts) {
    dir.write_text("SCRIPT/RPG/SUB/Intro.txt", "\"Intro\" { FUNC(\"wave\") }");
    dir.write_text("SCRIPT/EXTRACTED/Intro_extracted.res", "001\r\nHello\r\nHello\r\n~\r\n");
    ASSERT_TRUE(avatar.load_script("SUB\\Intro.txt"));
    EXPECT_STREQ(avatar.get_script_name(), "SUB\\Intro.txt");
    EXPECT_NE(avatar.get_dialog_texts(), nullptr);
    avatar.select_default_task();
    ASSERT_EQ(hooks.calls.size(), 1u);
    EXPECT_EQ(hooks.calls[0].name, "wave");
    EXPECT_EQ(hooks.calls[0].owner_kind, UnitPlayer::script_owner_kind);

    // Texts are optional.
    dir.write_text("SCRIPT/RPG/Plain.txt", "\"Plain\" { }");
    ASSERT_TRUE(avatar.load_script("Plain.txt"));
    EXPECT_EQ(avatar.get_dialog_texts(), nullptr);
    avatar.free_script();
    EXPECT_FALSE(avatar.has_script());
    EXPECT_STREQ(avatar.get_script_name(), "");
}

TEST_F(UnitPlayerScriptTest, ScriptsOutsideTheFolderLoadNothing) {
    dir.write_text("SCRIPT/Other.txt", "\"Other\" { FUNC(\"wave\") }");
    for (const char* name : {"..\\Other.txt", "\\SCRIPT\\Other.txt", "C:Other.txt", "Missing.txt"}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(avatar.load_script(name)) << name;
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(avatar.has_script()) << name;
        avatar.select_default_task();
    }
    EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(UnitPlayerScriptTest, BrokenScriptIsReportedOnceAndRunsNothing) {
    dir.write_text("SCRIPT/RPG/Broken.txt", "\"Broken\" { FUNC(\"wave\") ");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(avatar.load_script("Broken.txt"));
    for (int frame = 0; frame < 3; ++frame) avatar.select_default_task();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(avatar.has_script());
    EXPECT_STREQ(avatar.get_script_name(), "Broken.txt");
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_NE(said.find("Line number"), std::string::npos) << said;
    EXPECT_EQ(said.find("Line number"), said.rfind("Line number")) << said;
}

class UnitPlayerTaskTest : public WalkFixture {
  protected:
    UnitPlayer& avatar(int x, int y) { return *person(x, y, Unit::type_avatar)->as_player(); }
    // Frames until the task has ended (at most n); -1 when it has not.
    static int run_task(Unit& u, int n) {
        for (int i = 1; i <= n; ++i) {
            u.process_frame();
            sys.now += sys.frame_ms;
            if (u.task.task_id == 0) return i;
        }
        return -1;
    }
};

TEST_F(UnitPlayerTaskTest, WalkingAroundEndsAtAFreeSpot) {
    UnitPlayer& a = avatar(30, 4);
    a.start_task(unit_task::player_walk_around, 0);
    EXPECT_EQ(a.task.task_step, 83);
    ASSERT_GT(run_task(a, 2000), 0);
    EXPECT_EQ(a.task.task_prev_step, 85);
    EXPECT_NE(a.get_loc_x() * 100 + a.get_loc_y(), 30 * 100 + 4);
}

TEST_F(UnitPlayerTaskTest, WalkingAroundWithNoFreeSpotEndsAtOnce) {
    UnitPlayer& a = avatar(30, 4);
    ground->set_cell_kind(0, 0, ground->get_width() - 1, ground->get_height() - 1, cell::BLOCKED_ITEM);
    a.start_task(unit_task::player_walk_around, 0);
    std::vector<int32_t> steps;
    for (int i = 0; i < 3 && a.task.task_id; ++i) {
        steps.push_back(a.task.task_step);
        a.process_task();
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{83, 84, 85}));
    EXPECT_EQ(a.task.task_id, 0);
}

TEST_F(UnitPlayerTaskTest, ContestTaskFollowsTheContestsSteps) {
    UnitPlayer& a = avatar(30, 4);
    a.start_task(unit_task::player_cook_cont, 0);
    EXPECT_EQ(a.task.task_step, 91);
    a.process_task();
    EXPECT_EQ(a.task.task_step, 91);  // waits for the contest

    // A notification without a step asks for one and waits again.
    testing::internal::CaptureStderr();
    a.notify_task(1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Cooking Contest Unknown NextTaskState??"),
              std::string::npos);
    EXPECT_EQ(a.task.task_step, 91);

    a.next_contest_step = 97;
    a.process_task();
    EXPECT_EQ(a.task.task_step, 97);
    EXPECT_EQ(a.next_contest_step, 0);
    a.process_task();
    EXPECT_EQ(a.task.task_id, 0);

    // A failed step ends the task unless the contest is waiting.
    a.start_task(unit_task::player_cook_cont, 0);
    a.task.task_step = 94;
    a.notify_task(0);
    EXPECT_EQ(a.task.task_step, 97);
}

TEST_F(UnitPlayerTaskTest, PreparingWithoutARecipeEndsInFailure) {
    UnitPlayer& a = avatar(30, 4);
    a.start_task(unit_task::player_cook_cont, 0);
    a.task.task_step = 93;
    a.process_task();
    ASSERT_EQ(a.task.task_id, unit_task::player_prepare_food);
    EXPECT_EQ(a.task.task_step, 98);
    a.process_task();  // no contest, no recipe
    EXPECT_EQ(a.task.task_step, 101);
    a.process_task();
    // Back in the contest task, told of the failure.
    EXPECT_EQ(a.task.task_id, unit_task::player_cook_cont);
    EXPECT_EQ(a.task.task_step, 97);
}

}  // namespace

namespace {

class UnitPlayerSampleData : public test_support::SampleDataTest {};

TEST_F(UnitPlayerSampleData, TheKitsAvatarScriptAndMaxAnim) {
    UnitPlayer avatar;
    ASSERT_TRUE(avatar.load_script("AVATAR\\Guide.txt"));
    EXPECT_NE(avatar.get_dialog_texts(), nullptr);
    game_play_res.load("RESOURCE\\GAMEPLAY.RES", 0);
    UnitPlayer::reset_max_anim();
    EXPECT_GT(UnitPlayer::get_max_anim(), 0);
    UnitPlayer::reset_max_anim();
    game_play_res.deinit();
}

}  // namespace
