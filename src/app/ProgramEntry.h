// The game program's entry: one running copy, the tool modes, start-up in a
// fixed order, the game run and the shutdown.
#pragma once

// The process exit code: 1 after a game run, 0 after an early exit or a tool
// mode, the OPINION tool's own result for OPINION.
int zm_main(int argc, char** argv);

// Tests: the tool dispatch alone (-1 when the first word names no tool).
int run_tool_mode(int argc, char** argv);
