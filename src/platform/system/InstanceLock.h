// One running copy of a program: a named lock held until the process ends
// (an exclusive flock on a lock file in the user's runtime folder).
#pragma once

namespace plat {

// True when this process now holds the lock of that name; false when another
// process holds it or the lock file cannot be made.
bool take_instance_lock(const char* name);

}  // namespace plat
