// Tasks and the per-frame driver: the 3-deep task stack, the order of a
// frame's steps and its stop once the unit is marked, resuming a stacked
// task, the one-frame animation variant, carried items fading, the head
// easing, the meal's end, interrupting and script control, default tasks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/calendar/GameClock.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitStaff.h"

namespace {

// A unit whose task table records every handler call; a process handler
// may mark the unit, and process() may show a variant of action 0.
class TaskUnit : public Unit {
  public:
    TaskUnit() { setup(0, 0, 0, 0, {}, 0, 0); }
    void update_mood() override { calls.push_back("mood"); }
    void process() override {
        calls.push_back("process");
        if (variant >= 0 && anim_action_id == 0) replace_anim_action(variant);
    }

    std::vector<std::string> calls;
    bool mark_in_process = false;
    int16_t variant = -1;

  protected:
    const TaskTable* task_table() const override;
};

TaskUnit& as_task_unit(Unit& u) {
    return static_cast<TaskUnit&>(u);
}
void log(Unit& u, const std::string& what) {
    as_task_unit(u).calls.push_back(what + " " + std::to_string(u.task.task_id));
}

const TaskHandlers rows[] = {
    {1, [](Unit& u) { log(u, "enter"); },
     [](Unit& u) {
         log(u, "task");
         if (as_task_unit(u).mark_in_process) u.mark_for_deletion();
     },
     [](Unit& u, int16_t r) { log(u, "notify" + std::to_string(r)); }, [](Unit& u) { log(u, "leave"); }},
};
const TaskHandlers row2 = {2, rows[0].enter, rows[0].process, rows[0].notify, rows[0].leave};
const TaskHandlers row3 = {3, rows[0].enter, rows[0].process, rows[0].notify, rows[0].leave};
const TaskHandlers all_rows[] = {rows[0], row2, row3};
const TaskTable table = {1, 3, all_rows};

const TaskTable* TaskUnit::task_table() const {
    return &table;
}

using Calls = std::vector<std::string>;

class UnitTasks : public testing::Test {
  protected:
    void SetUp() override {
        sys.frame_ms = 20;
        sys.speed = 1;
        sys.now = 1000;
    }
    void TearDown() override {
        unit_array.clear();
        item_array.delete_all();
    }
    TaskUnit u;
};

TEST_F(UnitTasks, APushOntoAFullStackAndAPopOfAnEmptyOneDoNothing) {
    for (int32_t id = 1; id <= 3; ++id) {
        u.task.task_id = id;
        u.task.task_step = 10 * id;
        u.push_task(uint8_t(id));
        EXPECT_EQ(u.task.task_id, 0) << "cleared by the push";
    }
    EXPECT_TRUE(u.is_task_stack_full());
    u.task.task_id = 7;
    u.push_task(9);
    EXPECT_EQ(u.task.task_id, 7) << "neither saved nor cleared";
    EXPECT_EQ(u.task_stack_depth, 3);
    EXPECT_EQ(u.task_push_tag, 3);
    for (int32_t id = 3; id >= 1; --id) {
        u.pop_task();
        EXPECT_EQ(u.task.task_id, id);
        EXPECT_EQ(u.task.task_step, 10 * id) << "resumed whole";
    }
    u.pop_task();
    EXPECT_EQ(u.task.task_id, 1);
    EXPECT_EQ(u.task_stack_depth, 0);
    EXPECT_TRUE(u.calls.empty());
}

TEST_F(UnitTasks, AFinishedSubtaskNotifiesTheTaskItResumes) {
    u.start_task(2, 0);
    u.task.task_step = 4;
    u.push_task(0);
    u.start_task(3, 0);
    u.finish_subtask(1);
    EXPECT_EQ(u.previous_task.task_id, 3);
    EXPECT_EQ(u.task.task_id, 2);
    EXPECT_EQ(u.task.task_prev_step, 4);
    EXPECT_EQ(u.calls, (Calls{"enter 2", "enter 3", "notify1 2"}));

    // Led by a script, or with nothing stacked: the task just ends.
    u.calls.clear();
    u.push_task(0);
    u.start_task(3, 0);
    u.control_flags |= Unit::flag_script_control;
    u.finish_subtask(0);
    EXPECT_EQ(u.task.task_id, 0);
    EXPECT_EQ(u.task_stack_depth, 1);
    EXPECT_EQ(u.calls, (Calls{"enter 3"}));
}

// Notifying a unit without a task leaves its steps alone; unwinding ends
// the current task and then every stacked one.
TEST_F(UnitTasks, NotifyWithoutATaskDoesNothingAndUnwindingEndsEveryTask) {
    u.task.task_step = 4;
    u.task.task_prev_step = 1;
    u.notify_task(1);
    EXPECT_EQ(u.task.task_prev_step, 1);
    EXPECT_TRUE(u.calls.empty());

    for (int32_t id = 1; id <= 2; ++id) {
        u.task.task_id = id;
        u.push_task(0);
    }
    u.task.task_id = 3;
    u.used_items[0].item_id = 5;
    u.unwind_tasks();
    EXPECT_EQ(u.calls, (Calls{"leave 3", "leave 2", "leave 1"}));
    EXPECT_EQ(u.task.task_id, 0);
    EXPECT_EQ(u.task_stack_depth, 0);
    EXPECT_EQ(u.used_items[0].item_id, 0);
}

// Marked during its task, the unit runs no later step of that frame (not
// even the late steps), and nothing in the frames after.
TEST_F(UnitTasks, AUnitMarkedDuringItsTaskRunsNoLaterStep) {
    u.task.task_id = 1;
    u.process_frame();
    EXPECT_EQ(u.calls, (Calls{"mood", "task 1", "process"}));

    u.calls.clear();
    u.mark_in_process = true;
    u.head_target[0] = 0.5f;
    u.process_frame();
    EXPECT_EQ(u.calls, (Calls{"mood", "task 1"}));
    EXPECT_EQ(u.head_rot[0], 0) << "no head easing";
    u.process_frame();
    EXPECT_EQ(u.calls, (Calls{"mood", "task 1"}));
}

TEST_F(UnitTasks, AStackedTaskResumesWithoutAHandlerCall) {
    u.task.task_id = 2;
    u.task.task_step = 5;
    u.push_task(0);
    u.process_frame();
    EXPECT_EQ(u.calls, (Calls{"mood", "process"}));
    EXPECT_EQ(u.task.task_id, 2);
    EXPECT_EQ(u.task.task_step, 5);
    u.calls.clear();
    u.process_frame();
    EXPECT_EQ(u.calls, (Calls{"mood", "task 2", "process"}));
}

// Tasks run while the unit stands idle or sits; a customer only while
// idle, and walking it does not even resume a stacked task.
TEST_F(UnitTasks, TasksWaitWhileTheOrderLayerIsBusy) {
    u.task.task_id = 1;
    u.destination.order = 5;
    u.process_task();
    UnitAction seated;
    seated.id = 30;
    u.set_action(seated);
    u.process_task();
    EXPECT_EQ(u.calls, (Calls{"task 1"}));

    UnitCustomer c;
    c.setup(Unit::type_customer, 0, 0, 0, {}, 0, 0);
    c.task.task_id = 4;
    c.push_task(0);
    c.destination.order = 5;
    c.process_task();
    EXPECT_EQ(c.task_stack_depth, 1);
    c.destination.order = 0;
    c.control_flags |= Unit::flag_script_control;
    c.process_task();
    EXPECT_EQ(c.task_stack_depth, 1) << "led by a script without a task";
    c.control_flags = 0;
    c.process_task();
    EXPECT_EQ(c.task.task_id, 4);
}

// The variant shown in one frame is undone at the start of the next, even
// when that frame ends before `process`.
TEST_F(UnitTasks, TheSubstitutionIsUndoneNextFrame) {
    u.variant = 99;
    u.process_frame();
    EXPECT_EQ(u.anim_action_id, 99);
    EXPECT_EQ(u.saved_anim_action_id, 0);
    u.task.task_id = 1;
    u.mark_in_process = true;
    u.process_frame();
    EXPECT_EQ(u.anim_action_id, 0);
    EXPECT_EQ(u.saved_anim_action_id, -1);
    EXPECT_EQ(u.saved_anim_first, -1);
    EXPECT_EQ(u.saved_anim_count, 255);
}

// At speed 1 (and at 0, which counts as 1) a rate of 10 takes about a
// second of 20 ms frames from 0 to 255 and then becomes 0; a rate of -10
// takes the item away as soon as it reaches 0.
TEST_F(UnitTasks, CarriedItemsFadeInAndOutInAboutASecond) {
    for (const int16_t speed : {1, 0}) {
        sys.speed = speed;
        const int32_t id = item_array.enter(ItemArray::create_kind(0, 0));
        item_array.get(id)->fade = 0;
        u.carried_group1[0] = CarriedSlot{id, 10, 1, 0, {0, 0, 0}};
        int ms = 0;
        while (item_array.get(id)->fade < 255 && ms < 5000) {
            u.process_frame();
            ms += 20;
        }
        EXPECT_NEAR(ms, 1000, 40) << "speed " << speed;
        EXPECT_EQ(u.carried_group1[0].fade, 0);

        u.carried_group1[0].fade = -10;
        ms = 0;
        while (item_array.get(id) && ms < 5000) {
            u.process_frame();
            ms += 20;
        }
        EXPECT_NEAR(ms, 1000, 40) << "speed " << speed;
        EXPECT_EQ(u.carried_group1[0].item_id, 0);
    }
}

TEST_F(UnitTasks, TheHeadEasesAt45DegreesASecond) {
    sys.frame_ms = 100;
    u.head_target[0] = 0.5f;
    u.head_target[1] = -0.05f;
    for (int i = 0; i < 6; ++i) u.process_frame();
    EXPECT_NEAR(u.head_rot[0], 6 * 0.07853982f, 1e-5);
    EXPECT_FLOAT_EQ(u.head_rot[1], -0.05f) << "closer than a step: there at once";
    u.process_frame();
    EXPECT_FLOAT_EQ(u.head_rot[0], 0.5f);
}

// A meal of 20 game minutes: past 95 % its length drops to 0, so it ends
// with the first frame whose animation has run out.
TEST_F(UnitTasks, TheMealEndsOnceNinetyFivePercentHavePassed) {
    game_clock.start_day = 100;
    game_clock.today = 101;
    game_clock.minute = 600;
    u.action_clock = game_clock.get_minute_stamp();
    u.destination.extra = 20;
    struct Step {
        float minute;
        int over;
        int16_t length_after;
    } steps[] = {{609, 0, 20}, {619, 0, 20}, {620, 0, 0}, {620, 1, 0}};
    for (const Step& s : steps) {
        game_clock.minute = s.minute;
        EXPECT_EQ(u.step_meal(), s.over) << s.minute;
        EXPECT_EQ(u.destination.extra, s.length_after) << s.minute;
    }
}

// Without force an interrupt never cuts a meal short: its task is not
// told of the end; with force the unit stands at once.
TEST_F(UnitTasks, InterruptingLetsARunningActionFinishUnlessForced) {
    EXPECT_EQ(u.interrupt_action(0), 2) << "no task";
    struct Case {
        uint8_t force;
        int result;
        uint8_t skip_notify;
        int32_t action_after;
    } cases[] = {{0, 1, 1, 71}, {1, 2, 0, 0}};
    for (const Case& c : cases) {
        u.task.task_id = 1;
        UnitAction meal;
        meal.id = 71;
        u.set_action(meal);
        u.destination.order = 17;
        u.destination.extra = 30;
        u.skip_notify = 0;
        u.head_target[0] = 0.3f;
        EXPECT_EQ(u.interrupt_action(c.force), c.result);
        EXPECT_EQ(u.skip_notify, c.skip_notify);
        EXPECT_EQ(u.action.id, c.action_after);
        EXPECT_EQ(u.destination.extra, 0) << "the meal is told to end";
        EXPECT_EQ(u.head_target[0], 0);
        EXPECT_EQ(u.task.task_id, 0);
    }
}

// An order given during a meal waits as the pending destination and
// becomes current in the first frame the unit stands again.
TEST_F(UnitTasks, ADeferredOrderStartsOnceTheUnitStands) {
    UnitAction meal;
    meal.id = 71;
    u.set_action(meal);
    UnitDestination go;
    go.order = 5;
    go.x = 4;
    EXPECT_EQ(u.move_to(go), 1);
    EXPECT_EQ(u.pending_destination.order, 5);
    u.process_frame();
    EXPECT_EQ(u.destination.order, 0) << "still eating";
    u.task.task_id = 1;
    u.set_action(UnitAction{});
    u.process_frame();
    EXPECT_FALSE(u.has_pending_destination());
    // Given in the frame's refresh; without a floor to walk on, its walk
    // gives up in the same frame and the task hears of the failure.
    EXPECT_EQ(u.destination.order, 0);
    EXPECT_NE(std::find(u.calls.begin(), u.calls.end(), "notify0 1"), u.calls.end());
}

TEST_F(UnitTasks, AScriptFreezesTheTaskUntilItReleasesTheUnit) {
    EXPECT_EQ(u.is_free_for_script(), 2);
    u.task.task_id = 2;
    UnitDestination go;
    go.order = 3;
    go.x = 4;
    EXPECT_EQ(u.go_to_for_script(go), 2);
    EXPECT_TRUE(u.is_script_controlled());
    EXPECT_EQ(u.destination.order, 3);
    EXPECT_EQ(u.task_stack_depth, 1);
    EXPECT_EQ(u.is_free_for_script(), 0);
    u.process_frame();
    EXPECT_EQ(u.task_stack_depth, 1) << "frozen while the script leads";

    u.release_from_script();
    EXPECT_FALSE(u.is_script_controlled());
    EXPECT_EQ(u.task.task_id, 2);
    EXPECT_EQ(u.destination.order, 0);
    EXPECT_EQ(u.task_stack_depth, 0);

    for (int i = 0; i < 3; ++i) u.push_task(0);
    EXPECT_EQ(u.go_to_for_script(go), 0) << "a full stack";
    EXPECT_FALSE(u.is_script_controlled());
}

// Staff show their idle style for one frame in place of standing; a chef
// keeps the unique models' variants instead.
TEST_F(UnitTasks, StaffShowTheirIdleStyle) {
    for (const int16_t type : {5, 7, 2}) {
        Unit* staff = unit_array.get(unit_array.add_unit(type));
        staff->setup(type, 0, 0, 0, {}, 0, 0);
        staff->idle_style = 2;
        staff->process_frame();
        EXPECT_EQ(staff->anim_action_id, type == 2 ? 0 : 2) << "type " << type;
        staff->idle_style = 0;
        staff->process_frame();
        EXPECT_EQ(staff->anim_action_id, 0) << "type " << type;
    }
}

// Each class's default task, started while it has none; a customer
// outside a restaurant, or led by a script, gets none.
TEST_F(UnitTasks, DefaultTasksByClass) {
    struct Case {
        int16_t type;
        int32_t task;
        int task_count;
    } cases[] = {{1, 0, 7}, {2, 8, 2}, {5, 10, 0}, {7, 12, 2}, {9, 14, 0}, {11, 18, 0}, {12, 0, 0}};
    for (const Case& c : cases) {
        Unit* x = unit_array.get(unit_array.add_unit(c.type));
        x->setup(c.type, 0, 0, 0, {}, 0, 0);
        x->process_frame();
        EXPECT_EQ(x->task.task_id, c.task) << "type " << c.type;
        EXPECT_EQ(x->get_task_count(), c.task_count) << "type " << c.type;
        x->task.task_id = 99;
        x->select_default_task();
        EXPECT_EQ(x->task.task_id, 99) << "busy: type " << c.type;
    }
    Unit* led = unit_array.get(unit_array.add_unit(1));
    led->control_flags |= Unit::flag_script_control;
    led->select_default_task();
    EXPECT_EQ(led->task.task_id, 0);

    for (const int16_t type : {2, 5, 7, 9, 11})
        EXPECT_EQ(unit_array.get(unit_array.add_unit(type))->as_staff()->can_work(), 1) << "type " << type;

    Unit* chef = unit_array.get(unit_array.add_unit(2));
    chef->set_default_task();
    EXPECT_EQ(chef->task.task_id, 8);
    EXPECT_STREQ(unit_task::get_name(8), "UNIT_CHEF_TASK_COOK");
    EXPECT_STREQ(unit_task::get_name(0), "UNIT_TASK_UNSET");
    EXPECT_STREQ(unit_task::get_name(23), "UNIT_PLAYER_TASK_PREPARE_FOOD");
    EXPECT_EQ(unit_task::get_name(24), nullptr);
}

}  // namespace
