// The body of a saved game made from nothing: the forty marked sections of
// an empty model, as the game writes them, for the fuzz seeds and the tests.
#pragma once
#include "writers/DataWriters.h"

namespace writers {

// Marker, clock, marker, the system chunks, marker, economy, then each of the
// forty sections after its marker, and the closing marker. The clock stands
// at 10:00 on 4 March 2002, running, started at second 1,000,000 of the
// real clock.
Bytes empty_game_body();

}  // namespace writers
