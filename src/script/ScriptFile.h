// An event script's file read whole, for the compiler.
#pragma once
#include <string>

class DlgRes;
class ScriptStatementCompile;

// Reads the file at the game path `path` into `text`; false when it is
// missing or no regular file. Scripts are text: a zero byte ends the text
// there, and the file is reported as damaged, naming it.
bool read_script_file(const std::string& path, std::string& text);

// The extracted dialogue texts of the script at `path` ("SCRIPT\EXTRACTED\"
// + its base name + "_extracted.res"); null when that file does not load.
DlgRes* load_extracted_texts(const char* script_path);

// The script at `path` compiled, and its extracted dialogue texts
// ("SCRIPT\EXTRACTED\" + its base name + "_extracted.res") into `texts`
// when that file loads (else null). Null, nothing made, when the file is
// missing or does not compile.
ScriptStatementCompile* compile_script_file(const std::string& path, DlgRes*& texts);
