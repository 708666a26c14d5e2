// The FUNC family's index: the 151 built-in names in the order a call's
// name is compared with them (whole, without case). Each theme registers
// its bodies here; a name whose entry has no body yet, or no entry at all,
// does nothing and is done at once.
#pragma once
#include <cstdint>

class ScriptFunctionCall;

namespace builtin_index {

constexpr int name_count = 151;

using Body = void (*)(ScriptFunctionCall& call, uint8_t owner_kind, void* owner);
using DoneTest = bool (*)(ScriptFunctionCall& call, void* owner);

// The name of entry n (1 to 151).
const char* get_name(int n);
// The entry of a name, 0 when none: the first equal one in index order.
int find(const char* name);
// Gives entry `name` its body (and completion test, for the built-ins that
// hold a WAIT). False when the index has no such name.
bool register_body(const char* name, Body body, DoneTest done = nullptr);
// The shared body of "add_area" and "del_area": true when the called name
// adds ("a" in either case), false when it deletes.
bool adds_area(const char* called_name);
// Restores the bodies this library registers itself (tests register
// doubles over them).
void register_standard();

// The completion tests of the built-ins that hold a WAIT.
void register_completion_tests();
// The place view's furnishing, decoration and curve built-ins,
// "exit_place_view" and "get_time".
void register_place_view();
// Story characters, their arrows, sub-places, areas and floor scripts.
void register_scene_units();
// The clicks on items, decorations and characters.
void register_clicks();
// The story's screens, the cinematic overlay, animations, music and sound.
void register_screens();
// The message box, number texts, random numbers, the calendar, the story
// value, awards, game speed, goals, tutorials and the screen size.
void register_game_state();
// View switches, places by name and the shown place's contest.
void register_places();
// Staff members and chefs.
void register_staff();
// Customers, visitor groups and carried goods.
void register_customers();
// The company, its restaurants, recipes and suppliers.
void register_company();

// The call's built-in, if any.
void execute(ScriptFunctionCall& call, uint8_t owner_kind, void* owner);
bool is_done(ScriptFunctionCall& call, void* owner);

}  // namespace builtin_index
