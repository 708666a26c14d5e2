// The developer tool modes of the game program: dialogue extraction, the
// localisation check and the test compile of every event script.
#pragma once

inline constexpr const char* script_folder = "SCRIPT\\RPG\\";
inline constexpr const char* extracted_folder = "SCRIPT\\EXTRACTED\\";

int run_script_tool();
int run_check_localize_tool();
int run_test_script_tool();
