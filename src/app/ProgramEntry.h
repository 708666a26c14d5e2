// The game program's entry: one running copy, the tool modes, start-up in a
// fixed order, the game run and the shutdown.
#pragma once

// The process exit code: 1 after a game run, 0 after an early exit or a tool
// mode, the OPINION tool's own result for OPINION.
int zm_main(int argc, char** argv);

// What the engine and the shell ask of the program (the mode chooser, the
// display-mode switch, the sound manager's, the animations' and the actors'
// questions), installed before the system object starts; the game's own
// hooks take the system object's. Also for runs of the game inside a test
// or benchmark, which may put their own system hooks in afterwards.
void install_program_hooks();

// Tests: the tool dispatch alone (-1 when the first word names no tool).
int run_tool_mode(int argc, char** argv);

// The error boxes' display hooks: before a box the display shows the first
// back buffer and the render target is unlocked; after it both come back.
void suspend_display();
void resume_display();
