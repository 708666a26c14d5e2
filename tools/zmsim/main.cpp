// zmsim: plays the game without a window at full speed for a number of game
// days, for tests, benchmarks and tuning.
#include <cstdio>
#include <string>

#include "SimOptions.h"
#include "SimRun.h"
#include "core/memory/Err.h"

int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!parse_sim_options(argc - 1, argv + 1, options, error)) {
        std::fprintf(stderr, "zmsim: %s\n%s", error.c_str(), sim_usage);
        return 2;
    }
    if (options.help) {
        std::fputs(sim_usage, stdout);
        return 0;
    }
    // A fatal report (a missing or damaged data file) ends the run with 254.
    err.set_exit_hook([](const char*) { std::fflush(nullptr); });
    if (!options.report.empty()) return report_saved_game(options);
    return options.diff[0].empty() ? run_sim(options) : diff_saved_games(options);
}
