// An event script's file read whole, for the compiler.
#pragma once
#include <string>

// Reads the file at the game path `path` into `text`; false when it is
// missing or no regular file. Scripts are text: a zero byte ends the text
// there, and the file is reported as damaged, naming it.
bool read_script_file(const std::string& path, std::string& text);
