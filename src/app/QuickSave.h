// Quick save (Ctrl+S) and quick load (Ctrl+L) of "SAVE\QUICKSAV.SAV".
#pragma once

inline constexpr const char* quick_save_name = "SAVE\\QUICKSAV.SAV";

// Whether the game's state lets a quick load or save run now.
bool quick_load_allowed();
bool quick_save_allowed();

void quick_load();
void quick_save();
