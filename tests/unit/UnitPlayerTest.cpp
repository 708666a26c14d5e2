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
#include "interior/Place.h"
#include "support/RecordingScriptHooks.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitPlayer.h"
#include "writers/FoodTables.h"
#include "writers/StaffTables.h"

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

// A place with a kitchen station (ITEM record 6, type 15, its use point
// on the block above it) and the contest's recipes, each cooked at that
// station: a chopping step alone, and five steps with a timed one
// (FREEZEIN, waited out and closed by its own order) and an untimed one
// that is no station work (FREEZOUT).
class UnitPlayerDishTest : public UnitPlayerTaskTest {
  protected:
    void SetUp() override {
        writers::ItemRow station = item_test::item_row(2, 15, 2, 2);
        station.points = "1";
        station.spots[0][0] = "0", station.spots[0][1] = "-2";
        // ITEM record 7: the chopping board a chopping step puts down.
        extra_items = {station, item_test::item_row(3, 116)};
        writers::RecipeRow chop{"CHOPPED", "Chopped salad", "MAIN"};
        chop.steps = {{"CHOP", "1"}};
        writers::RecipeRow fry{"FRIED", "Fried fish", "MAIN"};
        fry.steps = {{"CHOP", "1"}, {"FRY", "1"}, {"FREEZEIN", "1"}, {"FREEZOUT", "1"}, {"GRILL", "2"}};
        extra_tables = {{"RECIPTYP", writers::code_name_table({{"MAIN", "Main"}}).bytes()},
                        {"RECIPCLS", writers::code_name_table({{"FR", "French"}}).bytes()},
                        {"RECIPE", writers::recipe_table({chop, fry}).bytes()},
                        {"RECIPING", writers::recipe_ingredient_table().bytes()},
                        {"SETREQIR", writers::set_quota_table({1}).bytes()}};
        UnitPlayerTaskTest::SetUp();
        recipe_res.init();
        const std::string params = "{COOKMETH}\r\n[MAXANIM]4000\r\n";
        game_play_res.parse_text(params.data(), uint32_t(params.size()));
        UnitPlayer::reset_max_anim();
        GameClock::speed = 1;
        game_clock.minute = 600;
        hall = floor_array.get(floor_array.create_place(0, 40, 40))->as_place();
        station_id = hall->add_item(6, 0, 20, 20, 0, 0);
        ASSERT_NE(station_id, 0);
    }
    void TearDown() override {
        UnitPlayer::reset_max_anim();
        game_play_res.deinit();
        recipe_res.deinit();
        UnitPlayerTaskTest::TearDown();
    }
    UnitPlayer& cook(int16_t recipe) {
        hall->cook_cont.chosen_recipe = recipe;
        UnitPlayer& a = *unit_array.get(hall->add_unit(Unit::type_avatar, 8, 8, {}, 0, 0))->as_player();
        a.contest_entry = UnitPlayer::entry_contest_dish;
        return a;
    }
    // Frames, a game minute each, until the task has ended (at most n).
    static int cook_frames(Unit& u, int n) {
        for (int i = 1; i <= n; ++i) {
            u.process_frame();
            sys.now += sys.frame_ms;
            game_clock.minute += 1;
            if (u.task.task_id == 0) return i;
        }
        return -1;
    }

    Place* hall = nullptr;
    int32_t station_id = 0;
};

TEST_F(UnitPlayerDishTest, EveryStepOfTheDishIsCookedAtTheStation) {
    for (int16_t recipe : {1, 2}) {
        SCOPED_TRACE(recipe);
        UnitPlayer& a = cook(recipe);
        a.start_task(unit_task::player_prepare_food, 0);
        ASSERT_GT(cook_frames(a, 3000), 0);
        // Ended well, after the last step.
        EXPECT_EQ(a.previous_task.task_step, 101);
        EXPECT_EQ(a.previous_task.task_param, 1);
        EXPECT_EQ(a.work_item_id, 0);
        EXPECT_EQ(item_array.get(station_id)->find_user_slot(int16_t(a.unit_number)), 0);
        hall->remove_unit(hall->find_unit(int16_t(a.unit_number)));
    }
}

TEST_F(UnitPlayerDishTest, ChoppingPutsItsBoardBesideTheStationForTheStep) {
    UnitPlayer& a = cook(1);
    a.start_task(unit_task::player_prepare_food, 0);
    a.process_frame();
    ASSERT_EQ(a.task.task_step, 98);
    EXPECT_EQ(a.destination.order, ORDER_COOK_CHOP);
    EXPECT_EQ(a.destination.target, station_id);
    const Item* board = item_array.get(a.product_item_id);
    ASSERT_NE(board, nullptr);
    // The use point (20, 18) faces the station (direction 4): two cells
    // along both axes.
    EXPECT_EQ(board->item_type, 116);
    EXPECT_EQ(board->x1, 22);
    EXPECT_EQ(board->y1, 20);
    EXPECT_EQ(board->facing, 4);
    EXPECT_NE(board->find_user_slot(int16_t(a.unit_number)), 0);
    const int32_t board_id = a.product_item_id;
    ASSERT_GT(cook_frames(a, 3000), 0);
    EXPECT_EQ(item_array.get(board_id), nullptr);
    EXPECT_EQ(a.product_item_id, 0);
}

TEST_F(UnitPlayerDishTest, ThePartnersDishDoneStopsTheRivalsCooking) {
    UnitPlayer& player = cook(1);
    UnitPlayer& rival = cook(1);
    player.partner_chef_id = 55;
    hall->cook_cont.current_contestant = 55;
    rival.contest_entry = 0;
    // The rival cooks (its contest task waits at step 93), the player's
    // person has just finished.
    rival.start_task(unit_task::player_cook_cont, 0);
    rival.task.task_step = 93;
    rival.process_task();
    ASSERT_EQ(rival.task.task_id, unit_task::player_prepare_food);
    rival.destination.extra = 5;
    player.start_task(unit_task::player_cook_cont, 0);
    player.task.task_step = 93;
    player.notify_task(1);
    EXPECT_TRUE(hall->cook_cont.is_done());
    EXPECT_EQ(rival.destination.extra, 0);
    EXPECT_EQ(player.task.task_step, 91);
    // Once done, a person of another chef that has not begun its dish
    // gives it up.
    UnitPlayer& late = cook(1);
    late.start_task(unit_task::player_prepare_food, 0);
    late.process_task();
    EXPECT_EQ(late.task.task_step, 101);
}

TEST_F(UnitPlayerDishTest, TheContestGivesTheNearestFreeStation) {
    UnitPlayer& a = cook(1);
    const int32_t far_station = hall->add_item(6, 0, 34, 34, 0, 0);
    ASSERT_NE(far_station, 0);
    // No point items in the hall: its centre, no direction.
    int16_t x = 0, y = 0;
    int direction = 0;
    hall->cook_cont.get_station_point(int16_t(a.unit_number), x, y, direction);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(direction, -1);
    EXPECT_EQ(hall->cook_cont.get_work_item(int16_t(a.unit_number), 15), station_id);
    item_array.get(station_id)->add_user(99, -1);
    EXPECT_EQ(hall->cook_cont.get_work_item(int16_t(a.unit_number), 15), far_station);
    EXPECT_EQ(hall->cook_cont.get_work_item(int16_t(a.unit_number), 16), 0);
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
