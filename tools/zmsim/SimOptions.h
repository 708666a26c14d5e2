// The command line of zmsim.
#pragma once
#include <cstdint>
#include <string>

struct SimOptions {
    std::string data;         // the data folder; the current folder when empty
    int days = 1;             // game days to run
    int speed = 1;            // the bottom bar's speed step, 1 to 4
    uint32_t seed = 1;        // both random streams start from it
    std::string load;         // a saved game to start from instead of a new game
    bool campaign = false;    // start the campaign's first scenario, as the title's New game does
    std::string save;         // where the game is saved at the end
    bool digest = false;      // print the date and a hash of the game body
    bool every_day = false;   // ... after every game day too
    bool streets = false;     // print the street figures of every city after every game day
    bool fresh_load = false;  // load as the game program does: the program's run state afresh
    std::string diff[2];      // compare two saved games section by section
    std::string report;       // a saved game whose restaurants are listed
    bool help = false;        // print the usage and stop
};

// Reads the arguments (without the program name); false with a reason in
// `error` for anything it cannot use.
bool parse_sim_options(int argc, char** argv, SimOptions& out, std::string& error);
extern const char* const sim_usage;
