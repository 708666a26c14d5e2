// The one way from a game path to a host file. Game paths are Windows-style
// ("RESOURCE\\T_BASIC.TXR"): '\' separates components and names match
// without regard to case.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The host path of a game path: '\' becomes '/', and each component that
// exists on disk under another case is replaced by its on-disk spelling.
// Components that exist under no case are kept as given, so the result can
// name a file still to be created.
std::string resolve_path(std::string_view path);

// Windows wildcard match of one name ('*' any run, '?' one character, no
// case). "*.*" matches names without a dot as well.
bool wildcard_match(std::string_view pattern, std::string_view name);

// Names in the folder of `pattern` (a game path whose last component may hold
// wildcards) that match it, in on-disk spelling, without "." and "..".
// `with_dirs` adds sub-folders. Sorted by name without regard to case (then
// byte by byte), so a listing comes out the same on every file system.
std::vector<std::string> list_matching(std::string_view pattern, bool with_dirs = false);

// A file name from outside input is confined to the data folders: relative,
// no "..", no drive or colon, not empty.
bool is_confined_path(std::string_view path);

// Drops every cached folder listing (tests that rename folders under the
// resolver call it; the resolver also re-reads a folder on a miss when the
// folder changed since its listing was read, or shortly before).
void forget_path_cache();

}  // namespace plat
