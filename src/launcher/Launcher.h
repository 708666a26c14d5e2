// The launcher: puts the math library build that suits the processor in
// place of the file the game links, then starts the game. It opens no window;
// its boxes are captioned "KQ".
#pragma once
#include <string>
#include <vector>

// The entry: installs the best build (its result does not matter), starts the
// given command line, or the game program when it is empty, and returns 0.
int launcher_main(int argc, char** argv);

// 0 when "MVX_87.DLL" holds the chosen build on return, 1 when no build
// passes its check or the replacement failed. Works in the launcher's own
// folder, or in `folder`.
int install_best_math_library();
int install_best_math_library(const std::string& folder);

// Starts `args` (program first) without a shell; a bare program name is
// looked up in `folder` first. False when it could not be started.
bool start_program(const std::vector<std::string>& args, const std::string& folder);

// Boxes captioned "KQ". A type of 0 asks Yes/No; returns 1 for Yes or OK.
int ask_message_box(const char* text, void* window = nullptr, int type = 0);
// The same as information; returns the box's own result.
int info_message_box(const char* text, void* window = nullptr, int type = 0);
