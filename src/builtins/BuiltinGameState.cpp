// The built-ins for the game's general services: the script message box,
// number texts, random numbers, the game calendar, the story value,
// awards, the game speed, goal conditions, tutorials and the screen size.
#include <string>

#include "builtins/BuiltinArgs.h"
#include "builtins/BuiltinIndex.h"
#include "core/values/Misc.h"
#include "core/values/String.h"
#include "engine/display/VgaLock.h"
#include "game/EndCond.h"
#include "game/EndCondRes.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "game/calendar/AwardArray.h"
#include "game/calendar/GameClock.h"
#include "game/characters/RestaurantNameRes.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/MessageBox.h"
#include "screens/ingame/InGame.h"
#include "script/ScriptCalls.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"

namespace {

namespace args = builtin_args;

// A value as the scripts' message box and convert_to_string write it.
std::string value_text(const ScriptFunctionCall& call, int k) {
    switch (args::type(call, k)) {
        case 1: {
            String s;
            s.assign_number(args::read_int(call, k));
            return static_cast<const char*>(s);
        }
        case 2:
            return Misc::format_float(args::read_float(call, k), 1);
        case 3:
            return args::read_text(call, k);
        default:
            return std::string();
    }
}

// The box holds the whole game until it is closed.
void hello(ScriptFunctionCall& call, uint8_t, void*) {
    const std::string text = value_text(call, 1);
    {
        VgaLock lock;
        plat::message_box(plat::BoxKind::tell, "Zelmora", text.c_str());
    }
    args::set_int(call, 50);
}

void convert_to_string(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_text(call, value_text(call, 1));
}

void random(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, misc.random_range(args::read_int(call, 1), args::read_int(call, 2)));
}

// -1 matches any value.
void is_game_time(ScriptFunctionCall& call, uint8_t, void*) {
    const int32_t hour = int32_t(game_clock.get_hours());
    const int32_t clock[5] = {game_clock.year, game_clock.month, game_clock.day, hour,
                              int32_t(game_clock.minute) - hour * 60};
    bool match = true;
    for (int k = 1; k <= 5 && match; ++k) {
        const int32_t wanted = args::read_int(call, k);
        match = wanted == -1 || wanted == clock[k - 1];
    }
    args::set_int(call, match ? 1 : 0);
}

void is_game_event_id(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, game.script_value == args::read_int(call, 1) ? 1 : 0);
}

void set_game_event_id(ScriptFunctionCall& call, uint8_t, void*) {
    game.script_value = args::read_int16(call, 1);
}

void add_award(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, award_array.add_award_by_name(args::read_text(call, 1).c_str()));
}

void has_award(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, award_array.find_award(args::read_text(call, 1).c_str()));
}

// The speed step in effect is kept (0 while paused) for restore_game_speed.
void set_game_speed(ScriptFunctionCall& call, uint8_t, void*) {
    bot_menu_bar.saved_speed_index =
        sys.speed != 0 ? BotBar::find_game_speed_index(sys.speed, sys.ff_stamp != 0) : 0;
    bot_menu_bar.set_game_speed(args::read_int(call, 1), 0);
}

void restore_game_speed(ScriptFunctionCall&, uint8_t, void*) {
    if (bot_menu_bar.saved_speed_index) bot_menu_bar.set_game_speed(bot_menu_bar.saved_speed_index, 0);
}

// Argument 3 is the threshold's bits, whatever type the script gave.
void add_end_condition(ScriptFunctionCall& call, uint8_t, void*) {
    const std::string restaurant = args::read_text(call, 6);
    game.add_end_condition(
        uint8_t(end_cond_res.find_type(args::read_text(call, 1).c_str())), args::read_byte(call, 2),
        args::read_float(call, 3), args::read_int(call, 4), float(args::read_int(call, 5)),
        restaurant.empty() ? 0 : int16_t(restaurant_name_res.find_name(restaurant.c_str())));
}

EndCond* first_of_type(EndCond* list, int count, int type) {
    for (int n = 0; n < count; ++n)
        if (list[n].get_type() == type) return &list[n];
    return nullptr;
}

// The goal list first, then the second list.
void set_end_condition_para(ScriptFunctionCall& call, uint8_t, void*) {
    const int type = uint8_t(end_cond_res.find_type(args::read_text(call, 1).c_str()));
    EndCond* cond = first_of_type(game.goal_list, game.goal_count, type);
    if (!cond) cond = first_of_type(game.goal_list2, game.goal_count2, type);
    if (cond) le::put_u32(cond->bytes + EndCond::threshold_at, uint32_t(args::read_int(call, 2)));
}

void get_scenario_id(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, game.scenario);
}

void run_tutorial(ScriptFunctionCall& call, uint8_t, void*) {
    tutorial.start(args::read_byte(call, 1));
    game.stage = args::read_int16(call, 1);
    tutorial_panel.show();
}

// A WAIT holds a lesson's script until that lesson no longer runs, so that
// a scenario can give its lessons one after the other.
bool lesson_ended(ScriptFunctionCall& call, void*) {
    return tutorial.get_lesson() != args::read_byte(call, 1);
}

void get_screen_width(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, settings.screen_width);
}

void get_screen_height(ScriptFunctionCall& call, uint8_t, void*) {
    args::set_int(call, settings.screen_height);
}

}  // namespace

namespace builtin_index {

void register_game_state() {
    register_body("hello", hello);
    register_body("convert_to_string", convert_to_string);
    register_body("random", random);
    register_body("is_game_time", is_game_time);
    register_body("is_game_event_id", is_game_event_id);
    register_body("set_game_event_id", set_game_event_id);
    register_body("add_award", add_award);
    register_body("has_award", has_award);
    register_body("set_game_speed", set_game_speed);
    register_body("restore_game_speed", restore_game_speed);
    register_body("add_end_condition", add_end_condition);
    register_body("set_end_condition_para", set_end_condition_para);
    register_body("get_scenario_id", get_scenario_id);
    register_body("run_tutorial", run_tutorial, lesson_ended);
    register_body("get_screen_width", get_screen_width);
    register_body("get_screen_height", get_screen_height);
}

}  // namespace builtin_index
