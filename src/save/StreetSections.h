// The street life in a saved game: the visitor groups with their parties
// (1.9), the walkers with their followers (1.14), the cars (1.15) and the
// walker emitters with their waiting visitors (2.13). Each returns 1 on
// success and 0 at the first failed write, read or check (SaveCodec's
// convention) and reads into empty arrays.
#pragma once

class File;
struct UnitLook;

namespace save_sections {

// A body or head number outside the model tables becomes the first of the
// look's class, or 1 when the class has none; 0 (none) stays.
void repair_look(UnitLook& look);

// Every member of a party writes the party; each follower's must be its
// leader's (the first member that is no follower).
int save_visitors(File& f);
int load_visitors(File& f);
// A walker's look is repaired, its animation set taken from its class, and
// a walker neither walking nor standing starts its pose again.
int save_walkers(File& f);
int load_walkers(File& f);
// A car keeps no actors; its type wraps into the car table, and a game
// without car types cannot load cars.
int save_cars(File& f);
int load_cars(File& f);
int save_walker_emitters(File& f);
int load_walker_emitters(File& f);

}  // namespace save_sections
