// Puts the build of the vector-math library that suits this processor in
// place of the file the game links. The steps are shared by the game's start
// and the launcher; each says in its own words what happened.
//
// The linked file is never written into (it may be mapped) and never left
// missing: the chosen build is written beside it under a temporary name, the
// old file is kept as "MVX_OLD.DLL", and the temporary file is renamed over
// the linked one. Any failure leaves the linked file as it was.
#pragma once
#include <string>

namespace math_library {

inline constexpr const char* linked_name = "MVX_87.DLL";
inline constexpr const char* old_name = "MVX_OLD.DLL";
inline constexpr const char* temp_name = "MVX_NEW.DLL";
inline constexpr const char* candidates[] = {"MVX_SSE.DLL", "MVX_K3D.DLL", "MVX_X87.DLL"};

// What the reading of the two files asks of its caller.
struct Host {
    // The retry question after a read error; 1 retries.
    int (*ask)(const char* text);
    // A file that cannot be opened: shows the text and ends the program
    // (should it return, the files count as different).
    void (*fatal)(const char* text);
};

struct Choice {
    std::string path;            // full path of the chosen build, empty when none passed
    const char* name = nullptr;  // its name in the candidate list
};

// The folder the running program lies in.
std::string program_folder();
// `name` in `folder`, matched without regard to case; the name as given when
// no file matches.
std::string find_beside(const std::string& folder, const std::string& name);
std::string folder_of(const std::string& path);

// Deletes a leftover "MVX_OLD.DLL" beside the linked file; failure is ignored.
void remove_old_library(const std::string& linked_path);
// The first candidate in `folder` that loads, exports the check and passes it.
Choice choose_build(const std::string& folder);
// The result of the library's own check: -1 when it does not load or lacks it.
int check_library(const std::string& path);
// Copies `from` to `to` through a temporary file beside `to`.
bool copy_file(const std::string& from, const std::string& to);
// Whole-file comparison; a file that cannot be opened is fatal through the
// host, a read the player gives up on counts as different.
bool same_contents(const std::string& a, const std::string& b, const Host& host);
// Replaces the linked file by the chosen build, keeping the old as "MVX_OLD.DLL".
bool replace_linked(const std::string& linked_path, const std::string& chosen_path);

}  // namespace math_library
