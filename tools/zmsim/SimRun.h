// A game played without a window: the kit's new game (or a saved one) run
// for a number of game days as the 50 Hz loop would run it, with a digest
// of the game body.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "SimOptions.h"

// The game body's sections as the saver writes them now: name and bytes.
struct BodySection {
    std::string name;
    std::vector<uint8_t> bytes;
};
std::vector<BodySection> write_body_sections();

// The clock's real-time fields (the start of the playing period and the
// seconds played) zeroed: they follow the wall clock, not the game; the
// fast-forward stamps, which a load renews, reduced to whether they are set.
void leave_out_real_time(std::vector<BodySection>& sections);
// FNV-1a over every section's bytes in order, real time left out.
uint64_t body_digest(std::vector<BodySection> sections);

// 0 done; 254 when the data or the saved game could not be read.
int run_sim(const SimOptions& options);

// Loads both saved games of `options.diff` as --load does, each through the
// loader's checks, and compares the body sections each then writes: 0 the
// same, 1 different (the first differing section is named on stdout), 254
// when the data or one of the games cannot be read.
int diff_saved_games(const SimOptions& options);

// Loads the saved game of `options.report` as --load does and prints its
// restaurants: 0 done, 1 when the loader refuses the game (its reason on
// stderr), 254 when the data cannot be read.
int report_saved_game(const SimOptions& options);
