// The INTRO developer tool, started from the program's command line: merges
// the introduction's data. Its result is not used.
#pragma once

void run_intro_tool(int argc, char** argv);
