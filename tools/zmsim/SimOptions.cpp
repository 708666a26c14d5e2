#include "SimOptions.h"

#include <cstdlib>
#include <cstring>

const char* const sim_usage =
    "usage: zmsim [--data DIR] [--days N] [--speed 1-4] [--seed S] [--load FILE] [--save FILE]\n"
    "             [--campaign] [--digest] [--every-day] [--streets] [--fresh-load]\n"
    "       zmsim [--data DIR] --diff FILE1 FILE2\n"
    "       zmsim [--data DIR] --report FILE\n"
    "       zmsim --help\n"
    "  --campaign    start the campaign's first scenario as the title's New game does; the run ends\n"
    "                at the scenario's end screen\n"
    "  --streets     after every game day, each populated city's walkers (by kind and mode, how many\n"
    "                population control may call back) against the hour's share, its visitors and\n"
    "                the day's most walkers\n"
    "  --fresh-load  load without the program's clock and timers the saved game carries, as a game\n"
    "                saved before they were kept\n"
    "  --diff        load both saved games as --load does (a game the loader refuses ends with 254)\n"
    "                and name the first body section in which they differ\n"
    "  --report      load the saved game as --load does and print one line a restaurant of key=value\n"
    "                pairs: restaurant (its number), city, company, name, player (1 the player's),\n"
    "                open (open, shut or never), staff and staff by kind (chefs, captains, servers,\n"
    "                porters, receptionists), dishes and drinks on the menu, this month's\n"
    "                guests_served, dishes_sold and drinks_sold, the month before's as last_...,\n"
    "                and its company's cash; a value with a space or a quote is quoted; a game\n"
    "                the loader refuses ends with 1\n";

namespace {

bool to_number(const char* text, long low, long high, long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (*end || v < low || v > high) return false;
    out = v;
    return true;
}

}  // namespace

bool parse_sim_options(int argc, char** argv, SimOptions& out, std::string& error) {
    for (int i = 0; i < argc; ++i) {
        const char* a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long n = 0;
        auto need = [&](const char* what) {
            error = std::string(a) + " needs " + what;
            return false;
        };
        if (!std::strcmp(a, "--help")) {
            out.help = true;
        } else if (!std::strcmp(a, "--digest")) {
            out.digest = true;
        } else if (!std::strcmp(a, "--every-day")) {
            out.every_day = true;
        } else if (!std::strcmp(a, "--campaign")) {
            out.campaign = true;
        } else if (!std::strcmp(a, "--streets")) {
            out.streets = true;
        } else if (!std::strcmp(a, "--fresh-load")) {
            out.fresh_load = true;
        } else if (!std::strcmp(a, "--data")) {
            if (!value || !*value) return need("a folder");
            out.data = value;
            ++i;
        } else if (!std::strcmp(a, "--load") || !std::strcmp(a, "--save")) {
            if (!value || !*value) return need("a file");
            (a[2] == 'l' ? out.load : out.save) = value;
            ++i;
        } else if (!std::strcmp(a, "--days")) {
            if (!to_number(value, 0, 100000, n)) return need("a number of days from 0 to 100000");
            out.days = int(n);
            ++i;
        } else if (!std::strcmp(a, "--speed")) {
            if (!to_number(value, 1, 4, n)) return need("a speed from 1 to 4");
            out.speed = int(n);
            ++i;
        } else if (!std::strcmp(a, "--seed")) {
            if (!to_number(value, 0, 4294967295L, n)) return need("a number from 0 to 4294967295");
            out.seed = uint32_t(n);
            ++i;
        } else if (!std::strcmp(a, "--report")) {
            if (!value || !*value) return need("a saved game");
            out.report = value;
            ++i;
        } else if (!std::strcmp(a, "--diff")) {
            if (i + 2 >= argc) return need("two saved games");
            out.diff[0] = argv[i + 1];
            out.diff[1] = argv[i + 2];
            i += 2;
        } else {
            error = std::string("unknown option ") + a;
            return false;
        }
    }
    if (!out.diff[0].empty() && (!out.load.empty() || !out.save.empty() || out.digest || out.streets ||
                                 out.campaign || out.every_day || out.fresh_load)) {
        error = "--diff takes no other option than --data";
        return false;
    }
    if (!out.report.empty() &&
        (!out.diff[0].empty() || !out.load.empty() || !out.save.empty() || out.digest || out.streets ||
         out.campaign || out.every_day || out.fresh_load)) {
        error = "--report takes no other option than --data";
        return false;
    }
    if (out.campaign && !out.load.empty()) {
        error = "--campaign starts a new game and takes no --load";
        return false;
    }
    return true;
}
