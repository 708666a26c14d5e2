// At every start, before anything else of the game runs: makes the linked
// math library file the first build whose own check passes on this
// processor. The change takes effect at the next start.
#pragma once
#include <string>

// 0: go on starting; 1: stop (the entry exits with code 0).
int select_math_library();

// Where the selection works: the linked library's full path as loaded (empty
// when it is not loaded) and the folder the builds are looked up in.
struct MathLibraryPlace {
    std::string linked_path;
    std::string program_folder;
};
int select_math_library(const MathLibraryPlace& place);

// The full path of the loaded "MVX_87.DLL", empty when it is not loaded.
std::string find_loaded_math_library();
